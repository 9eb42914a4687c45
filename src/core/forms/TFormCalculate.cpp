/*
 * Computes a gross price from a net one or the reverse, and a quantity from a total and a unit
 * value, in one modeless window. Enter in an edit or the loss of its focus starts a sum, and a new
 * VAT rate starts the price sum. The radio buttons decide which price is typed and which is
 * computed. Results go straight back into the edits. showFormCalculate calls setServices before
 * show, because calculatePrices reads the decimal places stored there.
 */
#include "core/forms/TFormCalculate.h"

#include "ui_TFormCalculate.h"

#include "core/colors/Colors.h"
#include "core/convert/Converter.h"
#include "core/forms/FormSupport.h"
#include "core/utils/Vclmethods.h"

#include <QFocusEvent>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

TFormCalculate::TFormCalculate() : QWidget(nullptr, Qt::Window), ui(std::make_unique<Ui::TFormCalculate>()) {
  ui->setupUi(this);
  // The rate is chosen before currentTextChanged is connected, so this step cannot start
  // calculatePrices.
  ui->cbbStawkaVat->setCurrentText(QStringLiteral("23"));
  ui->btnCalc->setEnabled(!systemCalculator().isEmpty());
  connect(ui->rbNetto, &QRadioButton::clicked, this, &TFormCalculate::rbNettoClick);
  connect(ui->rbBrutto, &QRadioButton::clicked, this, &TFormCalculate::rbBruttoClick);
  connect(ui->edtNetto, &QLineEdit::returnPressed, this, &TFormCalculate::calculatePrices);
  connect(ui->edtBrutto, &QLineEdit::returnPressed, this, &TFormCalculate::calculatePrices);
  connect(ui->cbbStawkaVat, &QComboBox::currentTextChanged, this, &TFormCalculate::calculatePrices);
  connect(ui->edtCalkowita, &QLineEdit::returnPressed, this, &TFormCalculate::calculateQuantity);
  connect(ui->edtJednostkowa, &QLineEdit::returnPressed, this, &TFormCalculate::calculateQuantity);
  connect(ui->btnCalc, &QPushButton::clicked, this, &TFormCalculate::btnCalcClick);
  for (QWidget* edit : {static_cast<QWidget*>(ui->edtNetto), static_cast<QWidget*>(ui->edtBrutto),
                        static_cast<QWidget*>(ui->edtCalkowita), static_cast<QWidget*>(ui->edtJednostkowa)})
    edit->installEventFilter(this);
  forms::onEscape(this, [this] { close(); });
}

// Defaulted here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
TFormCalculate::~TFormCalculate() = default;

void TFormCalculate::setServices(IColors* colors, int decimalPlaces) {
  colors_ = colors;
  decimalPlaces_ = decimalPlaces;
}

// The first name found on the search path wins: with both kcalc and xcalc installed, kcalc is
// started.
QString TFormCalculate::systemCalculator() {
  for (const char* name : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!path.isEmpty()) return path;
  }
  return {};
}

bool TFormCalculate::eventFilter(QObject* watched, QEvent* event) {
  // Opening a popup, such as an edit's context menu, also takes the focus; it is left out so that
  // a half-typed amount is not rewritten.
  if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    if (watched == ui->edtNetto || watched == ui->edtBrutto) calculatePrices();
    if (watched == ui->edtCalkowita || watched == ui->edtJednostkowa) calculateQuantity();
  }
  // The event is passed on so that the edit still handles its own loss of focus.
  return QWidget::eventFilter(watched, event);
}

void TFormCalculate::rbNettoClick() {
  // The edit is enabled before it gets the focus, because a disabled widget cannot take it.
  ui->edtNetto->setEnabled(true);
  ui->edtBrutto->setEnabled(false);
  focusControl(ui->edtNetto);
}

void TFormCalculate::rbBruttoClick() {
  ui->edtBrutto->setEnabled(true);
  ui->edtNetto->setEnabled(false);
  focusControl(ui->edtBrutto);
}

void TFormCalculate::calculatePrices() {
  // The typed amount is normalised first, so the price functions always read a number;
  // the computed price has two decimals whatever the amounts' decimal places are.
  const QString rate = ui->cbbStawkaVat->currentText();
  if (ui->rbNetto->isChecked()) {
    const QString net = normalizeMoneyText(ui->edtNetto->text(), decimalPlaces_);
    // setText does not emit returnPressed, so writing the edits here does not call this slot
    // again.
    ui->edtNetto->setText(net);
    ui->edtBrutto->setText(grossTextFromNet(net, rate, 2));
  } else if (ui->rbBrutto->isChecked()) {
    const QString gross = normalizeMoneyText(ui->edtBrutto->text(), decimalPlaces_);
    ui->edtBrutto->setText(gross);
    ui->edtNetto->setText(netTextFromGross(gross, rate, 2));
  }
}

void TFormCalculate::calculateQuantity() {
  // The unit value is the first argument and the total the second; both go in as typed, without
  // normalizeMoneyText.
  ui->edtIlosc->setText(divideTexts(ui->edtJednostkowa->text(), ui->edtCalkowita->text()));
}

void TFormCalculate::btnCalcClick() {
  const QString program = systemCalculator();
  if (!program.isEmpty()) QProcess::startDetached(program, {});
}

TFormCalculate* showFormCalculate(IColors* colors, int decimalPlaces) {
  // Created once; the application deletes it with its other top-level windows.
  static QPointer<TFormCalculate> calculator;
  // QPointer turns null when the window is deleted, so a later call creates a new one instead of
  // using a dangling pointer.
  if (!calculator) calculator = new TFormCalculate();
  calculator->setServices(colors, decimalPlaces);
  calculator->show();
  calculator->raise();
  calculator->activateWindow();
  return calculator;
}
