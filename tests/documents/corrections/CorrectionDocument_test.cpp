// Storing corrections: the header row with the differences, the item rows, the stock moved
// by the difference and the counter, all in one unit of work; the settlement; the lookups.

#include "CorrectionsFixture.h"

#include "database/TFormDatabase.h"

#include "documents/corrections/InvoiceCorrection.h"
#include "documents/corrections/InvoiceRRCorrection.h"
#include "documents/corrections/ISalesCorrectionDocument.h"

#include <QImage>

namespace {

// Builds corrections through the fixture, saves them and reads the result back with SQL, so the
// checks rest on what reached the database and not on the object's own state. A correction takes
// the items before and after; the header row holds their difference, while the item table holds
// the rows after. Message boxes do not stop a test: their texts are collected and a question is
// answered from the fixture's answer field, so tests clear the collected texts before a new
// expectation. Checks through a second connection prove a commit, since the test's own connection
// would also see uncommitted changes.
class CorrectionDocumentTest : public CorrectionsFixture {
 protected:
  // The table name is pasted into the text because SQL cannot bind an identifier; the number is
  // bound as a value. RR corrections keep their items elsewhere and have to name that table.
  int itemRows(const QString& number, const char* table = "WYST_POZYCJE_KORYG") {
    return count(QStringLiteral("%1 WHERE NR_F_KORYG = ?").arg(QLatin1String(table)), {number});
  }
  // Reads one field of a stored header row. It queries LUMENO_KORYG alone, so the RR test has to
  // use value() with its own table. The default number suits tests that store a single correction.
  QVariant column(const char* name, const QString& number = QStringLiteral("1/03/2017/KOR")) {
    return value(QStringLiteral("SELECT %1 FROM LUMENO_KORYG WHERE NR_F_KORYG = ?").arg(QLatin1String(name)), {number});
  }
};

// The sign of the gross difference picks the words and its size gives the amount: 1107 - 1230 =
// -123 becomes "Do zwrotu:" with 123. A difference of zero falls on the "Do doplaty:" side.
TEST_F(CorrectionDocumentTest, TheSettlementFollowsTheGrossDifference) {
  // The last case corrects Z/1, so the invoice has to exist before the loop. Building a correction
  // of an unknown document shows message 58, which would break the check for no messages at the
  // end.
  storeInvoice(QStringLiteral("Z/1"), QStringLiteral("ZAKUPOWE"));
  struct Case {
    const char* name;
    int kind;
    const char* corrected;
    double netBefore, netAfter;
    // Signed, as the header row stores it, whereas the settlement amount below carries no sign in
    // these cases.
    double grossDifference;
    const char* text;
    double amount;
    const char* stored;
  };
  // 1000.00 net at 23 % is 1230.00 gross; 900.00 net is 1107.00.
  const Case cases[] = {
      {"lowered", 1, "5/03/2017", 1000, 900, -123.00, "Do zwrotu:", 123.00, "F"},
      {"raised by 50", 1, "5/03/2017", 1000, 1000 + 50 / 1.23, 50.00, "Do doplaty:", 50.00, "F"},
      {"unchanged", 1, "5/03/2017", 1000, 1000, 0.00, "Do doplaty:", 0.00, "F"},
      {"purchase lowered", 3, "Z/1", 1000, 900, -123.00, "Do zwrotu:", 123.00, "T"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a fresh number, 1/03/2017/KOR to 4/03/2017/KOR. A repeated one would make
    // save(true) ask about overwriting.
    const QString number = QStringLiteral("%1/03/2017/KOR").arg(++n);
    // In the raised case the net after is 1000 + 50 / 1.23, about 1040.65, which is 1280.00 gross
    // and so 50.00 above 1230.00.
    auto doc = correction<InvoiceCorrection>(number, QString::fromUtf8(c.corrected), items(c.kind, oneRepair(c.netBefore)),
                                             items(c.kind, oneRepair(c.netAfter)));
    // The settlement is read before the save here, so it has to be calculated explicitly first.
    doc->calculateSettlement();
    EXPECT_EQ(doc->getSettlementText(), QString::fromUtf8(c.text));
    EXPECT_NEAR(doc->getSettlementAmount(), c.amount, 1e-9);
    ASSERT_TRUE(doc->save(true));
    EXPECT_NEAR(column("BRUTTO", number).toDouble(), c.grossDifference, 1e-9);
    EXPECT_EQ(column("RODZAJ_KOR", number).toString(), QString::fromUtf8(c.stored));
    EXPECT_EQ(column("NR_LUMENO", number).toString(), QString::fromUtf8(c.corrected));
  }
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
  // The printed words keep their Polish letters; the text itself is what the settlement holds.
  EXPECT_EQ(ICorrectionDocument::printedSettlementText(QStringLiteral("Do doplaty:")), QStringLiteral("Do dopłaty:"));
  // These words hold no Polish letters to restore, so they must come back unchanged.
  EXPECT_EQ(ICorrectionDocument::printedSettlementText(QStringLiteral("Do zwrotu:")), QStringLiteral("Do zwrotu:"));
}

// The words still follow the sign of the difference, but the amount is measured against the 300
// already paid. Lowered to 250: 300 - 250 = 50 to return. Raised to 280: 280 - 300 = -20, so a
// raise can give a negative amount. Raised to 330: 330 - 300 = 30 to pay.
TEST_F(CorrectionDocumentTest, AnAdvanceCorrectionSettlesAgainstWhatTheWholeChainPaid) {
  // Paid along the chain: 120 and 80 on the earlier invoices, 100 on the corrected one.
  exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, NR_POD, WPLACONO, DATA_WYST, ID_SPRZEDAWCY, ID_KONTRAHENTA) "
                      "VALUES ('Z/1', 'Z/1', 120, '2017-01-10', 'SERWIS', 'ZGODA')"));
  // NR_POD names the preceding invoice, so the chain runs Z/3, Z/2, Z/1. The first invoice names
  // itself, and the expected total of 300 holds only if it is counted once.
  exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, NR_POD, WPLACONO, DATA_WYST, ID_SPRZEDAWCY, ID_KONTRAHENTA) "
                      "VALUES ('Z/2', 'Z/1', 80, '2017-02-10', 'SERWIS', 'ZGODA')"));
  exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, NR_POD, WPLACONO, DATA_WYST, ID_SPRZEDAWCY, ID_KONTRAHENTA) "
                      "VALUES ('Z/3', 'Z/2', 100, '2017-03-10', 'SERWIS', 'ZGODA')"));
  const auto gross = [&](double amount) {
    return items(2, [amount](IDocumentItems& l) {
      // Price mode 1 makes the amount gross, so the case values compare directly with the payments
      // and no 1.23 factor enters the expectations.
      l.setPriceMode(1);
      add(l, QStringLiteral("Zaliczka na naprawę"), 1, amount, "23");
    });
  };
  struct Case {
    const char* name;
    double before, after;
    const char* text;
    double amount;
  };
  const Case cases[] = {
      {"lowered below what was paid", 400, 250, "Do zwrotu:", 50},
      {"raised but still below what was paid", 250, 280, "Do doplaty:", -20},
      {"raised above what was paid", 250, 330, "Do doplaty:", 30},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString number = QStringLiteral("%1/03/2017/KOR").arg(++n);
    auto doc = correction<InvoiceCorrection>(number, QStringLiteral("Z/3"), gross(c.before), gross(c.after));
    doc->calculateSettlement();
    EXPECT_EQ(doc->getSettlementText(), QString::fromUtf8(c.text));
    EXPECT_NEAR(doc->getSettlementAmount(), c.amount, 1e-9);
    EXPECT_NEAR(doc->getTotalPaid(), 300, 1e-9);
    // The chain walk leaves the corrected invoice current: its own date is printed.
    EXPECT_EQ(doc->getCorrectedDocumentDate(), QStringLiteral("10.03.2017"));
    ASSERT_TRUE(doc->save(true));
    EXPECT_EQ(column("RODZAJ_KOR", number).toString(), QStringLiteral("T"));
    // The stored difference ignores the payments: the first case stores 250 - 400 = -150 although
    // its settlement is 50.
    EXPECT_NEAR(column("BRUTTO", number).toDouble(), c.after - c.before, 1e-9);
  }
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
}

