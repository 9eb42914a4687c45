// The storing procedure shared by the document kinds with header tables of their own:
// finding a number, and saving new and replaced documents as one unit of work, driven
// over every member of the family through small stand-in documents.

#include "DocumentsFixture.h"

#include "documents/base/IMainDocument.h"
#include "documents/further/FurtherDocuments.h"
#include "documents/items/DocumentItems.h"
#include "records/numbering/NumberFamilies.h"

#include <stdexcept>

namespace {

// What the stand-in document does besides the family's procedure.
enum class Fault { None, AfterHeader, AfterItems, RefusedCheck };

// A member of the family as small as the procedure allows: the common header columns,
// the gross total, and the item list in the member's item table.
class MemberDocument : public IMainDocument {
 public:
  MemberDocument(FurtherKind kind, const LumenoPrintSettings* options, const QString& number, IDocumentItems* items,
                 Vendor* seller, Purchaser* buyer, DocumentHeader* header)
      : IMainDocument(options, number, seller, buyer, nullptr, header, nullptr, items), kind_(kind) {}

  std::pair<bool, QString> prepare(OutputMode) override { return {false, QString()}; }
  bool save(bool ask) override {
    FurtherPost post;
    post.header = [this](platform::Dataset& row) {
      postPartyIds(row, false);
      postHeaderFields(row, QString::fromLatin1(furtherMember(kind_).keyColumn), false, false, false, false, false);
      row.setValue(QStringLiteral("BRUTTO"), getItems()->getGross(false));
    };
    if (fault == Fault::AfterHeader)
      post.items = [](const QString&) { throw std::runtime_error("the items cannot be written"); };
    if (fault == Fault::AfterItems)
      post.alsoInUnit = [](BusinessWork&) { throw std::runtime_error("a further statement failed"); };
    if (fault == Fault::RefusedCheck)
      post.extraCheck = [] {
        showMessageById(58);
        return false;
      };
    return saveFurtherDocument(kind_, *this, ask, post);
  }

  Fault fault = Fault::None;

 private:
  FurtherKind kind_;
};

struct Member {
  FurtherKind kind;
  const char* name;
  int documentKind;
  bool proForma;
  double stockAfterThree;  // the ware's stock of 10 after a new document of 3 pieces, in warehouse mode
  bool counts;             // a new document advances a counter of the scheme
};

const Member kMembers[] = {
    {FurtherKind::ProForma, "pro forma", 0, true, 10, true},
    {FurtherKind::Advance, "advance", 6, false, 7, true},
    {FurtherKind::Release, "release", 16, false, 7, false},
    {FurtherKind::Foreign, "foreign", 31, false, 7, true},
    {FurtherKind::Reversed, "purchase table", 11, false, 13, true},
    {FurtherKind::Export, "export", 12, false, 7, true},
    {FurtherKind::Order, "service order", 13, false, 10, true},
};

class FurtherDocumentsTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    ware("EKRAN", "Wyświetlacz", 10, 0);
  }

  static DocumentTypes typesOf(const Member& m) {
    DocumentTypes t;
    t.kind = m.documentKind;
    t.proForma = m.proForma ? 1 : 0;
    return t;
  }

  // A document of the member with the screens and, when asked, a second line of work.
  std::unique_ptr<MemberDocument> document(const Member& m, const QString& number, int lines = 2,
                                           const QDate& issued = QDate(2017, 3, 15),
                                           const QString& sellerIdent = QStringLiteral("SERWIS"),
                                           const QString& buyerIdent = QStringLiteral("ZGODA")) {
    auto items = held(newDocumentItems());
    items->getDocumentType() = typesOf(m);
    add(*items, QStringLiteral("Wyświetlacz"), 3, 250, "23", QStringLiteral("EKRAN"));
    if (lines > 1) add(*items, QStringLiteral("Robocizna"), 1, 80, "23");
    items->recalculate(true);
    items->sumVatRates(false);
    auto v = held(seller(sellerIdent));
    auto b = held(buyer(buyerIdent));
    auto h = held(header(issued));
    return std::make_unique<MemberDocument>(m.kind, &options, number, items.get(), v.get(), b.get(), h.get());
  }

  int headers(const Member& m, const QString& number) {
    const FurtherMember& f = furtherMember(m.kind);
    return count(QStringLiteral("%1 WHERE %2 = ?").arg(QLatin1String(f.headerTable), QLatin1String(f.keyColumn)), {number});
  }
  int itemRows(const Member& m, const QString& number) {
    const FurtherMember& f = furtherMember(m.kind);
    return count(QStringLiteral("%1 WHERE %2 = ?").arg(QLatin1String(f.itemTable), QLatin1String(f.itemKeyColumn)),
                 {number});
  }
  double storedGross(const Member& m, const QString& number) {
    const FurtherMember& f = furtherMember(m.kind);
    return value(QStringLiteral("SELECT BRUTTO FROM %1 WHERE %2 = ?").arg(QLatin1String(f.headerTable), QLatin1String(f.keyColumn)),
                 {number})
        .toDouble();
  }
  // The member's counter in the scheme "MIES" (0 for a kind without one).
  int memberCounter(const Member& m) {
    const int index = counterIndexOf(familyOf(typesOf(m), false));
    if (index == kNoCounter) return 0;
    return value(QStringLiteral("SELECT %1 FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'").arg(QLatin1String(kCounterColumns[index])))
        .toInt();
  }
};

