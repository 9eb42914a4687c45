/*
 * Fits the register pattern to the wares and adds the group filter, the default ware, two caption
 * options, cloning, the warranty card and the printouts. Order, search, group filter and default
 * ident are handed to static methods of Ware, so the filter must be set there before the list is
 * reopened. After a change the default ware box and the issue tab are refilled to match. Warehouse
 * mode, asked from Ware each time, decides the MAGAZYN column and which printout is made.
 */
#include "mainwindow/registers/WaresPage.h"

#include "ui_WaresPage.h"

#include "core/grids/DBGrid.h"
#include "core/ini/IniFile.h"
#include "core/messages/Messages.h"
#include "core/print/PrintSettings.h"
#include "database/DataAccess.h"
#include "documents/lists/RecordLists.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/columns/RegisterColumns.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/options/OptionControl.h"
#include "mainwindow/registers/IRegisterDialogs.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"
#include "records/groups/Group.h"
#include "records/groups/GroupSettings.h"
#include "records/wares/Ware.h"

#include <QMenu>

namespace {

// The entry of the filter box that stands for all wares, taken from the settings of group kind 0,
// the kind this page uses throughout.
const QString& allWares() { return groupSettings(0).allLabel; }

// The controls of the page's form that show options of the INI file.
constexpr OptionControlBinding<Ui::WaresPage> kOptionControls[] = {
    TOCARRA_OPTION_CONTROL(Ui::WaresPage, checkNaglowekPkwiu),
    TOCARRA_OPTION_CONTROL(Ui::WaresPage, checkNaglowekMiara),
    TOCARRA_OPTION_CONTROL(Ui::WaresPage, edtNaglowekMiara),
    TOCARRA_OPTION_CONTROL(Ui::WaresPage, edtNaglowekPkwiu),
    TOCARRA_OPTION_CONTROL(Ui::WaresPage, cbTowaryFiltruj),
};
// Checked while compiling, so an option control given to the wares' owner cannot be left out of
// the table unnoticed.
static_assert(optioncontrols::bindsEveryControlOf(CommandOwner::Wares, kOptionControls),
              "the wares page binds every option control it owns, once");

}  // namespace

