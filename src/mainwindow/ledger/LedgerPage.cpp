/*
 * Connects the ledger form to its handlers and moves entries between the form's fields and the
 * stored rows. Saving builds a LedgerRecord from the fields, loading fills the fields from one,
 * and the list shows what LedgerRecord::filter selects for the two dates and the seller. A
 * proposed number travels in proposal_: choosing a seller sets it, saving hands it over, and a
 * successful save or load clears it. The handlers that add, remove or refresh economic events
 * first settle the row being typed and stop when it is refused.
 */
#include "mainwindow/ledger/LedgerPage.h"

#include "ui_LedgerPage.h"

#include "core/colors/Colors.h"
#include "core/convert/Converter.h"
#include "core/app/Weakmethods.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "core/utils/Vclmethods.h"
#include "database/DataAccess.h"
#include "documents/lists/Ledger.h"
#include "documents/parts/EconomicEvents.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/columns/RegisterColumns.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/grids/ListGrids.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/options/OptionControl.h"
#include "mainwindow/registers/IRegisterDialogs.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/Formats.h"
#include "platform/widgets/ControlValues.h"
#include "platform/widgets/DataGrid.h"
#include "records/classification/DocumentTypes.h"
#include "records/ledger/LedgerRecord.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace {

// Both fills of the purchaser box, in refreshShown and for a new entry, pass this same text.
const QString kAllPurchasers = QStringLiteral("-- wszyscy --");
// The kind given to the numbering when a number is proposed for an entry.
constexpr int kLedgerEntryKind = 19;

// The controls of the page's form that show options of the INI file.
constexpr OptionControlBinding<Ui::LedgerPage> kOptionControls[] = {
    TOCARRA_OPTION_CONTROL(Ui::LedgerPage, cbbDefaultSalesEconomicEvent),
    TOCARRA_OPTION_CONTROL(Ui::LedgerPage, cbbDefaultPurchaseEconomicEvent),
    TOCARRA_OPTION_CONTROL(Ui::LedgerPage, dtpBeginningPKPiR),
    TOCARRA_OPTION_CONTROL(Ui::LedgerPage, dtpEndingPKPiR),
    TOCARRA_OPTION_CONTROL(Ui::LedgerPage, cbbFiltrationPeriodPKPiR),
    TOCARRA_OPTION_CONTROL(Ui::LedgerPage, cbbFiltrationVendorPKPiR),
};
static_assert(optioncontrols::bindsEveryControlOf(CommandOwner::Ledger, kOptionControls),
              "the tax ledger binds every option control it owns, once");

}  // namespace

