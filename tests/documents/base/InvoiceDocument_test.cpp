// Saving, replacing and loading a sales document: one unit of work for the header row,
// the item rows, the stock and the counter.

#include "DocumentsFixture.h"

#include "documents/bill/Bill.h"
#include "documents/items/DocumentItems.h"

namespace {

// Builds a Bill from fresh parts, saves it to the test database and checks the result in the
// tables, through a second connection or in a Bill loaded anew. Tests hand document() a callback
// that fills the items; it adds the totals, the parties and the header. What a save told the user
// collects in shown, and answer holds the reply to its questions, so a test that saves more than
// once clears shown before it checks for silence or a single message. Warehouse mode, where stock
// matters, is switched on before the document is saved.
class InvoiceDocumentTest : public DocumentsFixture {
 protected:
  // A document of the kind with the items the callback adds, built from fresh parts.
  std::unique_ptr<Bill> document(const QString& number, int kind, const std::function<void(IDocumentItems&)>& fill,
                                 const QString& sellerIdent = QStringLiteral("SERWIS"),
                                 const QString& buyerIdent = QStringLiteral("ZGODA")) {
    // The kind is set before the callback runs and the sums are made after it, so the callback may
    // change currency or price mode and the totals still cover all its rows. Nothing is paid,
    // hence the remaining amount is the whole gross.
    auto items = held(newDocumentItems());
    items->getDocumentType().kind = kind;
    fill(*items);
    items->sumVatRates(false);
    items->setPaid(0);
    items->setRemaining(items->getGross(false));
    auto v = held(seller(sellerIdent));
    auto b = held(buyer(buyerIdent));
    auto h = held(header());
    auto s = held(new signature(QStringLiteral("Grzegorz B."), QStringLiteral("Anna Nowak"), true,
                                QStringLiteral("Gwarancja 3 miesiące"), signature::TextRemarks));
    // The local holders end with this call while tests go on using getItems() of the result, so
    // the Bill has to keep the parts alive itself. The options are passed by address and must
    // outlive the document.
    return std::make_unique<Bill>(&options, number, items.get(), v.get(), b.get(), s.get(), h.get(), nullptr);
  }
  // Three rows that differ on purpose: two VAT rates, and only the middle row has a discount, a
  // PKWiU and a description, so a round trip meets both filled and unset fields. The discount is
  // set after the row was added, which is why the recalculation comes last.
  static void threeItems(IDocumentItems& items) {
    add(items, QStringLiteral("Wymiana wyświetlacza"), 1, 250.00, "23");
    IItem* cable = add(items, QStringLiteral("Kabel USB-C"), 2, 19.99, "23");
    cable->setRabatPr(10);
    cable->setPkwiu(QStringLiteral("27.32.13"));
    cable->setOpis(QStringLiteral("1,5 m"));
    add(items, QStringLiteral("Książka serwisowa"), 1, 45.50, "5");
    items.recalculate(true);
  }
  int rows(const QString& number) {
    return count(QStringLiteral("WYST_POZYCJE WHERE NR_LUMENO = ?"), {number});
  }
  // A save that failed: message 128, no header or item row, the screens' stock of 10 and
  // the counter untouched, also as another connection sees them.
  void expectNothingSaved(const QString& number) {
    // Holds only for a test that started with no stored document, ten EKRAN in stock and counter
    // 1, and that has seen no other message before the failed save.
    EXPECT_EQ(shownTexts(), QStringList{message(128)});
    EXPECT_EQ(count(QStringLiteral("LUMENO")), 0);
    EXPECT_EQ(rows(number), 0);
    EXPECT_EQ(stock("EKRAN"), 10);
    EXPECT_EQ(counter(), 1);
    // A second connection sees committed data only, so these two checks tell a real rollback from
    // changes that merely look undone on the program's own connection.
    EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT MAGAZYN FROM TOWARY WHERE IDENT = 'EKRAN'")).toDouble(), 10);
    EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM LUMENO")).toInt(), 0);
  }
};

TEST_F(InvoiceDocumentTest, AThreeItemInvoiceIsSavedOnceAndReloadedEqual) {
  auto doc = document(QStringLiteral("1/03/2017"), 0, threeItems);
  ASSERT_TRUE(doc->save(true));
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
  EXPECT_EQ(counter(), 2);
  EXPECT_EQ(rows(QStringLiteral("1/03/2017")), 3);
  // Committed: another connection sees the row.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT RODZAJ FROM LUMENO WHERE NR_LUMENO = '1/03/2017'")).toInt(), 0);

  Bill loaded(&options);
  ASSERT_TRUE(loaded.load(QStringLiteral("1/03/2017"), true));
  IDocumentItems& a = *doc->getItems();
  IDocumentItems& b = *loaded.getItems();
  ASSERT_EQ(b.getCount(), 3);
  IItem* x = a.first();
  IItem* y = b.first();
  // Both lists are walked in step, each keeping its own position. The loop would end quietly at
  // the shorter list, so the count of three asserted before it is what guarantees that every row
  // is compared.
  for (; x && y; x = a.next(), y = b.next()) {
    SCOPED_TRACE(x->getNazwa().toStdString());
    EXPECT_EQ(y->getLp(), x->getLp());
    EXPECT_EQ(y->getNazwa(), x->getNazwa());
    EXPECT_EQ(y->getVat(), x->getVat());
    EXPECT_EQ(y->getJm(), x->getJm());
    EXPECT_DOUBLE_EQ(y->getIlosc(), x->getIlosc());
    EXPECT_DOUBLE_EQ(y->getNettoJedn(), x->getNettoJedn());
    EXPECT_DOUBLE_EQ(y->getNetto(), x->getNetto());
    EXPECT_DOUBLE_EQ(y->getKwotaVat(), x->getKwotaVat());
    EXPECT_DOUBLE_EQ(y->getBrutto(), x->getBrutto());
    EXPECT_EQ(y->getPkwiu(), x->getPkwiu());
    EXPECT_EQ(y->getOpis(), x->getOpis());
    // The discount survives the round trip, with the price before it.
    EXPECT_DOUBLE_EQ(y->getRabatPr(), x->getRabatPr());
    EXPECT_DOUBLE_EQ(y->getNettoPr(), x->getNettoPr());
  }
  EXPECT_TRUE(b.hasDiscount());
  EXPECT_DOUBLE_EQ(b.getNet(false), a.getNet(false));
  EXPECT_DOUBLE_EQ(b.getVat(false), a.getVat(false));
  EXPECT_DOUBLE_EQ(b.getGross(false), a.getGross(false));
  EXPECT_DOUBLE_EQ(b.getRemaining(), a.getRemaining());
  EXPECT_EQ(b.getZaplacona(), 1);
  EXPECT_EQ(b.getDocumentType().kind, 0);
  EXPECT_EQ(value(QStringLiteral("SELECT UWAGI FROM LUMENO WHERE NR_LUMENO = '1/03/2017'")).toString(),
            QStringLiteral("Gwarancja 3 miesiące"));
  EXPECT_EQ(value(QStringLiteral("SELECT IN_NAB FROM LUMENO WHERE NR_LUMENO = '1/03/2017'")).toString(),
            QStringLiteral("Anna Nowak"));
}

TEST_F(InvoiceDocumentTest, TheUnitsARateIsQuotedForAreStoredAndReadBack) {
  auto doc = document(QStringLiteral("2/03/2017"), 0, threeItems);
  // The rate is for 100 forints: 1.1033 for 100 makes 0.011033 for one. If the 100 were lost on
  // the way, a conversion after loading would be off by a factor of one hundred.
  doc->getItems()->setCurrency(currency(QStringLiteral("HUF"), 100, 1.1033, QString()));
  ASSERT_TRUE(doc->save(true));
  EXPECT_EQ(value(QStringLiteral("SELECT PRZELICZNIK FROM LUMENO WHERE NR_LUMENO = '2/03/2017'")).toInt(), 100);

  Bill loaded(&options);
  ASSERT_TRUE(loaded.load(QStringLiteral("2/03/2017"), true));
  EXPECT_EQ(loaded.getItems()->getCurrency().getMultiplier(), 100);
  EXPECT_DOUBLE_EQ(loaded.getItems()->getGross(true), doc->getItems()->getGross(true));
}

TEST_F(InvoiceDocumentTest, ASaveThatFailsAtTheItemsLeavesNoHeaderStockOrCounterChange) {
  ware("EKRAN", "Wyświetlacz", 10, 0);
  Ware::setWarehouseMode(true);
  auto doc = document(QStringLiteral("1/03/2017"), 0, [](IDocumentItems& items) {
    // This row can be stored and would bring the stock from 10 to 7. It stands first so that the
    // failure at the second row comes when there is already work to undo.
    add(items, QStringLiteral("Wyświetlacz"), 3, 250, "23", QStringLiteral("EKRAN"));
    // Longer than the item table's name column: the second row cannot be written.
    add(items, QString(1001, u'x'), 1, 1, "23");
  });
  EXPECT_FALSE(doc->save(false));
  expectNothingSaved(QStringLiteral("1/03/2017"));
}

// The counter is part of the unit: when it cannot be moved, nothing of the save stays, so
// the next document does not take the same number.
TEST_F(InvoiceDocumentTest, ACounterThatCannotBeMovedFailsTheSaveWhole) {
  ware("EKRAN", "Wyświetlacz", 10, 0);
  Ware::setWarehouseMode(true);
  const auto screens = [](IDocumentItems& items) {
    add(items, QStringLiteral("Wyświetlacz"), 3, 250, "23", QStringLiteral("EKRAN"));
    items.recalculate(true);
  };
  // The document itself is valid here; the blocked counter is the only reason for the failure, so
  // header, rows and stock must all go back because of it.
  blockCounters(true);
  auto doc = document(QStringLiteral("1/03/2017"), 0, screens);
  EXPECT_FALSE(doc->save(false));
  expectNothingSaved(QStringLiteral("1/03/2017"));

  // Unblocked, the same document is stored and moves the counter once.
  blockCounters(false);
  // Drops message 128 of the blocked attempt; otherwise the check for silence below would find it.
  shown.clear();
  EXPECT_TRUE(document(QStringLiteral("1/03/2017"), 0, screens)->save(false));
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
  EXPECT_EQ(counter(), 2);
  // 10 - 3 = 7. Had the failed attempt kept its three screens, the stock would be 4.
  EXPECT_EQ(stock("EKRAN"), 7);
}

TEST_F(InvoiceDocumentTest, AReplacedDocumentMovesTheStockByTheDifferenceAndKeepsItsCounter) {
  ware("EKRAN", "Wyświetlacz", 10, 0);
  ware("KABEL", "Kabel USB-C", 5, 0);
  Ware::setWarehouseMode(true);
  auto first = document(QStringLiteral("1/03/2017"), 0, [](IDocumentItems& items) {
    add(items, QStringLiteral("Wyświetlacz"), 3, 250, "23", QStringLiteral("EKRAN"));
    add(items, QStringLiteral("Kabel USB-C"), 2, 20, "23", QStringLiteral("KABEL"));
  });
  ASSERT_TRUE(first->save(true));
  EXPECT_EQ(stock("EKRAN"), 7);
  EXPECT_EQ(stock("KABEL"), 3);
  EXPECT_EQ(counter(), 2);

  // Five screens now and no cable: two more screens leave, the cables come back.
  auto second = document(QStringLiteral("1/03/2017"), 0, [](IDocumentItems& items) {
    add(items, QStringLiteral("Wyświetlacz"), 5, 250, "23", QStringLiteral("EKRAN"));
  });
  // With false the stored document is replaced without a question, as the empty message list below
  // confirms; with true the same situation asks first, as the next test shows.
  ASSERT_TRUE(second->save(false));
  // The old quantity comes back before the new one counts: 7 + 3 - 5 = 5 screens and 3 + 2 = 5
  // cables. Taking the five screens without returning the three would leave 2.
  EXPECT_EQ(stock("EKRAN"), 5);
  EXPECT_EQ(stock("KABEL"), 5);
  // The number was counted at the first save, so replacing the document must not move the counter
  // to 3.
  EXPECT_EQ(counter(), 2);
  EXPECT_EQ(rows(QStringLiteral("1/03/2017")), 1);
  EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(InvoiceDocumentTest, AStoredNumberIsOverwrittenOnlyWithConsentAndNeverAcrossSellersOrKinds) {
  auto doc = document(QStringLiteral("1/03/2017"), 0, threeItems);
  ASSERT_TRUE(doc->save(true));
  const double gross = value(QStringLiteral("SELECT BRUTTO FROM LUMENO")).toDouble();

  answer = MessageBoxRequest::Answer::No;
  auto again = document(QStringLiteral("1/03/2017"), 0, [](IDocumentItems& items) { add(items, QStringLiteral("A"), 1, 1, "23"); });
  EXPECT_FALSE(again->save(true));
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Dokument o podanym numerze już istnieje, czy chcesz go zastąpić?")});
  // The refused document had one row; three rows show that the stored ones were neither deleted
  // nor replaced.
  EXPECT_EQ(rows(QStringLiteral("1/03/2017")), 3);

  shown.clear();
  // Yes from here on, so the two refusals below cannot come from the user's answer: another seller
  // or another kind under the same number is turned down with message 80, once for each attempt.
  answer = MessageBoxRequest::Answer::Yes;
  auto otherSeller = document(QStringLiteral("1/03/2017"), 0, threeItems, QStringLiteral("INNY"));
  EXPECT_FALSE(otherSeller->save(false));
  auto bill = document(QStringLiteral("1/03/2017"), 4, threeItems);
  EXPECT_FALSE(bill->save(false));
  EXPECT_EQ(shownTexts(), (QStringList{message(80), message(80)}));
  EXPECT_EQ(value(QStringLiteral("SELECT ID_SPRZEDAWCY FROM LUMENO")).toString(), QStringLiteral("SERWIS"));
  EXPECT_EQ(value(QStringLiteral("SELECT BRUTTO FROM LUMENO")).toDouble(), gross);
  EXPECT_EQ(counter(), 2);
}

// Two programs on one database. This one proposed 1/03/2017 from counter 1; before its save
// another program stores a document under that number. A proposal the other program took
// from the counter (which it moved on) is not the user's to replace: the save takes the next
// free number without a question. A number the user typed, or a proposal that the counter
// still stands on (one program whose counter lags behind a typed number), keeps the overwrite
// question; answered No, nothing of this save is stored.
struct MeanwhileCase {
  const char* what;
  bool proposal;
  bool otherMovedTheCounter;
  const char* storedAs;  // null: the save was refused
  // The counter starts at 1. In the first case the other program moves it to 2, this save takes 2
  // and leaves 3; in the second only the other program's move to 2 remains; in the third nobody
  // moves it.
  int counterAfter;
};

TEST_F(InvoiceDocumentTest, AProposalAnotherProgramStoredMeanwhileTakesTheNextFreeNumber) {
  const MeanwhileCase cases[] = {
      {"a proposal the other program took", true, true, "2/03/2017", 3},
      {"a number the user typed", false, true, nullptr, 2},
      {"a proposal the counter still stands on", true, false, nullptr, 1},
  };
  answer = MessageBoxRequest::Answer::No;
  for (const MeanwhileCase& c : cases) {
    SCOPED_TRACE(c.what);
    exec(QStringLiteral("DELETE FROM WYST_POZYCJE"));
    exec(QStringLiteral("DELETE FROM LUMENO"));
    exec(QStringLiteral("UPDATE NUMERACJE SET AKTUALNY_NUMER = 1"));
    shown.clear();
    // The document gets its number before the other program stores its own, and is saved after
    // that. This order makes the collision appear only at the save.
    auto doc = document(QStringLiteral("1/03/2017"), 0, threeItems);
    doc->setNumberIsProposal(c.proposal);
    {
      auto other = openBusiness();
      other->execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, DATA_WYST, ID_SPRZEDAWCY, RODZAJ, BRUTTO) "
                                    "VALUES ('1/03/2017', '2017-03-15', 'SERWIS', 0, 99)"));
      if (c.otherMovedTheCounter) other->execute(QStringLiteral("UPDATE NUMERACJE SET AKTUALNY_NUMER = 2"));
      // Committed and closed before the save below, so that the save finds the other program's row
      // and counter as finished work.
      other->defaultTransaction().commit();
      other->close();
    }
    EXPECT_EQ(doc->save(true), c.storedAs != nullptr);
    EXPECT_EQ(counter(), c.counterAfter);
    // The other program's document stays as it stored it.
    EXPECT_EQ(value(QStringLiteral("SELECT BRUTTO FROM LUMENO WHERE NR_LUMENO = '1/03/2017'")).toDouble(), 99);
    // The other program stored a header without items, so any row under this number could only
    // come from this save.
    EXPECT_EQ(rows(QStringLiteral("1/03/2017")), 0);
    if (c.storedAs) {
      EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
      EXPECT_EQ(doc->getNumber(), QString::fromUtf8(c.storedAs));
      EXPECT_EQ(rows(QString::fromUtf8(c.storedAs)), 3);
    } else {
      EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Dokument o podanym numerze już istnieje, czy chcesz go zastąpić?")});
      EXPECT_EQ(doc->getNumber(), QStringLiteral("1/03/2017"));
      EXPECT_EQ(count(QStringLiteral("LUMENO")), 1);
    }
  }
}

