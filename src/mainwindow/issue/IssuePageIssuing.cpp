// Finishing the document of the issue tab: "Zapisz", "Podgląd", "Druk" and "PDF" validate,
// save and output it, once or for every purchaser of the box, and give a new document its
// next number.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/forms/StorableInputs.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "documents/archive/MergedNotes.h"
#include "documents/base/IMainDocument.h"
#include "documents/issuing/IssueChecks.h"
#include "documents/issuing/IssuedDocuments.h"
#include "documents/items/IDocumentItems.h"
#include "documents/release/ReleaseRemoval.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/model/MainWindowModel.h"
#include "online/orderimport/OrderImport.h"
#include "platform/widgets/ControlValues.h"
#include "records/classification/DocumentTypes.h"
#include "records/numbering/NumberClaim.h"
#include "records/numbering/Numeration.h"
#include "records/sellers/Vendor.h"

namespace {

// The kind has no document class here: nothing can be stored or printed.
constexpr int kNoClassMessage = 173;
// The document was stored, its printout (174) or its PDF file (175) did not come out.
constexpr int kNotPrintedMessage = 174;
constexpr int kNoPdfMessage = 175;

}  // namespace

void IssuePage::wireIssuing() {
  connect(ui->btnNowa, &QAbstractButton::clicked, this, &IssuePage::btnNowaClick);
  connect(ui->btnZapisz, &QAbstractButton::clicked, this, &IssuePage::btnZapiszClick);
  connect(ui->btnPodglad, &QAbstractButton::clicked, this, &IssuePage::btnPodgladClick);
  connect(ui->btnDrukujSmall, &QAbstractButton::clicked, this, &IssuePage::btnDrukujSmallClick);
  connect(ui->sbtnDrukujPDF, &QAbstractButton::clicked, this, &IssuePage::sbtnDrukujPDFClick);
  connect(ui->sbtnMail, &QAbstractButton::clicked, this, &IssuePage::sbtnMailClick);
}

void IssuePage::addZelkorButton() {
  if (model_.iniFile) createZelkorButton(window(), *model_.iniFile, [this] { zelkorButtonClick(); });
}

void IssuePage::btnZapiszClick() { issueDocument(kSaveOnly); }

void IssuePage::btnPodgladClick() { issueDocument(OutputMode::Preview); }

void IssuePage::btnDrukujSmallClick() { issueDocument(OutputMode::Print); }

void IssuePage::sbtnDrukujPDFClick() { issueDocument(OutputMode::Pdf); }

bool IssuePage::issueDocument(std::optional<OutputMode> output) {
  bool done = false;
  if (allPurchasersChosen()) {
    // Told once, not once per purchaser.
    if (!canIssueKind()) return false;
    forEachPurchaserOfBox([&] { done = DrukujWystaw(output); });
  } else {
    cbbWystawNabywcaExit();
    done = DrukujWystaw(output);
  }
  if (done && ui->checkCzysc->isChecked() && output != OutputMode::Preview) btnNowaClick();
  announceSaved();
  return done;
}

void IssuePage::forEachPurchaserOfBox(const std::function<void()>& issue) {
  QComboBox* box = ui->cbbWystawNabywca;
  // The first item is the all-purchasers label.
  for (int item = 1; item < box->count(); ++item) {
    controls::setItemIndexQuietly(box, item);
    cbbWystawNabywcaChange();
    issue();
  }
}

bool IssuePage::canIssueKind() {
  if (items() && issuedClassFor(items()->getDocumentType(), kSaveOnly) != IssuedClass::None) return true;
  showMessageById(kNoClassMessage);
  return false;
}

