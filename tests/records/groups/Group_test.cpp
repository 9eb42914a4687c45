/*
 * Saves, renames, fills and removes groups of wares and of contractors, and lists them in a combo
 * box. A kind number picks the tables: 0 works on GRUPYT and GRUPY_TOWARY, 1 and 2 share GRUPYK
 * and GRUPY_KONTR. The last argument of newGroup() is the ident the group is stored under: empty
 * for a new group, filled for an edit, and a rename when it differs from the new ident. Where a
 * commit matters, the result is read through another connection, which sees committed rows only.
 */
#include "RecordsFixture.h"

#include "records/groups/Group.h"

#include <QComboBox>

namespace {

class GroupTest : public RecordsFixture {
 protected:
  // Table names cannot be bound as parameters, so they are spliced into the text; the values are
  // bound.
  void group(const char* table, const QString& ident, const QString& description = {}) {
    exec(QStringLiteral("INSERT INTO %1 (IDENT, OPIS) VALUES (?, ?)").arg(QLatin1String(table)), {ident, description});
  }
  // Adds a bare membership row. Neither the member nor the group needs a row of its own: W1 is put
  // into 'Inna' below, and neither is stored elsewhere.
  void member(const char* table, const char* column, const QString& memberIdent, const QString& groupIdent) {
    exec(QStringLiteral("INSERT INTO %1 (%2, ID_GRUPY) VALUES (?, ?)").arg(QLatin1String(table), QLatin1String(column)),
         {memberIdent, groupIdent});
  }
};

// What one kind is expected to use, so that a single loop can check all kinds.
struct Family {
  int kind;
  const char* groupTable;
  const char* membershipTable;
  const char* memberColumn;
  // Compared as exact text: the ware label has no spaces inside its dashes, the contractor label
  // has.
  const char* allLabel;
};

const Family kFamilies[] = {
    {0, "GRUPYT", "GRUPY_TOWARY", "ID_TOWARU", "--wszystkie--"},
    {1, "GRUPYK", "GRUPY_KONTR", "ID_KONTRAHENTA", "-- wszyscy --"},
    {2, "GRUPYK", "GRUPY_KONTR", "ID_KONTRAHENTA", "-- wszyscy --"},
};

// One code serves both families: each kind works on its own tables only.
TEST_F(GroupTest, EachKindWorksOnItsFamilysTables) {
  for (const Family& f : kFamilies) {
    // The kind is part of the name because kinds 1 and 2 share GRUPYK, where a common name would
    // be refused as a duplicate.
    const QString name = QStringLiteral("G%1").arg(f.kind);
    auto g = newGroup(f.kind, name, QStringLiteral("opis"), QString());
    ASSERT_TRUE(g->save());
    g->addMember(QStringLiteral("M1"));
    // Adding a member twice is harmless: three calls leave two membership rows.
    g->addMember(QStringLiteral("M1"));
    g->addMember(QStringLiteral("M2"));
    EXPECT_EQ(count(QStringLiteral("%1 WHERE IDENT = ?").arg(QLatin1String(f.groupTable)), {name}), 1) << f.kind;
    EXPECT_EQ(count(QStringLiteral("%1 WHERE ID_GRUPY = ?").arg(QLatin1String(f.membershipTable)), {name}), 2) << f.kind;
    g->removeMember(QStringLiteral("M1"));
    EXPECT_EQ(count(QStringLiteral("%1 WHERE ID_GRUPY = ? AND %2 = 'M1'")
                        .arg(QLatin1String(f.membershipTable), QLatin1String(f.memberColumn)),
                    {name}),
              0);
    // The all-label is never a group, and asks nothing.
    auto all = newGroup(f.kind);
    EXPECT_FALSE(all->load(QLatin1String(f.allLabel), true));
    EXPECT_TRUE(all->getIdent().isEmpty());
  }
  EXPECT_TRUE(shownTexts().isEmpty());
  // G1 and G2 went to GRUPYK, G0 alone to GRUPYT.
  EXPECT_EQ(count(QStringLiteral("GRUPYK")), 2);
  EXPECT_EQ(count(QStringLiteral("GRUPYT")), 1);
}

TEST_F(GroupTest, TheSameIdentMayNameAGroupInEachFamilyButNotTwiceInOne) {
  group("GRUPYT", QStringLiteral("Stal"));
  EXPECT_TRUE(newGroup(1, QStringLiteral("Stal"), QString(), QString())->save());
  EXPECT_FALSE(newGroup(0, QStringLiteral("Stal"), QString(), QString())->save());
  EXPECT_FALSE(newGroup(0, QString(), QString(), QString())->save());
  // The duplicate gives message 63 and the empty ident 44; the save in the other family shows
  // nothing.
  EXPECT_EQ(shownTexts(), QStringList({message(63), message(44)}));
}

// A rename carries every membership over with the group row, in one commit; a description
// change leaves the memberships alone.
TEST_F(GroupTest, ARenameCarriesTheMembersOver) {
  group("GRUPYT", QStringLiteral("Stal"), QStringLiteral("stare"));
  for (const char* ware : {"W1", "W2", "W3"}) member("GRUPY_TOWARY", "ID_TOWARU", QLatin1String(ware), QStringLiteral("Stal"));
  // W1 is also in another group, so a rename that moved rows by ware instead of by group would
  // show up in the 'Inna' count.
  member("GRUPY_TOWARY", "ID_TOWARU", QStringLiteral("W1"), QStringLiteral("Inna"));

  auto loaded = newGroup(0);
  ASSERT_TRUE(loaded->load(QStringLiteral("Stal"), true));
  EXPECT_EQ(loaded->getHint(), QStringLiteral("stare"));
  // New and stored ident are equal, so this is an edit of the description and not a rename.
  auto edited = newGroup(0, QStringLiteral("Stal"), QStringLiteral("nowe"), QStringLiteral("Stal"));
  EXPECT_FALSE(edited->equals(*loaded));
  ASSERT_TRUE(edited->save());
  EXPECT_EQ(count(QStringLiteral("GRUPY_TOWARY WHERE ID_GRUPY = 'Stal'")), 3);

  auto renamed = newGroup(0, QStringLiteral("Metale"), QStringLiteral("nowe"), QStringLiteral("Stal"));
  ASSERT_TRUE(renamed->save());
  EXPECT_EQ(count(QStringLiteral("GRUPY_TOWARY WHERE ID_GRUPY = 'Stal'")), 0);
  EXPECT_EQ(count(QStringLiteral("GRUPY_TOWARY WHERE ID_GRUPY = 'Metale'")), 3);
  EXPECT_EQ(count(QStringLiteral("GRUPY_TOWARY WHERE ID_GRUPY = 'Inna'")), 1);
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT OPIS FROM GRUPYT WHERE IDENT = 'Metale'")).toString(),
            QStringLiteral("nowe"));
}