// The members are set up in the order the class declares them, so ownDialogs_ has to stay declared
// before dialogs_, which takes its pointer here. Dialogs handed in later through setDialogs are
// only pointed to, and ownDialogs_ still frees just its own.
LedgerPage::LedgerPage(MainWindowModel& model, CommandTable& commands, QWidget* parent)
    : MainPage(model, commands, parent),
      ui(std::make_unique<Ui::LedgerPage>()),
      ownDialogs_(newRegisterDialogs(this, model)),
      dialogs_(ownDialogs_.get()) {
  // The pointers in ui are filled here, so everything below that touches a control has to come
  // after it.
  ui->setupUi(this);
  model_.optionControls.bind(*ui, kOptionControls);
  attachRegisterColumns(ui->dbgrdPKPiR, RegisterColumns::Ledger);
  attachRegisterColumns(ui->dbgrdEconomicEvents, RegisterColumns::EconomicEvents);
  // A combo box has a line edit only while it is editable. If the form made this box a plain list,
  // lineEdit() would be null here.
  ui->cbbEconomicEventPKPiR->lineEdit()->setMaxLength(50);
  ui->dtpIssueDatePKPiR->setDate(currentDate());

  // The clicked signal carries a bool that the handlers do not take; Qt drops it, so the same
  // methods can also be called directly from code.
  const auto onClick = [this](QAbstractButton* button, void (LedgerPage::*handler)()) {
    connect(button, &QAbstractButton::clicked, this, handler);
  };
  onClick(ui->btnNewEntryPKPiR, &LedgerPage::btnNewEntryPKPiRClick);
  onClick(ui->btnSaveEntryPKPiR, &LedgerPage::btnSaveEntryPKPiRClick);
  onClick(ui->btnLoadEntryPKPiR, &LedgerPage::btnLoadEntryPKPiRClick);
  onClick(ui->btnRemoveEntryPKPiR, &LedgerPage::btnRemoveEntryPKPiRClick);
  onClick(ui->btnRefreshPKPiR, &LedgerPage::btnRefreshPKPiRClick);
  onClick(ui->btnPreviewPKPiR, &LedgerPage::btnPreviewPKPiRClick);
  onClick(ui->btnPrintPKPiR, &LedgerPage::btnPrintPKPiRClick);
  onClick(ui->btnAddEconomicEvent, &LedgerPage::btnAddEconomicEventClick);
  onClick(ui->btnRemoveEconomicEvent, &LedgerPage::btnRemoveEconomicEventClick);
  onClick(ui->btnRefreshEconomicEvents, &LedgerPage::btnRefreshEconomicEventsClick);
  // The grid is looked up at each click and not when connecting, so the buttons may be wired
  // before the grid has its data. A click without a grid does nothing.
  const auto onNavigation = [this](QAbstractButton* button, void (platform::DataGrid::*move)()) {
    connect(button, &QAbstractButton::clicked, this, [this, move] {
      if (auto* grid = platform::DataGrid::of(ui->dbgrdPKPiR)) (grid->*move)();
    });
  };
  onNavigation(ui->btnFirstPKPiR, &platform::DataGrid::selectFirstRow);
  onNavigation(ui->btnPriorPKPiR, &platform::DataGrid::selectPriorRow);
  onNavigation(ui->btnNextPKPiR, &platform::DataGrid::selectNextRow);
  onNavigation(ui->btnLastPKPiR, &platform::DataGrid::selectLastRow);

  // Boxes changed by the user; the code that fills or sets them runs their handlers itself.
  connect(ui->cbbVendorPKPiR, &QComboBox::activated, this, &LedgerPage::cbbVendorPKPiRChange);
  connect(ui->cbbFiltrationPeriodPKPiR, &QComboBox::activated, this, &LedgerPage::cbbFiltrationPeriodPKPiRChange);
  connect(ui->cbbFiltrationVendorPKPiR, &QComboBox::activated, this, &LedgerPage::cbbFiltrationVendorPKPiRChange);
  connect(ui->cbbDefaultSalesEconomicEvent, &QComboBox::activated, this,
          &LedgerPage::cbbDefaultSalesEconomicEventChange);
  // An editable box reports a pick from its list through activated and typing through textEdited,
  // so both are needed. Neither signal comes from text set in code, which is why refreshShown can
  // clear the box without changing the stored default.
  connect(ui->cbbDefaultSalesEconomicEvent->lineEdit(), &QLineEdit::textEdited, this,
          &LedgerPage::cbbDefaultSalesEconomicEventChange);
  connect(ui->cbbDefaultPurchaseEconomicEvent, &QComboBox::activated, this,
          &LedgerPage::cbbDefaultPurchaseEconomicEventChange);
  connect(ui->cbbDefaultPurchaseEconomicEvent->lineEdit(), &QLineEdit::textEdited, this,
          &LedgerPage::cbbDefaultPurchaseEconomicEventChange);
  // Unlike activated, dateChanged is also emitted when code sets the date. Code that moves these
  // pickers must block their signals if it reopens the list itself.
  connect(ui->dtpBeginningPKPiR, &QDateEdit::dateChanged, this, &LedgerPage::filtrationDatePKPiRChange);
  connect(ui->dtpEndingPKPiR, &QDateEdit::dateChanged, this, &LedgerPage::filtrationDatePKPiRChange);
  connect(ui->dbgrdPKPiR, &QAbstractItemView::doubleClicked, this, &LedgerPage::btnLoadEntryPKPiRClick);
  bindCommands();
  // The filters installed from here on feed eventFilter, which tells the controls apart by
  // pointer. A control left out here would never reach its branch there.
  ui->edtAmountPKPiR->installEventFilter(this);
  ui->dbgrdPKPiR->installEventFilter(this);
  // The mouse release every list of the window shares.
  if (model_.listGrids) model_.listGrids->installList(ui->dbgrdPKPiR);
  ui->dbgrdEconomicEvents->installEventFilter(this);
  // The view receives the keys but its viewport receives the mouse presses, so a row being typed
  // is guarded against both only with the two filters.
  ui->dbgrdEconomicEvents->viewport()->installEventFilter(this);
}

