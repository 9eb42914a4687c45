// The documents of the purchase table: finding a stored one, storing it as one unit of
// work (row, item rows, stock, counter) and reading it back.

#include "DocumentsFixture.h"

#include "documents/items/DocumentItems.h"
#include "documents/purchase/InvoiceRR.h"
#include "documents/purchase/IReversedInvoice.h"
#include "documents/purchase/PurchaseInvoice.h"

namespace {

// Helpers shared by the tests below. A test describes its items in a callback, document() turns
// them into an unsaved document with finished totals, and the test calls save() itself. The small
// readers then query the tables directly, so the expected values are checked against the database
// and not against the object that wrote them.
class ReversedInvoiceTest : public DocumentsFixture {
 protected:
  // A purchase-table document of the kind (an RR invoice for 32 and 33, else a purchase
  // invoice) with the items the callback adds.
  std::unique_ptr<IReversedInvoice> document(const QString& number, int kind,
                                             const std::function<void(IDocumentItems&)>& fill,
                                             const QString& buyerIdent = QStringLiteral("ZGODA"),
                                             const QString& order = QStringLiteral("ZAM/7")) {
    auto items = held(newDocumentItems());
    // The kind is set before the callback runs, so items are added to a list that already knows
    // its document type.
    items->getDocumentType().kind = kind;
    fill(*items);
    // The order matters: the callback may change price mode or currency, so amounts are worked out
    // after it, then the VAT sums, and only then is the gross total read as the amount remaining.
    // With nothing paid, remaining equals gross.
    items->recalculate(true);
    items->sumVatRates(false);
    items->setPaid(0);
    items->setRemaining(items->getGross(false));
    auto v = held(seller());
    auto b = held(buyer(buyerIdent));
    const QDate issued(2017, 3, 15);
    // The payment date is seven days after issue, 22 March 2017, to agree with the term "7 dni".
    auto h = held(new DocumentHeader(QStringLiteral("Kraków"), QStringLiteral("przelew"), QStringLiteral("7 dni"), issued,
                                     issued.addDays(7), issued, order, QString(), QString(), QString(), QString()));
    if (kind == 32 || kind == 33)
      return std::make_unique<InvoiceRR>(&options, number, items.get(), v.get(), b.get(), nullptr, h.get(), nullptr);
    return std::make_unique<PurchaseInvoice>(&options, number, items.get(), v.get(), b.get(), h.get());
  }
  // Under net prices the lines come to 2.5 x 820 = 2050 and 100 x 1.25 = 125, so 2175 net in all.
  // The last argument is the ware code that ties a line to its stock; an item added without one
  // moves no ware the tests look at.
  static void twoItems(IDocumentItems& items) {
    add(items, QStringLiteral("Pszenica ozima"), 2.5, 820, "7", QStringLiteral("PSZENICA"));
    add(items, QStringLiteral("Jabłka Szampion"), 100, 1.25, "7", QStringLiteral("JABLKA"));
  }
  int rows(const QString& number) { return count(QStringLiteral("POZYCJE_ZAK WHERE NR_LUMENO = ?"), {number}); }
  // The column name is pasted into the SQL because a name cannot be a bound parameter, so pass
  // only literal column names. The number is bound and may hold any text.
  QVariant column(const char* name, const QString& number) {
    return value(QStringLiteral("SELECT %1 FROM ZAKUPOWE WHERE NR_LUMENO = ?").arg(QLatin1String(name)), {number});
  }
  // The counters of the seller's scheme: purchase invoices and VAT RR invoices.
  int purchaseCounter() { return value(QStringLiteral("SELECT NR_ZAK FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")).toInt(); }
  int rrCounter() { return value(QStringLiteral("SELECT NR_RRFUN FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")).toInt(); }
  // The items of the document may not be written: the server refuses every new item row.
  void refuseItemRows() {
    // The exception must exist before the trigger that names it. From then on every insert into
    // POZYCJE_ZAK fails, so a test must store the documents it needs before calling this.
    exec(QStringLiteral("CREATE EXCEPTION E_NO_ITEMS 'no item rows'"));
    exec(QStringLiteral("CREATE TRIGGER T_NO_ITEMS FOR POZYCJE_ZAK BEFORE INSERT AS BEGIN EXCEPTION E_NO_ITEMS; END"));
  }
};

TEST_F(ReversedInvoiceTest, LocateFindsOnlyTheExactNumberAndWarnsOnlyWhenAsked) {
  ASSERT_TRUE(document(QStringLiteral("FZ/1/2017"), 11, twoItems)->save(false));
  struct Case {
    const char* number;
    bool warn;
    bool found;
    bool warned;
  };
  // The cases cover a difference in letter case, a number that is only the beginning of a stored
  // one, and an empty number, which is not found and stays silent even with the warning on.
  for (const Case& c : {Case{"FZ/1/2017", true, true, false}, Case{"fz/1/2017", false, false, false},
                        Case{"fz/1/2017", true, false, true}, Case{"FZ/1/201", true, false, true},
                        Case{"", true, false, false}, Case{"", false, false, false}}) {
    SCOPED_TRACE(std::string(c.number) + (c.warn ? " warn" : ""));
    // Shown messages pile up, so each case starts from an empty list.
    shown.clear();
    EXPECT_EQ(IReversedInvoice::locate(QString::fromLatin1(c.number), c.warn), c.found);
    EXPECT_EQ(shownTexts(), c.warned ? QStringList{message(58)} : QStringList{});
  }
  // The loop ended on a failed search, so the number is located again before checking that success
  // leaves the record table on the found row.
  ASSERT_TRUE(IReversedInvoice::locate(QStringLiteral("FZ/1/2017"), false));
  EXPECT_EQ(recordTable(DatasetKind::Zakupowe)->asString(QStringLiteral("NR_LUMENO")), QStringLiteral("FZ/1/2017"));
}

TEST_F(ReversedInvoiceTest, LocateInListSelectsTheRowAndWarnsAlsoForAnEmptyNumber) {
  ASSERT_TRUE(document(QStringLiteral("FZ/1/2017"), 11, twoItems)->save(false));
  ASSERT_TRUE(document(QStringLiteral("FZ/2/2017"), 11, twoItems)->save(false));
  // The archive grid's list, as the archive tab opens it.
  recordQuery(DatasetKind::Zakupowe)->open();
  // Two documents are stored and the second is searched for, so the check below cannot pass merely
  // because the list opened on its first row.
  EXPECT_TRUE(IReversedInvoice::locateInList(QStringLiteral("FZ/2/2017"), true));
  EXPECT_EQ(recordQuery(DatasetKind::Zakupowe)->asString(QStringLiteral("NR_LUMENO")), QStringLiteral("FZ/2/2017"));
  EXPECT_TRUE(shownTexts().isEmpty());
  EXPECT_FALSE(IReversedInvoice::locateInList(QStringLiteral("FZ/3/2017"), false));
  EXPECT_TRUE(shownTexts().isEmpty());
  // Unlike locate(), the search in the list gives message 58 for an empty number too. Nothing was
  // shown before this call, so exactly one message is expected.
  EXPECT_FALSE(IReversedInvoice::locateInList(QString(), true));
  EXPECT_EQ(shownTexts(), QStringList{message(58)});
}

TEST_F(ReversedInvoiceTest, EachKindIsStoredAndReadBackWithItsKindPriceBasisAndCurrency) {
  ware("PSZENICA", "Pszenica ozima", 10, 0);
  ware("JABLKA", "Jabłka Szampion", 0, 0);
  // Every test here that checks stock quantities turns warehouse mode on before its first save.
  Ware::setWarehouseMode(true);
  struct Case {
    const char* number;
    int kind;
    int priceMode;
    const char* code;
    double rate;
    bool skipStock;
    const char* storedCode;
    const char* storedBasis;
    const char* loadedCode;
  };
  // Price mode 0 is stored as "netto" and 1 as "brutto", and the code PLN is stored and read back
  // as "zł", while EUR stays as it is. The RR cases set the skip-stock mark, yet their wares must
  // still come in.
  const Case cases[] = {
      {"FZ/1/2017", 11, 0, "PLN", 1.0, false, "zł", "netto", "zł"},
      {"RR/1/2017", 32, 1, "PLN", 1.0, true, "zł", "brutto", "zł"},
      {"RR/2/2017", 33, 0, "EUR", 4.25, true, "EUR", "netto", "EUR"},
  };
  // Running expectations, as stock builds up over the cases: wheat goes 10, 12.5, 15, 17.5 and
  // apples 0, 100, 200, 300.
  double wheat = 10, apples = 0;
  int purchases = purchaseCounter(), rr = rrCounter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const QString number = QString::fromLatin1(c.number);
    auto doc = document(number, c.kind, [&](IDocumentItems& items) {
      // Price mode and currency are set before the items are added; the totals are computed after
      // the callback returns, so they follow these settings.
      items.setPriceMode(c.priceMode);
      items.setCurrency(currency(QString::fromLatin1(c.code), 1, c.rate, QStringLiteral("2017-03-14")));
      // The issue tab's "do not move the stock" mark is for sales: a purchase brings its wares in.
      items.setSkipStock(c.skipStock);
      twoItems(items);
    });
    // With true, save() asks before replacing a stored document. The number is new here, so no
    // question may appear.
    ASSERT_TRUE(doc->save(true));
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
    IDocumentItems& saved = *doc->getItems();
    EXPECT_EQ(column("RODZAJ", number).toInt(), c.kind);
    EXPECT_EQ(column("LICZOD", number).toString(), QString::fromLatin1(c.storedBasis));
    // The expected code is read as UTF-8 because "zł" is not plain Latin-1 text.
    EXPECT_EQ(column("WALUTA", number).toString(), QString::fromUtf8(c.storedCode));
    EXPECT_DOUBLE_EQ(column("BRUTTO", number).toDouble(), saved.getGross(false));
    EXPECT_DOUBLE_EQ(column("NETTO", number).toDouble(), saved.getNet(false));
    EXPECT_DOUBLE_EQ(column("KURS", number).toDouble(), c.rate);
    EXPECT_EQ(column("ID_SPRZEDAWCY", number).toString(), QStringLiteral("SERWIS"));
    EXPECT_EQ(column("ID_KONTRAHENTA", number).toString(), QStringLiteral("ZGODA"));
    // A fresh save leaves both snapshot columns empty; the plain ident columns above carry the
    // seller and buyer.
    EXPECT_EQ(column("ID_SPRZEDAWCY2", number).toString(), QString());
    EXPECT_EQ(column("ID_KONTRAHENTA2", number).toString(), QString());
    EXPECT_EQ(column("ZAMOWIENIE", number).toString(), QStringLiteral("ZAM/7"));
    EXPECT_EQ(rows(number), 2);
    wheat += 2.5;
    apples += 100;
    EXPECT_DOUBLE_EQ(stock("PSZENICA"), wheat);
    EXPECT_DOUBLE_EQ(stock("JABLKA"), apples);
    (c.kind == 11 ? purchases : rr) += 1;
    // Both counters are compared each time, so advancing the wrong one is caught as well. After
    // the three cases the purchase counter has moved by 1 and the RR counter by 2, as kinds 32 and
    // 33 share it.
    EXPECT_EQ(purchaseCounter(), purchases);
    EXPECT_EQ(rrCounter(), rr);

    // InvoiceRR reads back every case, the plain purchase invoice of kind 11 included, since the
    // kinds share one table.
    InvoiceRR loaded(&options);
    ASSERT_TRUE(loaded.load(number, true));
    IDocumentItems& back = *loaded.getItems();
    EXPECT_EQ(loaded.getNumber(), number);
    EXPECT_EQ(back.getPriceMode(), c.priceMode);
    EXPECT_EQ(back.getCurrency().getCode(false), QString::fromUtf8(c.loadedCode));
    EXPECT_DOUBLE_EQ(back.getCurrency().getRate(), c.rate);
    EXPECT_EQ(back.getCurrency().getDate(), QStringLiteral("2017-03-14"));
    EXPECT_DOUBLE_EQ(back.getRemaining(), saved.getRemaining());
    ASSERT_EQ(back.getCount(), 2);
    IItem* first = back.first();
    EXPECT_EQ(first->getNazwa(), QStringLiteral("Pszenica ozima"));
    EXPECT_DOUBLE_EQ(first->getIlosc(), 2.5);
    // next() continues from the position first() set above, so this also checks that the items
    // come back in their stored order.
    EXPECT_EQ(back.next()->getNazwa(), QStringLiteral("Jabłka Szampion"));
  }
}