TEST_F(CorrectionDocumentTest, ANewCorrectionStoresItsRowItemsStockAndCounterTogether) {
  ware("EKRAN", "Wyświetlacz", 10, 0);
  ware("KABEL", "Kabel USB-C", 5, 0);
  // The mode is set on the Ware class and not on a document, so it has to be on before the save
  // whose stock movement is checked.
  Ware::setWarehouseMode(true);
  auto before = items(1, [](IDocumentItems& list) {
    add(list, QStringLiteral("Wyświetlacz"), 3, 250, "23", QStringLiteral("EKRAN"));
    add(list, QStringLiteral("Kabel USB-C"), 2, 20, "23", QStringLiteral("KABEL"));
  });
  // One screen comes back, the cables stay sold.
  auto after = items(1, [](IDocumentItems& list) {
    add(list, QStringLiteral("Wyświetlacz"), 2, 250, "23", QStringLiteral("EKRAN"));
    add(list, QStringLiteral("Kabel USB-C"), 2, 20, "23", QStringLiteral("KABEL"));
  });
  // The helper takes the list before the correction first and the list after it second; swapping
  // them would reverse the sign of the difference and of the stock movement.
  auto doc = correction<InvoiceCorrection>(QStringLiteral("1/03/2017/KOR"), QStringLiteral("5/03/2017"), before, after);
  ASSERT_TRUE(doc->save(true));
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
  // Stock rises by what the correction takes off the invoice: 10 + (3 - 2) = 11. The cables have
  // the same quantity in both lists, so theirs stays at 5.
  EXPECT_EQ(stock("EKRAN"), 11);
  EXPECT_EQ(stock("KABEL"), 5);
  // The correction counter moves from 1 to 2, while the separate counter checked next must stay at
  // 1.
  EXPECT_EQ(correctionCounter(), 2);
  EXPECT_EQ(counter(), 1);
  // The two rows are the list after the correction. Storing both lists would give four.
  EXPECT_EQ(itemRows(QStringLiteral("1/03/2017/KOR")), 2);
  // Net before is 3 × 250 + 2 × 20 = 790 and after 2 × 250 + 2 × 20 = 540, hence -250; 23 % of
  // that is the -57.5 of VAT.
  EXPECT_NEAR(column("NETTO").toDouble(), -250, 1e-9);
  EXPECT_NEAR(column("WARTOSCVAT").toDouble(), -57.5, 1e-9);
  EXPECT_EQ(column("PRZYCZ_KOR").toString(), QStringLiteral("Rabat posprzedażowy"));
  EXPECT_EQ(column("LICZOD").toString(), QStringLiteral("netto"));
  EXPECT_EQ(column("WALUTA").toString(), QStringLiteral("zł"));
  EXPECT_EQ(column("UWAGI").toString(), QStringLiteral("Korekta uzgodniona telefonicznie"));
  EXPECT_EQ(column("IN_NAB").toString(), QStringLiteral("Anna Nowak"));
  EXPECT_EQ(column("ID_SPRZEDAWCY").toString(), QStringLiteral("SERWIS"));
  EXPECT_EQ(column("MIEJSCE_WYST").toString(), QStringLiteral("Kraków"));
  // Committed: another connection sees the row and the stock.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT RODZAJ_KOR FROM LUMENO_KORYG")).toString(), QStringLiteral("F"));
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT MAGAZYN FROM TOWARY WHERE IDENT = 'EKRAN'")).toDouble(), 11);
}

