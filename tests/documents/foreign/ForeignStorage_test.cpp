// Storing a foreign-language invoice: the header columns of each country, the items replaced,
// ITYPGB kept by a country that has no variant, and a failing save that leaves nothing.

#include "DocumentsFixture.h"

#include "documents/foreign/ForeignInvoices.h"
#include "documents/items/DocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "records/numbering/NumberFamilies.h"

namespace {

// Saves foreign invoices under one fixed number and reads the database back to see what was
// written, replaced or left alone. document() builds an invoice whose items each take one piece of
// the ware ETUI, save() stores it, and column(), storedItems(), rows() and foreignCounter() query
// the tables directly. Because the number does not change, a second save in a test replaces the
// first document unless its row was deleted. The stock of 10 set up for each test and the
// numbering counter show whether a save took effect as a whole.
enum Country { British = 0, German = 1, Irish = 2 };

class ForeignStorageTest : public DocumentsFixture {
 protected:
  // The ware must exist before a document can draw on it, and warehouse mode has to be on for the
  // stock checks to mean anything. The base SetUp comes first because it provides what these calls
  // work on.
  void SetUp() override {
    DocumentsFixture::SetUp();
    getPrintFlags().reset();
    ware("ETUI", "Schutzhülle", 10, 0);
    Ware::setWarehouseMode(true);
  }
  // A foreign invoice of a country and variant: the items named, one piece each of the ware
  // ETUI, in a currency.
  std::unique_ptr<IForeignDocument> document(int country, int variant, const QStringList& names,
                                             const QString& code = QStringLiteral("EUR")) {
    auto items = held(newDocumentItems());
    DocumentTypes& types = items->getDocumentType();
    types.kind = 31;
    types.foreignCountry = country;
    types.vatVariant = variant;
    types.billVariant = variant;
    // The złoty gets a rate of 1, any other currency 4.25.
    items->setCurrency(currency(code, 1, code == QLatin1String("PLN") ? 1.0 : 4.25, QStringLiteral("2017-03-14")));
    items->getCurrency().setTableNumber(QStringLiteral("051/A/NBP/2017"));
    // Each item is one piece at 100 net and 23 %, so n items make 100n net and 123n gross.
    for (const QString& name : names) add(*items, name, 1, 100, "23", QStringLiteral("ETUI"));
    items->recalculate(true);
    items->sumVatRates(false);
    items->setPaid(23);
    // Must follow the two totalling calls, because it reads the gross sum: two items give 246,
    // less the 23 paid leaves 223.
    items->setRemaining(items->getGross(false) - 23);
    auto v = held(seller());
    auto b = held(buyer());
    auto h = held(header());
    auto s = held(new signature(QStringLiteral("Grzegorz B."), QStringLiteral("John Smith"), true,
                                QStringLiteral("Thank you"), signature::TextRemarks));
    // The queries in column() and storedItems() contain this number as literal text, so a change
    // here must be made there as well.
    const QString number = QStringLiteral("Z/1/2017");
    if (country == German)
      return std::make_unique<rechnung>(&options, number, items.get(), v.get(), b.get(), s.get(), h.get());
    if (country == Irish)
      return std::make_unique<invoiceIe>(&options, number, items.get(), v.get(), b.get(), s.get(), h.get());
    // Reached for British and for any value that is neither German nor Irish.
    return std::make_unique<invoiceGb>(&options, number, items.get(), v.get(), b.get(), s.get(), h.get());
  }
  // The column name is pasted into the SQL because an identifier cannot be bound as a parameter;
  // pass only names written in the tests.
  QVariant column(const char* name) {
    return value(QStringLiteral("SELECT %1 FROM LUMENO_ZAGR WHERE NR_LUMENO = 'Z/1/2017'").arg(QLatin1String(name)));
  }
  // Counts the rows and then fetches each name by its LP from 1 up, so it also relies on the items
  // being numbered without gaps: a missing LP would show up as an empty name.
  QStringList storedItems() {
    QStringList names;
    const int stored = count(QStringLiteral("WYST_POZYCJE_ZAGR WHERE NR_LUMENO = 'Z/1/2017'"));
    for (int lp = 1; lp <= stored; ++lp)
      names << value(QStringLiteral("SELECT NAZWA FROM WYST_POZYCJE_ZAGR WHERE NR_LUMENO = 'Z/1/2017' AND LP = ?"), {lp})
                   .toString();
    return names;
  }
  // Counts the headers of all numbers, not just the test's own, so a row stored under an
  // unexpected number is noticed too.
  int rows() { return value(QStringLiteral("SELECT COUNT(*) FROM LUMENO_ZAGR")).toInt(); }
  // Finds the counter's column from the document kind alone, by the numbering family, and reads it
  // from the MIES row. No country is set, so the tests expect one counter for foreign invoices.
  int foreignCounter() {
    DocumentTypes types;
    types.kind = 31;
    const int index = counterIndexOf(familyOf(types, false));
    return value(QStringLiteral("SELECT %1 FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")
                     .arg(QLatin1String(kCounterColumns[index])))
        .toInt();
  }
};

TEST_F(ForeignStorageTest, EachCountryIsStoredAndReadBackAsWritten) {
  struct Case {
    int country, variant;
    const char* code;
    QVariant storedVariant;  // null: not written
    const char* storedCode;
  };
  // The German row is given variant 1 as well, yet nothing may be stored for it. It also shows
  // that the code PLN is written as "zł" while EUR and GBP stay as they are.
  const Case cases[] = {{British, 1, "EUR", 1, "EUR"},
                        {British, 0, "GBP", 0, "GBP"},
                        {Irish, 1, "EUR", 1, "EUR"},
                        {German, 1, "PLN", QVariant(), "zł"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "country " << c.country << " variant " << c.variant);
    // Without this each case would replace the previous one, and the German invoice would inherit
    // the Irish variant instead of leaving ITYPGB null.
    exec(QStringLiteral("DELETE FROM LUMENO_ZAGR"));
    auto doc = document(c.country, c.variant, {QStringLiteral("Schutzhülle für Mähroboter"), QStringLiteral("Câble")},
                        QString::fromUtf8(c.code));
    ASSERT_TRUE(doc->save(false));
    EXPECT_EQ(column("KRAJ").toInt(), c.country);
    EXPECT_EQ(column("ITYPGB"), c.storedVariant);
    EXPECT_EQ(column("WALUTA").toString(), QString::fromUtf8(c.storedCode));
    EXPECT_EQ(column("KURSZ").toString(), QStringLiteral("051/A/NBP/2017"));
    EXPECT_DOUBLE_EQ(column("NETTO").toDouble(), 200);
    EXPECT_DOUBLE_EQ(column("BRUTTO").toDouble(), 246);
    EXPECT_DOUBLE_EQ(column("WPLACONO").toDouble(), 23);
    EXPECT_DOUBLE_EQ(column("POZOSTALO").toDouble(), 223);
    EXPECT_EQ(column("LICZOD").toString(), QStringLiteral("netto"));
    EXPECT_EQ(column("ID_KONTRAHENTA").toString(), QStringLiteral("ZGODA"));
    EXPECT_EQ(column("IN_SPRZED").toString(), QStringLiteral("Grzegorz B."));
    EXPECT_EQ(column("IN_NAB").toString(), QStringLiteral("John Smith"));
    EXPECT_EQ(column("UWAGI").toString(), QStringLiteral("Thank you"));
    EXPECT_EQ(column("FORMA_PL").toString(), QStringLiteral("gotówka"));
    EXPECT_EQ(storedItems(), (QStringList{QStringLiteral("Schutzhülle für Mähroboter"), QStringLiteral("Câble")}));
    EXPECT_TRUE(IForeignDocument::locate(QStringLiteral("Z/1/2017"), false));
    // Looking up a number distinguishes upper and lower case.
    EXPECT_FALSE(IForeignDocument::locate(QStringLiteral("z/1/2017"), false));
  }
}

TEST_F(ForeignStorageTest, SavingAgainReplacesTheItemsAndAGermanRowKeepsTheVariant) {
  const int counterBefore = foreignCounter();
  ASSERT_TRUE(document(British, 1, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})->save(false));
  // Three items of one piece each take the stock from 10 to 7.
  EXPECT_EQ(stock("ETUI"), 7);
  EXPECT_EQ(foreignCounter(), counterBefore + 1);
  EXPECT_EQ(column("ITYPGB").toInt(), 1);
  // The same number again, now as a German invoice with one item: the British variant stays.
  ASSERT_TRUE(document(German, 0, {QStringLiteral("Ä")})->save(false));
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(column("KRAJ").toInt(), German);
  // The German document was built with variant 0, so a 1 here proves that the column was left
  // alone and not rewritten.
  EXPECT_EQ(column("ITYPGB").toInt(), 1);
  EXPECT_EQ(storedItems(), QStringList{QStringLiteral("Ä")});
  // A replaced document moves neither the stock nor the counter.
  EXPECT_EQ(stock("ETUI"), 7);
  EXPECT_EQ(foreignCounter(), counterBefore + 1);
}

