// The paid boxes of the archive's document lists and the filter of the cash receipts' list.
//
// A paid box writes after the user toggled it (mouse or keyboard: QAbstractButton::clicked),
// never when the list shows the current document's state on it; the write changes only the
// selected documents whose mark differs.
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "core/forms/FormSupport.h"
#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"
#include "documents/archive/ArchivePaidFlags.h"
#include "documents/lists/DocumentLists.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/listview/DocumentListView.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/sorting/Sorting.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace {

// The sub-pages whose documents can be paid, with the data module's list of each (which tells
// the list's paid box the current document's state).
struct PaidList {
  int subTab;
  DatasetKind list;
};
const PaidList kPaidLists[] = {
    {archivetab::Basic, DatasetKind::Lumeno},         {archivetab::Release, DatasetKind::Lumeno_zbiorcze},
    {archivetab::ProForma, DatasetKind::Lumeno_proforma}, {archivetab::Purchase, DatasetKind::Zakupowe},
    {archivetab::Advance, DatasetKind::Lumeno_zal},   {archivetab::Export, DatasetKind::Lumeno_expo},
    {archivetab::Foreign, DatasetKind::Lumeno_zagr},
};

}  // namespace

void ArchivePage::wirePaidBoxes() {
  for (const PaidList& paid : kPaidLists) {
    DocumentListView* view = viewOf(paid.subTab);
    connect(view, &DocumentListView::paidClicked, this, [this, index = paid.subTab](bool on) { paidBoxClick(index, on); });
    connect(view, &DocumentListView::confirmationClicked, this,
            [this] { commands_.run(Command::sendPaymentConfirmation); });
  }
}

void ArchivePage::showPaidState(DatasetKind list, bool paid) {
  for (const PaidList& paidList : kPaidLists) {
    if (paidList.list != list) continue;
    QCheckBox* box = viewOf(paidList.subTab)->paidBox();
    // Showing the stored state is no click of the user's.
    const QSignalBlocker blocker(box);
    box->setChecked(paid);
  }
}

void ArchivePage::paidBoxClick(int subTab, bool paid) {
  const ArchiveSubTab* tab = archive::subTab(subTab);
  platform::DataGrid* grid = platform::DataGrid::of(gridOf(subTab));
  platform::Dataset* rows = grid ? grid->dataset() : nullptr;
  if (!tab || !rows || !rows->isOpen()) return;
  const QStringList numbers = selectedNumbers(subTab);
  if (numbers.isEmpty()) return;
  const QString current = rows->hasCurrentRow() ? rows->asString(QLatin1String(tab->numberColumn)) : QString();
  const QList<int> selected = grid->selectedRows();
  // The list is read again when a mark changed: the user's place and selection are kept.
  if (writePaidMarks(subTab, numbers, paid) <= 0) return;
  if (!current.isEmpty()) tab->locateInList(current, false);
  grid->clearSelection();
  for (int row : selected) grid->setRowSelected(row, true);
  gridOf(subTab)->viewport()->update();
}

// ---------------------------------------------------------------- the cash receipts' filter

void ArchivePage::wireCashFilter() {
  periods_.setPeriodHandler(ui->cbbOkres8, [this] { cbbOkres8Change(); });
  connect(ui->cbbOkres8, &QComboBox::activated, this, &ArchivePage::cbbOkres8Change);
  connect(ui->rgSortKwota8, &RadioGroup::clicked, this, &ArchivePage::rgSortKwota8Click);
  forms::onExit(ui->edtKwotaKasa, [this] { edtKwotaKasaExit(); });
  forms::onKey(ui->edtKwotaKasa, [this](const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter && key.key() != Qt::Key_Escape) return false;
    edtKwotaKasaExit();
    return true;
  });
  forms::onKeyUp(ui->edtKasaSzukajPoNumerzeLumeno, [this] { edtKasaSzukajPoNumerzeLumenoKeyUp(); });
  connect(ui->sortDateOd8, &QDateEdit::userDateChanged, this, &ArchivePage::sortDateOd8Change);
  connect(ui->sortDateDo8, &QDateEdit::userDateChanged, this, &ArchivePage::sortDateDo8Change);
}

void ArchivePage::Panel6Click() {
  PaymentsList list(ui->sortDateOd8->date(), ui->sortDateDo8->date());
  list.prepare(OutputMode::Preview);
}

void ArchivePage::reloadCashList() {
  platform::DataGrid* grid = platform::DataGrid::of(gridOf(archivetab::CashReceipts));
  platform::Dataset* rows = grid ? grid->dataset() : nullptr;
  // The list is first read when its sub-page is shown; settings put into the boxes before
  // that (at start or on a reconnect) wait for it.
  if (!rows || (!rows->isOpen() && shownSubTab() != archivetab::CashReceipts)) return;
  refreshDocumentList(21, *rows);
  gridOf(archivetab::CashReceipts)->viewport()->update();
}

void ArchivePage::cbbOkres8Change() {
  {
    // The pickers follow the period without each announcing a change of its own.
    const QSignalBlocker from(ui->sortDateOd8);
    const QSignalBlocker to(ui->sortDateDo8);
    setDateRange(ui->cbbOkres8->currentIndex(), ui->sortDateOd8, ui->sortDateDo8);
  }
  sortKasa& cash = getSortKasa();
  cash.period = ui->cbbOkres8->currentIndex();
  cash.dateFrom = ui->sortDateOd8->date();
  cash.dateTo = ui->sortDateDo8->date();
  reloadCashList();
}

void ArchivePage::rgSortKwota8Click() {
  getSortKasa().comparison = ui->rgSortKwota8->itemIndex();
  reloadCashList();
}

void ArchivePage::edtKwotaKasaExit() {
  if (ui->edtKwotaKasa->text().trimmed().isEmpty()) ui->edtKwotaKasa->setText(QStringLiteral("0"));
  // A text that is no amount would break the list's statement: the list and its stored amount
  // stay as they were, the typed text stays in the box to be corrected.
  if (!getSortKasa().setAmountText(ui->edtKwotaKasa->text())) {
    showMessageBox(MessageType::Warning, QStringLiteral("Podana kwota nie jest liczbą: ") + ui->edtKwotaKasa->text());
    return;
  }
  reloadCashList();
}

void ArchivePage::edtKasaSzukajPoNumerzeLumenoKeyUp() {
  getSortKasa().searchText = ui->edtKasaSzukajPoNumerzeLumeno->text();
  reloadCashList();
}

void ArchivePage::sortDateOd8Change() {
  {
    const QSignalBlocker from(ui->sortDateOd8);
    limitDateFrom(ui->sortDateOd8, ui->sortDateDo8);
  }
  getSortKasa().dateFrom = ui->sortDateOd8->date();
  reloadCashList();
}

void ArchivePage::sortDateDo8Change() {
  {
    const QSignalBlocker from(ui->sortDateOd8);
    limitDateFrom(ui->sortDateOd8, ui->sortDateDo8);
  }
  getSortKasa().dateFrom = ui->sortDateOd8->date();
  getSortKasa().dateTo = ui->sortDateDo8->date();
  reloadCashList();
}