WaresPage::WaresPage(MainWindowModel& model, CommandTable& commands, QWidget* parent)
    : RegisterPage(model, commands, parent), ui(std::make_unique<Ui::WaresPage>()) {
  ui->setupUi(this);
  // Needs the finished form, since the table's entries refer to its widgets.
  model_.optionControls.bind(*ui, kOptionControls);
  attachRegisterColumns(ui->DBGrid_Towary, RegisterColumns::Wares);

  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("PopupMenuTowary"));
  const auto item = [popup](const char* name, const QString& text, auto handler) {
    popup->addAction(text, handler)->setObjectName(QLatin1String(name));
  };
  item("pmWczytajTowar", QStringLiteral("Wczytaj towar do okna \"Wystaw\" [Enter]"), [this] { btnDoLumenoClick(); });
  item("pmDodajTowar", QStringLiteral("Dodaj nowy towar"), [this] { addClick(); });
  item("pmEdytujTowar", QStringLiteral("Edytuj towar [F4]"), [this] { editClick(); });
  item("Klonujtowar1", QStringLiteral("Klonuj towar"), [this] { Klonujtowar1Click(); });
  item("pmNotatkaTowaru", QStringLiteral("Dodaj notatkę"), [this] { commands_.run(Command::sbtnNotatka1); });

  Controls controls;
  controls.grid = ui->DBGrid_Towary;
  controls.dataSource = QStringLiteral("DS_L_Towary");
  controls.search = ui->edtWantedItem;
  controls.found = ui->lblFoundItems;
  controls.first = ui->btnTowaryFirst;
  controls.prior = ui->btnTowaryPrior;
  controls.next = ui->btnTowaryNext;
  controls.last = ui->btnTowaryLast;
  controls.remove = ui->btnTowaryDelete;
  controls.refresh = ui->btnRefreshTowary;
  controls.clearSearch = ui->btnClearSearchTowary;
  controls.add = ui->pnDodajTowar;
  controls.edit = ui->pnEdytujTowary;
  controls.load = ui->btnDoLumeno;
  controls.showHide = ui->btnShowHideItem;
  controls.note = ui->sbtnNotatkaTowary;
  controls.popup = popup;
  setUpRegister(controls);

  connect(ui->btnKartaGwarancyjna, &QAbstractButton::clicked, this, &WaresPage::btnKartaGwarancyjnaClick);
  connect(ui->pnZestawienieTowarow, &QAbstractButton::clicked, this, &WaresPage::pnZestawienieTowarowClick);
  connect(ui->btnGrupyTowarow, &QAbstractButton::clicked, this, &WaresPage::btnGrupyTowarowClick);
  // A combo box emits activated only for a choice made by the user, not when code fills it or sets
  // its index. Refilling the boxes therefore neither reopens the list nor writes the INI file, and
  // code that needs the filter applied calls cbTowaryFiltrujChange itself.
  connect(ui->cbTowaryFiltruj, &QComboBox::activated, this, &WaresPage::cbTowaryFiltrujChange);
  connect(ui->cbDomyslnyTowar, &QComboBox::activated, this, &WaresPage::cbDomyslnyTowarChange);
  // Ticking a box and typing into its edit both take effect, also when the options set them.
  connect(ui->checkNaglowekPkwiu, &QCheckBox::toggled, this, &WaresPage::NaglowekPkwiuChanged);
  connect(ui->edtNaglowekPkwiu, &QLineEdit::textChanged, this, &WaresPage::NaglowekPkwiuChanged);
  connect(ui->checkNaglowekMiara, &QCheckBox::toggled, this, &WaresPage::NaglowekMeasureChanged);
  connect(ui->edtNaglowekMiara, &QLineEdit::textChanged, this, &WaresPage::NaglowekMeasureChanged);
  bindCommands();
}

// The commands of the wares register that the frame's start-up and other pages run.
void WaresPage::bindCommands() {
  // The command cbDomyslnyTowar refills the box; it does not save a choice, which is the work of
  // cbDomyslnyTowarChange.
  static constexpr CommandBinding<WaresPage> kBindings[] = {
      {Command::cbTowaryFiltruj, &WaresPage::cbTowaryFiltrujChange},
      {Command::showWarehouseColumn, &WaresPage::showWarehouseColumn},
      {Command::cbDomyslnyTowar, &WaresPage::refillDefaultWare},
  };
  static_assert(commands::bindsEveryCommandOf(CommandOwner::Wares, kBindings),
                "every command of the wares register has one handler");
  commands_.bind(this, kBindings);
}

void WaresPage::showWarehouseColumn() {
  QTableView* grid = ui->DBGrid_Towary;
  // Without a model the view has no sections to look through yet.
  if (!grid->model()) return;
  for (int section = 0; section < grid->model()->columnCount(); ++section) {
    // The column is found by field name, since its section number need not be fixed. Both
    // directions are handled: leaving warehouse mode hides it and entering shows it again.
    if (GridColumns::fieldOfSection(grid, section) == QLatin1String("MAGAZYN"))
      grid->setColumnHidden(section, !Ware::isWarehouseMode());
  }
}

WaresPage::~WaresPage() = default;

// ---------------------------------------------------------------- the family

int WaresPage::reopen(const QString& searchText) { return Ware::sort(searchText); }

void WaresPage::setSortColumn(const QString& field) { Ware::setSortColumn(field); }

void WaresPage::locatePrefix(const QString& text) { Ware::locate(text, true); }

// Unlike the type-ahead above, which passes true, the return after a refresh passes false.
void WaresPage::returnAfterRefresh(const QString& ident) { Ware::locate(ident, false); }

bool WaresPage::removeCurrent(platform::Dataset* list) { return Ware::remove(list); }