TEST_F(InvoiceDocumentTest, AReSavedDocumentKeepsItsTieToThePartyVersionItWasIssuedTo) {
  auto doc = document(QStringLiteral("1/03/2017"), 0, threeItems);
  ASSERT_TRUE(doc->save(true));
  exec(QStringLiteral("UPDATE LUMENO SET ID_KONTRAHENTA2 = 'ZGODA 2017-03-15 12:00:00', "
                      "ID_SPRZEDAWCY2 = 'SERWIS 2017-03-15 12:00:00'"));
  // The new document is built from idents alone and knows nothing of the two values written by
  // SQL, so the save has to carry them over from the row it replaces.
  auto again = document(QStringLiteral("1/03/2017"), 0, threeItems);
  ASSERT_TRUE(again->save(false));
  EXPECT_EQ(value(QStringLiteral("SELECT ID_KONTRAHENTA2 FROM LUMENO")).toString(),
            QStringLiteral("ZGODA 2017-03-15 12:00:00"));
  EXPECT_EQ(value(QStringLiteral("SELECT ID_SPRZEDAWCY2 FROM LUMENO")).toString(),
            QStringLiteral("SERWIS 2017-03-15 12:00:00"));
}

TEST_F(InvoiceDocumentTest, ASimplifiedInvoiceAbove450ZlotyIsStoredAsAVatInvoice) {
  struct Case {
    const char* number;
    double gross;
    const char* code;
    double rate;
    int stored;
  };
  // The limit is on the gross in zloty and 450.00 itself still passes: 100 EUR at 4.5 is 450 and
  // stays kind 14, at 4.6 it is 460 and becomes kind 0, just as 450.01 PLN does.
  for (const Case& c : {Case{"1", 450.00, "PLN", 1.0, 14}, Case{"2", 450.01, "PLN", 1.0, 0},
                        Case{"3", 100.00, "EUR", 4.6, 0}, Case{"4", 100.00, "EUR", 4.5, 14}}) {
    SCOPED_TRACE(c.number);
    auto doc = document(QString::fromLatin1(c.number), 14, [&](IDocumentItems& items) {
      // Makes the price given to add a gross one, and so has to come before it. Taken as net,
      // 450.00 at 23% would be 553.50 and the first case would already pass the limit.
      items.setPriceMode(1);
      items.setCurrency(currency(QString::fromLatin1(c.code), 1, c.rate, QString()));
      add(items, QStringLiteral("Naprawa"), 1, c.gross, "23");
    });
    // The kind is settled before the save, and the row must then store the same one.
    EXPECT_EQ(doc->getRodzaj(), c.stored);
    ASSERT_TRUE(doc->save(true));
    EXPECT_EQ(value(QStringLiteral("SELECT RODZAJ FROM LUMENO WHERE NR_LUMENO = ?"), {QString::fromLatin1(c.number)}).toInt(),
              c.stored);
  }
}

TEST_F(InvoiceDocumentTest, AReceiptMayGoToABuyerOutsideTheRegisterOtherKindsMayNot) {
  // The two documents differ in number and kind only, so the kind alone decides: 7 is stored for
  // an unregistered buyer, 0 is refused with message 117 and leaves no header.
  auto receipt = document(QStringLiteral("P/1"), 7, threeItems, QStringLiteral("SERWIS"), QStringLiteral("PRZECHODZIEŃ"));
  EXPECT_TRUE(receipt->save(true));
  EXPECT_TRUE(shownTexts().isEmpty());
  auto invoice = document(QStringLiteral("F/1"), 0, threeItems, QStringLiteral("SERWIS"), QStringLiteral("PRZECHODZIEŃ"));
  EXPECT_FALSE(invoice->save(true));
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
  EXPECT_EQ(count(QStringLiteral("LUMENO WHERE NR_LUMENO = 'F/1'")), 0);
}

}  // namespace