TEST_F(ForeignStorageTest, AFailureWritingTheItemsLeavesNothingBehind) {
  // The second item's name is longer than its column: the database refuses it after the
  // header and the first item were written.
  const int counterBefore = foreignCounter();
  auto doc = document(British, 1, {QStringLiteral("Etui"), QString(1001, u'ż')});
  EXPECT_FALSE(doc->save(false));
  EXPECT_TRUE(shown.contains(QStringLiteral("Błąd podczas zapisywania dokumentu."))) << shown.join(u'|').toStdString();
  // The header had already been written when the second item failed, so zero rows means that the
  // whole save was undone, stock and counter included.
  EXPECT_EQ(rows(), 0);
  EXPECT_TRUE(storedItems().isEmpty());
  EXPECT_EQ(stock("ETUI"), 10);
  EXPECT_EQ(foreignCounter(), counterBefore);

  // A stored document that fails to be replaced stays as it was.
  ASSERT_TRUE(document(Irish, 0, {QStringLiteral("Etui")})->save(false));
  EXPECT_FALSE(document(British, 1, {QStringLiteral("Nowe"), QString(1001, u'x')})->save(false));
  // The country and the single old item are both intact, so neither the new header nor the removal
  // of the old items survived the failure. The stock is 9 from the first, successful save alone.
  EXPECT_EQ(column("KRAJ").toInt(), Irish);
  EXPECT_EQ(storedItems(), QStringList{QStringLiteral("Etui")});
  EXPECT_EQ(stock("ETUI"), 9);
}

