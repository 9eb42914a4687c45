/*
 * Checks the helpers that validate, fill and annotate Qt widgets, using real widgets and no
 * database. Message boxes are captured by a recorder, and the table reader is replaced by a lambda
 * that returns prepared values and notes which column was asked for. The error level and the
 * reader are shared outside the tests, so the combo fixture resets them before and after each one.
 */
#include "MessageBoxRecorder.h"
#include "core/errors/Errors.h"
#include "core/utils/Vclmethods.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

TEST(RequiredFields, ShowTheMessageAndFocusTheEmptyControl) {
  MessageBoxRecorder boxes;
  QWidget window;
  auto* edit = new QLineEdit(&window);
  auto* other = new QLineEdit(&window);
  window.show();
  // hasFocus is true only in the active window, so the window is shown and activated before focus
  // is checked.
  QApplication::setActiveWindow(&window);
  // Focus starts elsewhere, so finding it on edit later proves that requireEditText moved it.
  other->setFocus();
  // Spaces and tabs alone count as no text.
  edit->setText(QStringLiteral("  \t"));
  EXPECT_FALSE(requireEditText(edit, 5));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes().at(0).text, QStringLiteral("Numer NIP jest niepoprawny!"));
  EXPECT_TRUE(edit->hasFocus());
  edit->setText(QStringLiteral(" x "));
  EXPECT_TRUE(requireEditText(edit, 5));
  // The count is still one: a filled field passes without a box.
  EXPECT_EQ(boxes.boxes().size(), 1u);

  auto* combo = new QComboBox(&window);
  combo->setEditable(true);
  EXPECT_FALSE(requireComboText(combo, 5));
  combo->setEditText(QStringLiteral("a"));
  EXPECT_TRUE(requireComboText(combo, 5));
}

class ComboFill : public ::testing::Test {
 protected:
  void SetUp() override {
    resetErrorLevel();
    setTableColumnReader([this](const QString& table, const QString& column) -> std::optional<QStringList> {
      asked = table + QLatin1Char('.') + column;
      return values;
    });
  }
  void TearDown() override {
    // The reader captures this fixture, so it must be removed before the fixture is destroyed.
    setTableColumnReader({});
    resetErrorLevel();
  }
  // An empty optional stands for a failed query, unlike an empty list.
  std::optional<QStringList> values = QStringList{" Gotówka ", "", "przelew", "Karta", "Karta"};
  QString asked;
};

TEST_F(ComboFill, AppendsTrimmedValuesAndSelectsIgnoringCase) {
  QComboBox combo;
  combo.addItem(QStringLiteral("Stara"));
  fillComboFromTable(&combo, QStringLiteral("FORMY"), QStringLiteral("NAZWA"), QStringLiteral("PRZELEW"));
  EXPECT_EQ(asked, QStringLiteral("FORMY.NAZWA"));
  // One item was there before and four are added: the blank value is dropped, the repeated Karta
  // is kept. The order is Stara, Gotówka, przelew, Karta, Karta, so a search for karta gives 3,
  // the first match.
  ASSERT_EQ(combo.count(), 5);
  EXPECT_EQ(combo.itemText(1), QStringLiteral("Gotówka"));
  EXPECT_EQ(combo.currentText(), QStringLiteral("przelew"));
  EXPECT_EQ(findComboItem(&combo, QStringLiteral("karta")), 3);
  EXPECT_EQ(findComboItem(&combo, QStringLiteral("brak")), -1);
}

TEST_F(ComboFill, AnAbsentTextSelectsTheFirstItem) {
  QComboBox combo;
  combo.setEditable(true);
  fillComboFromTable(&combo, QStringLiteral("FORMY"), QStringLiteral("NAZWA"), QStringLiteral("czek"));
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_EQ(combo.currentText(), QStringLiteral("Gotówka"));
}

TEST_F(ComboFill, NothingHappensAfterABadStartOrAFailedQuery) {
  QComboBox combo;
  raiseErrorLevel(3, 0);
  fillComboFromTable(&combo, QStringLiteral("FORMY"), QStringLiteral("NAZWA"), QString());
  EXPECT_EQ(combo.count(), 0);
  // With the error level raised the reader is not even called.
  EXPECT_TRUE(asked.isEmpty());
  resetErrorLevel();
  values.reset();
  fillComboFromTable(&combo, QStringLiteral("FORMY"), QStringLiteral("NAZWA"), QString());
  EXPECT_EQ(combo.count(), 0);
}

TEST(ItemText, OutsideTheListIsEmpty) {
  const QStringList items{"a", "b"};
  EXPECT_EQ(getItemText(items, 1), QStringLiteral("b"));
  // Index 2 equals the size of the list, the first position past its end.
  EXPECT_EQ(getItemText(items, 2), QString());
}

TEST(BalloonTip, AnswersTheControlsToolTipRequest) {
  QLineEdit edit;
  EXPECT_EQ(addBalloonTip(&edit, QStringLiteral("NIP"), QStringLiteral("Wpisz <10> cyfr")), 1);
  // A second call on the same control reuses its balloonTip child and replaces the text, so one
  // child remains.
  EXPECT_EQ(addBalloonTip(&edit, QStringLiteral("NIP"), QStringLiteral("again")), 1);
  EXPECT_EQ(edit.findChildren<QObject*>(QStringLiteral("balloonTip"), Qt::FindDirectChildrenOnly).size(), 1);
  edit.show();
  QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), edit.mapToGlobal(QPoint(1, 1)));
  // sendEvent delivers at once, so the tip can be read on the next line without an event loop.
  QApplication::sendEvent(&edit, &help);
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("again")));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("NIP")));
  // Every character the tip shows is one its font can draw: no box for a missing glyph.
  QTextDocument shown;
  shown.setHtml(QToolTip::text());
  const QFontMetrics metrics(QToolTip::font());
  // toUcs4 gives whole code points, so a character stored as a surrogate pair is tested as one.
  for (const uint c : shown.toPlainText().toUcs4())
    EXPECT_TRUE(QChar::isSpace(c) || metrics.inFontUcs4(c)) << std::hex << c;
  QToolTip::hideText();
  addBalloonTip(&edit, QStringLiteral("T"), QStringLiteral("Wpisz <10> cyfr"));
  QApplication::sendEvent(&edit, &help);
  // The tip is HTML, so angle brackets in the text must be escaped or <10> would be taken for a
  // tag.
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Wpisz &lt;10&gt; cyfr")));
  QToolTip::hideText();
  EXPECT_EQ(addBalloonTip(nullptr, QString(), QString()), 0);
}

}  // namespace
