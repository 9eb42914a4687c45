/*
 * Fits the register pattern to the sellers: the constructor hands the form's controls and the
 * popup to the base page, and the family methods pass ordering, searching, locating and removing
 * on to static methods of Vendor. The search text and sort field therefore reach the list through
 * Vendor, not through state kept here. Changes to sellers are followed by a refill of the issue
 * tab's sellers, and loading a seller also switches to that tab. The issue tab may be absent, and
 * each use checks for it.
 */
#include "mainwindow/registers/SellersPage.h"

#include "ui_SellersPage.h"

#include "core/messages/Messages.h"
#include "documents/lists/RecordLists.h"
#include "mainwindow/columns/RegisterColumns.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/registers/IRegisterDialogs.h"
#include "platform/firebird/Dataset.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QMenu>

// setupUi comes first, since the columns, the popup and Controls all rely on the form's widgets.
SellersPage::SellersPage(MainWindowModel& model, CommandTable& commands, QWidget* parent)
    : RegisterPage(model, commands, parent), ui(std::make_unique<Ui::SellersPage>()) {
  ui->setupUi(this);
  attachRegisterColumns(ui->DBGrid_Sprzedawcy, RegisterColumns::Sellers);

  // The page is the popup's parent and deletes it; the base page only keeps the pointer.
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("popupMenuSprzedawcy"));
  const auto item = [popup](const char* name, const QString& text, auto handler) {
    QAction* action = popup->addAction(text, handler);
    action->setObjectName(QLatin1String(name));
    return action;
  };
  item("pmWczytajSprzedawce", QStringLiteral("Wczytaj sprzedawcę do zakładki Wystaw [Enter]"), [this] { loadClick(); });
  item("pmEdytujSprzedawce", QStringLiteral("Edytuj sprzedawcę [F4]"), [this] { editClick(); });
  // The note editor is not a method of this page, so it is run through the command table, by the
  // same command the note button is connected to.
  item("pmNotatkaSprzedawcy", QStringLiteral("Dodaj notatkę"), [this] { commands_.run(Command::sbtnNotatka1); });
  item("pmDodajSprzedawce", QStringLiteral("Dodaj sprzedawcę"), [this] { addClick(); });
  item("pmZestawienieSprzedawcow", QStringLiteral("Generuj zestawienie"), [this] { btnZestawienieClick(); });
  item("pmCopyToPurchasers", QStringLiteral("Skopiuj do bazy nabywców"), [this] { pmCopyToPurchasersClick(); });
  popup->addSeparator();
  item("pmSzukajSprzedawcy", QStringLiteral("Szukaj sprzedawcy"), [] {});

  Controls controls;
  controls.grid = ui->DBGrid_Sprzedawcy;
  controls.dataSource = QStringLiteral("DS_L_Sprzedawcy");
  controls.search = ui->edtWantedVendor;
  controls.found = ui->lblFoundVendors;
  controls.first = ui->btnSprzedawcyFirst;
  controls.prior = ui->btnSprzedawcyPrior;
  controls.next = ui->btnSprzedawcyNext;
  controls.last = ui->btnSprzedawcyLast;
  controls.remove = ui->btnSprzedawcyDelete;
  controls.refresh = ui->btnRefreshSprzedawcow;
  controls.clearSearch = ui->btnClearSearchSprzedawcy;
  controls.add = ui->pnDodajSprzedawce;
  controls.edit = ui->pnEdytujSprzedawce;
  controls.load = ui->btnWczytaj;
  controls.showHide = ui->btnShowHideVendor;
  controls.note = ui->sbtnNotatkaSprzed;
  controls.popup = popup;
  // Controls is copied here, so each field has to be filled before this call.
  setUpRegister(controls);

  // The summary button belongs to this page alone and is not part of Controls, so it is connected
  // separately.
  connect(ui->btnZestawienie, &QAbstractButton::clicked, this, &SellersPage::btnZestawienieClick);
  bindCommands();
}

// The commands of the sellers register that the frame's start-up and other pages run.
void SellersPage::bindCommands() {
  static constexpr CommandBinding<SellersPage> kBindings[] = {
      {Command::btnRefreshSprzedawcow, &SellersPage::refreshClick},
  };
  // Checked while compiling: a command added for the sellers' owner without a row in the table
  // stops the build.
  static_assert(commands::bindsEveryCommandOf(CommandOwner::Sellers, kBindings),
                "every command of the sellers register has one handler");
  commands_.bind(this, kBindings);
}

// Defined where ui_SellersPage.h is included, as the header only declares the Ui class that the
// unique_ptr deletes.
SellersPage::~SellersPage() = default;

// ---------------------------------------------------------------- the family

int SellersPage::reopen(const QString& searchText) { return Vendor::sort(searchText); }

void SellersPage::setSortColumn(const QString& field) { Vendor::setSortColumn(field); }

void SellersPage::locatePrefix(const QString& text) { Vendor::locate(text, false); }

// A closed or empty list has no row to return to, so no locate is tried.
void SellersPage::returnAfterRefresh(const QString& ident) {
  const platform::Dataset* rows = list();
  if (rows && rows->isOpen() && !rows->isEmpty()) locatePrefix(ident);
}

bool SellersPage::removeCurrent(platform::Dataset* list) { return Vendor::remove(list); }

// False is passed after a delete, show/hide, new seller or unconfirmed edit; only a confirmed edit
// passes true.
void SellersPage::refillAfterChange() {
  if (issueTab()) issueTab()->refillSellers(false);
}

// ---------------------------------------------------------------- commands

void SellersPage::loadClick() {
  // Several rows may be selected, but only the current one is loaded. A hidden seller gets message
  // 115 and the user stays on this page; otherwise the seller is set before the tab is shown, so
  // the tab appears with it in place.
  if (!checkSelection(false)) return;
  if (currentRowHidden()) {
    showMessageById(115);
    return;
  }
  if (issueTab()) issueTab()->setWystawSprzedawca(currentIdent());
  showIssueTab();
}

void SellersPage::addClick() {
  QString ident;
  // A false answer ends here, with neither the list nor the issue tab touched.
  if (!dialogs().addVendor(ident)) return;
  markCurrentSelected();
  if (issueTab()) issueTab()->refillSellers(false);
  refreshClick();
}

void SellersPage::editClick() {
  if (!checkSelection(false)) return;
  // A local copy, because the dialog takes the ident by reference and may change it.
  QString ident = currentIdent();
  if (!dialogs().editVendor(ident)) {
    // The seller's numbering may have been edited from the editor all the same.
    if (issueTab()) issueTab()->refillSellers(false);
    return;
  }
  markCurrentSelected();
  if (issueTab()) issueTab()->refillSellers(true);
}

void SellersPage::btnZestawienieClick() {
  // The printout lives only until this method returns, so output has to be done with it by then.
  VendorsList printout;
  dialogs().output(printout, OutputMode::Preview);
}

// Only a load result of 1 counts as success; with any other value nothing is saved and the base
// page reports that ident. Each row gets its own Vendor and Purchaser, so no field of one record
// carries over into the next.
void SellersPage::pmCopyToPurchasersClick() {
  copySelectedRecords([](const QString& ident) {
    Vendor seller;
    if (seller.load(ident, true) != 1) return false;
    Purchaser purchaser;
    purchaser.copyFromVendor(seller);
    return purchaser.save(2);
  });
}