TEST_F(ForeignStorageTest, BadInputIsToldAndNothingIsWritten) {
  const int counterBefore = foreignCounter();
  struct Case {
    const char* name;
    // Runs after the document is built and before it is saved, so the fault is met by save() and
    // not while the invoice is put together.
    std::function<void(IForeignDocument&)> spoil;
    const char* message;
  };
  // The case that empties the buyers' register has to stay last: the deletion is not undone within
  // the test, and any case after it would fail for want of a buyer.
  const Case cases[] = {
      {"remarks longer than their column",
       [](IForeignDocument& d) { d.getSignature()->setRemarks(QString(501, u'ł')); }, "Uwagi"},
      {"a buyer not in the register", [&](IForeignDocument&) { exec(QStringLiteral("DELETE FROM KONTRAHENCI")); },
       "Nie znaleziono rekordu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the messages of the previous case, which could otherwise satisfy the check below.
    shown.clear();
    auto doc = document(British, 1, {QStringLiteral("Etui")});
    c.spoil(*doc);
    EXPECT_FALSE(doc->save(false));
    EXPECT_TRUE(shown.join(u'|').contains(QString::fromUtf8(c.message))) << shown.join(u'|').toStdString();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(stock("ETUI"), 10);
    EXPECT_EQ(foreignCounter(), counterBefore);
  }
}

}  // namespace