// Asks the table itself, not the list: a search or group filter can leave the list empty while
// wares exist, and then delete should still show its message. FIRST 1 ends the query at the first
// row.
bool WaresPage::registerIsEmpty() const {
  return !DataAccessI::exists(QStringLiteral("SELECT FIRST 1 1 FROM TOWARY"), {});
}

void WaresPage::afterRefresh() { refillDefaultWare(); }

// A removed or hidden ware may be offered in the default box and on the issue tab, so both are
// filled again.
void WaresPage::refillAfterChange() {
  refillDefaultWare();
  if (issueTab()) issueTab()->refillWares();
}

void WaresPage::fillGroupFilter() { fillGroupComboBox(0, ui->cbTowaryFiltruj, true); }

void WaresPage::refillDefaultWare() { Ware::fillComboBox(ui->cbDomyslnyTowar, allWares(), false); }

void WaresPage::bindDrawing(QTableView* view) {
  // The mode goes in as a function, not as a value fixed at binding time, so the drawing can ask
  // for it again.
  drawWareColumn(view, [] { return Ware::isWarehouseMode(); }, notePicture());
  showWarehouseColumn();
}

// ---------------------------------------------------------------- commands

void WaresPage::btnDoLumenoClick() {
  IIssueTab* tab = issueTab();
  // Asked before the selection, so an issue tab whose items are locked gives message 57 whatever
  // is selected here.
  if (tab && !tab->canModifyItems()) {
    showMessageById(57);
    return;
  }
  // Has to come before the current row is marked below, or the mark itself could make an empty
  // selection pass.
  if (!grid() || grid()->selectedCount() == 0) {
    showMessageById(39);
    return;
  }
  try {
    // The selected rows and the current row once, in the order of the list.
    markCurrentSelected();
    platform::Dataset* rows = list();
    QStringList idents;
    // The idents are gathered before any is handed over, so what addWare does cannot disturb this
    // walk through the list. Hidden wares are skipped one by one: with A, hidden B and C selected,
    // message 115 shows once and A and C are added.
    for (const platform::RowKey& key : rows->selectedKeys()) {
      if (!rows->gotoKey(key)) continue;
      if (currentRowHidden()) {
        showMessageById(115);
        continue;
      }
      idents << rows->asString(QStringLiteral("IDENT"));
    }
    if (!tab) return;
    for (const QString& ident : idents) tab->addWare(ident);
  } catch (const std::exception& e) {
    logError("btnDoLumenoClick", __LINE__, e);
  }
}

void WaresPage::addClick() {
  try {
    QString ident;
    if (!dialogs().addWare(priceBasis(), ident)) return;
    // Reopens the list through the filter, so the new ware can appear if it fits the chosen group
    // and the search text. The issue tab then gets the ident the dialog left behind.
    cbTowaryFiltrujChange();
    if (issueTab()) issueTab()->refreshTowary(ident);
    markCurrentSelected();
  } catch (const std::exception& e) {
    // The log names the button's handler, pnDodajTowarClick, not this method; editClick logs as
    // pnEdytujTowaryClick in the same way.
    logError("pnDodajTowarClick", __LINE__, e);
  }
}

void WaresPage::editClick() {
  try {
    if (!grid() || grid()->selectedCount() < 1) {
      showMessageById(39);
      return;
    }
    // The selection only has to be non-empty; the ware edited is that of the current row. The
    // dialog may change the ident, and the issue tab is given the value as it stands afterwards.
    QString ident = currentIdent();
    if (!dialogs().editWare(priceBasis(), ident)) return;
    if (issueTab()) issueTab()->refreshTowary(ident);
    markCurrentSelected();
  } catch (const std::exception& e) {
    logError("pnEdytujTowaryClick", __LINE__, e);
  }
}

