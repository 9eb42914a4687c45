// The goods-release note: its INI settings, the items it reads from an invoice or an
// advance invoice, the marks it records once the note is out, its own storing and its
// printout.

#include "DocumentsFixture.h"

#include "database/TFormDatabase.h"
#include "documents/items/DocumentItems.h"
#include "documents/release/Wydanie.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"

#include <QFile>

namespace {

// The number shared by the stored item rows, the notes made by release() and the look-ups in
// released(); the lines read into a note carry it as their ident.
const QString kInvoice = QStringLiteral("FV 7/03/2017");

// The usual path is to store invoice rows, build a note for the same kind with release(), load its
// items, and then record or print it. Marks travel back into the WYDANO column of the invoice's
// table, where released() reads them.
class WydanieTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    form.init(&options, configuration.get());
  }
  // Item rows of a stored sales invoice (kind 0) or advance invoice (kind 6).
  void storeItems(int kind, const QString& number, const QVector<std::tuple<int, const char*, double, double, int>>& rows) {
    // Kind 6 goes to the advance-invoice table with its own key column, and any other value to the
    // sales-invoice table. Names of tables and columns cannot be bound as parameters, so they are
    // put in with arg() while the values are bound.
    const QString table = kind == 6 ? QStringLiteral("WYST_POZYCJE_ZAL") : QStringLiteral("WYST_POZYCJE");
    const QString key = kind == 6 ? QStringLiteral("NR_F_ZAL") : QStringLiteral("NR_LUMENO");
    // The fourth value of a row is the gross value of the whole line. For 2 cables at 49.20 the
    // net value is 49.20 / 1.23 = 40 and the net unit price 20. A quantity of zero gets a unit
    // price of 0 instead of a division by zero.
    for (const auto& [lp, name, quantity, gross, released] : rows)
      exec(QStringLiteral("INSERT INTO %1 (%2, LP, NAZWA, JM, ILOSC, VAT, NETTO_JEDN, NETTO, BRUTTO, WYDANO) "
                          "VALUES (?, ?, ?, 'szt.', ?, '23', ?, ?, ?, ?)")
               .arg(table, key),
           {number, lp, QString::fromUtf8(name), quantity, quantity == 0 ? 0.0 : gross / 1.23 / quantity,
            gross / 1.23, gross, released});
  }
  // Item 2 is stored as already released, so items 1 and 3 are the ones still to leave.
  void threeInvoiceItems(int kind = 0) {
    // Stored out of order: read back by LP.
    storeItems(kind, kInvoice, {{3, "Kabel USB-C", 2, 49.20, 0}, {1, "Laptop serwisowy", 1, 1230, 0},
                                {2, "Torba na laptopa", 1, 123, 1}});
  }
  // The three items of an invoice of the kind, and no other item rows.
  void freshInvoice(int kind) {
    // Both tables are emptied because the tests run the two kinds one after the other under the
    // same number; rows left from the first pass must not reach the second.
    exec(QStringLiteral("DELETE FROM WYST_POZYCJE"));
    exec(QStringLiteral("DELETE FROM WYST_POZYCJE_ZAL"));
    threeInvoiceItems(kind);
  }
  // Reads the mark from the invoice's own table and not from the note's items, so it shows what
  // was recorded and not what was merely selected.
  int released(int kind, int lp) {
    return value(kind == 6 ? QStringLiteral("SELECT WYDANO FROM WYST_POZYCJE_ZAL WHERE NR_F_ZAL = ? AND LP = ?")
                           : QStringLiteral("SELECT WYDANO FROM WYST_POZYCJE WHERE NR_LUMENO = ? AND LP = ?"),
                 {kInvoice, lp})
        .toInt();
  }
  // The release dialog's note for the invoice: its items in the working release table.
  std::unique_ptr<wydanie> release(int invoiceKind, int priceMode = 0) {
    // Every call asks for the same dataset, so a second note in one test works on the same table
    // as the first.
    auto items = held(newDocumentItemsDB(module->dataset(QStringLiteral("PozycjeZbiorcze")), nullptr, nullptr));
    // The kind set here has to match the one given to storeItems(), as it tells the note whether
    // to read and mark invoice rows or advance-invoice rows.
    items->getDocumentType().kind = invoiceKind;
    items->setPriceMode(priceMode);
    auto v = held(seller());
    auto b = held(buyer());
    auto s = held(new signature(QStringLiteral("Jan Magazynier"), QStringLiteral("Anna Nowak"), true, QString(),
                                signature::NoRemarks));
    // The first of the two dates, 10 March, is the one later found in sData3. The 0 after the
    // heading goes with a note made for an invoice; the test of a release of its own passes 1
    // there and finds 1 in IRODZAJ.
    return std::make_unique<wydanie>(&options, kInvoice, QDate(2017, 3, 10), QDate(2017, 3, 15), QString(),
                                     wydanie::kDefaultHeaderText, 0, items.get(), v.get(), b.get(), s.get(), false,
                                     QString());
  }
  // What the tests compare of an item. The member leaves is a mark and not a quantity: 1 when the
  // item goes out with this note, 0 when it does not. The defaulted comparison checks all four
  // members.
  struct Line {
    int lp;
    QString name;
    double leaves;
    QString ident;
    bool operator==(const Line&) const = default;
  };
  // Walks the items with their own first() and next() until null and copies the values out at each
  // step. It moves the items' position, so it must not be called in the middle of another walk.
  static QVector<Line> lines(wydanie& doc) {
    QVector<Line> result;
    IDocumentItems& items = *doc.getItems();
    for (IItem* i = items.first(); i; i = items.next()) result.push_back({i->getLp(), i->getNazwa(), i->getWydano(), i->getIdent()});
    return result;
  }

  TFormReports form;
};

