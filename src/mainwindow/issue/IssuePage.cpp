#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/config/IConfiguration.h"
#include "core/utils/Vclmethods.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/options/ControlHandlers.h"

#include <QMenu>
#include <QSignalBlocker>

namespace {

// The items grid as designed: its columns in order; the popup menu's items carry the same
// titles in the same order.
GridColumnList itemColumns() {
  return {
      {QStringLiteral("LP"), QStringLiteral("Lp."), 36, true},
      {QStringLiteral("NAZWA"), QStringLiteral("Nazwa (rodzaj) towaru lub usługi"), 280, true},
      {QStringLiteral("PKWIU"), QStringLiteral("PKWiU"), 80, true},
      {QStringLiteral("ILOSC"), QStringLiteral("Ilość/Zakres"), 70, true},
      {QStringLiteral("JM"), QStringLiteral("Miara"), 50, true},
      {QStringLiteral("NETTO_JEDN"), QStringLiteral("Netto jedn."), 90, true},
      {QStringLiteral("NETTO"), QStringLiteral("Netto"), 90, true},
      {QStringLiteral("VAT"), QStringLiteral("VAT"), 50, true},
      {QStringLiteral("KWOTAVAT"), QStringLiteral("Kwota VAT"), 90, true},
      {QStringLiteral("BRUTTO_JEDN"), QStringLiteral("Brutto jedn."), 90, true},
      {QStringLiteral("BRUTTO"), QStringLiteral("Brutto"), 90, true},
      {QStringLiteral("RABATPR"), QStringLiteral("Rabat/Narzut %"), 90, true},
      {QStringLiteral("KLASA"), QStringLiteral("Klasa"), 60, false},
      {QStringLiteral("KRAJ"), QStringLiteral("Kraj"), 60, false},
      {QStringLiteral("KODTARYFY"), QStringLiteral("Kod taryfy celnej"), 110, false},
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

void IssuePage::newDocument() { handlers_.run(QStringLiteral("btnNowa")); }

void IssuePage::refreshWystawComboBoxes() { handlers_.run(QStringLiteral("refreshWystawComboBoxes")); }

QString IssuePage::sellerText() const { return ui->cbbWystawSprzedawca->currentText(); }

QString IssuePage::purchaserText() const { return ui->cbbWystawNabywca->currentText(); }

QString IssuePage::purchaserGroupText() const { return ui->cbbWystawGrupyNabywcow->currentText(); }

void IssuePage::cbTaxExemptionVisibilityClick() {
  const bool on = ui->cbTaxExemptionVisibility->isChecked();
  ui->cbbTaxExemption->setEnabled(on);
  ui->edtTaxExemption->setEnabled(on);
}
