/*
 * Runs the ware card and its lists against a test database: rows go in by plain SQL, a Ware method
 * acts on them, and the result is read back from the card, the list dataset or a new query.
 * Refusals are checked through the texts the fixture collects, so a test compares the whole
 * sequence of messages. Warehouse mode, group filter, sort column and default ident are static in
 * Ware and outlive a card, which is why the fixture resets them. The wares list is shared as well:
 * Ware::sort fills it, and locate, remove and listIdents then work on the rows it left there.
 */
#include "RecordsFixture.h"

#include "records/wares/Ware.h"

#include <QComboBox>
#include <QListWidget>

namespace {

class WareTest : public RecordsFixture {
 protected:
  // The group filter and sort column are reset here and not in TearDown, so a test may leave them
  // changed. "--wszystkie--" is the filter value that lifts the group restriction.
  void SetUp() override {
    RecordsFixture::SetUp();
    Ware::setWarehouseMode(false);
    Ware::setGroupFilter(QStringLiteral("--wszystkie--"));
    Ware::setSortColumn(QStringLiteral("IDENT"));
  }
  // The default ident is cleared here alone; left set, it would preselect an entry in the next
  // combo box filled.
  void TearDown() override {
    Ware::setWarehouseMode(false);
    Ware::setDefaultIdent(QString());
    RecordsFixture::TearDown();
  }
  // Writes the row past the checks in Ware::save. Empty content makes IDENT2 the ident itself,
  // which is how a unit ware is stored; a package names its unit ware there, as ZGRZEWKA with 6
  // names PIWO.
  void ware(const QString& ident, const QString& name, const QString& vat = QStringLiteral("23"), int package = 1,
            const QString& content = {}, int removed = 0, const QString& code = {}) {
    exec(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, VAT, ZESTAW, IDENT2, USUNIETY, KOD, MINIMUM, MAGAZYN) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, -1, 0)"),
         {ident, name, vat, package, content.isEmpty() ? ident : content, removed, code});
  }
  // Call it after Ware::sort, which decides the rows and their order. The walk ends past the last
  // row, so a position set by Ware::locate is lost.
  QStringList listIdents() {
    platform::Dataset* list = module->getQuery(DatasetKind::Towary);
    QStringList idents;
    for (list->first(); !list->eof(); list->next()) idents << list->asString(QStringLiteral("IDENT"));
    return idents;
  }
};

struct LookupCase {
  const char* ident;
  const char* name;
  const char* found;
};

// Exact ident first, then the ident in any letter case, then the name in any case.
TEST_F(WareTest, LookupTriesIdentThenCaselessIdentThenName) {
  ware(QStringLiteral("ABC"), QStringLiteral("Śruba M6"));
  ware(QStringLiteral("abcd"), QStringLiteral("Nakrętka"));
  // Differs from "ABC" by letter case and a trailing blank, so "abc" has a close rival and must
  // still come out as "ABC".
  ware(QStringLiteral("Abc "), QStringLiteral("Podkładka"));
  const LookupCase cases[] = {
      {"abc", "", "ABC"},     {"ABC", "", "ABC"},         {"abcd", "", "abcd"},
      {"xyz", "śruba m6", "ABC"}, {"", "NAKRĘTKA", "abcd"}, {"xyz", "", nullptr}, {"", "", nullptr},
  };
  // The false passed to load keeps a miss silent. Were it not so, the two misses in the table
  // would put their messages before the single one expected after the loop.
  for (const LookupCase& c : cases) {
    Ware w;
    const bool found = w.load(QString::fromUtf8(c.ident), QString::fromUtf8(c.name), false);
    EXPECT_EQ(found, c.found != nullptr) << c.ident << "/" << c.name;
    EXPECT_EQ(w.getIdent(), c.found ? QString::fromUtf8(c.found) : QString()) << c.ident << "/" << c.name;
  }
  Ware w;
  // With true, a miss shows message 117. The card then holds its defaults: a minimum of -1 and the
  // VAT rate 23.
  EXPECT_FALSE(w.load(QStringLiteral("nic"), true));
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
  EXPECT_DOUBLE_EQ(w.getMinQuantity(), -1);
  EXPECT_EQ(w.getVatRate(), QStringLiteral("23"));
}

