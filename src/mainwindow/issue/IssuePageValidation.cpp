// The checks of the issue tab before a document is saved or output, and what they prepare:
// the parties, the confirmed items, the advance, the rate, the exemption and the working
// items written for the printouts.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "database/TFormDatabase.h"
#include "documents/issuing/IssueChecks.h"
#include "documents/issuing/IssuedDocuments.h"
#include "documents/items/IDocumentItems.h"
#include "documents/items/ReportTables.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/Formats.h"
#include "records/classification/DocumentTypes.h"
#include "records/groups/GroupSettings.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {

// The name comes from the check's result and must match the control's object name. When none
// matches, the focus stays where it was.
void focusNamed(QWidget& page, const QString& name) {
  if (auto* control = page.findChild<QWidget*>(name)) control->setFocus();
}

}  // namespace

bool IssuePage::allPurchasersChosen() const {
  return ui->cbbWystawNabywca->currentText() == groupSettings(1).allLabel;
}

// Returns false at the first check that fails, after telling the user in the cases handled here.
// What earlier steps did remains after a refusal: parties loaded, items confirmed, rate and
// exemption set. The working items are written out only when every check has passed.
bool IssuePage::validateWystaw() {
  IDocumentItems* list = items();
  if (!list) return false;
  DocumentTypes& types = list->getDocumentType();
  const bool fromArchive = list->isFromArchive();
  const bool interactive = model_.interactiveMode;

  // The document kind goes in with the texts because it has a say in which of them must be filled.
  if (const std::optional<MissingField> missing =
          firstMissingField({ui->edtWystawNumerDokumentu->text(), ui->comboRodzaj->currentText(),
                             ui->cbbWystawSprzedawca->currentText(), ui->cbbWystawNabywca->currentText()},
                            types.kind)) {
    showMessageById(missing->message);
    focusNamed(*this, missing->control);
    return false;
  }

  // The parties: in a batch of archived documents those stored with the document, while
  // they exist; otherwise those of the boxes, which must be stored.
  if (storedPartyApplies(fromArchive, model_.loadedSellerId, interactive) && Vendor::exists(model_.loadedSellerId, false))
    model_.currentVendor->load(model_.loadedSellerId, false);
  else if (!Vendor::exists(ui->cbbWystawSprzedawca->currentText(), true))
    return false;
  // When the kind and the ticks do not require a stored purchaser, the block is skipped and the
  // current purchaser is not loaded from the stored version.
  if (purchaserMustExist(types.kind, ui->checkNIPNabywcy->isChecked(), allPurchasersChosen())) {
    if (storedPartyApplies(fromArchive, model_.loadedPurchaserId, interactive) &&
        Purchaser::exists(model_.loadedPurchaserId, false))
      model_.currentPurchaser->load(model_.loadedPurchaserId, false);
    else if (!Purchaser::exists(ui->cbbWystawNabywca->currentText(), true))
      return false;
  }

  const platform::Dataset* rows = list->getDataSet();
  // Rows are counted in the table when there is one, otherwise in the list. This precedes the
  // confirmation, so a document without items is refused before anything is recalculated.
  if ((rows ? rows->recordCount() : list->getCount()) == 0) {
    showMessageById(39);
    return false;
  }
  // Posts the row being edited and recalculates, so the paid amount and exempt rate checked below
  // belong to the final items.
  btnPotwierdzPozClick();

  if (readsAdvanceAmount(types, fromArchive)) {
    // The field's exit handler is called by hand, as the cursor may still be in the field; the
    // check then reads the amount from the list.
    edtWystawWplaconoExit();
    if (advanceAmountMissing(types, list->getPaid())) {
      showMessageById(56);
      ui->edtWystawWplacono->setFocus();
      return false;
    }
  }

  currency& rate = list->getCurrency();
  // A rate that cannot be read is stored as 0 and does not stop the validation.
  rate.setRate(platform::parseFloat(keepDigits(ui->ED_Kurs->text(), true)).value_or(0.0));
  // A document from the archive keeps the rate date it has. A new one takes the date of the ticked
  // source, 1 for the ECB and 0 otherwise.
  if (!fromArchive && model_.currencyTables)
    rate.setDate(rateDateOf(ui->rbEcb->isChecked() ? 1 : 0, model_.currencyTables->nbpPublicationDate,
                            model_.currencyTables->ecbDate));

  const bool exempt = list->hasExemptRate();
  const bool basisOnDocument = ui->cbTaxExemptionVisibility->isChecked();
  const Exemption exemption =
      exemptionToStore(exempt, basisOnDocument, ui->cbbTaxExemption->currentIndex(), ui->edtTaxExemption->text());
  // Stored before the check below, so the list holds this exemption even when the document is then
  // refused.
  list->setExemption(exemption.type, exemption.basis);
  if (exemptionBasisMissing(exempt, basisOnDocument, exemption, interactive)) {
    // The tab may be hidden by showExemptionPage, so it is made visible before it becomes the
    // current one.
    ui->PageControl2->setTabVisible(ui->PageControl2->indexOf(ui->tsTaxExemption), true);
    ui->PageControl2->setCurrentWidget(ui->tsTaxExemption);
    showMessageById(79);
    ui->edtTaxExemption->setFocus();
    return false;
  }

  flushWorkingItems(*list);
  // The currency text is a setting of the whole process, so it is renewed for each validated
  // document.
  platform::formatSettings().currencyText = currencyTextOf(ui->CB_Waluta->currentText());
  return true;
}

// Without the data module there is no table to write and the method does nothing. Otherwise the
// item rows go first and the VAT summary follows for the kinds that have one.
void IssuePage::flushWorkingItems(IDocumentItems& list) {
  if (!FormDatabase) return;
  platform::Dataset* rows = list.getDataSet();
  if (rows && rows->isOpen()) {
    // Cached changes have to be applied before the commit, which would otherwise leave them out of
    // the table.
    if (rows->cachedUpdates() && rows->hasPendingUpdates()) rows->applyUpdates();
    FormDatabase->commitDatabase(1);
    // Read again from the committed table, with the grid following once.
    list.beginUpdate();
    rows->refresh();
    list.endUpdate();
  }
  // For a kind without a VAT summary the table is left as it is.
  if (!hasVatSummary(list.getDocumentType())) return;
  if (platform::Dataset* table = FormDatabase->dataset(QStringLiteral("stawkiVAT"))) {
    DatasetVatTable vatTable(*table);
    list.writeVatRates(vatTable);
  }
}