TEST_F(WydanieTest, TheSettingsStartAsTheDefaultsAndComeBackAsSaved) {
  auto doc = release(0);
  // Both settings are first moved away from their defaults, so the checks below pass only if
  // loadSettings() really puts the defaults back when nothing has been saved.
  doc->setHeaderText(QStringLiteral("something else"));
  doc->setPrintPrices(true);
  doc->loadSettings();
  EXPECT_EQ(doc->getHeaderText(), QStringLiteral("WZ (WYDANIE ZEWNĘTRZNE)"));
  EXPECT_FALSE(doc->getPrintPrices());

  doc->setHeaderText(QStringLiteral("Wydanie z magazynu nr 2"));
  doc->setPrintPrices(true);
  doc->saveSettings();
  // A second note is used so that the values can come from the saved settings and not from the
  // object that saved them.
  auto next = release(0);
  next->loadSettings();
  EXPECT_EQ(next->getHeaderText(), QStringLiteral("Wydanie z magazynu nr 2"));
  EXPECT_TRUE(next->getPrintPrices());
  // Pins the section and the key, since a change of either would lose the settings users have
  // already saved.
  EXPECT_EQ(ini->getString(QStringLiteral("Wydanie"), QStringLiteral("naglowek"), QString()),
            QStringLiteral("Wydanie z magazynu nr 2"));
}

TEST_F(WydanieTest, ItemsAreReadFromTheInvoiceInOrderWithTheReleasedOnesLeftOutOrNotMarked) {
  for (int kind : {0, 6}) {
    SCOPED_TRACE(kind);
    freshInvoice(kind);
    auto doc = release(kind);
    // With false the rows already released are left out, and the result true says that some were.
    // Item 2 is the one missing here.
    EXPECT_TRUE(doc->loadItems(false));
    // The two cables come back with 1, not 2, because the third value is the mark for leaving and
    // not the quantity.
    EXPECT_EQ(lines(*doc), (QVector<Line>{{1, "Laptop serwisowy", 1, kInvoice}, {3, "Kabel USB-C", 1, kInvoice}}));
    // With true nothing is left out, so the result is false.
    EXPECT_FALSE(doc->loadItems(true));
    // The released item is listed again but with 0, so it does not leave a second time unless it
    // is selected.
    EXPECT_EQ(lines(*doc), (QVector<Line>{{1, "Laptop serwisowy", 1, kInvoice},
                                          {2, "Torba na laptopa", 0, kInvoice},
                                          {3, "Kabel USB-C", 1, kInvoice}}));
    // The items read are the invoice's, in the release's own working table.
    EXPECT_EQ(module->dataset(QStringLiteral("PozycjeZbiorcze"))->recordCount(), 3);
  }
}