TEST_F(WareTest, SavingRefusesIdentsTakenInAnyLetterCase) {
  // The empty text before the last argument marks a card with no stored row yet; an ident there
  // names the row the card was loaded from.
  Ware first(QStringLiteral("Kabel"), QStringLiteral("Kabel 3x1,5"), QStringLiteral("K-15"), QStringLiteral("m"),
             QStringLiteral("I"), QStringLiteral("27.32"), 12.5, 2, 3.1, 3.81, QStringLiteral("23"),
             QStringLiteral("opis"), 1, QStringLiteral("Kabel"), QString(), false);
  ASSERT_TRUE(first.save());
  Ware loaded;
  ASSERT_TRUE(loaded.load(QStringLiteral("Kabel"), false));
  EXPECT_TRUE(loaded.equals(first));
  Ware copy = loaded;
  // The copy still remembers its own stored row, so a mere change of letter case in a card's ident
  // is refused too.
  copy.setIdent(QStringLiteral("KABEL"));
  EXPECT_FALSE(copy.save());
  Ware other(QStringLiteral("kabel"), {}, {}, {}, {}, {}, 0, -1, 0, 0, QStringLiteral("8"), {}, 1, {}, {}, false);
  EXPECT_FALSE(other.save());
  EXPECT_FALSE(Ware().save());
  EXPECT_EQ(shownTexts(), QStringList({message(97), message(97), message(44)}));
  EXPECT_EQ(count(QStringLiteral("TOWARY")), 1);
}