TEST_F(FurtherDocumentsTest, TheMembersTableNamesEachKindsTablesAndStockRule) {
  EXPECT_EQ(furtherMember(FurtherKind::Order).dataset, DatasetKind::Zlecenia);
  EXPECT_STREQ(furtherMember(FurtherKind::ProForma).itemTable, "WYST_POZYCJE_PROFORMA");
  EXPECT_EQ(furtherMember(FurtherKind::Reversed).stock, StockRule::PutBack);
  EXPECT_EQ(furtherMember(FurtherKind::ProForma).stock, StockRule::Untouched);
  EXPECT_EQ(furtherMember(FurtherKind::Advance).stock, StockRule::TakenOut);
  EXPECT_STREQ(furtherMember(FurtherKind::Export).keyColumn, "NR_F_EXPO");
}

// New, then replaced with and without the question, each member in and out of warehouse
// mode: header, items, stock and counter.
TEST_F(FurtherDocumentsTest, NewAndReplacedDocumentsOfEveryMember) {
  for (const Member& m : kMembers) {
    for (const bool warehouse : {false, true}) {
      SCOPED_TRACE(std::string(m.name) + (warehouse ? " warehouse" : " no warehouse"));
      exec(QStringLiteral("UPDATE TOWARY SET MAGAZYN = 10"));
      Ware::setWarehouseMode(warehouse);
      const QString number = QStringLiteral("7/03/2017");
      const int counterBefore = memberCounter(m);
      shown.clear();

      // New: stored with both lines; the stock moves by the member's rule; the counter advances.
      auto first = document(m, number);
      ASSERT_TRUE(first->save(true));
      EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
      EXPECT_EQ(headers(m, number), 1);
      EXPECT_EQ(itemRows(m, number), 2);
      EXPECT_DOUBLE_EQ(storedGross(m, number), first->getItems()->getGross(false));
      EXPECT_EQ(stock("EKRAN"), warehouse ? m.stockAfterThree : 10);
      EXPECT_EQ(memberCounter(m), counterBefore + (m.counts ? 1 : 0));
      // Committed: another connection sees the row.
      const FurtherMember& f = furtherMember(m.kind);
      EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '7/03/2017'")
                                         .arg(QLatin1String(f.headerTable), QLatin1String(f.keyColumn)))
                    .toInt(),
                1);
      const double stockAfterNew = stock("EKRAN");
      const int counterAfterNew = memberCounter(m);

      // Replaced after the question answered No: nothing changes.
      answer = MessageBoxRequest::Answer::No;
      auto refused = document(m, number, 1);
      EXPECT_FALSE(refused->save(true));
      EXPECT_EQ(shown, QStringList{QStringLiteral("Dokument o podanym numerze już istnieje, czy chcesz go zastąpić?")});
      EXPECT_EQ(itemRows(m, number), 2);
      EXPECT_DOUBLE_EQ(storedGross(m, number), first->getItems()->getGross(false));

      // Replaced after Yes: one line now; stock and counter stay.
      shown.clear();
      answer = MessageBoxRequest::Answer::Yes;
      auto replaced = document(m, number, 1);
      ASSERT_TRUE(replaced->save(true));
      EXPECT_EQ(shown.size(), 1);
      EXPECT_EQ(headers(m, number), 1);
      EXPECT_EQ(itemRows(m, number), 1);
      EXPECT_DOUBLE_EQ(storedGross(m, number), replaced->getItems()->getGross(false));
      EXPECT_EQ(stock("EKRAN"), stockAfterNew);
      EXPECT_EQ(memberCounter(m), counterAfterNew);

      // Replaced without asking: no question, two lines again; stock and counter stay.
      shown.clear();
      auto again = document(m, number, 2);
      ASSERT_TRUE(again->save(false));
      EXPECT_TRUE(shown.isEmpty());
      EXPECT_EQ(itemRows(m, number), 2);
      EXPECT_EQ(stock("EKRAN"), stockAfterNew);
      EXPECT_EQ(memberCounter(m), counterAfterNew);

      const QString itemsWhere = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(f.itemTable), QLatin1String(f.itemKeyColumn));
      exec(itemsWhere, {number});
      exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(f.headerTable), QLatin1String(f.keyColumn)), {number});
    }
  }
}

