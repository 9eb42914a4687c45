#include "mainwindow/orders/OrdersPage.h"

#include "ui_OrdersPage.h"

#include "core/grids/DBGrid.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "core/utils/Vclmethods.h"
#include "documents/order/Zlecenie.h"
#include "mainwindow/columns/ArchiveColumns.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/IMainFrame.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/sorting/Sorting.h"
#include "platform/firebird/Dataset.h"
#include "platform/util/ScopeExit.h"
#include "platform/widgets/DataGrid.h"
#include "records/classification/CodeTables.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

namespace {

constexpr int kOrdersList = 8;
constexpr int kOrderKind = 13;
constexpr int kNoOrderSelected = 147;
const QString kNumber = QStringLiteral("NR_LUMENO");

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// While it lives, moving through the list does not reload the current order's items and
// boxes row by row.
class QuietScroll {
 public:
  explicit QuietScroll(platform::Dataset& rows) : rows_(rows), handler_(rows.afterScroll) { rows.afterScroll = nullptr; }
  ~QuietScroll() { rows_.afterScroll = handler_; }
  QuietScroll(const QuietScroll&) = delete;
  QuietScroll& operator=(const QuietScroll&) = delete;

 private:
  platform::Dataset& rows_;
  platform::Dataset::Handler handler_;
};

}  // namespace

OrdersPage::OrdersPage(MainWindowModel& model, CommandTable& commands, QWidget* parent)
    : MainPage(model, commands, parent), ui(std::make_unique<Ui::OrdersPage>()), periods_(model) {
  ui->setupUi(this);
  connectPeriodRow(
      this, periods_, periodRows().back(), [this] { cbbOkres20Change(); }, [this] { sortDateOd20Change(); },
      [this] { sortDateDo20Change(); });
  attachArchiveColumns(ui->dbgrdArchiwum20);
  attachArchiveColumns(ui->dbgrdWystawionePozycjeZlecenia);
  popup_ = makePopup();
  wireControls();
  wireOutputs();
  bindCommands();
}

OrdersPage::~OrdersPage() = default;

// The command other pages run: the preview of the selected orders (the order history's
// double click), as its button runs it.
void OrdersPage::bindCommands() {
  static constexpr CommandBinding<OrdersPage> kBindings[] = {
      {Command::SpeedButton99, &OrdersPage::previewSelectedOrders},
  };
  static_assert(commands::bindsEveryCommandOf(CommandOwner::Orders, kBindings),
                "every command of the orders tab has one handler");
  commands_.bind(this, kBindings);
}

void OrdersPage::previewSelectedOrders() { ui->SpeedButton99->click(); }

QTableView* OrdersPage::ordersGrid() const { return ui->dbgrdArchiwum20; }

bool OrdersPage::checkGridSelection(bool markCurrent) {
  platform::DataGrid* grid = platform::DataGrid::of(ui->dbgrdArchiwum20);
  if (grid && markCurrent) grid->selectCurrentRow();
  if (grid && grid->selectedCount() > 0) return true;
  showMessageById(kNoOrderSelected);
  return false;
}

void OrdersPage::refreshShownList() {
  platform::DataGrid* grid = platform::DataGrid::of(ui->dbgrdArchiwum20);
  reloadKeepingRow(grid ? grid->dataset() : nullptr, [this] { btnZleceniaRefreshClick(); });
}