TEST_F(ReversedInvoiceTest, ASecondSaveReplacesRowAndItemsAndClearsTheSnapshotsButLeavesStockAndCounter) {
  ware("PSZENICA", "Pszenica ozima", 10, 0);
  ware("JABLKA", "Jabłka Szampion", 0, 0);
  Ware::setWarehouseMode(true);
  ASSERT_TRUE(document(QStringLiteral("RR/1/2017"), 33, twoItems)->save(true));
  // Fills the snapshot columns by hand so that the second save has something to clear. No WHERE is
  // needed, as the table holds a single document.
  exec(QStringLiteral("UPDATE ZAKUPOWE SET ID_KONTRAHENTA2 = 'ZGODA 2017-03-15 12:00:00', "
                      "ID_SPRZEDAWCY2 = 'SERWIS 2017-03-15 12:00:00'"));
  // Read after the first save, so any later change would come from the replacement.
  const int counter = rrCounter();

  answer = MessageBoxRequest::Answer::No;
  auto refused = document(QStringLiteral("RR/1/2017"), 33, [](IDocumentItems& items) {
    add(items, QStringLiteral("Żyto"), 1, 500, "7");
  });
  EXPECT_FALSE(refused->save(true));
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Dokument o podanym numerze już istnieje, czy chcesz go zastąpić?")});
  // Answering No leaves the two old item rows in place.
  EXPECT_EQ(rows(QStringLiteral("RR/1/2017")), 2);

  shown.clear();
  answer = MessageBoxRequest::Answer::Yes;
  auto fewer = document(QStringLiteral("RR/1/2017"), 33, [](IDocumentItems& items) {
    add(items, QStringLiteral("Żyto"), 1, 500, "7");
  });
  ASSERT_TRUE(fewer->save(true));
  EXPECT_EQ(rows(QStringLiteral("RR/1/2017")), 1);
  // The replacement's only item is numbered from 1 again.
  EXPECT_EQ(value(QStringLiteral("SELECT NAZWA FROM POZYCJE_ZAK WHERE NR_LUMENO = 'RR/1/2017' AND LP = 1")).toString(),
            QStringLiteral("Żyto"));
  EXPECT_DOUBLE_EQ(column("NETTO", QStringLiteral("RR/1/2017")).toDouble(), 500);
  EXPECT_EQ(column("ID_SPRZEDAWCY2", QStringLiteral("RR/1/2017")).toString(), QString());
  EXPECT_EQ(column("ID_KONTRAHENTA2", QStringLiteral("RR/1/2017")).toString(), QString());
  // Stock keeps what the first save brought in, 10 + 2.5 and 0 + 100, although the replacing
  // document no longer lists those wares.
  EXPECT_DOUBLE_EQ(stock("PSZENICA"), 12.5);
  EXPECT_DOUBLE_EQ(stock("JABLKA"), 100);
  EXPECT_EQ(rrCounter(), counter);
  EXPECT_EQ(count(QStringLiteral("ZAKUPOWE")), 1);
}