// Passing true to save() makes it ask when the number is already stored. Only the first save of a
// number moves the stock and the counter; an accepted overwrite replaces the header and the items
// and nothing else.
TEST_F(CorrectionDocumentTest, ASecondSaveAsksBeforeOverwritingAndNeverMovesStockOrCounterAgain) {
  ware("EKRAN", "Wyświetlacz", 10, 0);
  Ware::setWarehouseMode(true);
  auto before = items(1, [](IDocumentItems& l) { add(l, QStringLiteral("Wyświetlacz"), 3, 250, "23", QStringLiteral("EKRAN")); });
  auto after = items(1, [](IDocumentItems& l) { add(l, QStringLiteral("Wyświetlacz"), 1, 250, "23", QStringLiteral("EKRAN")); });
  const QString number = QStringLiteral("1/03/2017/KOR");
  ASSERT_TRUE(correction<InvoiceCorrection>(number, QStringLiteral("5/03/2017"), before, after)->save(true));
  // Two of three screens come back: 10 + (3 - 1) = 12. This level has to survive both later saves.
  EXPECT_EQ(stock("EKRAN"), 12);
  const double gross = column("BRUTTO").toDouble();

  answer = MessageBoxRequest::Answer::No;
  // Differs from the first list in value and in row count, 580 net in two rows against 250 in one,
  // so an overwrite would show in the header and in the item table.
  auto changed = items(1, [](IDocumentItems& l) {
    add(l, QStringLiteral("Wyświetlacz"), 2, 250, "23", QStringLiteral("EKRAN"));
    add(l, QStringLiteral("Robocizna"), 1, 80, "23");
  });
  // Declining makes save() return false and leaves the stored header, items, stock and counter as
  // they were.
  EXPECT_FALSE(correction<InvoiceCorrection>(number, QStringLiteral("5/03/2017"), before, changed)->save(true));
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Dokument o podanym numerze już istnieje, czy chcesz go zastąpić?")});
  EXPECT_EQ(column("BRUTTO").toDouble(), gross);
  EXPECT_EQ(itemRows(number), 1);
  EXPECT_EQ(stock("EKRAN"), 12);
  EXPECT_EQ(correctionCounter(), 2);

  // Without clearing, the question from the declined save would still be in the list and the exact
  // comparison below would fail.
  shown.clear();
  answer = MessageBoxRequest::Answer::Yes;
  ASSERT_TRUE(correction<InvoiceCorrection>(number, QStringLiteral("5/03/2017"), before, changed)->save(true));
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Dokument o podanym numerze już istnieje, czy chcesz go zastąpić?")});
  EXPECT_NEAR(column("BRUTTO").toDouble(), (580 - 750) * 1.23, 1e-9);
  EXPECT_EQ(itemRows(number), 2);
  // The new list keeps two screens, yet the stock is not worked out again: moving it by this
  // list's difference would give 13, and replacing the first movement would give 11.
  EXPECT_EQ(stock("EKRAN"), 12);
  EXPECT_EQ(correctionCounter(), 2);
  EXPECT_EQ(count(QStringLiteral("LUMENO_KORYG")), 1);
}

