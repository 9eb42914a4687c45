// The calculator: prices by VAT rate and a quantity from a total and a unit value.

#include "core/colors/Colors.h"
#include "core/forms/TFormCalculate.h"

#include "Controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// setText only fills the edit; the Return key ends the entry as a user would and makes the form
// compute.
void type(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

// All tests share one calculator window, so what one leaves in it is there for the next. The test
// of the starting state has to run first, and the others set the side and the rate they rely on.
class CalculatorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    colors = newColors();
    // Returns at once with the window, so no answerer is needed. The second argument is the number
    // of decimal places.
    form = showFormCalculate(colors.get(), 2);
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Błyskawiczne kalkulacje"));
  }

  void opensOnceAndStartsOnNetAt23() {
    // Asking again gives the same window and not a second one.
    QCOMPARE(showFormCalculate(colors.get(), 2), form);
    QVERIFY(child<QRadioButton>(form, "rbNetto")->isChecked());
    QVERIFY(child<QLineEdit>(form, "edtNetto")->isEnabled());
    // Only the side the user types into is enabled; the other price and the quantity are results.
    QVERIFY(!child<QLineEdit>(form, "edtBrutto")->isEnabled());
    QVERIFY(!child<QLineEdit>(form, "edtIlosc")->isEnabled());
    auto* rate = child<QComboBox>(form, "cbbStawkaVat");
    QCOMPARE(rate->currentText(), QStringLiteral("23"));
    QCOMPARE(rate->count(), 10);
  }

  void prices_data() {
    QTest::addColumn<bool>("fromNet");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<QString>("computed");
    QTest::newRow("net 100 at 23") << true << "23" << "100" << "100,00" << "123,00";
    // The exempt rate counts as zero, so net equals gross.
    QTest::newRow("gross 123 exempt") << false << "zw." << "123" << "123,00" << "123,00";
    QTest::newRow("gross 123 at 23") << false << "23" << "123" << "123,00" << "100,00";
    // The blank is dropped and the dot read as a decimal sign: 1234.50 × 1.08 = 1333.26.
    QTest::newRow("net with a dot and blanks") << true << "8" << "1 234.5" << "1234,50" << "1333,26";
    // 0.10 × 1.05 = 0.105, and the half is rounded up to 0.11.
    QTest::newRow("half a grosz up") << true << "5" << "0,1" << "0,10" << "0,11";
    QTest::newRow("unreadable is zero") << true << "23" << "abc" << "0,00" << "0,00";
    QTest::newRow("unreadable rate is zero") << true << "x" << "10" << "10,00" << "10,00";
    // Not limited to whole rates: 113.50 / 1.135 = 100.
    QTest::newRow("decimal rate") << false << "13,5" << "113,5" << "113,50" << "100,00";
  }

  void prices() {
    QFETCH(bool, fromNet);
    QFETCH(QString, rate);
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    QFETCH(QString, computed);
    auto* net = child<QLineEdit>(form, "edtNetto");
    auto* gross = child<QLineEdit>(form, "edtBrutto");
    QTest::mouseClick(child<QRadioButton>(form, fromNet ? "rbNetto" : "rbBrutto"), Qt::LeftButton);
    QCOMPARE(net->isEnabled(), fromNet);
    QCOMPARE(gross->isEnabled(), !fromNet);
    // Set before the amount, so the Return in type computes with this row's rate.
    child<QComboBox>(form, "cbbStawkaVat")->setCurrentText(rate);
    type(fromNet ? net : gross, typed);
    QCOMPARE((fromNet ? net : gross)->text(), normalised);
    QCOMPARE((fromNet ? gross : net)->text(), computed);
  }

  void theRateChangeRecomputes() {
    auto* net = child<QLineEdit>(form, "edtNetto");
    QTest::mouseClick(child<QRadioButton>(form, "rbNetto"), Qt::LeftButton);
    type(net, QStringLiteral("100"));
    // No Return follows: choosing a rate must recompute by itself, here 100 × 1.08.
    child<QComboBox>(form, "cbbStawkaVat")->setCurrentText(QStringLiteral("8"));
    QCOMPARE(child<QLineEdit>(form, "edtBrutto")->text(), QStringLiteral("108,00"));
  }

  void moreDecimalPlacesKeepTheTypedNetButGrossHasTwo() {
    // The same window switches to four places for net prices.
    showFormCalculate(colors.get(), 4);
    QTest::mouseClick(child<QRadioButton>(form, "rbNetto"), Qt::LeftButton);
    child<QComboBox>(form, "cbbStawkaVat")->setCurrentText(QStringLiteral("23"));
    type(child<QLineEdit>(form, "edtNetto"), QStringLiteral("1,23456"));
    QCOMPARE(child<QLineEdit>(form, "edtNetto")->text(), QStringLiteral("1,2346"));
    // 1.2346 × 1.23 = 1.518558, which gives 1.52 at two places.
    QCOMPARE(child<QLineEdit>(form, "edtBrutto")->text(), QStringLiteral("1,52"));
    // Puts two places back, since later tests use the same window.
    showFormCalculate(colors.get(), 2);
  }

  void quantity_data() {
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("quantity");
    QTest::newRow("10 / 4") << "10" << "4" << "2,5";
    // A zero or unreadable unit value gives a quantity of 0 instead of a division by zero.
    QTest::newRow("unit 0") << "10" << "0" << "0";
    QTest::newRow("unreadable unit") << "10" << "x" << "0";
    // Fifteen decimals at this size; shorter results such as 2,5 and 3 carry no trailing zeros.
    QTest::newRow("a third") << "1" << "3" << "0,333333333333333";
    QTest::newRow("dot decimals") << "7.5" << "2,5" << "3";
  }

  void quantity() {
    QFETCH(QString, total);
    QFETCH(QString, unit);
    QFETCH(QString, quantity);
    auto* totalEdit = child<QLineEdit>(form, "edtCalkowita");
    auto* unitEdit = child<QLineEdit>(form, "edtJednostkowa");
    // Filled without Return; ending the entry in the unit edit must pick up both values.
    totalEdit->setText(total);
    type(unitEdit, unit);
    QCOMPARE(child<QLineEdit>(form, "edtIlosc")->text(), quantity);
    QCOMPARE(totalEdit->text(), total);  // the edits keep what was typed
    QCOMPARE(unitEdit->text(), unit);
  }

  void escapeClosesTheWindow() {
    form->show();
    QTest::keyClick(child<QLineEdit>(form, "edtCalkowita"), Qt::Key_Escape);
    // Escape hides the window but keeps the object, so the next call returns the same pointer and
    // shows it again.
    QVERIFY(!form->isVisible());
    QCOMPARE(showFormCalculate(colors.get(), 2), form);
    QVERIFY(form->isVisible());
  }

 private:
  // The window is given only the plain pointer, so the colours are kept here for as long as the
  // tests run.
  ReleasePtr<IColors> colors;
  TFormCalculate* form = nullptr;
};

QTEST_MAIN(CalculatorTest)
#include "TFormCalculate_test.moc"
