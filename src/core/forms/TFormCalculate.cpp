#include "core/forms/TFormCalculate.h"

#include "ui_TFormCalculate.h"

#include "core/colors/Colors.h"
#include "platform/text/Formats.h"

#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>

namespace {

// The money arithmetic of the calculator: amounts rounded to four decimals first (which
// removes the binary representation error), then half away from zero to the decimals.
double roundMoney(double value, int decimals) {
  const double units4 = std::nearbyint(std::fabs(value) * 10000.0);  // ties to even
  const double step = std::pow(10.0, 4 - decimals);
  const double units = std::floor((units4 * 10000.0 / step + 5000.0) / 10000.0);
  return std::copysign(units * step / 10000.0, value);
}

// An amount typed by the user: '.' taken as ',', blanks dropped; unreadable is zero.
double readAmount(const QString& text) {
  QString cleaned = text;
  cleaned.replace(QLatin1Char('.'), QLatin1Char(','));
  cleaned.remove(QLatin1Char(' '));
  cleaned.remove(QChar(0x00A0));
  const auto value = platform::parseFloat(cleaned);
  return value && std::isfinite(*value) ? roundMoney(*value, 4) : 0.0;
}

QString normalizeAmount(const QString& text, int decimals) {
  return platform::formatFixed(roundMoney(readAmount(text), decimals), decimals);
}

// A VAT rate: the marks "zw.", "nd.", "np." and unreadable texts are 0.
double readRate(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || trimmed == QLatin1String("zw.") || trimmed == QLatin1String("nd.") ||
      trimmed == QLatin1String("np."))
    return 0.0;
  return roundMoney(readAmount(trimmed), 2);
}

QString grossFromNet(double net, double rate) { return platform::formatFixed(roundMoney(net * (1 + rate * 0.01), 2), 2); }

QString netFromGross(double gross, double rate) {
  const double net = rate == -100.0 ? 0.0 : roundMoney(gross * 100.0 / (rate + 100.0), 2);
  return platform::formatFixed(net, 2);
}

QString divide(const QString& unitText, const QString& totalText) {
  const double unit = readAmount(unitText);
  if (unit == 0.0) return QStringLiteral("0");
  return platform::formatFloat(readAmount(totalText) / unit);
}

}  // namespace

TFormCalculate::TFormCalculate() : QWidget(nullptr, Qt::Window), ui(std::make_unique<Ui::TFormCalculate>()) {
  ui->setupUi(this);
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
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

TFormCalculate::~TFormCalculate() = default;

void TFormCalculate::setServices(IColors* colors, int decimalPlaces) {
  colors_ = colors;
  decimalPlaces_ = decimalPlaces;
}

QString TFormCalculate::systemCalculator() {
  for (const char* name : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!path.isEmpty()) return path;
  }
  return {};
}

bool TFormCalculate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    if (watched == ui->edtNetto || watched == ui->edtBrutto) calculatePrices();
    if (watched == ui->edtCalkowita || watched == ui->edtJednostkowa) calculateQuantity();
  }
  return QWidget::eventFilter(watched, event);
}

void TFormCalculate::rbNettoClick() {
  ui->edtNetto->setEnabled(true);
  ui->edtBrutto->setEnabled(false);
  ui->edtNetto->setFocus();
}

void TFormCalculate::rbBruttoClick() {
  ui->edtBrutto->setEnabled(true);
  ui->edtNetto->setEnabled(false);
  ui->edtBrutto->setFocus();
}

void TFormCalculate::calculatePrices() {
  const double rate = readRate(ui->cbbStawkaVat->currentText());
  if (ui->rbNetto->isChecked()) {
    const QString net = normalizeAmount(ui->edtNetto->text(), decimalPlaces_);
    ui->edtNetto->setText(net);
    ui->edtBrutto->setText(grossFromNet(readAmount(net), rate));
  } else if (ui->rbBrutto->isChecked()) {
    const QString gross = normalizeAmount(ui->edtBrutto->text(), decimalPlaces_);
    ui->edtBrutto->setText(gross);
    ui->edtNetto->setText(netFromGross(readAmount(gross), rate));
  }
}

void TFormCalculate::calculateQuantity() {
  ui->edtIlosc->setText(divide(ui->edtJednostkowa->text(), ui->edtCalkowita->text()));
}

void TFormCalculate::btnCalcClick() {
  const QString program = systemCalculator();
  if (!program.isEmpty()) QProcess::startDetached(program, {});
}

TFormCalculate* showFormCalculate(IColors* colors, int decimalPlaces) {
  // Created once; the application deletes it with its other top-level windows.
  static QPointer<TFormCalculate> calculator;
  if (!calculator) calculator = new TFormCalculate();
  calculator->setServices(colors, decimalPlaces);
  calculator->show();
  calculator->raise();
  calculator->activateWindow();
  return calculator;
}