// The commands of the ledger that the frame's start-up and the option rows run.
void LedgerPage::bindCommands() {
  static constexpr CommandBinding<LedgerPage> kBindings[] = {
      {Command::btnNewEntryPKPiR, &LedgerPage::btnNewEntryPKPiRClick},
      {Command::cbbFiltrationPeriodPKPiR, &LedgerPage::cbbFiltrationPeriodPKPiRChange},
  };
  static_assert(commands::bindsEveryCommandOf(CommandOwner::Ledger, kBindings),
                "every command of the ledger has one handler");
  commands_.bind(this, kBindings);
}

// The header only forward-declares the form and dialog classes, so the destructor has to be
// defined here, where their full types are known to unique_ptr.
LedgerPage::~LedgerPage() = default;

void LedgerPage::bindData() {
  bindList(ui->dbgrdPKPiR, QStringLiteral("dsQ_Ksiega"));
  bindGrid(ui->dbgrdEconomicEvents, QStringLiteral("dsZdarzenia"));
}

void LedgerPage::refreshShown() {
  // The seller filter is filled before reopenList below, because the list is selected by the text
  // this box then shows.
  Vendor::fillComboBox(ui->cbbFiltrationVendorPKPiR, false);
  Vendor::fillComboBox(ui->cbbVendorPKPiR, false);
  Purchaser::fillComboBox(ui->cbbPurchaserPKPiR, kAllPurchasers, true);
  // This also refills the default event boxes, so it must precede the findText calls below. If the
  // row being typed is refused, the boxes keep their earlier items and the lookup runs on those.
  btnRefreshEconomicEventsClick();
  reopenList();
  // The newest entry is the one selected.
  if (auto* grid = platform::DataGrid::of(ui->dbgrdPKPiR)) grid->selectLastRow();
  for (const auto& [box, event] : {std::pair{ui->cbbDefaultSalesEconomicEvent, getDefaultSalesEvent()},
                                   std::pair{ui->cbbDefaultPurchaseEconomicEvent, getDefaultPurchaseEvent()}}) {
    // findText gives -1 for an event that is not among the items. The box then has no item chosen
    // and its text is emptied, so it does not go on showing the previous event.
    const int item = box->findText(event);
    controls::setItemIndexQuietly(box, item);
    if (item < 0) box->setEditText(QString());
  }
}

// ---------------------------------------------------------------- the entry

void LedgerPage::cbbVendorPKPiRChange() {
  if (!model_.ledgerNumeration) return;
  Vendor seller;
  // Anything but exactly one loaded seller ends the proposal here, and the number field and
  // proposal_ stay as they were. The same holds when the seller's numbering cannot be loaded.
  if (seller.load(ui->cbbVendorPKPiR->currentText(), false) != 1) return;
  // This loads into the numbering object held by the model, and btnSaveEntryPKPiRClick later saves
  // with that same object. The seller's handler therefore has to run before an entry is saved
  // under a proposed number.
  if (!model_.ledgerNumeration->load(seller.getNumerationId())) return;
  DocumentTypes entry;
  entry.kind = kLedgerEntryKind;
  // The number follows the issue date of the document being made, as it always has.
  const QDate date = model_.issueTab ? model_.issueTab->issueDate() : currentDate();
  // The whole proposal is kept, not just its text, because save receives it next to the number
  // shown in the field.
  proposal_ = proposalOf(*model_.ledgerNumeration, entry, date, ui->cbbPurchaserPKPiR->currentText(),
                         ui->cbbVendorPKPiR->currentText());
  ui->edtNumberPKPiR->setText(proposal_.number);
}

void LedgerPage::edtAmountPKPiRExit() {
  // Runs when the field loses focus, and is called directly by saving and loading, where the focus
  // need not move.
  QString amount = normalizeMoneyText(keepDigits(ui->edtAmountPKPiR->text(), true), 2);
  // A text that leaves nothing becomes 0, so the field is never left empty after this.
  if (amount.isEmpty()) amount = QStringLiteral("0");
  ui->edtAmountPKPiR->setText(amount);
  if (model_.colors) model_.colors->restore(ui->edtAmountPKPiR);
}

