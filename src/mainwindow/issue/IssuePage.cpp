#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/config/IConfiguration.h"
#include "core/errors/Errors.h"
#include "core/utils/Vclmethods.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/options/ControlHandlers.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/Formats.h"
#include "records/groups/Group.h"

#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The items grid as designed: its columns in order; the popup menu's items carry the same
// titles in the same order.
GridColumnList itemColumns() {
  return {
      {QStringLiteral("LP"), QStringLiteral("Lp."), 36, true},
      {QStringLiteral("NAZWA"), QStringLiteral("Nazwa (rodzaj) towaru lub usługi"), 280, true},
      {QStringLiteral("PKWIU"), QStringLiteral("PKWiU"), 80, true},
      {QStringLiteral("ILOSC"), QStringLiteral("Ilość/Zakres"), 95, true},
      {QStringLiteral("JM"), QStringLiteral("Miara"), 50, true},
      {QStringLiteral("NETTO_JEDN"), QStringLiteral("Netto jedn."), 90, true},
      {QStringLiteral("NETTO"), QStringLiteral("Netto"), 90, true},
      {QStringLiteral("VAT"), QStringLiteral("VAT"), 50, true},
      {QStringLiteral("KWOTAVAT"), QStringLiteral("Kwota VAT"), 90, true},
      {QStringLiteral("BRUTTO_JEDN"), QStringLiteral("Brutto jedn."), 90, true},
      {QStringLiteral("BRUTTO"), QStringLiteral("Brutto"), 90, true},
      {QStringLiteral("RABATPR"), QStringLiteral("Rabat/Narzut %"), 115, true},
      {QStringLiteral("KLASA"), QStringLiteral("Klasa"), 60, false},
      {QStringLiteral("KRAJ"), QStringLiteral("Kraj"), 60, false},
      {QStringLiteral("KODTARYFY"), QStringLiteral("Kod taryfy celnej"), 125, false},
      {QStringLiteral("OPIS"), QStringLiteral("Opis"), 150, false},
  };
}

}  // namespace

IssuePage::IssuePage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::IssuePage>()), popupPozycje_(new QMenu(this)) {
  ui->setupUi(this);

  const GridColumnList columns = itemColumns();
  popupPozycje_->setObjectName(QStringLiteral("Popup_Pozycje"));
  for (const GridColumn& column : columns) {
    QAction* item = popupPozycje_->addAction(column.title);
    item->setCheckable(true);
    item->setChecked(column.visible);
  }
  GridColumns::attach(ui->DBGrid_Pozycje, columns);

  connect(ui->cbTaxExemptionVisibility, &QCheckBox::toggled, this, &IssuePage::cbTaxExemptionVisibilityClick);
  handlers_.add(QStringLiteral("cbTaxExemptionVisibility"), [this] { cbTaxExemptionVisibilityClick(); });
  cbTaxExemptionVisibilityClick();

  // A choice of the user applies the party or currency; filling a box from code does not.
  connect(ui->cbbWystawSprzedawca, &QComboBox::activated, this, [this] { changeWystawSprzedawca(); });
  connect(ui->cbbWystawGrupyNabywcow, &QComboBox::activated, this, &IssuePage::cbbWystawGrupyNabywcowChange);
  connect(ui->cbbWystawNabywca, &QComboBox::activated, this, &IssuePage::cbbWystawNabywcaChange);
  connect(ui->CB_Waluta, &QComboBox::activated, this, &IssuePage::CB_WalutaChange);
  for (QRadioButton* source : {ui->rbNbp, ui->rbEcb})
    connect(source, &QRadioButton::toggled, this, [this](bool on) {
      if (on) CB_WalutaChange();
    });
  handlers_.add(QStringLiteral("cbbWystawGrupyNabywcow"), [this] { cbbWystawGrupyNabywcowChange(); });
  handlers_.add(QStringLiteral("cbbWystawNabywca"), [this] { cbbWystawNabywcaChange(); });
  handlers_.add(QStringLiteral("CB_Waluta"), [this] { CB_WalutaChange(); });
}

IssuePage::~IssuePage() = default;

void IssuePage::bindData() { bindGrid(ui->DBGrid_Pozycje, QStringLiteral("DS_pozycje")); }

void IssuePage::refreshShown() {
  const QString event = ui->Zdarzenie->currentText();
  {
    const QSignalBlocker blocker(ui->Zdarzenie);
    ui->Zdarzenie->clear();
    fillComboFromTable(ui->Zdarzenie, QStringLiteral("ZDARZENIA"), QStringLiteral("IDENT"), event);
    ui->Zdarzenie->setEditText(event);
  }
  const int edition = model_.configuration ? model_.configuration->getEdition() : 0;
  if (edition == 1 || edition == 2) handlers_.run(QStringLiteral("fillRejestracjaComboBox"));
}