TEST_F(WydanieTest, RecordedItemsAreNotOfferedAgainAndUnmarkedOnesStay) {
  for (int kind : {0, 6}) {
    SCOPED_TRACE(kind);
    freshInvoice(kind);
    auto doc = release(kind);
    doc->loadItems(false);
    // With nothing selected, recording still succeeds but must not touch a mark.
    doc->selectAllItems(false);
    ASSERT_TRUE(doc->updateRecordsDB());
    EXPECT_EQ(released(kind, 1) + released(kind, 3), 0);

    doc->selectAllItems(true);
    ASSERT_TRUE(doc->updateRecordsDB());
    EXPECT_EQ(released(kind, 1), 1);
    EXPECT_EQ(released(kind, 3), 1);
    // The sum is 3 because item 2 was stored with 1 and items 1 and 3 have just been added to it.
    EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT SUM(WYDANO) FROM ") +
                                   (kind == 6 ? QStringLiteral("WYST_POZYCJE_ZAL") : QStringLiteral("WYST_POZYCJE")))
                  .toInt(),
              3);
    // Everything has left: nothing is offered, and the list says some rows were left out.
    auto later = release(kind);
    EXPECT_TRUE(later->loadItems(false));
    EXPECT_EQ(later->getItems()->getCount(), 0);
  }
}

TEST_F(WydanieTest, TheMarksOfOneReleaseAreRecordedAllOrNone) {
  threeInvoiceItems();
  // The exception has to exist before the trigger that raises it can be created.
  exec(QStringLiteral("CREATE EXCEPTION E_ODMOWA 'odmowa'"));
  // The trigger accepts the mark of item 1 and refuses that of item 3, so a single release meets
  // both outcomes. It acts on updates of the sales-invoice table, hence the note of kind 0 below.
  exec(QStringLiteral("CREATE TRIGGER T_ODMOWA FOR WYST_POZYCJE BEFORE UPDATE AS BEGIN "
                      "IF (NEW.LP = 3 AND NEW.WYDANO = 1) THEN EXCEPTION E_ODMOWA; END"));
  auto doc = release(0);
  doc->loadItems(false);
  EXPECT_FALSE(doc->updateRecordsDB());
  // The row the trigger would have accepted must stay unmarked as well; a 1 here would mean that
  // half of a release was kept.
  EXPECT_EQ(released(0, 1), 0);
  EXPECT_EQ(released(0, 3), 0);
  // The remaining 1 is the earlier mark of item 2, which a failed release must not disturb.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT SUM(WYDANO) FROM WYST_POZYCJE")).toInt(), 1);
}

TEST_F(WydanieTest, UnderGrossPricesTheUnitPriceIsTheValueOverTheQuantityAndTheValueAtQuantityZero) {
  // The first row gives 2460 / 2 = 1230 a piece. The second has quantity 0, where a division is
  // impossible, so its whole value of 12.30 is taken as the unit price.
  storeItems(0, kInvoice, {{1, "Laptop serwisowy", 2, 2460, 0}, {2, "Gratis", 0, 12.30, 0}});
  auto gross = release(0, 1);
  gross->loadItems(false);
  IDocumentItems& items = *gross->getItems();
  IItem* first = items.first();
  ASSERT_NE(first, nullptr);
  // Checked before next() is called, since that moves on to the following item.
  EXPECT_DOUBLE_EQ(first->getBruttoJedn(), 1230);
  IItem* second = items.next();
  ASSERT_NE(second, nullptr);
  EXPECT_DOUBLE_EQ(second->getBruttoJedn(), 12.30);
}