void OrdersPage::wireControls() {
  const auto onClick = [this](QAbstractButton* button, void (OrdersPage::*handler)()) {
    connect(button, &QAbstractButton::clicked, this, handler);
  };
  onClick(ui->btnLoadZlecenie, &OrdersPage::btnLoadZlecenieClick);
  onClick(ui->SpeedButton112, &OrdersPage::SpeedButton112Click);
  onClick(ui->SpeedButton1, &OrdersPage::SpeedButton1Click);
  onClick(ui->btnZleceniaFirst, &OrdersPage::btnZleceniaFirstClick);
  onClick(ui->btnZleceniaPrior, &OrdersPage::btnZleceniaPriorClick);
  onClick(ui->btnZleceniaNext, &OrdersPage::btnZleceniaNextClick);
  onClick(ui->btnZleceniaLast, &OrdersPage::btnZleceniaLastClick);
  onClick(ui->btnZleceniaDelete, &OrdersPage::btnZleceniaDeleteClick);
  onClick(ui->btnZleceniaRefresh, &OrdersPage::btnZleceniaRefreshClick);
  onClick(ui->checkFiltruj20, &OrdersPage::checkFiltruj20Click);
  // clicked comes from the mouse and from the keyboard, never from the list showing the
  // current order's state (that is set quietly), and only when the box really changed.
  onClick(ui->checkZaplacona20, &OrdersPage::checkZaplacona20Click);
  commands_.connect(ui->sbtnNotatkaZlecenia, Command::sbtnNotatka1);

  // The user's choice or typing only: the start-up and the refills set the boxes quietly.
  connect(ui->cbbSprzedawca20, &QComboBox::textActivated, this, &OrdersPage::cbbSprzedawca20Change);
  connect(ui->cbbSprzedawca20->lineEdit(), &QLineEdit::textEdited, this, &OrdersPage::cbbSprzedawca20Change);
  connect(ui->cbbNabywca20, &QComboBox::textActivated, this, &OrdersPage::cbbNabywca20Change);
  connect(ui->cbbNabywca20->lineEdit(), &QLineEdit::textEdited, this, &OrdersPage::cbbNabywca20Change);

  QTableView* view = ui->dbgrdArchiwum20;
  view->installEventFilter(this);
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view, &QWidget::customContextMenuRequested, this,
          [this, view](const QPoint& at) { popup_->exec(view->viewport()->mapToGlobal(at)); });
  connect(view, &QAbstractItemView::doubleClicked, this, &OrdersPage::btnLoadZlecenieClick);
  view->horizontalHeader()->setSectionsClickable(true);
  connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this, &OrdersPage::dbgrdArchiwum20TitleClick);
}

QMenu* OrdersPage::makePopup() {
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("PopupMenu2"));
  const auto item = [popup](const char* name, const QString& text, auto handler) {
    QAction* action = popup->addAction(text, handler);
    action->setObjectName(QLatin1String(name));
    return action;
  };
  item("Popraw1", QStringLiteral("Popraw"), [this] { btnLoadZlecenieClick(); });
  item("WystawjakonowfaktureVAT1", QStringLiteral("Wystaw jako nową fakturę  VAT"), [this] { SpeedButton112Click(); });
  item("WczytajtowarydozakadkiWystaw1", QStringLiteral("Dodaj towary do zakładki \"Wystaw\""),
       [this] { commands_.run(Command::WczytajtowarydozakadkiWystaw1); });
  // The outputs: wired with the buttons they stand beside (wireOutputs).
  for (const auto& [name, text] : {std::pair{"Podgld1", "Podgląd"}, std::pair{"Drukuj1", "Drukuj"},
                                   std::pair{"ZapiszdoPDF1", "Zapisz do PDF"}, std::pair{"Wylijemail1", "Wyślij e-mail"}})
    item(name, QString::fromUtf8(text), [] {});
  item("Dodajnotatk1", QStringLiteral("Dodaj notatkę"), [this] { commands_.run(Command::sbtnNotatka1); });
  return popup;
}

void OrdersPage::bindData() {
  bindList(ui->dbgrdArchiwum20, QStringLiteral("dsQ_Zlecenia"));
  drawInvoiceColumn(ui->dbgrdArchiwum20, [this] { return model_.colourArchiveRows; }, notePicture());
  bindGrid(ui->dbgrdWystawionePozycjeZlecenia, QStringLiteral("DS_wystawionePozycje"));
  installListGrids();
}

void OrdersPage::refreshShown() {
  refillPartyBoxes();
  checkFiltruj20Click();
  focusControl(ui->dbgrdArchiwum20);
}

