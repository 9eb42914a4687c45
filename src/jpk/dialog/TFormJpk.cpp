/*
 * Runs the dialog that writes a JPK file for a chosen period, seller, tax office and structure.
 * The constructor connects the controls, fills the lists and restores the last choices; done
 * stores them again. A click on the generate button goes through btnGenerateClick, which guards
 * and cleans up, to generate, which checks the input, asks for a file name and writes. Writing
 * lets events run in between, so generating_ keeps a second run from starting and the dialog from
 * closing meanwhile.
 */
#include "jpk/dialog/TFormJpk.h"

#include "ui_TFormJpk.h"

#include "core/app/Weakmethods.h"
#include "core/config/IConfiguration.h"
#include "core/convert/Converter.h"
#include "core/forms/FormSupport.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/utils/Methods.h"
#include "core/utils/Vclmethods.h"
#include "dialogs/sellers/VendorDialogs.h"
#include "jpk/document/JpkDocument.h"
#include "jpk/document/JpkFactory.h"
#include "jpk/document/JpkGeneration.h"
#include "jpk/taxoffices/TaxOffices.h"
#include "platform/system/Folders.h"
#include "records/sellers/Vendor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSignalBlocker>

namespace {

const QString kSection = QStringLiteral("JPK");
// The folder the last JPK file was written to, where the next one is offered.
const QString kFolderKey = QStringLiteral("Folder");
const QString kSource = QStringLiteral("CommonCode\\jpk\\TFormJpk TFormJpk::btnGenerateClick ");
// The tax administration's page about sending JPK files; the INI key "Wysylanie" of the
// section can point elsewhere when it moves.
const QString kSendingPage = QStringLiteral("www.podatki.gov.pl/jpk/");

// The structures by the index of the structure box: the factory's kind and the file name.
struct Structure {
  int kind;
  const char* prefix;
};
// The order must match the entries of the structure box, because its index picks the row; that
// index is also what the INI file keeps. The index is not the kind: entry 0 is kind 1, "jpk_vat_".
constexpr Structure kStructures[] = {{1, "jpk_vat_"}, {0, "jpk_fa_"}, {2, "jpk_pkpir_"}};

}  // namespace

TFormJpk::TFormJpk(QWidget* owner, IColors* colors, IConfiguration* configuration, IPostCodes* postCodes,
                   IIniFile* iniFile, ILogging* log)
    : QDialog(owner),
      ui(std::make_unique<Ui::TFormJpk>()),
      saveDialog_(this),
      colors_(colors),
      configuration_(configuration),
      postCodes_(postCodes),
      iniFile_(iniFile),
      log_(log),
      taxOffices_(newTaxOffices()) {
  ui->setupUi(this);
  saveDialog_.setObjectName(QStringLiteral("saveDialog"));
  saveDialog_.setAcceptMode(QFileDialog::AcceptSave);
  saveDialog_.setNameFilter(QStringLiteral("Plik JPK (*.xml)"));
  saveDialog_.setDefaultSuffix(QStringLiteral("xml"));
  saveDialog_.setOption(QFileDialog::DontUseNativeDialog);
  // Among the user's documents, or where the last JPK file went; never the hidden data folder.
  saveDialog_.setDirectory(platform::fileDialogFolder(iniFile_->getString(kSection, kFolderKey, QString())));

  connect(ui->cbbPeriod, &QComboBox::currentIndexChanged, this, &TFormJpk::cbbPeriodChange);
  connect(ui->cbbVendor, &QComboBox::currentIndexChanged, this, &TFormJpk::cbbVendorChange);
  connect(ui->cbbTaxOffices, &QComboBox::currentIndexChanged, this, &TFormJpk::cbbTaxOfficesChange);
  connect(ui->cbbStructure, &QComboBox::currentIndexChanged, this, &TFormJpk::cbbStructureChange);
  connect(ui->btnVendorEdit, &QToolButton::clicked, this, &TFormJpk::btnVendorEditClick);
  connect(ui->btnGenerate, &QPushButton::clicked, this, &TFormJpk::btnGenerateClick);
  forms::onClick(ui->lblLinkMf, [this] { lblLinkMfClick(); });

  {
    // Filling a box changes its current index, which would run the change slots before the stored
    // choices are read. The blockers end with this block.
    const QSignalBlocker vendors(ui->cbbVendor);
    Vendor::fillComboBox(ui->cbbVendor, false);
    const QSignalBlocker offices(ui->cbbTaxOffices);
    taxOffices_->fillComboBox(ui->cbbTaxOffices);
  }
  // Has to follow the filling of the lists, since the stored seller and office are looked up in
  // them by text.
  loadSettings();
  ui->dtpEnding->setFocus();
}