void IssuePage::restoreWystawSettings() {
  // The tab's own settings are held back only while a stored document is loaded.
  if (!model_.wystawItems || !model_.wystawItems->isFromArchive()) return;
  handlers_.run(QStringLiteral("restoreWystawSettings"));
}

void IssuePage::newDocument() {
  if (!isStartupOk()) return;
  // Dates, items, totals and layout of the new document come with the tab's editing.
  handlers_.run(QStringLiteral("btnNowa"));
  // A new document starts with the default seller and the favourite purchaser.
  {
    const QSignalBlocker blocker(ui->cbbWystawNabywca);
    ui->cbbWystawNabywca->clear();
    ui->cbbWystawNabywca->setEditText(QString());
  }
  refreshWystawComboBoxes();
  cbbWystawNabywcaChange();
}

void IssuePage::refreshWystawComboBoxes() {
  Vendor::fillComboBox(ui->cbbWystawSprzedawca, false);
  changeWystawSprzedawca();
  fillGroupComboBox(1, ui->cbbWystawGrupyNabywcow, true);
  cbbWystawGrupyNabywcowChange();
  fillGroupComboBox(0, ui->cbbWystawGrupyTowarow, true);
  handlers_.run(QStringLiteral("cbbWystawGrupyTowarow"));
}

void IssuePage::changeWystawSprzedawca() {
  try {
    Vendor& seller = *model_.currentVendor;
    if (seller.load(ui->cbbWystawSprzedawca->currentText(), false) != 1) return;
    Vendor::setDefaultIdent(seller.getIdent());
    ui->cbbWystawSprzedawca->setToolTip(seller.getCompanyAndAddress());
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "changeWystawSprzedawca", __LINE__, e);
  }
}

void IssuePage::cbbWystawGrupyNabywcowChange() {
  const QString group = ui->cbbWystawGrupyNabywcow->currentText();
  if (const std::unique_ptr<GroupI> loaded = newGroup(1); loaded && loaded->load(group, isStartupOk()))
    ui->cbbWystawGrupyNabywcow->setToolTip(loaded->getHint());
  Purchaser::fillComboBox(ui->cbbWystawNabywca, group, false);
}

void IssuePage::cbbWystawNabywcaChange() {
  try {
    Purchaser& purchaser = *model_.currentPurchaser;
    if (!purchaser.load(ui->cbbWystawNabywca->currentText(), false)) return;
    ui->cbbWystawNabywca->setToolTip(purchaser.nameAndAddress());
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "cbbWystawNabywcaChange", __LINE__, e);
  }
}

void IssuePage::CB_WalutaChange() {
  if (!model_.currencyTables || !model_.wystawItems) return;
  currencies& tables = *model_.currencyTables;
  const int list = ui->rbEcb->isChecked() ? 1 : 0;
  currency* chosen = tables.findByCode(list, ui->CB_Waluta->currentText());
  // A code the list lacks gives the list's first entry.
  if (!chosen && !tables.getList(list).empty()) chosen = tables.findByCode(list, tables.getList(list).front().getCode(false));
  if (!chosen) return;
  model_.wystawItems->setCurrency(*chosen);
  const QString code = chosen->getCode(false);
  const bool zloty = code == QLatin1String("PLN");
  platform::formatSettings().currencyText = zloty ? QStringLiteral("zł") : code;
  ui->CB_Waluta->setStyleSheet(zloty ? QString() : QStringLiteral("QComboBox { color: green; }"));
  // Totals and amounts in złoty follow the rate.
  const platform::Dataset* rows = model_.wystawItems->getDataSet();
  if (rows && rows->isOpen()) handlers_.run(QStringLiteral("btnPotwierdzPoz"));
}

QString IssuePage::sellerText() const { return ui->cbbWystawSprzedawca->currentText(); }

QString IssuePage::purchaserText() const { return ui->cbbWystawNabywca->currentText(); }

QString IssuePage::purchaserGroupText() const { return ui->cbbWystawGrupyNabywcow->currentText(); }

void IssuePage::cbTaxExemptionVisibilityClick() {
  const bool on = ui->cbTaxExemptionVisibility->isChecked();
  ui->cbbTaxExemption->setEnabled(on);
  ui->edtTaxExemption->setEnabled(on);
}
