// A combo box of every purchaser: a short register is listed at once; a long one holds its
// leading items and the chosen purchaser only, and the rest come as the user opens the box,
// moves through it or types into it, in the order the whole list has; code still chooses any
// purchaser in it.

#include "RecordsFixture.h"

#include "platform/widgets/ComboOnDemand.h"
#include "platform/widgets/ControlValues.h"
#include "records/common/RegisterCombo.h"
#include "records/purchasers/Purchaser.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

QString identOf(int n) { return QStringLiteral("Nab%1").arg(n); }

class RegisterComboTest : public RecordsFixture {
 protected:
  // Purchasers "Nab1" to "Nab<count>", every tenth in small letters, and one hidden.
  void purchasers(int count) {
    platform::Statement insert(module->MainDatabase);
    insert.prepare(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES (?, ?, 1, 0)"));
    for (int n = 1; n <= count; ++n) {
      const QString ident = n % 10 ? identOf(n) : identOf(n).toLower();
      insert.execute({ident, ident});
    }
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, WIDOCZNY, USUNIETY) VALUES ('Nab5 stary', 0, 0)"));
  }
  static QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
  }
  QStringList everyIdent() {
    QStringList idents{QString()};
    forEachRow(QStringLiteral("SELECT IDENT FROM KONTRAHENCI WHERE USUNIETY = 0 AND WIDOCZNY = 1 ORDER BY LOWER(IDENT)"), {},
               [&](platform::Dataset& q) { idents << q.asString(QStringLiteral("IDENT")); });
    return idents;
  }
};

}  // namespace

TEST_F(RegisterComboTest, AShortRegisterIsListedAtOnce) {
  purchasers(40);
  QComboBox box;
  Purchaser::setDefaultIdent(identOf(7));
  Purchaser::fillComboBox(&box, QString(), true);
  EXPECT_FALSE(platform::fillsOnDemand(&box));
  EXPECT_EQ(itemsOf(box), everyIdent());
  EXPECT_EQ(box.currentText(), identOf(7));
  Purchaser::setDefaultIdent(QString());
}

TEST_F(RegisterComboTest, ALongRegisterComesWhenTheUserAsksForIt) {
  const int count = kIdentsAtOnce + 100;
  purchasers(count);
  const QStringList all = everyIdent();
  ASSERT_EQ(all.size(), count + 1);
  struct Case {
    const char* what;
    bool editable;
    std::function<void(QComboBox&)> ask;
    bool movesOn = false;  // the choice goes on to the next purchaser
  };
  const Case cases[] = {
      {"opened with the mouse", false, [](QComboBox& box) { QTest::mouseClick(&box, Qt::LeftButton); }},
      {"opened with F4", false, [](QComboBox& box) { QTest::keyClick(&box, Qt::Key_F4); }},
      {"the wheel turned", false,
       [](QComboBox& box) {
         QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(&box, &wheel);
       },
       true},
      {"a key down in a box one types into", true, [](QComboBox& box) { QTest::keyClick(box.lineEdit(), Qt::Key_Down); },
       true},
      {"opened with the space bar", false, [](QComboBox& box) { QTest::keyClick(&box, Qt::Key_Space); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QComboBox box;
    box.setEditable(c.editable);
    box.show();
    Purchaser::setDefaultIdent(identOf(1501));
    Purchaser::fillComboBox(&box, QString(), true);
    Purchaser::setDefaultIdent(QString());
    ASSERT_TRUE(platform::fillsOnDemand(&box));
    EXPECT_EQ(itemsOf(box), (QStringList{QString(), identOf(1501)}));
    EXPECT_EQ(box.currentText(), identOf(1501));
    c.ask(box);
    box.hidePopup();
    EXPECT_FALSE(platform::fillsOnDemand(&box));
    EXPECT_EQ(itemsOf(box), all);
    if (c.movesOn)
      EXPECT_EQ(box.currentText(), all.value(all.indexOf(identOf(1501)) + 1));
    else
      EXPECT_EQ(box.currentText(), identOf(1501));
  }

  // Typed keys bring in the purchasers that begin with them: the box's own type-ahead chooses
  // the first of them (whatever its letter case) as the user's choice.
  {
    QComboBox box;
    box.show();
    Purchaser::fillComboBox(&box, QString(), true);
    QSignalSpy chosen(&box, &QComboBox::activated);
    QTest::keyClicks(&box, QStringLiteral("nab2"));
    EXPECT_TRUE(platform::fillsOnDemand(&box));
    EXPECT_LT(box.count(), 100);
    EXPECT_EQ(box.currentText(), identOf(2));
    EXPECT_GE(chosen.count(), 1);
  }
  // A box one types into completes the text from the purchasers that begin with it.
  {
    QComboBox box;
    box.setEditable(true);
    box.show();
    Purchaser::fillComboBox(&box, QString(), true);
    box.lineEdit()->setFocus();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("Nab209"));
    EXPECT_EQ(box.lineEdit()->text(), identOf(209));
    QTest::keyClicks(box.lineEdit(), QStringLiteral("9"));
    EXPECT_EQ(box.lineEdit()->text(), identOf(2099));
    EXPECT_TRUE(platform::fillsOnDemand(&box));
  }
  // Code chooses any purchaser, also one the box did not hold; a hidden one it does not offer.
  {
    QComboBox box;
    Purchaser::fillComboBox(&box, QString(), true);
    controls::setComboTextQuietly(&box, identOf(1999));
    EXPECT_EQ(box.currentText(), identOf(1999));
    controls::setComboTextQuietly(&box, QStringLiteral("Nab5 stary"));
    EXPECT_EQ(box.currentIndex(), -1);
    Purchaser::fillComboBox(&box, QString(), true);
    EXPECT_EQ(itemsOf(box), QStringList{QString()});
  }
}
