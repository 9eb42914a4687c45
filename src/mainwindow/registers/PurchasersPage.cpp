/*
 * Fills the common register page with what is particular to purchasers: the controls, the popup
 * menu, and the Purchaser calls that sort, filter, locate and remove. The constructor hands the
 * controls to the base class, which then calls back through the overrides. The group filter and
 * the sort column are set through Purchaser, apart from the list, so a changed filter shows once
 * the list is reopened. Changes made here are passed on to the issue tab, where there is one, so
 * that its purchaser and group boxes follow.
 */
#include "mainwindow/registers/PurchasersPage.h"

#include "ui_PurchasersPage.h"

#include "core/ini/IniFile.h"
#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "documents/lists/DocumentLists.h"
#include "documents/lists/RecordLists.h"
#include "mainwindow/columns/RegisterColumns.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/options/OptionControl.h"
#include "mainwindow/registers/IRegisterDialogs.h"
#include "records/groups/Group.h"
#include "records/groups/GroupSettings.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QMenu>

namespace {

// Group kind 1 stands for purchasers, here and in the other group calls of this page.
const QString& allPurchasers() { return groupSettings(1).allLabel; }

// The controls of the page's form that show options of the INI file.
constexpr OptionControlBinding<Ui::PurchasersPage> kOptionControls[] = {
    TOCARRA_OPTION_CONTROL(Ui::PurchasersPage, cbKontrahenciFiltruj),
};
// Checked while compiling: an option control left out of the table, or bound twice, stops the
// build.
static_assert(optioncontrols::bindsEveryControlOf(CommandOwner::Purchasers, kOptionControls),
              "the purchasers page binds every option control it owns, once");

}  // namespace

PurchasersPage::PurchasersPage(MainWindowModel& model, CommandTable& commands, QWidget* parent)
    : RegisterPage(model, commands, parent), ui(std::make_unique<Ui::PurchasersPage>()) {
  ui->setupUi(this);
  // Has to follow setupUi, which creates the controls being bound.
  model_.optionControls.bind(*ui, kOptionControls);
  attachRegisterColumns(ui->DBGrid_Kontrahenci, RegisterColumns::Purchasers);

  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("popupMenuNabywcy"));
  // Gives an entry its object name as well as its text, so code can find it by a name that does
  // not change with the caption.
  const auto item = [popup](const char* name, const QString& text, auto handler) {
    popup->addAction(text, handler)->setObjectName(QLatin1String(name));
  };
  item("pmWczytajNabywce", QStringLiteral("Wczytaj nabywcę do zakładki Wystaw [Enter]"), [this] { loadClick(); });
  item("pmEdytujNabywce", QStringLiteral("Edytuj nabywcę [F4]"), [this] { editClick(); });
  // The note goes through the command table, as its handler is not part of this page.
  item("pmNotatkaNabywcy", QStringLiteral("Dodaj notatkę"), [this] { commands_.run(Command::sbtnNotatka1); });
  item("pmDodajNabywce", QStringLiteral("Dodaj nabywcę"), [this] { addClick(); });
  item("pmZestawienieNabywcow", QStringLiteral("Generuj zestawienie"), [this] { pnZestawienieKontrahentowClick(); });
  item("pmZestawienieDluznikow", QStringLiteral("Generuj zestawienie dłużników"), [this] { btnDluznicyClick(); });
  item("pmCopyToVendors", QStringLiteral("Skopiuj do bazy sprzedawców"), [this] { pmCopyToVendorsClick(); });
  popup->addSeparator();
  item("pmSzukajNabywcy", QStringLiteral("Szukaj nabywcy"), [] {});

  // Everything the base class needs is gathered first and passed in one call, so the popup must be
  // complete and the fields set before setUpRegister.
  Controls controls;
  controls.grid = ui->DBGrid_Kontrahenci;
  controls.dataSource = QStringLiteral("DS_L_Kontrahenci");
  controls.search = ui->edtWantedPurchaser;
  controls.found = ui->lblFoundPurchasers;
  controls.first = ui->btnKontrahenciFirst;
  controls.prior = ui->btnKontrahenciPrior;
  controls.next = ui->btnKontrahenciNext;
  controls.last = ui->btnKontrahenciLast;
  controls.remove = ui->btnKontrahenciDelete;
  controls.refresh = ui->btnRefreshNabycow;
  controls.clearSearch = ui->btnClearSearchNabywcy;
  controls.add = ui->pnDodajKontrahenta;
  controls.edit = ui->pnEdytujKontrahenta;
  controls.load = ui->pnWczytajKontrahenta;
  controls.showHide = ui->btnShowHidePurchaser;
  controls.note = ui->sbtnNotatkaNab;
  controls.popup = popup;
  setUpRegister(controls);

  connect(ui->pnZestawienieKontrahentow, &QAbstractButton::clicked, this,
          &PurchasersPage::pnZestawienieKontrahentowClick);
  connect(ui->btnDluznicy, &QAbstractButton::clicked, this, &PurchasersPage::btnDluznicyClick);
  connect(ui->btnGrupyKontrahentow, &QAbstractButton::clicked, this, &PurchasersPage::btnGrupyKontrahentowClick);
  // activated is emitted for a choice made by the user, not for a change from code, so refilling
  // either box does not reopen the list or overwrite the stored default.
  connect(ui->cbKontrahenciFiltruj, &QComboBox::activated, this, &PurchasersPage::cbKontrahenciFiltrujChange);
  connect(ui->cbDomyslnyKontrahent, &QComboBox::activated, this, &PurchasersPage::cbDomyslnyKontrahentChange);
  bindCommands();
}