void WaresPage::Klonujtowar1Click() {
  try {
    if (!grid() || grid()->selectedCount() < 1) {
      showMessageById(39);
      return;
    }
    // Goes in as the ident of the ware to copy; after a true answer whatever the dialog left in it
    // goes to the issue tab.
    QString ident = currentIdent();
    if (!dialogs().cloneWare(priceBasis(), ident)) return;
    if (issueTab()) issueTab()->refreshTowary(ident);
    markCurrentSelected();
  } catch (const std::exception& e) {
    logError("Klonujtowar1Click", __LINE__, e);
  }
}

// The card opens even without a current row, with an empty ware name.
void WaresPage::btnKartaGwarancyjnaClick() {
  const platform::Dataset* rows = list();
  const bool hasRow = rows && rows->isOpen() && rows->hasCurrentRow();
  dialogs().warrantyCard(hasRow ? rows->asString(QStringLiteral("NAZWA")) : QString());
}

void WaresPage::pnZestawienieTowarowClick() {
  const QString group = ui->cbTowaryFiltruj->currentText();
  // The two printouts are separate types, each built in its own branch and alive until output
  // returns. Both take the group shown in the filter box, but not the search text.
  if (Ware::isWarehouseMode()) {
    WarehouseList printout(model_.documentPrintSettings, group);
    dialogs().output(printout, OutputMode::Preview);
  } else {
    WaresList printout(model_.documentPrintSettings, group);
    dialogs().output(printout, OutputMode::Preview);
  }
}

// The dialog may have changed the groups, so the filter box is filled again before the filter is
// applied; a choice that has become empty then falls back to all wares. The issue tab's groups
// follow last.
void WaresPage::btnGrupyTowarowClick() {
  dialogs().assignGroups(0);
  fillGroupComboBox(0, ui->cbTowaryFiltruj, true);
  cbTowaryFiltrujChange();
  if (issueTab()) issueTab()->refillGroups(0);
}

void WaresPage::cbTowaryFiltrujChange() {
  QComboBox* box = ui->cbTowaryFiltruj;
  // An empty box falls back to the entry for all wares, or to the first entry if that label is not
  // found. Setting the index here does not emit activated, so this method is not called again.
  if (box->currentText().isEmpty()) {
    const int all = box->findText(allWares());
    box->setCurrentIndex(all >= 0 ? all : 0);
  }
  // If the box has no entries its text is still empty, and the label itself serves as the filter.
  Ware::setGroupFilter(box->currentText().isEmpty() ? allWares() : box->currentText());
  reopen(searchText());
}

// The choice takes effect at once through Ware and is also written to the INI file when there is
// one.
void WaresPage::cbDomyslnyTowarChange() {
  const QString ident = ui->cbDomyslnyTowar->currentText();
  Ware::setDefaultIdent(ident);
  if (model_.iniFile) model_.iniFile->setString(QStringLiteral("Towary"), QStringLiteral("UlubionyTowar"), ident);
}

// Ticked with "Kod" in the edit, the caption becomes "Kod"; unticked, it returns to "PKWiU" while
// the edit keeps its text, disabled, for the next tick. A ticked box with an empty edit gives an
// empty caption.
void WaresPage::NaglowekPkwiuChanged() {
  const bool own = ui->checkNaglowekPkwiu->isChecked();
  if (model_.documentPrintSettings)
    model_.documentPrintSettings->setPkwiuCaption(own ? ui->edtNaglowekPkwiu->text() : QStringLiteral("PKWiU"));
  ui->edtNaglowekPkwiu->setEnabled(own);
}

// Works as the caption above, with "Miara" as the fallback. The edit is enabled or disabled even
// when there are no print settings to change.
void WaresPage::NaglowekMeasureChanged() {
  const bool own = ui->checkNaglowekMiara->isChecked();
  if (model_.documentPrintSettings)
    model_.documentPrintSettings->setMeasureCaption(own ? ui->edtNaglowekMiara->text() : QStringLiteral("Miara"));
  ui->edtNaglowekMiara->setEnabled(own);
}