// The save fails partway, after a first item that can be written. The whole unit of work has to be
// rolled back, and the user sees one message.
TEST_F(CorrectionDocumentTest, AFailureAtTheItemsLeavesNoRowStockOrCounterChange) {
  ware("EKRAN", "Wyświetlacz", 10, 0);
  Ware::setWarehouseMode(true);
  auto before = items(1, [](IDocumentItems& l) { add(l, QStringLiteral("Wyświetlacz"), 3, 250, "23", QStringLiteral("EKRAN")); });
  auto after = items(1, [](IDocumentItems& l) {
    add(l, QStringLiteral("Wyświetlacz"), 1, 250, "23", QStringLiteral("EKRAN"));
    // Longer than the item table's name column: the second row cannot be written.
    add(l, QString(1001, u'x'), 1, 1, "23");
  });
  EXPECT_FALSE(correction<InvoiceCorrection>(QStringLiteral("1/03/2017/KOR"), QStringLiteral("5/03/2017"), before, after)
                   ->save(false));
  EXPECT_EQ(shownTexts(), QStringList{message(59)});
  EXPECT_EQ(count(QStringLiteral("LUMENO_KORYG")), 0);
  // The first item fits its columns, so an empty table shows that an item accepted before the
  // failure does not stay behind.
  EXPECT_EQ(count(QStringLiteral("WYST_POZYCJE_KORYG")), 0);
  EXPECT_EQ(stock("EKRAN"), 10);
  EXPECT_EQ(correctionCounter(), 1);
  // The second connection rules out that a stock or counter change was committed on its own before
  // the items failed.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT MAGAZYN FROM TOWARY WHERE IDENT = 'EKRAN'")).toDouble(), 10);
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT NRLUMENOKOR FROM NUMERACJE")).toInt(), 1);
}

// Overwriting has to clear the old item rows. If that fails, the header must not keep the new
// values beside the old items.
TEST_F(CorrectionDocumentTest, AFailedDeleteOfTheOldItemsUndoesTheWholeOverwrite) {
  const QString number = QStringLiteral("1/03/2017/KOR");
  ASSERT_TRUE(correction<InvoiceCorrection>(number, QStringLiteral("5/03/2017"), items(1, oneRepair(1000)),
                                            items(1, oneRepair(900)))
                  ->save(false));
  // The stored item rows refuse to go.
  exec(QStringLiteral("CREATE EXCEPTION E_TEST_KEEP 'the rows stay'"));
  // The trigger raises the exception before a row is deleted, which makes the delete statement
  // fail. The exception has to exist before a trigger can name it.
  exec(QStringLiteral("CREATE TRIGGER T_TEST_KEEP FOR WYST_POZYCJE_KORYG BEFORE DELETE AS BEGIN "
                      "EXCEPTION E_TEST_KEEP; END"));
  // With false, save() overwrites without asking, so the failure message is the only text
  // expected.
  EXPECT_FALSE(correction<InvoiceCorrection>(number, QStringLiteral("5/03/2017"), items(1, oneRepair(1000)),
                                             items(1, oneRepair(800)))
                   ->save(false));
  EXPECT_EQ(shownTexts(), QStringList{message(59)});
  // The refused version, 800 net, would have stored -246; the first one's (900 - 1000) × 1.23 =
  // -123 must still be there.
  EXPECT_NEAR(column("BRUTTO").toDouble(), -123, 1e-9);
  EXPECT_EQ(itemRows(number), 1);
  EXPECT_NEAR(value(QStringLiteral("SELECT NETTO FROM WYST_POZYCJE_KORYG")).toDouble(), 900, 1e-9);
  // The trigger goes first because it depends on the exception. Left in place, it would keep
  // blocking deletes from the item table.
  exec(QStringLiteral("DROP TRIGGER T_TEST_KEEP"));
  exec(QStringLiteral("DROP EXCEPTION E_TEST_KEEP"));
}