TEST_F(FurtherDocumentsTest, TheCounterMovesOnlyForADateInTheSchemesPeriodAndAMissingSchemeStillStores) {
  const Member& order = kMembers[6];
  // February, while the monthly scheme counts March: stored, no counter moves.
  auto february = document(order, QStringLiteral("1/02/2017"), 2, QDate(2017, 2, 10));
  ASSERT_TRUE(february->save(true));
  EXPECT_EQ(headers(order, QStringLiteral("1/02/2017")), 1);
  EXPECT_EQ(memberCounter(order), 1);
  EXPECT_TRUE(shown.isEmpty());

  // The seller's scheme is gone: message 81, the document is stored, no counter moves.
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET ID_NUMERACJI = 'BRAK' WHERE IDENT = 'SERWIS'"));
  auto orphan = document(order, QStringLiteral("2/03/2017"));
  ASSERT_TRUE(orphan->save(true));
  EXPECT_EQ(shown, QStringList{message(81)});
  EXPECT_EQ(headers(order, QStringLiteral("2/03/2017")), 1);
  EXPECT_EQ(itemRows(order, QStringLiteral("2/03/2017")), 2);
  EXPECT_EQ(memberCounter(order), 1);
}

TEST_F(FurtherDocumentsTest, LocatingFindsOnlyTheExactNumber) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    shown.clear();
    auto doc = document(m, QStringLiteral("Zl/5/2017"));
    ASSERT_TRUE(doc->save(true));
    EXPECT_TRUE(locateFurther(m.kind, QStringLiteral("Zl/5/2017"), true));
    EXPECT_EQ(recordTable(furtherMember(m.kind).dataset)->asString(QLatin1String(furtherMember(m.kind).keyColumn)),
              QStringLiteral("Zl/5/2017"));
    // The archive list shows the stored rows once it is read again, as the archive tab does.
    platform::Dataset* list = module->getQuery(furtherMember(m.kind).dataset);
    ASSERT_NE(list, nullptr);
    list->isOpen() ? list->refresh() : list->open();
    EXPECT_TRUE(locateFurtherInList(m.kind, QStringLiteral("Zl/5/2017"), true));
    EXPECT_EQ(list->asString(QLatin1String(furtherMember(m.kind).keyColumn)), QStringLiteral("Zl/5/2017"));
    EXPECT_TRUE(shown.isEmpty());

    // An empty number: the table search is silent, the list search warns.
    EXPECT_FALSE(locateFurther(m.kind, QString(), true));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(locateFurtherInList(m.kind, QString(), true));
    EXPECT_FALSE(locateFurtherInList(m.kind, QString(), false));
    EXPECT_EQ(shown, QStringList{message(58)});

    // Another letter case is another number: not found, and saved as a document of its own.
    shown.clear();
    EXPECT_FALSE(locateFurther(m.kind, QStringLiteral("ZL/5/2017"), true));
    EXPECT_FALSE(locateFurtherInList(m.kind, QStringLiteral("zl/5/2017"), true));
    EXPECT_FALSE(locateFurther(m.kind, QStringLiteral("Zl/5/2017 "), false));
    EXPECT_EQ(shown, (QStringList{message(58), message(58)}));
    shown.clear();
    auto upper = document(m, QStringLiteral("ZL/5/2017"), 1);
    ASSERT_TRUE(upper->save(true));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(itemRows(m, QStringLiteral("Zl/5/2017")), 2);
    EXPECT_EQ(itemRows(m, QStringLiteral("ZL/5/2017")), 1);
  }
}

