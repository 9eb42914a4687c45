// The purchasers register, the search, the lookup by NIP and the combo and list boxes.

#include "RecordsFixture.h"

#include "platform/firebird/BackgroundCount.h"
#include "records/purchasers/Purchaser.h"
#include "records/purchasers/PurchaserLookup.h"

#include <QComboBox>
#include <QListWidget>

namespace {

// The group filter's value for no restriction, which the combo boxes also show as an item.
const QString kAll = QStringLiteral("-- wszyscy --");

// The group filter, the sort column and the default ident belong to the class Purchaser, not to an
// object, so they outlive a test. SetUp starts from a known filter and order; TearDown clears the
// filter and the default ident for the tests that follow.
class PurchaserListsTest : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    Purchaser::setGroupFilter(kAll);
    Purchaser::setSortColumn(QStringLiteral("IDENT"));
  }
  void TearDown() override {
    Purchaser::setGroupFilter(kAll);
    Purchaser::setDefaultIdent(QString());
    RecordsFixture::TearDown();
  }
  // Adds a purchaser, in use and visible unless told otherwise, and links it to a group when one
  // is given. Every row gets the same town and phone number, so a search for either one matches
  // all the rows that may be listed.
  void purchaser(const char* ident, const char* nip, const char* company, int removed = 0, int visible = 1,
                 const char* group = nullptr) {
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, NIP, FIRMA, MIEJSCOWOSC, TELEFON, USUNIETY, WIDOCZNY) "
                        "VALUES (?, ?, ?, 'Kraków', '12 345', ?, ?)"),
         {QString::fromUtf8(ident), QString::fromUtf8(nip), QString::fromUtf8(company), removed, visible});
    if (group)
      exec(QStringLiteral("INSERT INTO GRUPY_KONTR (ID_GRUPY, ID_KONTRAHENTA) VALUES (?, ?)"),
           {QString::fromUtf8(group), QString::fromUtf8(ident)});
  }
  // Reads the idents in the order of the register's query, so a comparison checks both the rows
  // and their order. The query shows what the last Purchaser::sort() left in it.
  QStringList listed() {
    platform::Dataset* list = module->getQuery(DatasetKind::Kontrahenci);
    QStringList idents;
    for (list->first(); !list->eof(); list->next()) idents << list->asString(QStringLiteral("IDENT"));
    return idents;
  }
  static QStringList items(const QComboBox& combo) {
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i) texts << combo.itemText(i);
    return texts;
  }
};

struct SearchCase {
  const char* text;
  const char* found;
};

// The stored NIPs of alfa and Beta are the same ten digits dashed in two ways: the plain digits
// find both, a dashed text only its own layout. The removed gamma stays in the register, but the
// hidden row never appears, although it shares alfa's NIP.
TEST_F(PurchaserListsTest, SearchFindsNipsInBothDashLayoutsVisibleRowsOnlyAndPatternCharactersLiterally) {
  exec(QStringLiteral("INSERT INTO GRUPYK (IDENT) VALUES ('Hurt')"));
  purchaser("alfa", "123-456-78-90", "Alfa Sp. z o.o.");
  purchaser("Beta", "123-45-67-890", "beta 100% s.c.", 0, 1, "Hurt");
  purchaser("gamma", "9876543210", "Gamma", 1);
  purchaser("alfa2017-01-01 10:00:00", "123-456-78-90", "Alfa stara", 0, 0);
  Purchaser::setSortColumn(QStringLiteral("FIRMA"));
  const SearchCase cases[] = {
      {"1234567890", "alfa,Beta"}, {"123-456-78-90", "alfa"}, {"123-45-67-890", "Beta"},
      {"9876543210", "gamma"},     {"ALFA", "alfa"},          {"kraKÓW", "alfa,Beta,gamma"},
      {"12 3", "alfa,Beta,gamma"}, {"", "alfa,Beta,gamma"},
      {"nic", ""},
      // '%' and '_' are characters like any other.
      {"100%", "Beta"},            {"%", "Beta"},             {"B_ta", ""},                {"_", ""},
  };
  for (const SearchCase& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    // Skipping empty parts turns an empty expectation into an empty list; otherwise it would be a
    // list of one empty ident.
    const QStringList expected = QString::fromUtf8(c.found).split(QLatin1Char(','), Qt::SkipEmptyParts);
    EXPECT_EQ(Purchaser::sort(text), expected.size()) << c.text;
    EXPECT_EQ(listed(), expected) << c.text;
  }
  // The search dialog leaves removed purchasers out.
  platform::Dataset query(QStringLiteral("search"), &module->MainDatabase);
  platform::BackgroundCount count;
  // The two are alfa and Beta. An empty text also gives two, since gamma is removed and the fourth
  // row is hidden.
  EXPECT_EQ(Purchaser::find(&query, QStringLiteral("1234567890"), count, {}), 2);
  EXPECT_EQ(Purchaser::find(&query, QString(), count, {}), 2);
  EXPECT_EQ(Purchaser::find(&query, QStringLiteral("9876543210"), count, {}), 0);

  // Only Beta was linked to the group, so an empty search now lists one purchaser instead of
  // three.
  Purchaser::setGroupFilter(QStringLiteral("Hurt"));
  EXPECT_EQ(Purchaser::sort(QString()), 1);
  EXPECT_EQ(listed(), QStringList{QStringLiteral("Beta")});
}