void LedgerPage::btnNewEntryPKPiRClick() {
  controls::setItemIndexQuietly(ui->cbbPurchaserPKPiR, -1);
  Purchaser::fillComboBox(ui->cbbPurchaserPKPiR, kAllPurchasers, true);
  Vendor::fillComboBox(ui->cbbVendorPKPiR, false);
  // Filling the boxes in code emits no activated signal, so the proposal is asked for by hand. It
  // reads the texts of both the seller and the purchaser box and therefore follows both fills.
  cbbVendorPKPiRChange();
  // The document number, amount and date are reset, while the economic event and the column keep
  // their last choice for the next entry.
  ui->edtDocumentNumberPKPiR->clear();
  ui->edtAmountPKPiR->setText(QStringLiteral("0"));
  ui->dtpIssueDatePKPiR->setDate(currentDate());
}

void LedgerPage::btnSaveEntryPKPiRClick() {
  // A click that takes no focus still stores the amount the field shows.
  edtAmountPKPiRExit();
  // The number is remembered before saving because the entry may be stored under another one; the
  // two are compared afterwards to tell the user.
  const QString numberGiven = ui->edtNumberPKPiR->text().trimmed();
  // The record takes the trimmed texts of the boxes, not their indexes, so an event typed by hand
  // is passed on as well. An amount that cannot be read as a number is taken as 0.
  LedgerRecord entry(ui->cbbVendorPKPiR->currentText().trimmed(), ui->cbbPurchaserPKPiR->currentText().trimmed(),
                     numberGiven, ui->edtDocumentNumberPKPiR->text().trimmed(),
                     ui->cbbEconomicEventPKPiR->currentText().trimmed(), ui->cbbPkwiuKolumna->currentText().trimmed(),
                     platform::parseFloat(ui->edtAmountPKPiR->text()).value_or(0.0), ui->dtpIssueDatePKPiR->date());
  try {
    // When save returns false the form and the proposal stay untouched, so the user can go on with
    // the same entry.
    if (model_.ledgerNumeration && entry.save(*model_.ledgerNumeration, proposal_)) {
      // The proposal is used up: another save of the number asks before replacing it.
      proposal_ = {};
      ui->edtNumberPKPiR->setText(entry.getNumber());
      tellNumberTakenMeanwhile(numberGiven, entry.getNumber());
    }
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "btnSaveEntryPKPiRClick", __LINE__, e);
    showMessageById(68);
  }
  // The list is refreshed after a success, a refusal and an error alike. It returns to the row
  // that was current before, which need not be the entry just saved.
  btnRefreshPKPiRClick();
}

void LedgerPage::btnLoadEntryPKPiRClick() {
  auto* grid = platform::DataGrid::of(ui->dbgrdPKPiR);
  if (!grid || grid->selectedCount() == 0) {
    showMessageById(123);
    return;
  }
  try {
    const platform::Dataset* rows = grid->dataset();
    if (!rows || !rows->hasCurrentRow()) return;
    // Rows made from invoices carry no entry number and load nothing.
    LedgerRecord entry;
    if (!entry.load(rows->asString(QStringLiteral("NR_KSIEGA")))) return;
    // A stored entry's number is replaced only after the question, whoever stored it.
    proposal_ = {};
    ui->edtNumberPKPiR->setText(entry.getNumber());
    // Chosen in code, the seller proposes no number.
    controls::setItemIndexQuietly(ui->cbbVendorPKPiR, ui->cbbVendorPKPiR->findText(entry.getVendorIdent()));
    controls::setItemIndexQuietly(ui->cbbPurchaserPKPiR, ui->cbbPurchaserPKPiR->findText(entry.getPurchaserIdent()));
    // The event is treated apart from the other boxes because its text can be edited: with no
    // matching item, index -1 alone could leave old text in it.
    const int event = ui->cbbEconomicEventPKPiR->findText(entry.getEconomicEvent());
    controls::setItemIndexQuietly(ui->cbbEconomicEventPKPiR, event);
    if (event < 0) ui->cbbEconomicEventPKPiR->setEditText(QString());
    controls::setItemIndexQuietly(ui->cbbPkwiuKolumna, ui->cbbPkwiuKolumna->findText(entry.getColumn()));
    ui->edtDocumentNumberPKPiR->setText(entry.getDocumentNumber());
    ui->edtAmountPKPiR->setText(platform::formatFloat(entry.getAmount()));
    // Brings the number written by formatFloat into the same money form as a typed amount.
    edtAmountPKPiRExit();
    ui->dtpIssueDatePKPiR->setDate(entry.getIssueDate());
  } catch (const std::exception& e) {
    // The fields are written only after load has succeeded, so an error thrown by load leaves the
    // form as it was.
    logMainWindowError(model_.logging, "btnLoadEntryPKPiRClick", __LINE__, e);
  }
}