TFormJpk::~TFormJpk() = default;

void TFormJpk::loadSettings() {
  ui->dtpBeginning->setMinimumDate(earliestDate());
  ui->dtpEnding->setMinimumDate(earliestDate());
  // Stored dates are pulled into range: the beginning to the earliest day at least, the end to the
  // beginning at least. A stored end of 31 January with a beginning of 1 March becomes 1 March.
  const QDate start = std::max(iniFile_->getDate(kSection, QStringLiteral("Poczatek"), earliestDate()), earliestDate());
  const QDate end = std::max(iniFile_->getDate(kSection, QStringLiteral("Koniec"), QDate(2017, 1, 31)), start);
  // Restoring must not trigger the slots halfway, with some controls still unset; the two that
  // matter are called by hand at the end.
  const QSignalBlocker b1(ui->dtpBeginning), b2(ui->dtpEnding), b3(ui->cbbPeriod), b4(ui->cbbStructure),
      b5(ui->cbbVendor), b6(ui->cbbTaxOffices);
  ui->dtpBeginning->setDate(start);
  ui->dtpEnding->setDate(end);
  const int period = iniFile_->getInt(kSection, QStringLiteral("Okres"), 0);
  ui->cbbPeriod->setCurrentIndex(period >= 0 && period < ui->cbbPeriod->count() ? period : 0);
  // A caption stored by older versions reads as the first structure.
  const int structure = iniFile_->getInt(kSection, QStringLiteral("Struktura"), 0);
  ui->cbbStructure->setCurrentIndex(structure >= 0 && structure < ui->cbbStructure->count() ? structure : 0);
  const int vendor = ui->cbbVendor->findText(iniFile_->getString(kSection, QStringLiteral("Sprzedawca"), QString()),
                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
  // A seller that is no longer listed is replaced by the first one; an empty list leaves no
  // selection.
  ui->cbbVendor->setCurrentIndex(vendor >= 0 ? vendor : (ui->cbbVendor->count() > 0 ? 0 : -1));
  // An office that is not found gives -1 and leaves the box unselected, with no fallback to the
  // first entry as for the seller.
  ui->cbbTaxOffices->setCurrentIndex(ui->cbbTaxOffices->findText(
      iniFile_->getString(kSection, QStringLiteral("TaxOffice"), QString()), Qt::MatchExactly | Qt::MatchCaseSensitive));
  // A stored preset is worked out again from today's date and replaces the dates set above; a
  // preset without a range leaves them as stored.
  cbbPeriodChange();
  cbbTaxOfficesChange();
}

void TFormJpk::saveSettings() {
  iniFile_->setDate(kSection, QStringLiteral("Poczatek"), ui->dtpBeginning->date());
  iniFile_->setDate(kSection, QStringLiteral("Koniec"), ui->dtpEnding->date());
  iniFile_->setInt(kSection, QStringLiteral("Okres"), ui->cbbPeriod->currentIndex());
  iniFile_->setString(kSection, QStringLiteral("Sprzedawca"), ui->cbbVendor->currentText());
  // Written as the index it is read as.
  iniFile_->setInt(kSection, QStringLiteral("Struktura"), ui->cbbStructure->currentIndex());
  iniFile_->setString(kSection, QStringLiteral("TaxOffice"), ui->cbbTaxOffices->currentText());
}

// QDialog ends accept and reject here too, so the choices are stored whichever way the dialog
// closes.
void TFormJpk::done(int result) {
  if (generating_) return;  // the file being written finishes first
  try {
    saveSettings();
  } catch (const std::exception& e) {
    // Failing to store the choices is only logged, so it cannot keep the dialog open.
    log_->error(QStringLiteral("CommonCode\\jpk\\TFormJpk TFormJpk::FormClose ") + QString::fromUtf8(e.what()));
  }
  QDialog::done(result);
}

void TFormJpk::cbbPeriodChange() {
  // A preset without a range returns nothing, and the dates already in the pickers stay.
  const auto range = dateRangeOfPreset(ui->cbbPeriod->currentIndex(), currentDate());
  if (!range) return;
  // Blocking the period box as well keeps the reset to entry 0 below from calling this slot again.
  const QSignalBlocker b1(ui->dtpBeginning), b2(ui->dtpEnding), b3(ui->cbbPeriod);
  if (range->first < earliestDate() || range->second < earliestDate()) {
    // The pickers refuse days before the first JPK_VAT period.
    ui->dtpBeginning->setDate(earliestDate());
    ui->dtpEnding->setDate(earliestDate());
    ui->cbbPeriod->setCurrentIndex(0);
    return;
  }
  ui->dtpBeginning->setDate(range->first);
  ui->dtpEnding->setDate(range->second);
}

void TFormJpk::cbbVendorChange() {}

// Choosing an office replaces a code typed by hand.
void TFormJpk::cbbTaxOfficesChange() { ui->edtTaxOfficeCode->setText(taxOffices_->codeOf(ui->cbbTaxOffices->currentText())); }

void TFormJpk::cbbStructureChange() {
  const QSignalBlocker blocker(ui->cbbCurrency);
  ui->cbbCurrency->clear();
  ui->cbbCurrency->addItem(QStringLiteral("PLN"));
  ui->cbbCurrency->setCurrentIndex(0);
}

void TFormJpk::btnVendorEditClick() {
  QString ident = ui->cbbVendor->currentText();
  if (!showFormVendorEdit(this, colors_, configuration_, postCodes_, iniFile_, ident)) return;
  const QSignalBlocker vendors(ui->cbbVendor);
  Vendor::fillComboBox(ui->cbbVendor, false);
  // Refilling loses the selection, so it is looked up again by name; a name that is not found
  // leaves the box unselected.
  ui->cbbVendor->setCurrentIndex(ui->cbbVendor->findText(ident, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void TFormJpk::lblLinkMfClick() { openWebPage(iniFile_->getString(kSection, QStringLiteral("Wysylanie"), kSendingPage)); }

void TFormJpk::btnGenerateClick() {
  if (generating_) return;
  generating_ = true;
  ui->btnGenerate->setEnabled(false);
  // Exceptions are caught here so that the clean-up below runs after success, an early return or
  // an error alike. Were generating_ left set, done would refuse to close the dialog.
  try {
    generate();
  } catch (const std::exception& e) {
    // A file that could not be written: the reason, and no success message.
    const QString text = e.what() ? QString::fromUtf8(e.what()) : QString();
    log_->error(kSource + text);
    showMessageBox(MessageType::Error, text);
  }
  // Clears the name of this run, so it does not linger in the dialog until the next one is
  // proposed.
  saveDialog_.selectFile(QString());
  ui->lblProgress->clear();
  ui->btnGenerate->setEnabled(true);
  generating_ = false;
}

void TFormJpk::generate() {
  if (ui->cbbVendor->currentText().isEmpty()) {
    showMessageById(116);
    return;
  }
  // A file for an office that does not exist would be refused: the office is chosen from
  // the list, or its listed code typed.
  if (!taxOffices_->isListed(ui->edtTaxOfficeCode->text().trimmed())) {
    showMessageById(116);
    focusControl(ui->cbbTaxOffices);
    return;
  }
  const int index = ui->cbbStructure->currentIndex();
  // Covers a box without a selection, index -1, and entries beyond the table.
  if (index < 0 || index >= static_cast<int>(std::size(kStructures))) return;
  const Structure& structure = kStructures[index];
  saveDialog_.selectFile(jpkFileName(QLatin1String(structure.prefix), ui->dtpBeginning->date(), ui->dtpEnding->date()));
  // The document and the seller are obtained before the save dialog opens, so the user is not
  // asked for a name when either is unavailable.
  auto document = newJpkDocument(structure.kind, ui->dtpBeginning->date(), ui->dtpEnding->date(),
                                 ui->cbbCurrency->currentText(), *log_);
  if (!document) return;
  Vendor vendor;
  if (!vendor.load(ui->cbbVendor->currentText(), true)) return;
  // Cancelling ends the run before anything is written, and the remembered folder stays as it was.
  if (saveDialog_.exec() != QDialog::Accepted || saveDialog_.selectedFiles().isEmpty()) return;
  const QString fileName = saveDialog_.selectedFiles().constFirst();

  // Rows written of those counted, repainted as the file grows; input waits.
  document->setProgress([this](qint64 written, qint64 total) {
    ui->lblProgress->setText(QStringLiteral("Zapisano wierszy: %1 z %2").arg(written).arg(total));
    // Events other than user input still run here, in the middle of writing; this is why done and
    // btnGenerateClick test generating_.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  // The code is trimmed just as in the check above, so the value written is the one that was
  // checked. The folder is remembered only when writing reports success.
  if (writeJpkFile(*document, ui->edtTaxOfficeCode->text().trimmed(), vendor, fileName))
    iniFile_->setString(kSection, kFolderKey, platform::withTrailingSlash(QFileInfo(fileName).absolutePath()));
}

void showJpk(QWidget* owner, IColors* colors, IConfiguration* configuration, IPostCodes* postCodes,
             IIniFile* iniFile, ILogging* log) {
  // The form lives on the stack and exec returns only once it is closed, so the services passed in
  // must last for this call alone.
  TFormJpk form(owner, colors, configuration, postCodes, iniFile, log);
  form.exec();
}