struct OrderCase {
  const char* column;
  const char* order;
};

// A search text longer than a column, one no stored text can hold, or one carrying control
// characters: the register and the search window list what it can match (nothing, when it
// can match nothing) instead of failing into the whole unfiltered list.
TEST_F(PurchaserListsTest, ASearchTextLongerThanAColumnOrWithControlCharactersFindsOnlyWhatItCanMatch) {
  // The full 209 characters are searched for below and must still find this row, so a text too
  // long for one column may not stop the search in the others.
  const QString longCompany = QString(200, QLatin1Char('x')) + QStringLiteral("Hurtownia");  // 209 characters
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, USUNIETY, WIDOCZNY) VALUES ('DLUGA', ?, 0, 1)"),
       {longCompany});
  purchaser("Kowal", "123-456-78-90", "Kowalski i syn");
  purchaser("Nowak", "9876543210", "Nowak");
  // This character lies outside the basic plane, so the one code point becomes two QChars, a
  // surrogate pair.
  const QString pizza = QString::fromUcs4(U"\U0001F355", 1);
  struct Case {
    const char* what;
    QString text;
    QStringList found;
  };
  // The 250 characters fit the company column, but the stored run of x is only 200 long, so
  // nothing matches. A lone NUL must not act like an empty text, which would list everybody. With
  // the NUL inside, both "Kowal" and "Kowalski" occur in the Kowal row alone.
  const Case cases[] = {
      {"longer than the ident, within the company", longCompany, {"DLUGA"}},
      {"as long as the company column", QString(250, QLatin1Char('x')), {}},
      {"one past the longest column", QString(251, QLatin1Char('x')), {}},
      {"ten thousand characters", QString(10000, QLatin1Char('k')), {}},
      {"a NUL alone", QString(QChar(0)), {}},
      {"a NUL inside", QStringLiteral("Kowal") + QChar(0) + QStringLiteral("ski"), {"Kowal"}},
      {"an emoji", pizza, {}},
      {"ñ", QStringLiteral("ñ"), {}},
  };
  platform::Dataset search(QStringLiteral("search"), &module->MainDatabase);
  platform::BackgroundCount count;
  for (const Case& c : cases) {
    // The register and the search window are given the same text and must agree; no row here is
    // removed, so one expected list serves both.
    Purchaser::sort(c.text);
    EXPECT_EQ(listed(), c.found) << c.what;
    Purchaser::find(&search, c.text, count, {});
    QStringList found;
    for (search.first(); !search.eof(); search.next()) found << search.asString(QStringLiteral("IDENT"));
    EXPECT_EQ(found, c.found) << c.what;
  }
  // The right rows alone are not enough: an error logged under a Purchaser method also fails the
  // test.
  EXPECT_FALSE(logLines().join(QLatin1Char('\n')).contains(QStringLiteral("Purchaser::"))) << logLines().join('\n').toStdString();
}

TEST_F(PurchaserListsTest, TheClickedColumnOrdersTheRegister) {
  purchaser("c", "2", "beta");
  purchaser("a", "3", "Alfa");
  purchaser("B", "1", "Celina");
  // The notes run a, c, B, an order that differs from that of the idents and that of the NIPs.
  exec(QStringLiteral("UPDATE KONTRAHENCI SET NOTATKA = CASE IDENT WHEN 'a' THEN '1' WHEN 'c' THEN '2' ELSE '3' END"));
  const OrderCase cases[] = {
      {"FIRMA", "a,c,B"},
      {"NIP", "B,c,a"},
      {"IDENT", "B,a,c"},
      {"", "a,c,B"},  // the note icon's column: by the note
      {"NIE_MA; DROP TABLE KONTRAHENCI", "a,c,B"},  // no column of the list: the order stays
  };
  // The cases depend on their order, as the sort column persists between them. The last one names
  // no column and must keep the "a,c,B" of the case before it; going back to IDENT would give
  // "B,a,c", where the capital comes first.
  for (const OrderCase& c : cases) {
    Purchaser::setSortColumn(QString::fromUtf8(c.column));
    EXPECT_EQ(Purchaser::sort(QString()), 3) << c.column;
    EXPECT_EQ(listed().join(QLatin1Char(',')), QString::fromUtf8(c.order)) << c.column;
  }
}

TEST_F(PurchaserListsTest, LocateNipFindsVisiblePurchasersInUseFirst) {
  purchaser("OLD", "111", "x", 0, 0);
  purchaser("GONE", "111", "x", 1);
  // A removed purchaser is found as long as no other visible one has the NIP; the hidden OLD is
  // passed over.
  EXPECT_EQ(Purchaser::locateNip(QStringLiteral("111")), QStringLiteral("GONE"));
  purchaser("ZNEW", "111", "x");
  // ZNEW comes after GONE by ident, so it is chosen for being in use and not for its place in the
  // alphabet.
  EXPECT_EQ(Purchaser::locateNip(QStringLiteral("111")), QStringLiteral("ZNEW"));
  // A successful lookup also leaves the purchasers table on the row it found.
  EXPECT_EQ(module->getTable(DatasetKind::Kontrahenci)->asString(QStringLiteral("IDENT")), QStringLiteral("ZNEW"));
  EXPECT_EQ(Purchaser::locateNip(QStringLiteral("222")), QString());
  EXPECT_EQ(Purchaser::locateNip(QString()), QString());
}