TEST_F(WydanieTest, TheNoteIsRecordedOnlyAfterAnOutputThatCameOut) {
  threeInvoiceItems();
  // One note goes through all three attempts, so a failed one must also leave it fit for the next.
  auto doc = release(0);
  doc->loadItems(false);
  // Set up only: nothing came out, nothing is recorded.
  EXPECT_FALSE(doc->prepareAndRecord(OutputMode::SetUpOnly).first);
  EXPECT_EQ(released(0, 1), 0);
  // A buyer who is not stored: no note, no record.
  exec(QStringLiteral("UPDATE KONTRAHENCI SET IDENT = 'ZGODA2' WHERE IDENT = 'ZGODA'"));
  // The output was stopped by the buyer look-up, and the marks depend on its result, so the
  // invoice must stay as it was.
  EXPECT_FALSE(doc->prepareAndRecord(OutputMode::PdfForMail).first);
  // A single message also shows that the set-up-only attempt before it stayed silent.
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
  EXPECT_EQ(released(0, 1), 0);
  // With the ident back, the same note can go out: the buyer is looked up at each attempt and the
  // earlier failure is not remembered.
  exec(QStringLiteral("UPDATE KONTRAHENCI SET IDENT = 'ZGODA' WHERE IDENT = 'ZGODA2'"));
  // The PDF is written: both items leave.
  const auto [ok, path] = doc->prepareAndRecord(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(QFile::exists(path));
  // Item 1 had 0 after both failed attempts, so this mark comes from the output that succeeded.
  EXPECT_EQ(released(0, 1), 1);
  EXPECT_EQ(released(0, 3), 1);
}

TEST_F(WydanieTest, TheNoteForAnInvoicePrintsTheLeavingItemsWithTheInvoiceReference) {
  threeInvoiceItems();
  // A fourth item is added so that one can be loaded and then held back, which is a different case
  // from item 2, released earlier and not loaded at all.
  storeItems(0, kInvoice, {{4, "Zasilacz sieciowy 65 W", 1, 184.50, 0}});
  auto doc = release(0);
  doc->loadItems(false);
  // The power supply stays behind this time.
  IDocumentItems& items = *doc->getItems();
  for (IItem* i = items.first(); i; i = items.next())
    if (i->getLp() == 4) {
      // The change is made between edit() and post(), and post() comes before the loop moves to
      // the next item.
      i->edit();
      i->setWydano(0);
      i->post();
    }
  doc->setPrintPrices(true);
  doc->setRemarks(QStringLiteral("Towar sprawdzony przy odbiorze."));
  // Summed after item 4 has been held back and before the note is printed.
  items.sumVatRates(true);
  const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  // Slashes of the number become underscores while the space after FV stays; the spaces in the
  // buyer's name are replaced.
  EXPECT_TRUE(path.endsWith(QStringLiteral("Wydanie_towaru_FV 7_03_2017_Łódzka_Spółdzielnia_Zgoda.pdf"))) << path.toStdString();
  platform::Report* report = form.currentReport();
  EXPECT_EQ(report->variable(QStringLiteral("sData3")).toString(), QStringLiteral("10.03.2017"));
  // The value column's label is visible because printing of prices was switched on above.
  EXPECT_TRUE(report->findObject(QStringLiteral("lblWartosc"))->isVisible());
  const QString text = pdfText(path);
  for (const char* expected : {"WZ (WYDANIE ZEWNĘTRZNE)", "do faktury nr FV 7/03/2017", "15.03.2017", "10.03.2017",
                               "Laptop serwisowy", "Kabel USB-C", "1 230,00", "Towar sprawdzony przy odbiorze.",
                               "Jan Magazynier", "Anna Nowak", "Wydał", "Odebrał", "Łódzka Spółdzielnia"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The bag is absent because it was never loaded, the power supply because its mark was set to 0
  // while its row stayed in the list.
  for (const char* absent : {"Torba na laptopa", "Zasilacz"})
    EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
  // QFile::copy() does not overwrite an existing file, so the copy of an earlier run is removed
  // first.
  QFile::remove(QStringLiteral("/tmp/i20b_wydanie.pdf"));
  QFile::copy(path, QStringLiteral("/tmp/i20b_wydanie.pdf"));
}

TEST_F(WydanieTest, AReleaseOfItsOwnIsStoredAsOneUnitAndPrintsWithoutPrices) {
  // The ware starts with 5 pieces in stock; the release of 2 must leave 3.
  ware("LAPTOP", "Laptop serwisowy", 5, 0);
  Ware::setWarehouseMode(true);
  auto items = held(newDocumentItems());
  items->getDocumentType().kind = 16;
  // This item carries the ident of the ware and so moves its stock. The bag below has no ident and
  // is simply listed.
  add(*items, QStringLiteral("Laptop serwisowy"), 2, 1000, "23", QStringLiteral("LAPTOP"));
  add(*items, QStringLiteral("Torba na laptopa"), 1, 100, "23");
  items->sumVatRates(false);
  auto v = held(seller());
  auto b = held(buyer());
  auto h = held(header());
  auto s = held(new signature(QStringLiteral("Jan Magazynier"), QStringLiteral("Anna Nowak"), true,
                              QStringLiteral("Odbiór osobisty"), signature::TextRemarks));
  // This constructor takes a header and a stored kind of 1 in place of the two dates, and the
  // tests below expect both dates to be 15 March.
  wydanie doc(&options, QStringLiteral("WZ 1/03/2017"), wydanie::kDefaultHeaderText, 1, items.get(), v.get(), b.get(),
              s.get(), h.get(), false, QStringLiteral("Paleta zwrotna"));
  EXPECT_EQ(doc.getIssueDate(), QDate(2017, 3, 15));
  EXPECT_EQ(doc.getReleaseDate(), QDate(2017, 3, 15));
  ASSERT_TRUE(doc.save(true));
  EXPECT_EQ(stock("LAPTOP"), 3);
  // Releases are numbered by counting them: no counter of the scheme moves.
  EXPECT_EQ(counter(), 1);
  const QString n = QStringLiteral("WZ 1/03/2017");
  // The column name is put into the statement as text, because only values can be bound; the
  // number of the note is bound.
  const auto col = [&](const char* c) {
    return value(QStringLiteral("SELECT %1 FROM ZBIORCZE WHERE NR_LUMENO = ?").arg(QLatin1String(c)), {n});
  };
  EXPECT_EQ(col("IRODZAJ").toInt(), 1);
  EXPECT_EQ(col("NAGLOWEK").toString(), QStringLiteral("WZ (WYDANIE ZEWNĘTRZNE)"));
  EXPECT_EQ(col("DODATKOWYTEKST").toString(), QStringLiteral("Paleta zwrotna"));
  EXPECT_EQ(col("UWAGI").toString(), QStringLiteral("Odbiór osobisty"));
  EXPECT_EQ(col("ZAMOWIENIE").toString(), QStringLiteral("ZAM/7"));
  // Prices count as net here: 2 × 1000 + 100 = 2100, and with 23 % VAT this gives 2583.
  EXPECT_DOUBLE_EQ(col("BRUTTO").toDouble(), 2583);
  EXPECT_EQ(count(QStringLiteral("POZYCJE_ZBIORCZE WHERE NR_LUMENO = ?"), {n}), 2);
  // The note is found under its exact number; the same number with a lower-case prefix is not
  // found in the check after this one.
  EXPECT_TRUE(wydanie::locate(n, true));
  EXPECT_FALSE(wydanie::locate(QStringLiteral("wz 1/03/2017"), false));

  // Saved again without asking: replaced, the stock and the counter stay.
  ASSERT_TRUE(doc.save(false));
  // Taking the stock a second time would leave 1, and adding the items instead of replacing them
  // would leave 4 rows.
  EXPECT_EQ(stock("LAPTOP"), 3);
  EXPECT_EQ(counter(), 1);
  EXPECT_EQ(count(QStringLiteral("POZYCJE_ZBIORCZE WHERE NR_LUMENO = ?"), {n}), 2);

  const auto [ok, path] = doc.prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  platform::Report* report = form.currentReport();
  // The note was built with printing of prices off, so the value label is hidden.
  EXPECT_FALSE(report->findObject(QStringLiteral("lblWartosc"))->isVisible());
  // Passes both when the variable was not set and when it holds an empty text; a release of its
  // own has no invoice date to print.
  EXPECT_FALSE(report->variable(QStringLiteral("sData3")).isValid() &&
               !report->variable(QStringLiteral("sData3")).toString().isEmpty());
  const QString text = pdfText(path);
  for (const char* expected : {"nr WZ 1/03/2017", "Laptop serwisowy", "Torba na laptopa", "ZAM/7", "Odbiór osobisty"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The unit price must not appear even though the items have prices, and the reference to an
  // invoice below belongs to notes made for one.
  EXPECT_FALSE(text.contains(QStringLiteral("1 000,00"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("do faktury"))) << text.toStdString();
}

TEST_F(WydanieTest, ABadReleaseIsRefusedAndNothingMoves) {
  ware("LAPTOP", "Laptop serwisowy", 5, 0);
  Ware::setWarehouseMode(true);
  // One refusal per row. The heading has a default, so the first three cases leave it out and the
  // last one gives its own.
  struct Case {
    const char* name;
    QString number;
    QString buyer;
    QString itemName;
    QString message;
    QString heading = wydanie::kDefaultHeaderText;
  };
  // Each case breaks one thing: a buyer who is not stored, an empty number, an item name of 1001
  // characters, and a heading of 51 characters where 50 are allowed. The last message names the
  // field and its limit in a second line.
  for (const Case& c : {Case{"unknown buyer", "WZ 1", "NIKT", "Laptop", message(117)},
                        Case{"empty number", "", "ZGODA", "Laptop", message(93)},
                        Case{"name too long", "WZ 2", "ZGODA", QString(1001, u'x'), message(128)},
                        Case{"heading too long", "WZ 3", "ZGODA", "Laptop",
                             message(128) + QStringLiteral("\nNagłówek: tekst dłuższy niż 50 znaków."), QString(51, u'W')}}) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, because the whole list of messages is compared below.
    shown.clear();
    auto items = held(newDocumentItems());
    items->getDocumentType().kind = 16;
    // A valid item with stock comes before the tested one, so a save that took stock item by item
    // before refusing would be noticed.
    add(*items, QStringLiteral("Laptop serwisowy"), 2, 1000, "23", QStringLiteral("LAPTOP"));
    add(*items, c.itemName, 1, 1, "23");
    auto v = held(seller());
    auto b = held(buyer(c.buyer));
    auto h = held(header());
    wydanie doc(&options, c.number, c.heading, 1, items.get(), v.get(), b.get(), nullptr, h.get(), false, QString());
    EXPECT_FALSE(doc.save(false));
    EXPECT_EQ(shownTexts(), QStringList{c.message});
    // Neither the note nor its items may stay behind, and the stock and the counter must keep
    // their starting values.
    EXPECT_EQ(count(QStringLiteral("ZBIORCZE")), 0);
    EXPECT_EQ(count(QStringLiteral("POZYCJE_ZBIORCZE")), 0);
    EXPECT_EQ(stock("LAPTOP"), 5);
    EXPECT_EQ(counter(), 1);
  }
}

}  // namespace


namespace {

TEST_F(WydanieTest, SixtyItemsWithLongNamesRunOverPages) {
  QVector<std::tuple<int, const char*, double, double, int>> rows;
  static const char* const names[] = {"Kabel zasilający 1,5 m", "Moduł sterujący wraz z okablowaniem, uchwytami "
                                      "montażowymi i instrukcją serwisową w języku polskim"};
  // Every seventh item gets the long name, so wrapped rows occur on the way to a page break. For i
  // = 5 the row has 2 pieces and a gross value of 61.50, which is 50 net or 25 a piece.
  for (int i = 1; i <= 60; ++i) rows.push_back({i, names[i % 7 == 0 ? 1 : 0], double(i % 4 + 1), 12.3 * i, 0});
  storeItems(0, kInvoice, rows);
  auto doc = release(0);
  doc->loadItems(false);
  doc->setPrintPrices(true);
  doc->getItems()->sumVatRates(true);
  const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  const QString text = pdfText(path);
  // The total number of pages is left open; it is enough that a second page exists.
  EXPECT_TRUE(text.contains(QStringLiteral("Strona 2 z"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Odebrał")));
  // The long name falls on items 7, 14 and so on up to 56, which is 8 of the 60, so the short one
  // must appear 52 times. A row lost or printed twice at a page break changes the count.
  EXPECT_EQ(text.count(QStringLiteral("Kabel zasilający")), 60 - 8);
  QFile::remove(QStringLiteral("/tmp/i20b_wydanie_60.pdf"));
  QFile::copy(path, QStringLiteral("/tmp/i20b_wydanie_60.pdf"));
}

}  // namespace