// The commands of the purchasers register that the frame's start-up and other pages run.
void PurchasersPage::bindCommands() {
  // The command for the default purchaser refills its box; it does not store a choice as the box's
  // own signal does.
  static constexpr CommandBinding<PurchasersPage> kBindings[] = {
      {Command::cbKontrahenciFiltruj, &PurchasersPage::cbKontrahenciFiltrujChange},
      {Command::cbDomyslnyKontrahent, &PurchasersPage::refillDefaultPurchaser},
  };
  static_assert(commands::bindsEveryCommandOf(CommandOwner::Purchasers, kBindings),
                "every command of the purchasers register has one handler");
  commands_.bind(this, kBindings);
}

PurchasersPage::~PurchasersPage() = default;

// ---------------------------------------------------------------- the family

int PurchasersPage::reopen(const QString& searchText) { return Purchaser::sort(searchText); }

void PurchasersPage::setSortColumn(const QString& field) { Purchaser::setSortColumn(field); }

void PurchasersPage::locatePrefix(const QString& text) { Purchaser::locate(text, false); }

bool PurchasersPage::removeCurrent(platform::Dataset* list) { return Purchaser::remove(list); }

// Asks the table itself and not the open list, so a search or group filter without hits does not
// pass for an empty register. FIRST 1 ends the query at the first row found.
bool PurchasersPage::registerIsEmpty() const {
  return !DataAccessI::exists(QStringLiteral("SELECT FIRST 1 1 FROM KONTRAHENCI"), {});
}

void PurchasersPage::afterRefresh() { refillDefaultPurchaser(); }

// The issue tab is optional, but the default purchaser's box on this page is refilled either way.
void PurchasersPage::refillAfterChange() {
  if (issueTab()) issueTab()->refillPurchasers();
  refillDefaultPurchaser();
}

void PurchasersPage::fillGroupFilter() { fillGroupComboBox(1, ui->cbKontrahenciFiltruj, true); }

void PurchasersPage::refillDefaultPurchaser() {
  Purchaser::fillComboBox(ui->cbDomyslnyKontrahent, allPurchasers(), true);
}

// ---------------------------------------------------------------- commands

void PurchasersPage::loadClick() {
  if (currentRowHidden()) {
    showMessageById(115);
    return;
  }
  if (!checkSelection(false)) return;
  if (issueTab()) issueTab()->setWystawNabywca(currentIdent());
  showIssueTab();
}

// The dialog fills ident with the saved purchaser. Applying the filter again reopens the list, so
// this has to come before the current row is marked.
void PurchasersPage::addClick() {
  QString ident;
  if (!dialogs().addPurchaser(ident)) return;
  cbKontrahenciFiltrujChange();
  if (issueTab()) issueTab()->refreshNabywcy(ident);
  markCurrentSelected();
}

void PurchasersPage::editClick() {
  if (!checkSelection(false)) return;
  // A copy the dialog may change: after a renamed purchaser, the issue tab is refreshed with the
  // new ident.
  QString ident = currentIdent();
  if (!dialogs().editPurchaser(ident)) return;
  if (issueTab()) issueTab()->refreshNabywcy(ident);
  markCurrentSelected();
}

void PurchasersPage::pnZestawienieKontrahentowClick() {
  // The printout takes the group name as shown in the filter box. It is a local object, so the
  // output must be done with it on return.
  PurchasersList printout(ui->cbKontrahenciFiltruj->currentText());
  dialogs().output(printout, OutputMode::Preview);
}

void PurchasersPage::btnDluznicyClick() {
  DebtorsList printout;
  dialogs().output(printout, OutputMode::Preview);
}

void PurchasersPage::btnGrupyKontrahentowClick() {
  dialogs().assignGroups(1);
  // The box is refilled before the filter is applied, because the assignment may have changed the
  // groups; a box left without text then falls back to the "all" entry.
  fillGroupComboBox(1, ui->cbKontrahenciFiltruj, true);
  cbKontrahenciFiltrujChange();
  if (issueTab()) issueTab()->refillGroups(1);
}

// Makes sure a group is chosen, hands it to Purchaser and then reopens the list with the current
// search text. The filter has to be set before the reopening, or the list would still show the old
// group.
void PurchasersPage::cbKontrahenciFiltrujChange() {
  QComboBox* box = ui->cbKontrahenciFiltruj;
  if (box->currentText().isEmpty()) {
    // findText gives -1 when the "all" entry is missing, and the first item is taken instead.
    const int all = box->findText(allPurchasers());
    box->setCurrentIndex(all >= 0 ? all : 0);
  }
  // A box without items still filters by the "all" entry.
  Purchaser::setGroupFilter(box->currentText().isEmpty() ? allPurchasers() : box->currentText());
  reopen(searchText());
}

void PurchasersPage::cbDomyslnyKontrahentChange() {
  const QString ident = ui->cbDomyslnyKontrahent->currentText();
  // Set for the running program first, so the choice holds even without an INI file. Picking the
  // empty item stores an empty ident, which means no default.
  Purchaser::setDefaultIdent(ident);
  if (model_.iniFile) model_.iniFile->setString(QStringLiteral("Kontrahenci"), QStringLiteral("UlubionyKontrahent"), ident);
}

void PurchasersPage::pmCopyToVendorsClick() {
  // Run for a selected ident; false tells the caller that this purchaser was not copied, either
  // because it did not load or because the seller was not saved.
  copySelectedRecords([](const QString& ident) {
    Purchaser purchaser;
    if (!purchaser.load(ident, true)) return false;
    Vendor seller;
    seller.copyFromPurchaser(purchaser);
    return seller.save(2);
  });
}