TEST_F(ReversedInvoiceTest, AStoredPriceBasisIsReadWhateverItsCaseAndBlanks) {
  ASSERT_TRUE(document(QStringLiteral("RR/1/2017"), 32, twoItems)->save(false));
  struct Case {
    const char* stored;
    int mode;
  };
  // Case and surrounding blanks are ignored, but the whole word must match: "brut" and an empty
  // value both give mode 0.
  for (const Case& c : {Case{"brutto", 1}, Case{"Brutto ", 1}, Case{" BRUTTO", 1}, Case{"netto", 0},
                        Case{"", 0}, Case{"brut", 0}}) {
    SCOPED_TRACE(c.stored);
    exec(QStringLiteral("UPDATE ZAKUPOWE SET LICZOD = ?"), {QString::fromLatin1(c.stored)});
    // A new object for each case, so a price mode from the previous load cannot carry over.
    InvoiceRR loaded(&options);
    ASSERT_TRUE(loaded.load(QStringLiteral("RR/1/2017"), false));
    EXPECT_EQ(loaded.getItems()->getPriceMode(), c.mode);
  }
}

TEST_F(ReversedInvoiceTest, LoadOfAMissingNumberFailsAndWarnsOnlyWhenAskedAndNeverForAnEmptyOne) {
  ASSERT_TRUE(document(QStringLiteral("RR/1/2017"), 32, twoItems)->save(false));
  struct Case {
    const char* number;
    bool warn;
    bool warned;
  };
  // The last case shows that load() matches letter case exactly, as locate() does.
  for (const Case& c : {Case{"", true, false}, Case{"", false, false}, Case{"RR/9/2017", false, false},
                        Case{"RR/9/2017", true, true}, Case{"rr/1/2017", true, true}}) {
    SCOPED_TRACE(std::string(c.number) + (c.warn ? " warn" : ""));
    shown.clear();
    InvoiceRR loaded(&options);
    EXPECT_FALSE(loaded.load(QString::fromLatin1(c.number), c.warn));
    EXPECT_EQ(shownTexts(), c.warned ? QStringList{message(58)} : QStringList{});
    // After a failed load the item list still exists and is empty, so callers can read it.
    EXPECT_EQ(loaded.getItems()->getCount(), 0);
  }
}