// A NIP typed plainly finds it stored plainly or in either dashed layout; typed with dashes
// it finds only itself, since dashes are inserted into the typed text and never removed.
TEST_F(PurchaserListsTest, ATypedNipFindsThePurchaserUnderTheFormsItMayBeStoredIn) {
  // The text is trimmed and comes first, followed by the forms with dashes after characters 3, 6
  // and 8 and after 3, 5 and 7.
  EXPECT_EQ(typedNipForms(QStringLiteral(" 1234567890 ")),
            QStringList({"1234567890", "123-456-78-90", "123-45-67-890"}));
  // The positions count typed dashes as characters: 123, -45, 6- and 78-90 are joined into
  // "123--45-6--78-90".
  EXPECT_EQ(typedNipForms(QStringLiteral("123-456-78-90")),
            QStringList({"123-456-78-90", "123--45-6--78-90", "123--4-56--78-90"}));
  EXPECT_TRUE(typedNipForms(QStringLiteral("  ")).isEmpty());

  purchaser("PLAIN", "5260250274", "x");
  purchaser("DASHED", "779-00-28-850", "x");
  purchaser("GROUPS", "107-000-00-53", "x");
  const struct {
    const char* typed;
    const char* ident;
  } cases[] = {
      {"5260250274", "PLAIN"},   {"7790028850", "DASHED"},    {"1070000053", "GROUPS"},
      {"779-00-28-850", "DASHED"}, {"526-025-02-74", ""},     {"107-000-00-53", "GROUPS"},
      {"1111111111", ""},        {"", ""},
  };
  // 7790028850 finds DASHED through the 3-2-2-3 form and 1070000053 finds GROUPS through the
  // 3-3-2-2 one. The dashed 526-025-02-74 finds nobody, because PLAIN is stored without dashes.
  for (const auto& c : cases)
    EXPECT_EQ(identOfTypedNip(QString::fromUtf8(c.typed)), QString::fromUtf8(c.ident)) << c.typed;
}

TEST_F(PurchaserListsTest, ComboAndListBoxesOfferPurchasersInUse) {
  exec(QStringLiteral("INSERT INTO GRUPYK (IDENT) VALUES ('Hurt')"));
  purchaser("b", "1", "x", 0, 1, "Hurt");
  purchaser("A", "2", "x", 0, 1, "Hurt");
  purchaser("C", "3", "x");
  purchaser("removed", "4", "x", 1, 1, "Hurt");
  purchaser("hidden", "5", "x", 0, 0, "Hurt");

  QComboBox combo;
  // No group means every purchaser in use, and the last argument asks for an empty item at the
  // top. Capitals don't affect the order here: A, b, C.
  Purchaser::fillComboBox(&combo, QString(), true);
  EXPECT_EQ(items(combo), QStringList({QString(), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("C")}));
  EXPECT_EQ(combo.currentText(), QString());

  // The default ident is applied by the next fill and not to a box already filled.
  Purchaser::setDefaultIdent(QStringLiteral("C"));
  Purchaser::fillComboBox(&combo, QString(), true);
  EXPECT_EQ(combo.currentText(), QStringLiteral("C"));

  // A group: the all-label first (after the empty item); a remembered text that is no
  // longer offered leaves the box empty.
  Purchaser::fillComboBox(&combo, QStringLiteral("Hurt"), false);
  EXPECT_EQ(items(combo), QStringList({kAll, QStringLiteral("A"), QStringLiteral("b")}));
  EXPECT_EQ(combo.currentIndex(), -1);
  // Item 1 is A. It is then marked as removed, so the refill can't select it again and the text
  // ends up empty.
  combo.setCurrentIndex(1);
  exec(QStringLiteral("UPDATE KONTRAHENCI SET USUNIETY = 1 WHERE IDENT = 'A'"));
  Purchaser::fillComboBox(&combo, QStringLiteral("Hurt"), true);
  EXPECT_EQ(items(combo), QStringList({QString(), kAll, QStringLiteral("b")}));
  EXPECT_EQ(combo.currentText(), QString());

  QListWidget list;
  Purchaser::fillListBox(&list, kAll);
  // Only b and C are still in use. The all-label chooses the purchasers here but isn't an item
  // itself, and unlike in the combo box the capital C comes before b.
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.item(0)->text(), QStringLiteral("C"));
  EXPECT_EQ(list.item(1)->text(), QStringLiteral("b"));
  Purchaser::fillListBox(&list, QStringLiteral("Hurt"));
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.item(0)->text(), QStringLiteral("b"));
}

}  // namespace