// Each bad value stops save() with exactly one message. The length cases sit one character over
// their limits, 201 against 200 and 26 against 25.
TEST_F(CorrectionDocumentTest, BadInputIsToldAndNothingIsWritten) {
  struct Case {
    const char* name;
    QString number, corrected, reason;
    const char* seller;
    QString shown;
  };
  const Case cases[] = {
      {"no own number", QString(), QStringLiteral("5/03/2017"), QStringLiteral("Zwrot"), "SERWIS", message(93)},
      {"no corrected number", QStringLiteral("1/K"), QString(), QStringLiteral("Zwrot"), "SERWIS", message(106)},
      {"reason too long", QStringLiteral("1/K"), QStringLiteral("5/03/2017"), QString(201, u'r'), "SERWIS",
       QStringLiteral("Pole „Przyczyna korekty” może mieć najwyżej 200 znaków (wpisano 201).")},
      {"number too long", QString(26, u'1'), QStringLiteral("5/03/2017"), QStringLiteral("Zwrot"), "SERWIS",
       QStringLiteral("Pole „Numer dokumentu” może mieć najwyżej 25 znaków (wpisano 26).")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shown.clear();
    auto doc = correction<InvoiceCorrection>(c.number, c.corrected, items(1, oneRepair(1000)), items(1, oneRepair(900)),
                                             c.reason);
    // Building a correction can show a message of its own, such as 58 for a document that is not
    // found. Only what save() tells is compared.
    shown.clear();
    EXPECT_FALSE(doc->save(false));
    EXPECT_EQ(shownTexts(), QStringList{c.shown});
  }
  // A seller that is gone.
  shown.clear();
  auto doc = correction<InvoiceCorrection>(QStringLiteral("1/K"), QStringLiteral("5/03/2017"), items(1, oneRepair(1000)),
                                           items(1, oneRepair(900)));
  // The seller goes after the document is built, so it is save() that has to notice the missing
  // row.
  exec(QStringLiteral("DELETE FROM SPRZEDAWCY WHERE IDENT = 'SERWIS'"));
  EXPECT_FALSE(doc->save(false));
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
  EXPECT_EQ(count(QStringLiteral("LUMENO_KORYG")), 0);
  EXPECT_EQ(count(QStringLiteral("WYST_POZYCJE_KORYG")), 0);
}

// locate() searches by the correction's own number, locateQuietly() by the number of the corrected
// document. Each is given a number that only its own search can find.
TEST_F(CorrectionDocumentTest, LookupsFindCorrectionsByTheirOwnNumberOrByTheCorrectedOne) {
  ASSERT_TRUE(correction<InvoiceCorrection>(QStringLiteral("1/03/2017/KOR"), QStringLiteral("5/03/2017"),
                                            items(1, oneRepair(1000)), items(1, oneRepair(900)))
                  ->save(false));
  EXPECT_TRUE(ISalesCorrectionDocument::locate(QStringLiteral("1/03/2017/KOR"), true));
  // The archive's list of corrections is open while it is shown.
  FormDatabase->getQuery(DatasetKind::Lumeno_koryg)->open();
  EXPECT_TRUE(ISalesCorrectionDocument::locateInList(QStringLiteral("1/03/2017/KOR"), true));
  EXPECT_TRUE(ISalesCorrectionDocument::locateQuietly(QStringLiteral("5/03/2017")));
  EXPECT_TRUE(shownTexts().isEmpty());
  // The invoice number is no correction number; the RR table holds nothing.
  EXPECT_FALSE(ISalesCorrectionDocument::locate(QStringLiteral("5/03/2017"), true));
  EXPECT_EQ(shownTexts(), QStringList{message(58)});
  EXPECT_FALSE(InvoiceRRCorrection::locateQuietly(QStringLiteral("5/03/2017")));
  EXPECT_FALSE(ISalesCorrectionDocument::locate(QString(), false));
  // A correction of a document that is not there is built all the same, after message 58.
  shown.clear();
  auto orphan = correction<InvoiceCorrection>(QStringLiteral("2/K"), QStringLiteral("99/2017"), items(1, oneRepair(1000)),
                                              items(1, oneRepair(900)));
  EXPECT_EQ(shownTexts(), QStringList{message(58)});
  // With no source document to read, the date stays empty instead of stopping the construction.
  EXPECT_EQ(orphan->getCorrectedDocumentDate(), QString());
  auto known = correction<InvoiceCorrection>(QStringLiteral("3/K"), QStringLiteral("5/03/2017"), items(1, oneRepair(1000)),
                                             items(1, oneRepair(900)));
  EXPECT_EQ(known->getCorrectedDocumentDate(), QStringLiteral("01.03.2017"));
}

TEST_F(CorrectionDocumentTest, RemarksAreStoredByTheirMode) {
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::darkBlue);
  auto pictureDoc = correction<InvoiceCorrection>(QStringLiteral("1/K"), QStringLiteral("5/03/2017"),
                                                  items(1, oneRepair(1000)), items(1, oneRepair(900)),
                                                  QStringLiteral("Zwrot"), signature::PictureRemarks);
  // The picture is set on the document's own signature after construction, so save() has to read
  // it from there at that moment.
  pictureDoc->getSignature()->setPicture(picture);
  ASSERT_TRUE(pictureDoc->save(false));
  // In picture mode the text column gets a fixed note and the image bytes go to UWAGI_OBRAZ.
  // Without remarks, the text column reads back as empty.
  EXPECT_EQ(column("UWAGI", QStringLiteral("1/K")).toString(), QStringLiteral("Wczytano logo"));
  EXPECT_FALSE(column("UWAGI_OBRAZ", QStringLiteral("1/K")).toByteArray().isEmpty());

  ASSERT_TRUE(correction<InvoiceCorrection>(QStringLiteral("2/K"), QStringLiteral("5/03/2017"), items(1, oneRepair(1000)),
                                            items(1, oneRepair(900)), QStringLiteral("Zwrot"), signature::NoRemarks)
                  ->save(false));
  EXPECT_EQ(column("UWAGI", QStringLiteral("2/K")).toString(), QString());
}