TEST_F(ReversedInvoiceTest, AFailureAtTheItemsStoresNothingAndKeepsTheStoredDocumentWhole) {
  ware("PSZENICA", "Pszenica ozima", 10, 0);
  ware("JABLKA", "Jabłka Szampion", 0, 0);
  Ware::setWarehouseMode(true);
  ASSERT_TRUE(document(QStringLiteral("RR/1/2017"), 33, twoItems)->save(false));
  // Taken after the first document is stored and before item rows are refused, this is the value a
  // failed save must leave behind.
  const int counter = rrCounter();
  refuseItemRows();

  // A new document: no row, no items, no stock, no counter.
  EXPECT_FALSE(document(QStringLiteral("RR/2/2017"), 33, twoItems)->save(false));
  EXPECT_EQ(shownTexts(), QStringList{message(128)});
  EXPECT_EQ(count(QStringLiteral("ZAKUPOWE WHERE NR_LUMENO = 'RR/2/2017'")), 0);
  EXPECT_EQ(rows(QStringLiteral("RR/2/2017")), 0);
  // These are the quantities left by the first document, 10 + 2.5 and 0 + 100; a failed save that
  // still moved stock would give 15 and 200.
  EXPECT_DOUBLE_EQ(stock("PSZENICA"), 12.5);
  EXPECT_DOUBLE_EQ(stock("JABLKA"), 100);
  EXPECT_EQ(rrCounter(), counter);
  // A second connection sees only committed data, so this shows what was really stored and not
  // what the test's own transaction holds.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM ZAKUPOWE")).toInt(), 1);

  // A replaced document: the old row and its item rows stay as they were.
  shown.clear();
  auto replaced = document(QStringLiteral("RR/1/2017"), 33, [](IDocumentItems& items) {
    add(items, QStringLiteral("Żyto"), 1, 500, "7");
  });
  EXPECT_FALSE(replaced->save(false));
  EXPECT_EQ(shownTexts(), QStringList{message(128)});
  EXPECT_EQ(rows(QStringLiteral("RR/1/2017")), 2);
  // The net total is still the old 2050 + 125 = 2175, not the 500 of the refused replacement.
  EXPECT_DOUBLE_EQ(column("NETTO", QStringLiteral("RR/1/2017")).toDouble(), 2.5 * 820 + 125);
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM POZYCJE_ZAK")).toInt(), 2);
}