// ---------------------------------------------------------------- the list

void LedgerPage::reopenList() {
  // The three filter controls are read anew on each call, so a caller sets the controls first and
  // then calls this without arguments.
  LedgerRecord::filter(ui->dtpBeginningPKPiR->date(), ui->dtpEndingPKPiR->date(),
                       ui->cbbFiltrationVendorPKPiR->currentText());
}

void LedgerPage::markCurrentSelected() {
  if (auto* grid = platform::DataGrid::of(ui->dbgrdPKPiR)) grid->selectCurrentRow();
}

void LedgerPage::btnRemoveEntryPKPiRClick() {
  auto* grid = platform::DataGrid::of(ui->dbgrdPKPiR);
  platform::Dataset* rows = grid ? grid->dataset() : nullptr;
  // Stops before any question when KSIEGA holds no row at all, which can happen while the list
  // still shows rows made from invoices. FIRST 1 lets the query end at the first row found.
  if (!rows || !DataAccessI::exists(QStringLiteral("SELECT FIRST 1 1 FROM KSIEGA"))) return;
  const int count = grid->selectedCount();
  // The count is tested first, so an empty selection asks nothing. One answer covers all the
  // selected rows.
  if (count == 0 || !askConfirmation(5, unsigned(count))) return;
  // The keys are copied before anything is removed, because removing rows shifts the positions of
  // those that follow.
  const QList<platform::RowKey> keys = rows->selectedKeys();
  for (int i = 0; i < keys.size(); ++i) {
    // A key whose row can no longer be found is passed over and the rest are still handled.
    if (!rows->gotoKey(keys[i])) continue;
    if (i == keys.size() - 1) rows->clearSelection();
    // A row without an entry number is reported and kept, and the loop goes on. With three rows
    // selected and the second made from an invoice, the first and third are removed and message 60
    // appears once.
    if (rows->asString(QStringLiteral("NR_KSIEGA")).isEmpty()) {
      showMessageById(60);
      continue;
    }
    // The list's delete removes the KSIEGA row of that number and commits; the counter of
    // the numbering stays as it is.
    rows->remove();
  }
  btnRefreshPKPiRClick();
  // The refresh has selected the row it ended on; clearing and marking again leaves only the
  // current row selected.
  grid->clearSelection();
  markCurrentSelected();
}

void LedgerPage::btnRefreshPKPiRClick() {
  auto* grid = platform::DataGrid::of(ui->dbgrdPKPiR);
  platform::Dataset* rows = grid ? grid->dataset() : nullptr;
  if (!rows) return;
  // The number is read before closing, while there still is a current row. A row made from an
  // invoice gives an empty text, and then no row is searched for after reopening.
  const QString number = rows->isOpen() && rows->hasCurrentRow() ? rows->asString(QStringLiteral("NR_KSIEGA")) : QString();
  // Closing and opening runs the query again, which brings in rows saved or removed since.
  rows->close();
  rows->open();
  if (!number.isEmpty()) LedgerRecord::locate(number);
  markCurrentSelected();
}

void LedgerPage::cbbFiltrationPeriodPKPiRChange() {
  {
    // The pickers take the period quietly: the list is reopened once, below.
    const QSignalBlocker from(ui->dtpBeginningPKPiR);
    // Both blockers end with the inner block. Without them a period that moves both dates would
    // reopen the list three times: once for each picker and once below.
    const QSignalBlocker to(ui->dtpEndingPKPiR);
    setDateRange(ui->cbbFiltrationPeriodPKPiR->currentIndex(), ui->dtpBeginningPKPiR, ui->dtpEndingPKPiR);
  }
  reopenList();
}