// The boxes take every seller and purchaser anew and keep showing the filter's texts.
void OrdersPage::refillPartyBoxes() {
  const QSignalBlocker blockSellers(ui->cbbSprzedawca20);
  const QSignalBlocker blockBuyers(ui->cbbNabywca20);
  const QString seller = ui->cbbSprzedawca20->currentText();
  const QString buyer = ui->cbbNabywca20->currentText();
  Purchaser::fillComboBox(ui->cbbNabywca20, QStringLiteral("-- wszyscy --"), true);
  Vendor::fillComboBox(ui->cbbSprzedawca20, true);
  ui->cbbSprzedawca20->setCurrentIndex(ui->cbbSprzedawca20->findText(seller, Qt::MatchExactly));
  ui->cbbSprzedawca20->setEditText(seller);
  ui->cbbNabywca20->setCurrentIndex(ui->cbbNabywca20->findText(buyer, Qt::MatchExactly));
  ui->cbbNabywca20->setEditText(buyer);
}

void OrdersPage::showPaidState(bool paid) {
  const QSignalBlocker blocker(ui->checkZaplacona20);
  ui->checkZaplacona20->setChecked(paid);
}

void OrdersPage::showOrderSellerInfo(const QString& text) { ui->memoInfoSprzedawca->setPlainText(text); }

// ---------------------------------------------------------------- periods and filter

void OrdersPage::cbbOkres20Change() {
  periods_.applyPeriod(ui->cbbOkres20, ui->sortDateOd20, ui->sortDateDo20, kOrdersList, ui->dbgrdArchiwum20);
}
void OrdersPage::sortDateOd20Change() { periods_.setPeriodOther(ui->cbbOkres20, ui->sortDateOd20, ui->sortDateDo20); }
void OrdersPage::sortDateDo20Change() { periods_.setPeriodOther(ui->cbbOkres20, ui->sortDateOd20, ui->sortDateDo20); }

void OrdersPage::checkFiltruj20Click() {
  const bool on = ui->checkFiltruj20->isChecked();
  if (model_.sorting) model_.sorting->getPreferences(kOrdersList).setFilterOn(on);
  for (QWidget* control : std::initializer_list<QWidget*>{ui->cbbOkres20, ui->cbbSprzedawca20, ui->cbbNabywca20,
                                                          ui->sortDateOd20, ui->sortDateDo20})
    control->setEnabled(on);
  // Switched on, the list is read through the period box, so that the dates it filters by
  // are the ones shown.
  if (on)
    cbbOkres20Change();
  else
    refreshList();
  markCurrentSelected();
}

void OrdersPage::cbbSprzedawca20Change() {
  if (!model_.sorting) return;
  model_.sorting->getPreferences(kOrdersList).setSeller(ui->cbbSprzedawca20->currentText());
  refreshList();
}

void OrdersPage::cbbNabywca20Change() {
  if (!model_.sorting) return;
  model_.sorting->getPreferences(kOrdersList).setBuyer(ui->cbbNabywca20->currentText());
  refreshList();
}

void OrdersPage::dbgrdArchiwum20TitleClick(int column) {
  if (!grid() || !model_.sorting) return;
  grid()->boldColumnTitle(column);
  model_.sorting->getPreferences(kOrdersList).setOrder(GridColumns::fieldOfSection(ui->dbgrdArchiwum20, column));
  refreshList();
}

void OrdersPage::refreshList() { refreshListGrid(model_, kOrdersList, ui->dbgrdArchiwum20); }

// ---------------------------------------------------------------- navigation and refresh

void OrdersPage::btnZleceniaFirstClick() {
  if (grid()) grid()->selectFirstRow();
}
void OrdersPage::btnZleceniaPriorClick() {
  if (grid()) grid()->selectPriorRow();
}
void OrdersPage::btnZleceniaNextClick() {
  if (grid()) grid()->selectNextRow();
}
void OrdersPage::btnZleceniaLastClick() {
  if (grid()) grid()->selectLastRow();
}

