// The highlight of the focused input field on a real window.

#include "core/colors/Colors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

namespace {

QColor background(QWidget* widget) { return widget->palette().color(QPalette::Base); }

// A window with the kinds of input field the program uses, and a button that is not one.
class SampleWindow : public QWidget {
 public:
  // The default initialisers below have already made the fields when this body runs. They have no
  // parent until addWidget() hands them to the window, which then deletes them.
  SampleWindow() {
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{edit, other, combo, editableCombo, memo, spin, button})
      layout->addWidget(w);
    combo->addItems({"a", "b"});
    editableCombo->setEditable(true);
  }

  QLineEdit* edit = new QLineEdit;
  QLineEdit* other = new QLineEdit;
  QComboBox* combo = new QComboBox;
  QComboBox* editableCombo = new QComboBox;
  QPlainTextEdit* memo = new QPlainTextEdit;
  QSpinBox* spin = new QSpinBox;
  QPushButton* button = new QPushButton(QStringLiteral("OK"));
};

}  // namespace

class FocusColorsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The service is made before the window, so it is there for the first focus change;
    // highlighting stays off until a test calls setEnabled(true).
    colors = newColors();
    window = std::make_unique<SampleWindow>();
    window->show();
    // Focus moves only in an active window, so each test starts once this one is active.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }

  void cleanup() {
    window.reset();
    colors.reset();
  }

  void colourNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("miętowy") << "miętowy" << QColor(188, 226, 127);
    // Case and surrounding white space do not count; a name that is empty or not in the list gives
    // the plain window colour.
    QTest::newRow("capital and blank") << " Miętowy" << QColor(188, 226, 127);
    QTest::newRow("ŻÓŁTY with a tab") << "ŻÓŁTY\t" << QColor(255, 255, 0);
    QTest::newRow("biały") << "biały" << QColor(255, 255, 255);
    QTest::newRow("arbuzowy") << "arbuzowy" << QColor(255, 109, 102);
    QTest::newRow("empty") << "" << Colors::windowColor();
    QTest::newRow("unknown") << "czerwony" << Colors::windowColor();
  }

  void colourNames() {
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QCOMPARE(colors->colorFromName(name), colour);
  }

  void everyNameOfTheListHasItsOwnColour() {
    QCOMPARE(colorNames().size(), 16);
    QCOMPARE(colorNames().at(14), QStringLiteral("biały"));
    QSet<QRgb> seen;
    for (const QString& name : colorNames()) seen.insert(colors->colorFromName(name).rgb());
    // Equal colours would fall together in the set, so 16 entries mean that no two names share
    // one.
    QCOMPARE(seen.size(), 16);
  }

  void theFocusedFieldIsPaintedAndPaintedBackWhenLeft() {
    colors->setEnabled(true);
    colors->setColor(QStringLiteral("miętowy"));
    const QColor mint(188, 226, 127);
    // setFocus() on the field that already has the focus causes no focus change, so the focus is
    // moved away first.
    window->button->setFocus();  // the window opened with the first field focused
    window->edit->setFocus();
    QCOMPARE(background(window->edit), mint);
    window->other->setFocus();
    QCOMPARE(background(window->edit), Colors::windowColor());
    QCOMPARE(background(window->other), mint);
    for (QWidget* field : std::initializer_list<QWidget*>{window->combo, window->editableCombo, window->memo, window->spin}) {
      field->setFocus();
      QCOMPARE(background(field), mint);
      window->button->setFocus();
      QCOMPARE(background(field), Colors::windowColor());
    }
    window->button->setFocus();
    QCOMPARE(background(window->button), window->button->palette().color(QPalette::Base));
  }

  // setEnabled() is not called, so choosing a colour alone must not paint anything.
  void withHighlightingOffNothingChanges() {
    colors->setColor(QStringLiteral("lila"));
    const QColor before = background(window->edit);
    window->edit->setFocus();
    QCOMPARE(background(window->edit), before);
    window->other->setFocus();
    QCOMPARE(background(window->edit), before);
  }

  void switchingOffKeepsAPaintedFieldUntilItIsRestoredWithHighlightingOn() {
    colors->setEnabled(true);
    colors->setColor(QStringLiteral("kremowy"));
    window->button->setFocus();
    window->edit->setFocus();
    // From here on the service does not react to focus changes. The edit field was painted before
    // and nothing paints it back when it is left, so it still shows the colour of kremowy: 250,
    // 255, 151.
    colors->setEnabled(false);
    window->other->setFocus();
    QCOMPARE(background(window->edit), QColor(250, 255, 151));
  }

  void aWindowOpeningWithAFocusedFieldShowsItHighlighted() {
    colors->setEnabled(true);
    colors->setColor(QStringLiteral("zielony"));
    // A second window made after the service was set up; it needs no setFocus() call, as opening
    // it gives the focus to its first field.
    SampleWindow second;
    second.show();
    QApplication::setActiveWindow(&second);
    QVERIFY(QTest::qWaitForWindowActive(&second));
    QCOMPARE(background(second.edit), QColor(51, 204, 102));
  }

  void afterTheServiceIsReleasedNothingIsWatched() {
    colors->setEnabled(true);
    colors->setColor(QStringLiteral("lila"));
    // Releasing the service ends its watch on focus changes, so the reference colour is taken
    // right after it.
    colors.reset();
    const QColor before = background(window->edit);
    window->edit->setFocus();
    QCOMPARE(background(window->edit), before);
  }

 private:
  ReleasePtr<IColors> colors;
  std::unique_ptr<SampleWindow> window;
};

QTEST_MAIN(FocusColorsTest)
#include "Colors_test.moc"
