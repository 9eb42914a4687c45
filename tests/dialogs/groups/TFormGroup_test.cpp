// The group windows over the business database: a kind without groups, members moved in and
// out at once, groups added, renamed and removed, and the group data window's refusals.

#include "DialogFixture.h"
#include "ModalAnswerer.h"

#include "dialogs/groups/GroupDialogs.h"
#include "dialogs/groups/GroupStore.h"
#include "dialogs/groups/TFormGroupAssign.h"
#include "dialogs/groups/TFormGroupData.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

// Gives the windows four wares to sort into groups. The tests call the button handlers directly
// and then compare the lists on screen with the rows in the database.
class TFormGroupTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // Inserted out of alphabetical order, so a sorted list cannot come from the insertion order by
    // chance.
    for (const char* ident : {"WKRET", "MLOTEK", "PILA", "KLUCZ"})
      exec(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, ZESTAW, IDENT2, USUNIETY) VALUES (?, ?, 1, ?, 0)"),
           {QString::fromLatin1(ident), QString::fromLatin1(ident), QString::fromLatin1(ident)});
  }
  static QStringList texts(QListWidget* list) {
    QStringList all;
    for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
    return all;
  }
  // Replaces the selection instead of adding to it. Each name must be in the list: constFirst()
  // needs at least one match.
  static void select(QListWidget* list, const QStringList& idents) {
    list->clearSelection();
    for (const QString& ident : idents) list->findItems(ident, Qt::MatchExactly).constFirst()->setSelected(true);
  }
  // Kind 0 works on the wares' tables, GRUPYT and GRUPY_TOWARY; the purchasers' groups in GRUPYK
  // are kind 1.
  GroupStore wares{0, nullptr};
};

// Without groups the window says so, with no member area and no message.
TEST_F(TFormGroupTest, AKindWithoutGroupsShowsSo) {
  TFormGroupAssign form(nullptr, wares);
  form.show();
  // isHidden() tells whether the widget itself was hidden, whatever the state of its parents.
  EXPECT_FALSE(child<QLabel>(&form, "lblNoGroups")->isHidden());
  EXPECT_TRUE(child<QWidget>(&form, "GroupBox2")->isHidden());
  EXPECT_TRUE(shownTexts().isEmpty());
}

// Three wares moved into a group are three membership rows at once, sorted in the member
// list and gone from the others; moved back, their rows go.
TEST_F(TFormGroupTest, MembersMoveInAndOutAtOnce) {
  // The group has to exist before the window is built, as the window is expected to open on it.
  exec(QStringLiteral("INSERT INTO GRUPYT (IDENT, OPIS) VALUES ('NARZEDZIA', 'Narzędzia ręczne')"));
  TFormGroupAssign form(nullptr, wares);
  form.show();
  auto* inside = child<QListWidget>(&form, "lstInsideGroup");
  auto* outside = child<QListWidget>(&form, "lstOutsideGroup");
  // The box lists the group by its ident and gives the description as its tooltip.
  EXPECT_EQ(child<QComboBox>(&form, "cbbGroup")->toolTip(), QStringLiteral("Narzędzia ręczne"));
  EXPECT_EQ(texts(inside), QStringList());
  // Picked in the order WKRET, PILA, KLUCZ; the member list must show them as KLUCZ, PILA, WKRET.
  select(outside, {QStringLiteral("WKRET"), QStringLiteral("PILA"), QStringLiteral("KLUCZ")});
  form.btnAddToGroupClick();
  // The rows are there straight after the click; the window has no separate step for saving
  // members.
  EXPECT_EQ(count(QStringLiteral("GRUPY_TOWARY WHERE ID_GRUPY = 'NARZEDZIA'")), 3);
  EXPECT_EQ(texts(inside), (QStringList{QStringLiteral("KLUCZ"), QStringLiteral("PILA"), QStringLiteral("WKRET")}));
  EXPECT_EQ(texts(outside), QStringList{QStringLiteral("MLOTEK")});
  select(inside, {QStringLiteral("PILA")});
  form.btnRemoveFromGroupClick();
  EXPECT_EQ(count(QStringLiteral("GRUPY_TOWARY WHERE ID_GRUPY = 'NARZEDZIA'")), 2);
  // Asked without the group, so no membership of PILA may be left anywhere.
  EXPECT_EQ(count(QStringLiteral("GRUPY_TOWARY WHERE ID_TOWARU = 'PILA'")), 0);
  EXPECT_EQ(texts(outside), (QStringList{QStringLiteral("MLOTEK"), QStringLiteral("PILA")}));
  look(&form, QStringLiteral("TFormGroupAssign"));
}

