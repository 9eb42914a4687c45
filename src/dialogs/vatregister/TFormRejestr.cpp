/*
 * Lets the user pick a period and two parties and asks the model for a preview of the VAT
 * register. The first show restores the period from the INI file, derives both dates from it and
 * fills the party lists. After that the period combo rewrites the dates, and the two date handlers
 * keep the range from running backwards. A preview leaves the dialog open; the close button and
 * Escape store the period.
 */
#include "dialogs/vatregister/TFormRejestr.h"

#include "ui_TFormRejestr.h"

#include "core/app/Weakmethods.h"
#include "core/ini/IniFile.h"
#include "core/utils/Vclmethods.h"
#include "dialogs/vatregister/IRegisterModel.h"
#include "platform/widgets/ControlValues.h"

#include <QKeyEvent>
#include <QLocale>
#include <QSignalBlocker>

namespace {
const QString kSection = QStringLiteral("Register");
const QString kKey = QStringLiteral("Period");
// Positions in the period combo, so they must follow the order of its entries.
constexpr int kOther = 0;
constexpr int kThisMonth = 3;
constexpr int kAll = 10;
}  // namespace

TFormRejestr::TFormRejestr(QWidget* owner, IRegisterModel& model, int mode, IIniFile& ini)
    : QDialog(owner), ui(std::make_unique<Ui::TFormRejestr>()), model_(model), mode_(mode), ini_(ini) {
  ui->setupUi(this);
  const QLocale polish(QLocale::Polish, QLocale::Poland);
  ui->DTP_OdKiedy->setLocale(polish);
  ui->DTP_DoKiedy->setLocale(polish);
  if (mode_ == 1) {
    // In the purchase register the own company is the buyer and the contractor the seller.
    setWindowTitle(QStringLiteral("Rejestr zakupów"));
    ui->lblSprzedawca->setText(QStringLiteral("Nabywca"));
    ui->lblKontrahent->setText(QStringLiteral("Sprzedawca"));
  } else {
    setWindowTitle(QStringLiteral("Rejestr sprzedaży"));
  }
  connect(ui->cbbOkresRejestr, &QComboBox::currentIndexChanged, this, &TFormRejestr::cbbOkresRejestrChange);
  connect(ui->DTP_OdKiedy, &QDateEdit::dateChanged, this, &TFormRejestr::DTP_OdKiedyChange);
  connect(ui->DTP_DoKiedy, &QDateEdit::dateChanged, this, &TFormRejestr::DTP_DoKiedyChange);
  connect(ui->btnRejestr, &QPushButton::clicked, this, &TFormRejestr::btnRejestrClick);
  connect(ui->btnZamknij, &QPushButton::clicked, this, &TFormRejestr::btnZamknijClick);
}

TFormRejestr::~TFormRejestr() = default;

void TFormRejestr::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Qt sends a show event again when a hidden dialog reappears; without this guard the user's
  // choices would be reset.
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TFormRejestr::FormShow() {
  int period = ini_.getInt(kSection, kKey, kAll);
  // A stored index the combo does not have, such as -1, falls back to kAll.
  if (period < 0 || period >= ui->cbbOkresRejestr->count()) period = kAll;
  controls::setItemIndexQuietly(ui->cbbOkresRejestr, period);
  // "Inne" keeps the dates chosen by hand, which are not stored: it starts at this month.
  setDateRange(period == kOther ? kThisMonth : period, ui->DTP_OdKiedy, ui->DTP_DoKiedy);
  {
    const QSignalBlocker sellersQuiet(ui->cbbSprzedawca);
    const QSignalBlocker contractorsQuiet(ui->cbbNabywca);
    model_.fillSellers(ui->cbbSprzedawca);
    // Clearing index and text after the fill drops any entry it selected, so neither party starts
    // out preset.
    controls::setItemIndexQuietly(ui->cbbSprzedawca, -1);
    ui->cbbSprzedawca->setCurrentText(QString());
    model_.fillContractors(ui->cbbNabywca);
    controls::setItemIndexQuietly(ui->cbbNabywca, -1);
    ui->cbbNabywca->setCurrentText(QString());
  }
}

void TFormRejestr::cbbOkresRejestrChange() {
  setDateRange(ui->cbbOkresRejestr->currentIndex(), ui->DTP_OdKiedy, ui->DTP_DoKiedy);
}

void TFormRejestr::DTP_OdKiedyChange() {
  // setDate runs the other date handler in turn, which finds equal dates and stops. With 10 May as
  // start and 3 May as end, the end becomes 10 May.
  if (ui->DTP_DoKiedy->date() < ui->DTP_OdKiedy->date()) ui->DTP_DoKiedy->setDate(ui->DTP_OdKiedy->date());
}

void TFormRejestr::DTP_DoKiedyChange() {
  if (ui->DTP_DoKiedy->date() < ui->DTP_OdKiedy->date()) ui->DTP_OdKiedy->setDate(ui->DTP_DoKiedy->date());
}

void TFormRejestr::btnRejestrClick() {
  model_.preview(mode_, ui->DTP_OdKiedy->date(), ui->DTP_DoKiedy->date(), ui->cbbSprzedawca->currentText(),
                 ui->cbbNabywca->currentText());
}

void TFormRejestr::btnZamknijClick() {
  ini_.setInt(kSection, kKey, ui->cbbOkresRejestr->currentIndex());
  reject();
}

void TFormRejestr::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // QDialog would only reject on Escape; going through the button's handler stores the period
    // too.
    btnZamknijClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

void showFormRejestr(QWidget* owner, int mode, IIniFile& ini) {
  // The form keeps a reference to the model, so the model is declared first and destroyed last.
  RegisterModel model;
  TFormRejestr form(owner, model, mode, ini);
  form.exec();
}