TEST_F(ReversedInvoiceTest, BadInputIsRefusedWithAMessageAndWritesNothing) {
  ware("PSZENICA", "Pszenica ozima", 10, 0);
  Ware::setWarehouseMode(true);
  struct Case {
    const char* name;
    const char* buyer;
    QString order;
    QString itemName;
    QString shown;
  };
  // Each case breaks one thing only. The long texts are one character over their limits, 256
  // against 255 and 1001 against 1000, and the message then adds a line naming the field and its
  // limit.
  const Case cases[] = {
      {"buyer not in the register", "NIEZNANY", QStringLiteral("ZAM/7"), QStringLiteral("Pszenica ozima"), message(117)},
      {"order longer than its column", "ZGODA", QString(256, u'z'), QStringLiteral("Pszenica ozima"),
       message(128) + QStringLiteral("\nZamówienie: tekst dłuższy niż 255 znaków.")},
      {"item name longer than its column", "ZGODA", QStringLiteral("ZAM/7"), QString(1001, u'p'),
       message(128) + QStringLiteral("\nNazwa pozycji: tekst dłuższy niż 1000 znaków.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shown.clear();
    auto doc = document(
        QStringLiteral("RR/1/2017"), 33,
        [&](IDocumentItems& items) { add(items, c.itemName, 2, 820, "7", QStringLiteral("PSZENICA")); },
        QString::fromLatin1(c.buyer), c.order);
    EXPECT_FALSE(doc->save(false));
    EXPECT_EQ(shownTexts(), QStringList{c.shown});
    EXPECT_EQ(count(QStringLiteral("ZAKUPOWE")), 0);
    EXPECT_EQ(count(QStringLiteral("POZYCJE_ZAK")), 0);
    // The refused item asked for 2 of this ware, so 12 here would mean stock moved in spite of the
    // refusal.
    EXPECT_DOUBLE_EQ(stock("PSZENICA"), 10);
    EXPECT_EQ(rrCounter(), 1);
  }
}

TEST_F(ReversedInvoiceTest, APurchaseInvoicePrintsNothingInAnyMode) {
  auto doc = document(QStringLiteral("FZ/1/2017"), 11, twoItems);
  for (OutputMode mode : {OutputMode::Preview, OutputMode::Print, OutputMode::Pdf, OutputMode::PdfForMail,
                          OutputMode::Mail}) {
    SCOPED_TRACE(int(mode));
    // The expected pair is a false result with an empty string, and no message is shown either, so
    // a caller learns only from the result that nothing was printed.
    EXPECT_EQ(doc->prepare(mode), std::make_pair(false, QString()));
  }
  EXPECT_TRUE(shownTexts().isEmpty());
}

}  // namespace