// Added, renamed (members kept) and removed through the group data window; removing the
// last group says there is none left.
TEST_F(TFormGroupTest, GroupsAreAddedRenamedAndRemoved) {
  TFormGroupAssign form(nullptr, wares);
  form.show();
  {
    // Answers the modal group data window while btnAddGroupClick() waits for it. The block ends
    // its life before the next answerer for the same kind of window is made.
    ModalAnswerer<TFormGroupData> answer([](TFormGroupData* data) {
      // The spaces around the ident are dropped: " NOWA " is stored and shown as "NOWA".
      child<QLineEdit>(data, "edtIdent")->setText(QStringLiteral(" NOWA "));
      child<QLineEdit>(data, "edtInfo")->setText(QStringLiteral("Nowa grupa"));
      look(data, QStringLiteral("TFormGroupData"));
      QTest::mouseClick(child<QPushButton>(data, "btnOk"), Qt::LeftButton);
    });
    form.btnAddGroupClick();
  }
  auto* groups = child<QComboBox>(&form, "cbbGroup");
  // A group just added becomes the chosen one, and with it the member area appears.
  EXPECT_EQ(groups->currentText(), QStringLiteral("NOWA"));
  EXPECT_FALSE(child<QWidget>(&form, "GroupBox2")->isHidden());
  select(child<QListWidget>(&form, "lstOutsideGroup"), {QStringLiteral("MLOTEK")});
  form.btnAddToGroupClick();
  {
    ModalAnswerer<TFormGroupData> answer([](TFormGroupData* data) {
      EXPECT_EQ(child<QLineEdit>(data, "edtIdent")->text(), QStringLiteral("NOWA"));
      child<QLineEdit>(data, "edtIdent")->setText(QStringLiteral("ZMIENIONA"));
      // Return in the description field does the same as the OK button.
      QTest::keyClick(child<QLineEdit>(data, "edtInfo"), Qt::Key_Return);
    });
    form.btnEditGroupClick();
  }
  EXPECT_EQ(groups->currentText(), QStringLiteral("ZMIENIONA"));
  EXPECT_EQ(texts(child<QListWidget>(&form, "lstInsideGroup")), QStringList{QStringLiteral("MLOTEK")});
  // The membership row follows the new ident, so renaming does not empty the group.
  EXPECT_EQ(count(QStringLiteral("GRUPY_TOWARY WHERE ID_GRUPY = 'ZMIENIONA' AND ID_TOWARU = 'MLOTEK'")), 1);
  form.btnRemoveGroupClick();  // question 6 answered yes
  EXPECT_EQ(count(QStringLiteral("GRUPYT")), 0);
  // Removing the group takes its membership rows too, so MLOTEK is free again.
  EXPECT_EQ(count(QStringLiteral("GRUPY_TOWARY")), 0);
  EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("Czy na pewno usunąć wybrany rekord?"), message(61)}));
  EXPECT_FALSE(child<QLabel>(&form, "lblNoGroups")->isHidden());
}

TEST_F(TFormGroupTest, TheGroupDataWindowRefusesATakenIdentAndSavesNothingUnchanged) {
  exec(QStringLiteral("INSERT INTO GRUPYK (IDENT, OPIS) VALUES ('STALI', 'Stali')"));
  exec(QStringLiteral("INSERT INTO GRUPYK (IDENT, OPIS) VALUES ('NOWI', 'Nowi')"));
  GroupStore purchasers(1, nullptr);
  QString ident;
  // Shown without exec(), so the test can press OK repeatedly and look at the window after each
  // refusal.
  TFormGroupData form(nullptr, purchasers, ident);
  form.show();
  child<QLineEdit>(&form, "edtIdent")->setText(QStringLiteral("STALI"));
  form.btnOkClick();
  // A refusal leaves the window open, so the ident can be corrected on the spot.
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(shownTexts(), QStringList{message(63)});
  child<QLineEdit>(&form, "edtIdent")->clear();
  form.btnOkClick();
  // The first refusal is still in the list of messages, so only the last one is compared.
  EXPECT_EQ(shownTexts().last(), message(44));
  EXPECT_TRUE(form.isVisible());

  QString stored = QStringLiteral("NOWI");
  {
    ModalAnswerer<TFormGroupData> answer([](TFormGroupData* data) {
      QTest::mouseClick(child<QPushButton>(data, "btnOk"), Qt::LeftButton);
    });
    // OK on an unchanged group closes the window, but the result is false because nothing was
    // saved.
    EXPECT_FALSE(showFormGroupDataEdit(nullptr, nullptr, 1, stored));
  }
  QString missing = QStringLiteral("BRAK");
  // No answerer is alive here: a group that is not stored must be refused with a message before a
  // window opens, or the call would wait forever.
  EXPECT_FALSE(showFormGroupDataEdit(nullptr, nullptr, 1, missing));
  EXPECT_EQ(shownTexts().last(), message(61));
}