// A rename that fails half way (the new ident is longer than the columns hold) leaves the
// group and its members as they were; so does a stored group that is gone.
TEST_F(GroupTest, AFailedRenameChangesNothing) {
  group("GRUPYK", QStringLiteral("Hurt"));
  member("GRUPY_KONTR", "ID_KONTRAHENTA", QStringLiteral("K1"), QStringLiteral("Hurt"));
  auto tooLong = newGroup(1, QString(40, QLatin1Char('H')), QString(), QStringLiteral("Hurt"));
  EXPECT_FALSE(tooLong->save());
  // No row is stored under 'Nie ma', so there is nothing to rename, and 'Detal' must not be
  // inserted in its place.
  auto gone = newGroup(1, QStringLiteral("Detal"), QString(), QStringLiteral("Nie ma"));
  EXPECT_FALSE(gone->save());
  EXPECT_EQ(shownTexts(), QStringList({message(68), message(68)}));
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM GRUPY_KONTR WHERE ID_GRUPY = 'Hurt'")).toInt(), 1);
  EXPECT_EQ(count(QStringLiteral("GRUPYK")), 1);
  // Together with the total of 1 above, this shows that the one remaining group is still the old
  // one.
  EXPECT_EQ(count(QStringLiteral("GRUPYK WHERE IDENT = 'Hurt'")), 1);
}

TEST_F(GroupTest, RemovingAGroupTakesItsMembershipsInOneCommit) {
  group("GRUPYK", QStringLiteral("Hurt"));
  group("GRUPYK", QStringLiteral("Detal"));
  // The contractor gets a real row so that the end of the test can show it outlives its group.
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT) VALUES ('K1')"));
  member("GRUPY_KONTR", "ID_KONTRAHENTA", QStringLiteral("K1"), QStringLiteral("Hurt"));
  member("GRUPY_KONTR", "ID_KONTRAHENTA", QStringLiteral("K1"), QStringLiteral("Detal"));
  answer = MessageBoxRequest::Answer::No;
  EXPECT_FALSE(removeGroup(1, QStringLiteral("Hurt")));
  EXPECT_EQ(count(QStringLiteral("GRUPY_KONTR")), 2);
  answer = MessageBoxRequest::Answer::Yes;
  // The answer is already Yes, so the two refusals come from the ident itself, not from the user.
  EXPECT_FALSE(removeGroup(1, QStringLiteral("-- wszyscy --")));
  EXPECT_FALSE(removeGroup(1, QStringLiteral("Nie ma")));
  EXPECT_TRUE(removeGroup(1, QStringLiteral("Hurt")));
  // Of K1's two memberships only the one in 'Hurt' goes; the one in 'Detal' stays.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM GRUPY_KONTR")).toInt(), 1);
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM GRUPYK")).toInt(), 1);
  EXPECT_EQ(count(QStringLiteral("KONTRAHENCI")), 1);
}

TEST_F(GroupTest, TheComboListsTheGroupsInLowerCasedOrder) {
  for (const char* g : {"beta", "Alfa", "gamma"}) group("GRUPYT", QLatin1String(g));
  QComboBox combo;
  fillGroupComboBox(0, &combo, false);
  EXPECT_EQ(combo.currentText(), QStringLiteral("Alfa"));
  EXPECT_EQ(combo.count(), 3);
  combo.setCurrentIndex(2);
  // Refilling keeps the choice by text, not by position: the label takes index 0 and moves gamma
  // from 2 to 3, yet gamma stays current.
  fillGroupComboBox(0, &combo, true);
  EXPECT_EQ(combo.itemText(0), QStringLiteral("--wszystkie--"));
  EXPECT_EQ(combo.currentText(), QStringLiteral("gamma"));
  QComboBox fresh;
  // Kind 1 has no groups here and nothing was chosen before, so the label becomes the current
  // entry.
  fillGroupComboBox(1, &fresh, true);
  EXPECT_EQ(fresh.currentText(), QStringLiteral("-- wszyscy --"));
}

}  // namespace