void OrdersPage::btnZleceniaRefreshClick() {
  const QString number = currentNumber();
  refreshList();
  // An order the filter now hides is not found: the list stays on the row the reload chose.
  if (!number.isEmpty()) zlecenie::locateInList(number, false);
  markCurrentSelected();
}

// ---------------------------------------------------------------- delete and done flag

void OrdersPage::btnZleceniaDeleteClick() {
  if (!list() || !grid()) return;
  const int count = grid()->selectedCount();
  if (count == 0 || !askConfirmation(5, unsigned(count))) return;
  const QString current = currentNumber();
  zlecenie::remove(selectedNumbers());
  // Read anew, so that the list counts its rows again; back on the current order when it
  // is still there.
  refreshList();
  if (!current.isEmpty()) zlecenie::locateInList(current, false);
  grid()->clearSelection();
  markCurrentSelected();
}

void OrdersPage::checkZaplacona20Click() {
  platform::Dataset* rows = list();
  if (!rows || !rows->isOpen()) return;
  const QStringList numbers = selectedNumbers();
  if (numbers.isEmpty() || !zlecenie::setDone(numbers, ui->checkZaplacona20->isChecked())) return;
  // The box keeps the state the user gave it; the rows show the stored flag again.
  const QuietScroll quiet(*rows);
  rows->refresh();
  ui->dbgrdArchiwum20->viewport()->update();
}

// ---------------------------------------------------------------- the issue tab

void OrdersPage::btnLoadZlecenieClick() {
  const QString number = currentNumber();
  if (number.isEmpty()) {
    showMessageById(89);
    return;
  }
  if (model_.issueTab) model_.issueTab->reopenServiceOrder(number, model_.interactiveMode);
}

// The current order becomes a new VAT invoice on the issue tab.
void OrdersPage::SpeedButton112Click() {
  const QString number = currentNumber();
  if (number.isEmpty()) {
    showMessageById(89);
    return;
  }
  if (model_.issueTab) model_.issueTab->issueInvoiceFromServiceOrder(number, model_.interactiveMode);
}

void OrdersPage::SpeedButton1Click() {
  IIssueTab* tab = model_.issueTab;
  if (!tab) return;
  tab->btnNowaClick();
  // The kind "zlecenie" lays the tab out for an order: no VAT procedure box, the title box.
  tab->setWystawRodzaj(documentTypeName(kOrderKind));
  tab->applyWystawKindSettings();
  if (model_.frame) model_.frame->bringIssueTabUp();
}

// ---------------------------------------------------------------- support

platform::DataGrid* OrdersPage::grid() const { return platform::DataGrid::of(ui->dbgrdArchiwum20); }

platform::Dataset* OrdersPage::list() const {
  platform::DataGrid* helper = grid();
  return helper ? helper->dataset() : nullptr;
}

QString OrdersPage::currentNumber() const {
  const platform::Dataset* rows = list();
  if (!rows || !rows->isOpen() || !rows->hasCurrentRow()) return {};
  return rows->asString(kNumber).trimmed();
}

// The numbers of the selected orders in the order they were selected; the current row
// stays the current one.
QStringList OrdersPage::selectedNumbers() const {
  platform::Dataset* rows = list();
  QStringList numbers;
  if (!rows || !rows->isOpen()) return numbers;
  const QuietScroll quiet(*rows);
  const platform::RowKey current = rows->currentKey();
  const platform::ScopeExit back([&] { rows->gotoKey(current); });
  for (const platform::RowKey& key : rows->selectedKeys())
    if (rows->gotoKey(key)) numbers << rows->asString(kNumber).trimmed();
  return numbers;
}

void OrdersPage::markCurrentSelected() {
  if (grid()) grid()->selectCurrentRow();
}

bool OrdersPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->dbgrdArchiwum20 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // A key first makes the current order part of the selection.
    markCurrentSelected();
    if (key == Qt::Key_Delete) {
      btnZleceniaDeleteClick();
      return true;
    }
    if (isEnter(key)) {
      btnLoadZlecenieClick();
      return true;
    }
  }
  return MainPage::eventFilter(watched, event);
}