bool IssuePage::DrukujWystaw(std::optional<OutputMode> output) {
  if (!validateWystaw() || !canIssueKind()) return false;
  IDocumentItems& list = *items();
  // In a batch of archived documents the caller has saved already; a preview saves nothing.
  const bool saves = output != OutputMode::Preview && model_.interactiveMode;
  bool done = true;
  if (saves) done = ZapiszWystaw(false);
  if (done && output) {
    bool putOut = false;
    try {
      putOut = outputWystawDocument(&list.getDocumentType(), *output);
    } catch (const std::exception& e) {
      logMainWindowError(model_.logging, "DrukujWystaw", __LINE__, e);
    }
    // The stored document keeps its number, so that the next try replaces it (after the
    // overwrite question) instead of storing a second one.
    if (!putOut && saves)
      showMessageById(*output == OutputMode::Print ? kNotPrintedMessage : kNoPdfMessage,
                      ui->edtWystawNumerDokumentu->text().trimmed());
    done = putOut;
  }
  if (!done) return false;
  // A corrected or reopened document keeps its number.
  if (list.isFromArchive()) return true;
  renumberAfterSave();
  return true;
}

void IssuePage::renumberAfterSave() {
  model_.numberIsGenerated = true;
  if (loadSellerScheme()) refreshWystawNumber(false);
}

bool IssuePage::ZapiszWystaw(bool validateFirst) {
  if (!forms::confirmStorableInputs(this)) return false;
  if (validateFirst && !validateWystaw()) return false;
  IDocumentItems* list = items();
  if (!list) return false;
  try {
    const std::unique_ptr<IMainDocument> document = createWystawDocument(&list->getDocumentType(), kSaveOnly);
    if (!document) {
      showMessageById(kNoClassMessage);
      return false;
    }
    const QString number = ui->edtWystawNumerDokumentu->text().trimmed();
    // Goods-release notes merged into the document moved the stock already. The user says
    // before the save whether they go, and they are settled in the save's own unit of work:
    // deleted with it, or linked to it so that their later deletion gives no stock back.
    const QStringList notes = list->getSkipStock() ? model_.mergedNumbers : QStringList();
    const bool deleteNotes = !notes.isEmpty() && askQuestion(QStringLiteral("Pytanie"), mergedNotesQuestion(notes));
    if (!notes.isEmpty() && document->runsAlsoInSave())
      document->setAlsoInSave([&](BusinessWork& work, const QString& savedNumber) {
        settleMergedNotes(work, notes, savedNumber, deleteNotes);
      });
    // The document loaded keeps its number without the overwrite question.
    const bool ask = !list->isFromArchive() || number != model_.loadedNumber.trimmed();
    // A new document under the number the scheme proposed: when another program stores
    // that number meanwhile, the save takes the next free one.
    const bool proposal = !list->isFromArchive() && number == model_.generatedNumber.trimmed();
    const int fromCounter =
        proposal && model_.currentNumeration
            ? model_.currentNumeration->proposalCounter(list->getDocumentType(), number, issueDate(),
                                                        ui->cbbWystawNabywca->currentText())
            : 0;
    document->setNumberIsProposal(proposal, fromCounter);
    if (!document->save(ask)) return false;
    // The proposal is used up: until the next one the field holds a stored document's
    // number, which another save replaces only after the question.
    if (!list->isFromArchive()) model_.generatedNumber.clear();
    if (const QString stored = document->getNumber().trimmed(); stored != number) {
      // The printout that follows carries the number the document is stored under.
      ui->edtWystawNumerDokumentu->setText(stored);
      tellNumberTakenMeanwhile(number, stored);
    }
    // The user's own saves are announced; a run over archived documents says its own.
    if (model_.interactiveMode) savedNumbers_ << document->getNumber();
    // Whatever the answer, the numbers are settled and forgotten.
    if (list->getSkipStock()) model_.mergedNumbers.clear();
    if (deleteNotes) {
      // A class that takes no work into its save deletes the notes after it, as before.
      if (!document->runsAlsoInSave()) deleteReleaseNotes(notes);
      showSettledNotes();
    }
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "ZapiszWystaw", __LINE__, e);
    showMessageById(142);
    return false;
  }
  return true;
}

bool IssuePage::outputWystawDocument(DocumentTypes* kind, OutputMode mode) {
  const std::unique_ptr<IMainDocument> document = createWystawDocument(kind, mode);
  if (!document) return false;
  return document->prepare(mode).first;
}