// A card whose stored row has gone, or whose row cannot be written, is not saved and says
// so; nothing else is written in its place.
TEST_F(WareTest, AFailedSaveReportsItAndWritesNothing) {
  ware(QStringLiteral("A"), QStringLiteral("a"));
  // "C" names the stored row this card came from, and there is none. The save must fail rather
  // than fall back to inserting "B".
  Ware gone(QStringLiteral("B"), QStringLiteral("b"), {}, {}, {}, {}, 0, -1, 0, 0, QStringLiteral("23"), {}, 1,
            QStringLiteral("B"), QStringLiteral("C"), false);
  EXPECT_FALSE(gone.save());
  // VAT holds four characters.
  Ware tooLong(QStringLiteral("D"), QStringLiteral("d"), {}, {}, {}, {}, 0, -1, 0, 0, QStringLiteral("23 %%%"), {}, 1,
               QStringLiteral("D"), QString(), false);
  EXPECT_FALSE(tooLong.save());
  EXPECT_EQ(shownTexts(), QStringList({message(68), message(68)}));
  EXPECT_EQ(count(QStringLiteral("TOWARY")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT NAZWA FROM TOWARY")).toString(), QStringLiteral("a"));
}

TEST_F(WareTest, APackagedWareCannotBeRemovedThePackageCanWithItsMemberships) {
  ware(QStringLiteral("PIWO"), QStringLiteral("Piwo"));
  ware(QStringLiteral("ZGRZEWKA"), QStringLiteral("Zgrzewka"), QStringLiteral("23"), 6, QStringLiteral("PIWO"));
  exec(QStringLiteral("INSERT INTO GRUPYT (IDENT) VALUES ('Napoje')"));
  exec(QStringLiteral("INSERT INTO GRUPY_TOWARY (ID_GRUPY, ID_TOWARU) VALUES ('Napoje', 'PIWO')"));
  // A new package joins the groups of its unit ware, whatever group is asked.
  Ware package;
  ASSERT_TRUE(package.load(QStringLiteral("ZGRZEWKA"), false));
  package.addToGroup(QStringLiteral("Inne"));
  EXPECT_EQ(count(QStringLiteral("GRUPY_TOWARY WHERE ID_TOWARU = 'ZGRZEWKA' AND ID_GRUPY = 'Napoje'")), 1);

  // The order matters: sort fills the list, locate moves it to a row, and remove takes the row it
  // stands on.
  Ware::sort(QString());
  platform::Dataset* list = module->getQuery(DatasetKind::Towary);
  ASSERT_TRUE(Ware::locate(QStringLiteral("PIWO"), false));
  // PIWO is the content of ZGRZEWKA, so it stays until the package has gone.
  EXPECT_FALSE(Ware::remove(list));
  EXPECT_EQ(shownTexts(), QStringList{message(99)});
  // True accepts the beginning of an ident in any letter case, so "zgrz" stops at ZGRZEWKA.
  ASSERT_TRUE(Ware::locate(QStringLiteral("zgrz"), true));
  EXPECT_TRUE(Ware::remove(list));
  // Another connection sees committed work only, so this also shows that remove commits. The one
  // membership left is PIWO's.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM TOWARY WHERE IDENT = 'ZGRZEWKA'")).toInt(), 0);
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM GRUPY_TOWARY")).toInt(), 1);
  EXPECT_FALSE(Ware::isInPackage(QStringLiteral("PIWO")));
  // An ident without a card is answered with true, as if it were packaged.
  EXPECT_TRUE(Ware::isInPackage(QStringLiteral("NIE MA")));
}

// The wares list: its order, the group filter and the filter text over five columns.
TEST_F(WareTest, TheWaresListSortsAndFilters) {
  ware(QStringLiteral("B"), QStringLiteral("Żarówka"), QStringLiteral("23"), 1, {}, 0, QStringLiteral("590123"));
  ware(QStringLiteral("A"), QStringLiteral("lampa"), QStringLiteral("5"));
  ware(QStringLiteral("C"), QStringLiteral("Kabel 100%"), QStringLiteral("8"), 1, {}, 1);
  exec(QStringLiteral("INSERT INTO GRUPY_TOWARY (ID_GRUPY, ID_TOWARU) VALUES ('Elektryka', 'C')"));
  exec(QStringLiteral("INSERT INTO GRUPY_TOWARY (ID_GRUPY, ID_TOWARU) VALUES ('Elektryka', 'B')"));
  // C is marked as removed and still counts: the wares list keeps such cards, unlike the combo
  // boxes.
  EXPECT_EQ(Ware::sort(QString()), 3);
  EXPECT_EQ(listIdents(), QStringList({"A", "B", "C"}));
  Ware::setSortColumn(QStringLiteral("VAT"));
  Ware::sort(QString());
  // Rates sort as numbers, 5, 8, 23; as text, "23" would put B first.
  EXPECT_EQ(listIdents(), QStringList({"A", "C", "B"}));
  // A text that is not a plain column name leaves the previous column in force. Sorting by NAZWA
  // would give C, A, B, so the unchanged A, C, B shows that VAT still rules.
  Ware::setSortColumn(QStringLiteral("NAZWA; DROP TABLE TOWARY"));
  Ware::sort(QString());
  EXPECT_EQ(listIdents(), QStringList({"A", "C", "B"}));
  Ware::setGroupFilter(QStringLiteral("Elektryka"));
  EXPECT_EQ(Ware::sort(QString()), 2);
  // Group and text narrow the list together: B and C are in the group, and only B's name contains
  // the text.
  EXPECT_EQ(Ware::sort(QStringLiteral("ŻARÓW")), 1);
  Ware::setGroupFilter(QStringLiteral("--wszystkie--"));
  // "590" is found in B's code and "AMP" inside "lampa". "%" and "_" stand for themselves; as
  // wildcards, each would list all three wares.
  struct FilterCase {
    const char* text;
    QStringList idents;
  } cases[] = {{"590", {"B"}}, {"AMP", {"A"}}, {"100%", {"C"}}, {"%", {"C"}}, {"_", {}}};
  Ware::setSortColumn(QStringLiteral("IDENT"));
  for (const FilterCase& c : cases) {
    Ware::sort(QString::fromUtf8(c.text));
    EXPECT_EQ(listIdents(), c.idents) << c.text;
  }
}

// The wares list and search take a text as long as a ware's name; a longer one, or one no
// stored text can hold, lists nothing; control characters never reach the statement.
TEST_F(WareTest, ASearchTextLongerThanAColumnOrWithControlCharactersFindsOnlyWhatItCanMatch) {
  const QString longest = QString(990, QLatin1Char('x')) + QStringLiteral("ŻARÓWKA 10");  // 1000 characters
  ware(QStringLiteral("L"), longest);
  ware(QStringLiteral("K"), QStringLiteral("Kabel"));
  Ware::setSortColumn(QStringLiteral("IDENT"));
  struct Case {
    const char* what;
    QString text;
    QStringList found;
  };
  // A NUL alone must list nothing, although an empty text lists everything. Inside a text it is
  // dropped, so "Ka", NUL, "bel" searches for "Kabel".
  const Case cases[] = {
      {"the whole longest name", longest, {"L"}},
      {"one past the longest name", longest + QLatin1Char('0'), {}},
      {"a NUL alone", QString(QChar(0)), {}},
      {"a NUL inside", QStringLiteral("Ka") + QChar(0) + QStringLiteral("bel"), {"K"}},
      {"a character outside the code page", QStringLiteral("Kabel ") + QChar(0x2615), {}},
  };
  for (const Case& c : cases) {
    Ware::sort(c.text);
    EXPECT_EQ(listIdents(), c.found) << c.what;
  }
  // An empty list alone would not tell a text ruled out beforehand from a statement that failed,
  // so the log is checked as well.
  EXPECT_FALSE(logLines().join(QLatin1Char('\n')).contains(QStringLiteral("Ware::sort")));
}

TEST_F(WareTest, TheSearchLeavesRemovedCardsOutOnlyWithAText) {
  ware(QStringLiteral("b1"), QStringLiteral("Śruba"));
  ware(QStringLiteral("A1"), QStringLiteral("śruba stara"), QStringLiteral("23"), 1, {}, 1);
  platform::Dataset search(QStringLiteral("search"), &module->MainDatabase);
  // The empty text returns both cards. "ŚRUB" matches both names in any letter case, but A1 is
  // removed, which leaves b1.
  EXPECT_EQ(Ware::find(&search, QString()), 2);
  EXPECT_EQ(Ware::find(&search, QStringLiteral("ŚRUB")), 1);
  EXPECT_EQ(search.asString(QStringLiteral("IDENT")), QStringLiteral("b1"));
}

TEST_F(WareTest, CombosAndListsOfferTheCardsNotRemoved) {
  ware(QStringLiteral("b"), QStringLiteral("b"));
  ware(QStringLiteral("A"), QStringLiteral("a"));
  ware(QStringLiteral("Z"), QStringLiteral("z"), QStringLiteral("23"), 4, QStringLiteral("A"));
  ware(QStringLiteral("X"), QStringLiteral("x"), QStringLiteral("23"), 1, {}, 1);
  exec(QStringLiteral("INSERT INTO GRUPY_TOWARY (ID_GRUPY, ID_TOWARU) VALUES ('G', 'b')"));
  QComboBox combo;
  Ware::fillComboBox(&combo, QStringLiteral("--wszystkie--"), false);
  // One leading entry plus A, b and Z; the removed X is left out.
  EXPECT_EQ(combo.count(), 4);
  EXPECT_EQ(combo.itemText(1), QStringLiteral("A"));
  EXPECT_EQ(combo.itemText(2), QStringLiteral("b"));
  EXPECT_EQ(combo.currentText(), QString());
  Ware::setDefaultIdent(QStringLiteral("Z"));
  Ware::fillComboBox(&combo, QString(), false);
  EXPECT_EQ(combo.currentText(), QStringLiteral("Z"));
  // True offers unit wares only, which drops the package Z: the leading entry, A and b make three.
  Ware::fillComboBox(&combo, QString(), true);
  EXPECT_EQ(combo.count(), 3);
  // The package is no unit ware: the remembered "Z" is not offered.
  EXPECT_EQ(combo.currentText(), QString());
  Ware::fillComboBox(&combo, QStringLiteral("G"), false);
  EXPECT_EQ(combo.count(), 2);
  QListWidget list;
  Ware::fillListBox(&list, QString());
  // The list box has no leading entry and puts capitals before small letters, A, Z, b, where the
  // combo box ignores case.
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.item(0)->text(), QStringLiteral("A"));
  EXPECT_EQ(list.item(2)->text(), QStringLiteral("b"));
}

struct StockCase {
  bool warehouse;
  double stock, minimum, quantity, allowed;
  QString message;
};

TEST_F(WareTest, TheStockCheckAllowsWhatTheStockHolds) {
  // With the mode off, any quantity passes. With it on, an empty stock allows 0 and names the
  // ware, a short one allows what is left, and a minimum of -1 exempts the ware. As doubles, 0.1 +
  // 0.2 is slightly more than 0.3 and must still pass without a message.
  const StockCase cases[] = {
      {false, 0, 0, 5, 5, {}},
      {true, 0, 0, 5, 0, message(101, QStringLiteral("Śruba"))},
      {true, 3, 0, 5, 3, message(102, QStringLiteral("3,00"))},
      {true, 3, 0, 3, 3, {}},
      {true, 0, -1, 5, 5, {}},
      {true, 0.3, 0, 0.1 + 0.2, 0.1 + 0.2, {}},
  };
  for (const StockCase& c : cases) {
    shown.clear();
    Ware::setWarehouseMode(c.warehouse);
    const Ware w(QStringLiteral("S"), QStringLiteral("Śruba"), {}, {}, {}, {}, c.stock, c.minimum, 0, 0, {}, {}, 1, {},
                 {}, false);
    EXPECT_DOUBLE_EQ(Ware::checkStock(w, c.quantity, false), c.allowed) << c.stock << " " << c.quantity;
    EXPECT_EQ(shownTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.stock;
  }
  // Warehouse mode is still on from the last case, yet a blank card is not limited.
  EXPECT_DOUBLE_EQ(Ware::checkStock(Ware(), 5, true), 5);
  EXPECT_TRUE(message(102, QStringLiteral("3,00")).endsWith(QStringLiteral("Stan magazynu: 3,00")));
}

TEST_F(WareTest, StockChangesAreRoundedAndNeverNegative) {
  Ware w(QStringLiteral("S"), {}, {}, {}, {}, {}, 3, 0, 0, 0, {}, {}, 1, {}, {}, false);
  // 0 adds. Ten plain additions of 0.1 to 3 drift to just above 4, so the exact comparison holds
  // only if each step is rounded.
  for (int i = 0; i < 10; ++i) w.changeStock(0.1, 0);
  EXPECT_EQ(w.getStock(), 4.0);
  // 1 subtracts, and another value such as 7 leaves the stock alone. Taking 5 from 3.3 ends at 0
  // with message 100.
  w.changeStock(0.7, 1);
  EXPECT_EQ(w.getStock(), 3.3);
  w.changeStock(1, 7);
  EXPECT_EQ(w.getStock(), 3.3);
  w.changeStock(5, 1);
  EXPECT_EQ(w.getStock(), 0.0);
  EXPECT_EQ(shownTexts(), QStringList{message(100)});
  EXPECT_EQ(w.getNameAndPrice(2), QStringLiteral(", 0.00"));
}

// The card editor opened on a stock of 10; before it saves, another program sells 2. The
// save moves the stock by what the user changed in the field, never back to what the
// editor showed: a price edit keeps the other program's sale, a stock raised by 5 adds 5 to
// what is stored.
TEST_F(WareTest, AnEditedCardMovesTheStockByTheUsersChangeOnly) {
  struct Case {
    const char* what;
    double typedStock;
    double net;
    double stockAfter;
  };
  for (const Case& c : {Case{"the price changed", 10, 20, 8}, Case{"the stock raised by 5", 15, 10, 13},
                        Case{"the stock lowered below what the other left", 1, 10, 0}}) {
    SCOPED_TRACE(c.what);
    exec(QStringLiteral("DELETE FROM TOWARY"));
    exec(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, VAT, ZESTAW, IDENT2, USUNIETY, MINIMUM, MAGAZYN, NETTO) "
                        "VALUES ('S', 'Śruba', '23', 1, 'S', 0, 1, 10, 10)"));
    Ware loaded;
    ASSERT_TRUE(loaded.load(QStringLiteral("S"), false));
    {
      auto other = openBusiness();
      // The last case takes all 10, so the user's change of -9 meets an empty stock and must end
      // at 0.
      other->execute(QStringLiteral("UPDATE TOWARY SET MAGAZYN = MAGAZYN - ? WHERE IDENT = 'S'"),
                     {c.typedStock == 1 ? 10 : 2});
      // Committed and closed before the card saves, so the save meets the changed row and not a
      // lock held on it.
      other->defaultTransaction().commit();
      other->close();
    }
    Ware edited(QStringLiteral("S"), QStringLiteral("Śruba"), {}, {}, {}, {}, c.typedStock, 1, c.net, c.net * 1.23,
                QStringLiteral("23"), {}, 1, QStringLiteral("S"), loaded.getIdent(), false);
    // Gives the save its base for the difference: 15 typed over 10 is +5, and the stored 8 becomes
    // 13. With 10 typed the difference is 0 and the 8 stays.
    edited.setStockAsLoaded(loaded.getStock());
    ASSERT_TRUE(edited.save());
    EXPECT_EQ(value(QStringLiteral("SELECT MAGAZYN FROM TOWARY WHERE IDENT = 'S'")).toDouble(), c.stockAfter);
    EXPECT_EQ(value(QStringLiteral("SELECT NETTO FROM TOWARY WHERE IDENT = 'S'")).toDouble(), c.net);
  }
}

}  // namespace