TEST_F(CorrectionDocumentTest, AnRRCorrectionIsStoredInTheRRTablesWithItsOwnCounter) {
  storeInvoice(QStringLiteral("RR/1/2017"), QStringLiteral("ZAKUPOWE"));
  auto doc = correction<InvoiceRRCorrection>(QStringLiteral("1/03/2017/RR/KOR"), QStringLiteral("RR/1/2017"),
                                             items(3, oneRepair(1000)), items(3, oneRepair(950)));
  EXPECT_EQ(doc->getCorrectedDocumentDate(), QStringLiteral("01.03.2017"));
  ASSERT_TRUE(doc->save(true));
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
  EXPECT_EQ(count(QStringLiteral("LUMENO_KORYG_RR")), 1);
  EXPECT_EQ(count(QStringLiteral("LUMENO_KORYG")), 0);
  EXPECT_EQ(itemRows(QStringLiteral("1/03/2017/RR/KOR"), "WYST_POZYCJE_KORYG_RR"), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT RODZAJ_KOR FROM LUMENO_KORYG_RR")).toString(), QStringLiteral("T"));
  // RR corrections count in a column of their own: it moves from 1 to 2 while the ordinary
  // correction counter stays at 1.
  EXPECT_EQ(correctionCounter("NR_KORYGUJACE_RR"), 2);
  EXPECT_EQ(correctionCounter(), 1);
  EXPECT_TRUE(InvoiceRRCorrection::locate(QStringLiteral("1/03/2017/RR/KOR"), false));
  // The quiet lookup again takes the corrected invoice's number, this time against the RR table.
  EXPECT_TRUE(InvoiceRRCorrection::locateQuietly(QStringLiteral("RR/1/2017")));
}

}  // namespace
