// Documents made of a stored invoice in their own windows: the goods-release note of a sales
// or advance invoice, a cash receipt (KP) towards a sales invoice, and the payment demand of
// the selected sales invoices.
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "core/memory/SmartClass.h"
#include "core/messages/Messages.h"
#include "core/print/PrintSettings.h"
#include "database/TFormDatabase.h"
#include "dialogs/cash/KasaModel.h"
#include "dialogs/demand/TFormWezwanie.h"
#include "documents/advance/FakturaZal.h"
#include "documents/archive/ArchivePaidFlags.h"
#include "documents/archive/ArchiveTabs.h"
#include "documents/base/IInvoiceDocument.h"
#include "documents/currency/Currency.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/Signature.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/archive/IArchiveDialogs.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/listview/DocumentListView.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"
#include "records/classification/CodeTables.h"
#include "records/common/RecordSupport.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

namespace {

// The one difference between the release note of a sales invoice and of an advance invoice:
// the list it is chosen on, the table the invoice is read from and the kind its items take.
struct ReleaseSource {
  int subTab;
  const char* handler;
  DatasetKind table;
  const char* numberColumn;
  bool (*locate)(const QString& number, bool warn);
  int itemKind;
};
const ReleaseSource kReleaseSources[] = {
    {archivetab::Basic, "btnWydanieClick", DatasetKind::Lumeno, "NR_LUMENO", &IInvoiceDocument::locate, 0},
    {archivetab::Advance, "btnWydanieZaliczkowaClick", DatasetKind::Lumeno_zal, "NR_F_ZAL", &fakturaZal::locate, 6},
};

// The seller and then the purchaser of the stored document, each with its own message when it
// does not load; false then.
bool loadParties(Vendor& seller, Purchaser& purchaser, const QString& sellerIdent, const QString& purchaserIdent) {
  return seller.load(sellerIdent, true) == 1 && purchaser.load(purchaserIdent, true);
}

}  // namespace

bool ArchivePage::hasSelectedRow(int subTab) {
  platform::DataGrid* grid = platform::DataGrid::of(gridOf(subTab));
  if (grid && grid->selectedCount() > 0) return true;
  showMessageById(89);
  return false;
}

void ArchivePage::releaseNoteOf(int subTab) {
  const auto source = std::find_if(std::begin(kReleaseSources), std::end(kReleaseSources),
                                   [subTab](const ReleaseSource& s) { return s.subTab == subTab; });
  if (source == std::end(kReleaseSources) || !hasSelectedRow(subTab)) return;
  try {
    platform::Dataset* listRow = currentRowOf(subTab);
    const QString number = listRow ? listRow->asString(QLatin1String(source->numberColumn)).trimmed() : QString();
    platform::Dataset* invoice = recordTable(source->table);
    // A document gone since the list was read is named, never taken from another row.
    if (!invoice || !source->locate(number, false)) {
      showMessageById(58);
      return;
    }
    auto seller = SmartRef<Vendor>::adopt(new Vendor());
    auto purchaser = SmartRef<Purchaser>::adopt(new Purchaser());
    if (!loadParties(*seller, *purchaser, invoice->asString(QStringLiteral("ID_SPRZEDAWCY")),
                     invoice->asString(QStringLiteral("ID_KONTRAHENTA"))))
      return;
    const QString receiving = invoice->asString(QStringLiteral("IN_NAB"));
    auto people = SmartRef<signature>::adopt(
        new signature(invoice->asString(QStringLiteral("IN_SPRZED")), receiving, !receiving.isEmpty(), QString(), 0));
    auto items = SmartRef<IDocumentItems>::adopt(newDocumentItemsDB(
        FormDatabase ? FormDatabase->dataset(QStringLiteral("PozycjeZbiorcze")) : nullptr, nullptr, nullptr));
    items->getDocumentType().kind = source->itemKind;
    items->setPriceMode(priceBasisFromName(invoice->asString(QStringLiteral("LICZOD"))));
    items->setCurrency(currency(invoice->asString(QStringLiteral("WALUTA")), 1, 1, QString()));
    dialogs().releaseNote({invoice->asDateTime(QStringLiteral("DATA_WYST")).date(), number, people.get(),
                           items.get(), purchaser.get(), seller.get(), model_.settings});
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, source->handler, __LINE__, e);
  }
}

void ArchivePage::btnWydanieClick() { releaseNoteOf(archivetab::Basic); }
void ArchivePage::btnWydanieZaliczkowaClick() { releaseNoteOf(archivetab::Advance); }

void ArchivePage::btnKasaClick() {
  receiptForCurrentInvoice();
  // The receipt is printed in one copy; the issue tab's own number of copies comes back.
  commands_.run(Command::cbbWystawPrintCopy);
}

void ArchivePage::receiptForCurrentInvoice() {
  platform::Dataset* listRow = currentRowOf(archivetab::Basic);
  if (!listRow) return;
  std::optional<KasaInvoice> invoice = readKasaInvoice(listRow->asString(QStringLiteral("NR_LUMENO")).trimmed());
  if (!invoice) return;
  auto seller = SmartRef<Vendor>::adopt(new Vendor());
  auto purchaser = SmartRef<Purchaser>::adopt(new Purchaser());
  if (!loadParties(*seller, *purchaser, invoice->sellerIdent, invoice->purchaserIdent)) return;
  if (model_.documentPrintSettings) model_.documentPrintSettings->setCopies(1);
  // What it owes and whether it is paid come from the stored invoice and its corrections,
  // by the rule the page's own amounts follow.
  if (dialogs().cashReceipt(*invoice, *seller, *purchaser)) {
    // The receipt settled its own invoice only; other rows selected on the list are not its.
    markPaidByReceipt(invoice->number);
    const QSignalBlocker blocker(ui->lvPodstawowe->paidBox());
    ui->lvPodstawowe->paidBox()->setChecked(true);
  }
  // A partial receipt is stored too: the list shows what it paid, and the receipts' sub-page
  // is offered once there is one.
  refreshSubTab(archivetab::Basic);
  bool receiptsStored = false;
  forEachRow(QStringLiteral("SELECT FIRST 1 ID FROM KP"), {}, [&](platform::Dataset&) { receiptsStored = true; });
  if (receiptsStored) ui->ZakladkiArchiwum->setTabVisible(archivetab::CashReceipts, true);
}

void ArchivePage::btnWezwanieClick() {
  if (!hasSelectedRow(archivetab::Basic)) return;
  const QString place = model_.issueTab ? model_.issueTab->placeOfIssue() : QString();
  dialogs().paymentDemand(selectedNumbers(archivetab::Basic), place,
                          {model_.mailService, model_.configuration, model_.colors, model_.logging});
}