void LedgerPage::filtrationDatePKPiRChange() {
  {
    // Only the first picker is blocked, since it is the one to be limited: a change to it here
    // would otherwise enter this handler again.
    const QSignalBlocker from(ui->dtpBeginningPKPiR);
    limitDateFrom(ui->dtpBeginningPKPiR, ui->dtpEndingPKPiR);
  }
  reopenList();
}

void LedgerPage::cbbFiltrationVendorPKPiRChange() { reopenList(); }

void LedgerPage::output(OutputMode mode) {
  // Uses the same seller and dates as the list, so the output covers the period shown. The ledger
  // is a local object and is gone once the output call returns.
  Ledger ledger(ui->cbbFiltrationVendorPKPiR->currentText(), ui->dtpBeginningPKPiR->date(), ui->dtpEndingPKPiR->date(),
                ui->chkTitlePagePKPiR->isChecked());
  dialogs_->output(ledger, mode);
}

void LedgerPage::btnPreviewPKPiRClick() { output(OutputMode::Preview); }

void LedgerPage::btnPrintPKPiRClick() { output(OutputMode::Print); }

// ---------------------------------------------------------------- economic events

bool LedgerPage::settleEconomicEvent() { return ::settleEconomicEvent(); }

void LedgerPage::btnAddEconomicEventClick() {
  // A refused row stops the addition, so there is never a second unfinished row beside it.
  if (!settleEconomicEvent()) return;
  appendEconomicEvent();
  // The focus moves from the button to the grid so that typing can go on there.
  ui->dbgrdEconomicEvents->setFocus();
}

void LedgerPage::btnRemoveEconomicEventClick() {
  // A new row not stored yet is only dropped.
  if (!settleEconomicEvent()) return;
  deleteEconomicEvent();
}

void LedgerPage::btnRefreshEconomicEventsClick() {
  // When the row being typed is refused, neither the events nor the three boxes are refreshed.
  if (!settleEconomicEvent()) return;
  refreshEconomicEvents();
  for (QComboBox* box :
       {ui->cbbDefaultSalesEconomicEvent, ui->cbbDefaultPurchaseEconomicEvent, ui->cbbEconomicEventPKPiR})
    fillEconomicEventCombo(box);
}

void LedgerPage::cbbDefaultSalesEconomicEventChange() {
  // The text is passed on and not an index, because it may be typed. Typing abc runs this three
  // times, with a, ab and abc.
  setDefaultSalesEvent(ui->cbbDefaultSalesEconomicEvent->currentText());
}

void LedgerPage::cbbDefaultPurchaseEconomicEventChange() {
  setDefaultPurchaseEvent(ui->cbbDefaultPurchaseEconomicEvent->currentText());
}

// ---------------------------------------------------------------- keys and leaving fields

bool LedgerPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->edtAmountPKPiR && event->type() == QEvent::FocusOut) {
    // The event is not consumed: it goes on to the base class, so the field still handles losing
    // the focus.
    edtAmountPKPiRExit();
  } else if (watched == ui->dbgrdPKPiR && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Deleting and loading work on the selected rows and do nothing useful without one, so the
    // current row is selected before the key is looked at.
    markCurrentSelected();
    if (key == Qt::Key_Delete) {
      btnRemoveEntryPKPiRClick();
      // Returning true keeps the grid from handling the key a second time.
      return true;
    }
    // Key_Return is the main key and Key_Enter the one of the numeric keypad; both load the entry.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      btnLoadEntryPKPiRClick();
      return true;
    }
  } else if ((watched == ui->dbgrdEconomicEvents && event->type() == QEvent::KeyPress) ||
             (watched == ui->dbgrdEconomicEvents->viewport() && event->type() == QEvent::MouseButtonPress)) {
    // Leaving the row being typed stores it first; a refused one keeps the grid on it.
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Only keys that can move away from the row or its cell settle it. Left, Right and letters
      // pass through, so typing is not interrupted by an early store.
      const bool leaves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                          key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Tab || key == Qt::Key_Backtab;
      if (leaves && !settleEconomicEvent()) return true;
    } else if (!settleEconomicEvent()) {
      // A swallowed press never reaches the grid, so the current row does not change.
      return true;
    }
  }
  return MainPage::eventFilter(watched, event);
}