// A failure inside the unit, for a new and for a replaced document: nothing of the save
// remains, the stock and the counter are as before, message 128 and false.
TEST_F(FurtherDocumentsTest, AFailureAfterTheHeaderOrAtTheItemsLeavesNothing) {
  Ware::setWarehouseMode(true);
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    exec(QStringLiteral("UPDATE TOWARY SET MAGAZYN = 10"));
    const int counterBefore = memberCounter(m);
    auto stored = document(m, QStringLiteral("1/03/2017"));
    ASSERT_TRUE(stored->save(true));
    const double stockBefore = stock("EKRAN");
    const int counterAfterStored = memberCounter(m);

    for (const bool replace : {false, true}) {
      SCOPED_TRACE(replace ? "replace" : "new");
      const QString number = replace ? QStringLiteral("1/03/2017") : QStringLiteral("2/03/2017");
      // The header is written, then the items fail.
      shown.clear();
      auto afterHeader = document(m, number, 1);
      afterHeader->fault = Fault::AfterHeader;
      EXPECT_FALSE(afterHeader->save(false));
      EXPECT_EQ(shown, QStringList{message(128)});
      // Header and items are written, then a further statement of the unit fails.
      shown.clear();
      auto afterItems = document(m, number, 1);
      afterItems->fault = Fault::AfterItems;
      EXPECT_FALSE(afterItems->save(false));
      EXPECT_EQ(shown, QStringList{message(128)});
      // At the items: a name longer than the item table's column.
      shown.clear();
      auto atItems = document(m, number, 1);
      add(*atItems->getItems(), QString(1001, u'x'), 1, 1, "23");
      EXPECT_FALSE(atItems->save(false));
      EXPECT_EQ(shown, QStringList{message(128)});

      EXPECT_EQ(headers(m, QStringLiteral("2/03/2017")), 0);
      EXPECT_EQ(itemRows(m, QStringLiteral("2/03/2017")), 0);
      EXPECT_EQ(itemRows(m, QStringLiteral("1/03/2017")), 2);
      EXPECT_DOUBLE_EQ(storedGross(m, QStringLiteral("1/03/2017")), stored->getItems()->getGross(false));
      EXPECT_EQ(stock("EKRAN"), stockBefore);
      EXPECT_EQ(memberCounter(m), counterAfterStored);
    }
    EXPECT_EQ(counterAfterStored, counterBefore + (m.counts ? 1 : 0));
  }
  EXPECT_TRUE(logLines().join(u'\n').contains(QStringLiteral("zlecenie::save")));
}

// A new document whose counter cannot be moved is not stored at all: no header, no items,
// no stock moved, the counter as it was, message 128.
TEST_F(FurtherDocumentsTest, ACounterThatCannotBeMovedFailsTheSaveWhole) {
  Ware::setWarehouseMode(true);
  for (const Member& m : kMembers) {
    if (!m.counts) continue;
    SCOPED_TRACE(m.name);
    exec(QStringLiteral("UPDATE TOWARY SET MAGAZYN = 10"));
    const int counterBefore = memberCounter(m);
    blockCounters(true);
    shown.clear();
    auto doc = document(m, QStringLiteral("5/03/2017"));
    EXPECT_FALSE(doc->save(false));
    EXPECT_EQ(shown, QStringList{message(128)});
    EXPECT_EQ(headers(m, QStringLiteral("5/03/2017")), 0);
    EXPECT_EQ(itemRows(m, QStringLiteral("5/03/2017")), 0);
    EXPECT_EQ(stock("EKRAN"), 10);
    blockCounters(false);
    EXPECT_EQ(memberCounter(m), counterBefore);
  }
}

// Refused checks: the seller or buyer not stored, the member's own check, an empty number.
TEST_F(FurtherDocumentsTest, ARefusedCheckWritesNothingMovesNoStockAndNoCounter) {
  Ware::setWarehouseMode(true);
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    const int counterBefore = memberCounter(m);
    struct Case {
      const char* what;
      QString number;
      QString seller;
      QString buyer;
      Fault fault;
      int message;
    };
    const Case cases[] = {
        {"seller", QStringLiteral("1/03/2017"), QStringLiteral("INNY"), QStringLiteral("ZGODA"), Fault::None, 117},
        {"buyer", QStringLiteral("1/03/2017"), QStringLiteral("SERWIS"), QStringLiteral("OBCY"), Fault::None, 117},
        {"extra check", QStringLiteral("1/03/2017"), QStringLiteral("SERWIS"), QStringLiteral("ZGODA"),
         Fault::RefusedCheck, 58},
        {"empty number", QStringLiteral("  "), QStringLiteral("SERWIS"), QStringLiteral("ZGODA"), Fault::None, 93},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      shown.clear();
      auto doc = document(m, c.number, 2, QDate(2017, 3, 15), c.seller, c.buyer);
      doc->fault = c.fault;
      // The seller "INNY" leaves the register after the document was built.
      const bool sellerGone = c.seller == QStringLiteral("INNY");
      if (sellerGone) exec(QStringLiteral("UPDATE SPRZEDAWCY SET IDENT = 'INNY-STARY' WHERE IDENT = 'INNY'"));
      EXPECT_FALSE(doc->save(true));
      if (sellerGone) exec(QStringLiteral("UPDATE SPRZEDAWCY SET IDENT = 'INNY' WHERE IDENT = 'INNY-STARY'"));
      EXPECT_EQ(shown, QStringList{message(c.message)});
      EXPECT_EQ(headers(m, c.number), 0);
      EXPECT_EQ(itemRows(m, c.number), 0);
      EXPECT_EQ(stock("EKRAN"), 10);
      EXPECT_EQ(memberCounter(m), counterBefore);
    }
  }
}

}  // namespace
