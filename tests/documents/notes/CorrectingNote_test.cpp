// Correcting notes: which invoice a stored note corrects, the item lines offered for the
// wording, saving with the seller's counter as one unit of work, the note list's order, and
// the printed note.

#include "DocumentsFixture.h"

#include "documents/notes/CorrectingNote.h"
#include "documents/reportform/TFormReports.h"

#include <QFile>

namespace {

// Each test starts with one sales and one purchase invoice between the same two parties. Notes get
// in by two ways: save() runs the class under test, while storeNote() writes the row directly.
class CorrectingNoteTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    // The two invoices differ in table, currency and date (EUR and 10 March here, zł and 2 March
    // for the purchase), so a loaded note reveals which of them it found.
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST, WALUTA) "
                        "VALUES ('12/03/2017', 'SERWIS', 'ZGODA', 0, '2017-03-10', 'EUR')"));
    exec(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, WALUTA) "
                        "VALUES ('P/5/2017', 'SERWIS', 'ZGODA', '2017-03-02', 'zł')"));
    // The four items cover the cases of the item text: PKWIU with class, class alone, description
    // alone, and the bare name.
    salesItem(1, "Laptop Lenovo", "62.01.11", "A", "");
    salesItem(2, "Zasilacz", "", "B", "");
    salesItem(3, "Naprawa", "", "", "Wymiana matrycy");
    salesItem(4, "Kabel HDMI", "", "", "");
    // Purchase items are inserted without a description; the class is what the second one has
    // besides its name.
    exec(QStringLiteral("INSERT INTO POZYCJE_ZAK (NR_LUMENO, LP, NAZWA, PKWIU, KLASA) "
                        "VALUES ('P/5/2017', 1, 'Dysk SSD', '26.20.21', 'C')"));
    exec(QStringLiteral("INSERT INTO POZYCJE_ZAK (NR_LUMENO, LP, NAZWA, PKWIU, KLASA) "
                        "VALUES ('P/5/2017', 2, 'Obudowa', '', 'D')"));
    // Drops messages shown during setup, because the tests compare the whole list of shown texts.
    shown.clear();
  }

  // Adds a line to the sales invoice 12/03/2017. An empty argument is stored as an empty string,
  // not as NULL.
  void salesItem(int lp, const char* name, const char* pkwiu, const char* klasa, const char* opis) {
    exec(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, PKWIU, KLASA, OPIS) "
                        "VALUES ('12/03/2017', ?, ?, ?, ?, ?)"),
         {lp, QString::fromUtf8(name), QString::fromUtf8(pkwiu), QString::fromUtf8(klasa), QString::fromUtf8(opis)});
  }
  // Goes round CorrectingNote::save(), so no check runs and the counter stays put. That allows
  // rows save() might not produce, such as a typ that does not match the invoice or an invoice
  // number stored nowhere. The row names no parties; a loaded note gets them through its invoice.
  void storeNote(const QString& number, const QString& invoiceNumber, int typ, const QDate& date = {2017, 3, 12}) {
    exec(QStringLiteral("INSERT INTO LUMENO_NOTY (NR_NOTY, NR_LUMENO, DATA_WYST, TRESCPRZED, TRESCPO, TYP) "
                        "VALUES (?, ?, ?, 'było', 'jest', ?)"),
         {number, invoiceNumber, date, typ});
  }
  // Saves a sales invoice note dated 15 March 2017. The text after the correction comes before the
  // invoice number and the text before it, since tests vary it most; mind the order when passing
  // all four.
  bool save(const QString& number, const QString& textAfter, const QString& invoiceNumber = QStringLiteral("12/03/2017"),
            const QString& textBefore = QStringLiteral("Piotrkowska 10")) {
    auto v = held(seller());
    auto b = held(buyer());
    CorrectingNote note(&options, v.get(), b.get(), number, invoiceNumber, textBefore, textAfter, QDate(2017, 3, 15),
                        QDate(2017, 3, 10), CorrectingNote::SalesInvoice);
    return note.save();
  }
  // Starts at 1 and rises by one with a newly saved note.
  int noteCounter() {
    return value(QStringLiteral("SELECT NRNOTYKOR FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")).toInt();
  }
  int notes() { return count(QStringLiteral("LUMENO_NOTY")); }
};

// The stored typ is a starting point, not the last word. N/2 is stored with typ 0, but P/5/2017 is
// found among the purchases, so the note loads with typ 1, currency zł and the date 2 March.
TEST_F(CorrectingNoteTest, AStoredNoteFindsTheInvoiceItCorrectsWithoutWarningOnTheWay) {
  storeNote(QStringLiteral("N/1"), QStringLiteral("12/03/2017"), 0);
  storeNote(QStringLiteral("N/2"), QStringLiteral("P/5/2017"), 0);
  storeNote(QStringLiteral("N/3"), QStringLiteral("7/ZAK/2017"), 0);  // marked as a purchase, but not stored
  storeNote(QStringLiteral("N/4"), QStringLiteral("99/2017"), 0);     // stored nowhere
  storeNote(QStringLiteral("N/5"), QStringLiteral("P/5/2017"), 1);
  // A row that is expected not to load is judged by its single message; the other columns are
  // compared for notes that do load.
  const struct {
    const char* note;
    bool loads;
    int typ;
    const char* currency;
    QDate invoiceDate;
  } cases[] = {
      {"N/1", true, 0, "EUR", {2017, 3, 10}},
      {"N/2", true, 1, "zł", {2017, 3, 2}},
      {"N/3", false, 1, "", {}},
      {"N/4", false, 0, "", {}},
      {"N/5", true, 1, "zł", {2017, 3, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    // Messages are cleared per case, otherwise the text of a failed load would count against the
    // next one.
    shown.clear();
    CorrectingNote note(&options);
    EXPECT_EQ(note.load(QString::fromLatin1(c.note), true), c.loads);
    if (c.loads) {
      // A successful load must be silent even when the invoice was first sought in the wrong
      // table, as for N/2.
      EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
      EXPECT_EQ(note.getTyp(), c.typ);
      EXPECT_EQ(note.getCurrency(), QString::fromUtf8(c.currency));
      EXPECT_EQ(note.getInvoiceDate(), c.invoiceDate);
      EXPECT_EQ(note.getIssueDate(), QDate(2017, 3, 12));
      EXPECT_EQ(note.getTextBefore(), QStringLiteral("było"));
      EXPECT_EQ(note.getVendor()->getIdent(), QStringLiteral("SERWIS"));
      EXPECT_EQ(note.getPurchaser()->getIdent(), QStringLiteral("ZGODA"));
    } else {
      // Only the corrected invoice is missed: the lookups on the way say nothing.
      EXPECT_EQ(shownTexts(), QStringList{message(106)});
    }
  }
  // A missing note gives message 58, a missing corrected invoice 106, so the user can tell which
  // of the two was not found.
  shown.clear();
  CorrectingNote missing(&options);
  EXPECT_FALSE(missing.load(QStringLiteral("N/404"), true));
  EXPECT_EQ(shownTexts(), QStringList{message(58)});
}

// The note objects here are never saved: getItemLines() works from the invoice number and type
// given to the constructor.
TEST_F(CorrectingNoteTest, ItemLinesQuoteNamePkwiuClassAndOnSalesInvoicesTheDescription) {
  auto v = held(seller());
  auto b = held(buyer());
  // The name and its details are separated by CR and LF, so one entry takes two lines of text.
  const QString crlf = QStringLiteral("\r\n");
  CorrectingNote sales(&options, v.get(), b.get(), QStringLiteral("N/1"), QStringLiteral("12/03/2017"), {}, {},
                       QDate(2017, 3, 15), QDate(2017, 3, 10), CorrectingNote::SalesInvoice);
  // The word for the class depends on its place: "klasa: A" follows a PKWIU after a comma, while
  // "Klasa: B" opens the line when there is none. An item with no details is the name alone,
  // without a trailing line break.
  EXPECT_EQ(sales.getItemLines(), (QStringList{QStringLiteral("Laptop Lenovo") + crlf + QStringLiteral("PKWIU: 62.01.11, klasa: A"),
                                               QStringLiteral("Zasilacz") + crlf + QStringLiteral("Klasa: B"),
                                               QStringLiteral("Naprawa") + crlf + QStringLiteral("Opis: Wymiana matrycy"),
                                               QStringLiteral("Kabel HDMI")}));
  CorrectingNote purchase(&options, v.get(), b.get(), QStringLiteral("N/2"), QStringLiteral("P/5/2017"), {}, {},
                          QDate(2017, 3, 15), QDate(2017, 3, 2), CorrectingNote::PurchaseInvoice);
  EXPECT_EQ(purchase.getItemLines(), (QStringList{QStringLiteral("Dysk SSD") + crlf + QStringLiteral("PKWIU: 26.20.21, klasa: C"),
                                                  QStringLiteral("Obudowa") + crlf + QStringLiteral("Klasa: D")}));
  // An invoice without stored items yields an empty list.
  CorrectingNote none(&options, v.get(), b.get(), QStringLiteral("N/3"), QStringLiteral("99/2017"), {}, {},
                      QDate(2017, 3, 15), QDate(2017, 3, 2), CorrectingNote::SalesInvoice);
  EXPECT_TRUE(none.getItemLines().isEmpty());
}

// Follows one number through creation, refusal and replacement. The counter goes from 1 to 2 at
// the first save and stays there, since replacing uses up no new number.
TEST_F(CorrectingNoteTest, ANewNoteAdvancesTheCounterOnceAndAStoredOneIsReplacedOnlyWithConsent) {
  ASSERT_EQ(noteCounter(), 1);
  ASSERT_TRUE(save(QStringLiteral("NKOR/1/03/2017"), QStringLiteral("Piotrkowska 100")));
  EXPECT_EQ(noteCounter(), 2);
  EXPECT_TRUE(CorrectingNote::existsForInvoice(QStringLiteral("12/03/2017")));
  // The purchase invoice exists but no note refers to it, so the answer depends on notes and not
  // on invoices.
  EXPECT_FALSE(CorrectingNote::existsForInvoice(QStringLiteral("P/5/2017")));

  // After No, save() returns false and the stored wording must still be the first one.
  answer = MessageBoxRequest::Answer::No;
  shown.clear();
  EXPECT_FALSE(save(QStringLiteral("NKOR/1/03/2017"), QStringLiteral("Inna treść")));
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Dokument o podanym numerze już istnieje, czy chcesz go zastąpić?")});
  EXPECT_EQ(value(QStringLiteral("SELECT TRESCPO FROM LUMENO_NOTY WHERE NR_NOTY = 'NKOR/1/03/2017'")).toString(),
            QStringLiteral("Piotrkowska 100"));

  answer = MessageBoxRequest::Answer::Yes;
  ASSERT_TRUE(save(QStringLiteral("NKOR/1/03/2017"), QStringLiteral("ul. Piotrkowska 100")));
  EXPECT_EQ(noteCounter(), 2);
  // Replacing leaves one row under the number instead of adding a second.
  EXPECT_EQ(notes(), 1);
  CorrectingNote loaded(&options);
  ASSERT_TRUE(loaded.load(QStringLiteral("NKOR/1/03/2017"), true));
  EXPECT_EQ(loaded.getTextAfter(), QStringLiteral("ul. Piotrkowska 100"));
  EXPECT_EQ(loaded.getInvoiceNumber(), QStringLiteral("12/03/2017"));
  // The query needs no condition because a single note is stored; 0 is the typ of a note on a
  // sales invoice.
  EXPECT_EQ(value(QStringLiteral("SELECT TYP FROM LUMENO_NOTY")).toInt(), 0);
}

// The refusal comes from the database in the middle of the save, after the input checks have
// passed. Note and counter must be undone together, or a number would be lost.
TEST_F(CorrectingNoteTest, ANoteTheDatabaseRefusesLeavesNeitherRowNorCounter) {
  exec(QStringLiteral("CREATE EXCEPTION E_NOTA_ODMOWA 'odmowa'"));
  // The trigger rejects a row by its wording alone, so the same number can be saved a moment later
  // with another text.
  exec(QStringLiteral("CREATE TRIGGER T_NOTA_ODMOWA FOR LUMENO_NOTY BEFORE INSERT AS BEGIN "
                      "IF (NEW.TRESCPO = 'odmowa') THEN EXCEPTION E_NOTA_ODMOWA; END"));
  shown.clear();
  EXPECT_FALSE(save(QStringLiteral("NKOR/2/03/2017"), QStringLiteral("odmowa")));
  // The user gets one message, 128, for the whole failed save.
  EXPECT_EQ(shownTexts(), QStringList{message(128)});
  EXPECT_EQ(notes(), 0);
  EXPECT_EQ(noteCounter(), 1);
  // The next note saves normally after the undone one.
  ASSERT_TRUE(save(QStringLiteral("NKOR/2/03/2017"), QStringLiteral("Piotrkowska 100")));
  EXPECT_EQ(notes(), 1);
  // The counter moves from 1 to 2, which shows that the failed attempt consumed nothing.
  EXPECT_EQ(noteCounter(), 2);
}

// Each case breaks one rule and leaves the other values valid, so the message can be tied to that
// rule.
TEST_F(CorrectingNoteTest, BadInputIsRefusedWithAClearMessageAndNothingWritten) {
  // One character over the limit of 250. The number of 26 digits is likewise one over its limit of
  // 25.
  const QString tooLong(251, u'x');
  const struct {
    const char* what;
    QString number;
    QString invoice;
    QString before;
    QString after;
    // Compared as a beginning, so the message may go on after these words.
    QString messageStart;
  } cases[] = {
      {"no own number", QStringLiteral("  "), QStringLiteral("12/03/2017"), QStringLiteral("a"), QStringLiteral("b"),
       message(93)},
      {"no corrected number", QStringLiteral("N/7"), QString(), QStringLiteral("a"), QStringLiteral("b"), message(106)},
      {"text before too long", QStringLiteral("N/7"), QStringLiteral("12/03/2017"), tooLong, QStringLiteral("b"),
       QStringLiteral("Treść przed korektą może mieć najwyżej 250 znaków")},
      {"text after too long", QStringLiteral("N/7"), QStringLiteral("12/03/2017"), QStringLiteral("a"), tooLong,
       QStringLiteral("Treść po korekcie może mieć najwyżej 250 znaków")},
      {"number too long", QString(26, u'9'), QStringLiteral("12/03/2017"), QStringLiteral("a"), QStringLiteral("b"),
       QStringLiteral("Numer noty może mieć najwyżej 25 znaków")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    shown.clear();
    // Mind the order: save() takes the text after the correction second and the text before it
    // last. A number of two blanks counts as no number.
    EXPECT_FALSE(save(c.number, c.after, c.invoice, c.before));
    // Exactly one message is expected. The assertion also protects the call to first() below from
    // an empty list.
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts().first().startsWith(c.messageStart)) << shownTexts().first().toStdString();
  }
  // Checked after all the cases together: none of them may have left a row or moved the counter.
  EXPECT_EQ(notes(), 0);
  EXPECT_EQ(noteCounter(), 1);
  // Exactly 250 characters fit.
  EXPECT_TRUE(save(QStringLiteral("N/8"), QString(250, u'y')));
}

// By date the order is C, B, A, by number A, B, C, and the rows are inserted as C, A, B. The three
// differ, so a list that ignored the requested order would not pass.
TEST_F(CorrectingNoteTest, TheListIsOrderedOnlyByItsOwnColumns) {
  storeNote(QStringLiteral("C/1"), QStringLiteral("12/03/2017"), 0, QDate(2017, 3, 14));
  storeNote(QStringLiteral("A/1"), QStringLiteral("12/03/2017"), 0, QDate(2017, 3, 16));
  storeNote(QStringLiteral("B/1"), QStringLiteral("12/03/2017"), 0, QDate(2017, 3, 15));
  // Walks the shared dataset that openQuery() has just opened, so it has to be called after it.
  auto listed = [] {
    QStringList numbers;
    platform::Dataset* list = recordQuery(DatasetKind::Noty);
    for (list->first(); !list->eof(); list->next()) numbers << list->asString(QStringLiteral("NR_NOTY"));
    return numbers;
  };
  // Case and surrounding blanks do not matter in a column name: " Nr_noty " becomes NR_NOTY.
  // Anything else falls back to NR_NOTY, including a column of another table and even a valid
  // column followed by DESC.
  const struct {
    const char* order;
    const char* used;
    QStringList numbers;
  } cases[] = {
      {"data_wyst", "DATA_WYST", {"C/1", "B/1", "A/1"}},
      {" Nr_noty ", "NR_NOTY", {"A/1", "B/1", "C/1"}},
      {"NR_NOTY; DELETE FROM LUMENO_NOTY", "NR_NOTY", {"A/1", "B/1", "C/1"}},
      {"(SELECT FIRST 1 NR_NOTY FROM LUMENO_NOTY)", "NR_NOTY", {"A/1", "B/1", "C/1"}},
      {"ID_SPRZEDAWCY", "NR_NOTY", {"A/1", "B/1", "C/1"}},
      {"DATA_WYST DESC", "NR_NOTY", {"A/1", "B/1", "C/1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    // The call succeeds for a rejected order too; listOrder() tells which column was really used.
    ASSERT_TRUE(CorrectingNote::openQuery(QString::fromLatin1(c.order)));
    EXPECT_EQ(CorrectingNote::listOrder(), QString::fromLatin1(c.used));
    EXPECT_EQ(listed(), c.numbers);
  }
  // The order text containing DELETE was never run as SQL, so the three notes are still there.
  EXPECT_EQ(notes(), 3);
  EXPECT_TRUE(CorrectingNote::locateInList(QStringLiteral("B/1"), false));
}

TEST_F(CorrectingNoteTest, ThePrintedNoteQuotesBothWordingsAndSwapsThePartiesOfAPurchase) {
  ASSERT_TRUE(save(QStringLiteral("NKOR/3/03/2017"), QStringLiteral("ul. Piotrkowska 100, 90-006 Łódź")));
  // Stored directly because the save() helper writes notes on sales invoices.
  storeNote(QStringLiteral("NKOR/4/03/2017"), QStringLiteral("P/5/2017"), 1);
  TFormReports form;
  form.init(&options, configuration.get());

  CorrectingNote sales(&options);
  ASSERT_TRUE(sales.load(QStringLiteral("NKOR/3/03/2017"), true));
  // prepare() returns success and the path of the written PDF, which pdfText() then reads back.
  const auto [ok, path] = sales.prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(path.endsWith(QStringLiteral("/Nota_korygująca_NKOR_3_03_2017_Łódzka_Spółdzielnia_Zgoda.pdf")))
      << path.toStdString();
  const QString text = pdfText(path);
  // Both wordings, both dates and both parties must be on the page: 15.03.2017 is the note's date,
  // 10.03.2017 that of the corrected invoice.
  for (const char* expected :
       {"Nota korygująca", "nr NKOR/3/03/2017", "15.03.2017", "12/03/2017", "10.03.2017", "Treść korygowana",
        "Treść prawidłowa", "Piotrkowska 10", "ul. Piotrkowska 100, 90-006 Łódź", "Sprzedawca", "Nabywca",
        "Serwis Żółw", "Łódzka Spółdzielnia „Zgoda”", "Strona 1 z 1"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The own company sells: it stands first, under "Sprzedawca".
  EXPECT_LT(text.indexOf(QStringLiteral("Serwis Żółw")), text.indexOf(QStringLiteral("Łódzka Spółdzielnia")));
  // QFile::copy() does not overwrite, so a copy from an earlier run is removed first.
  QFile::remove(QStringLiteral("/tmp/i19c_note.pdf"));
  QFile::copy(path, QStringLiteral("/tmp/i19c_note.pdf"));

  // The same two companies appear as in the sales note, so the changed order of their names comes
  // from the type of the invoice.
  CorrectingNote purchase(&options);
  ASSERT_TRUE(purchase.load(QStringLiteral("NKOR/4/03/2017"), true));
  const auto [purchaseOk, purchasePath] = purchase.prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(purchaseOk);
  const QString purchaseText = pdfText(purchasePath);
  // On a purchase invoice the contractor sold to the own company.
  EXPECT_LT(purchaseText.indexOf(QStringLiteral("Łódzka Spółdzielnia")), purchaseText.indexOf(QStringLiteral("Serwis Żółw")))
      << purchaseText.toStdString();

  // A seller that is gone prints nothing.
  exec(QStringLiteral("UPDATE LUMENO SET ID_SPRZEDAWCY = 'INNY' WHERE NR_LUMENO = '12/03/2017'"));
  // The note is loaded while its seller is still stored and the seller is deleted afterwards. That
  // way the gap is met by prepare(), not by load().
  CorrectingNote orphan(&options);
  ASSERT_TRUE(orphan.load(QStringLiteral("NKOR/3/03/2017"), true));
  exec(QStringLiteral("DELETE FROM SPRZEDAWCY WHERE IDENT = 'INNY'"));
  shown.clear();
  // A failed print returns false with an empty path, and message 117 is the only one shown.
  EXPECT_EQ(orphan.prepare(OutputMode::PdfForMail), (std::pair<bool, QString>{false, QString()}));
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
}

// The name is built from the note in memory, so nothing is saved or printed here.
TEST_F(CorrectingNoteTest, TheFileNameKeepsNumberAndBuyerApartAndSafe) {
  auto v = held(seller());
  auto b = held(buyer());
  CorrectingNote note(&options, v.get(), b.get(), QStringLiteral("3/2017"), QStringLiteral("12/03/2017"), {}, {},
                      QDate(2017, 3, 15), QDate(2017, 3, 10), CorrectingNote::SalesInvoice);
  // Slashes and blanks become underscores and the quotation marks around the buyer's name are
  // dropped. 3/2017 turns into 3_2017, followed by the buyer after one more underscore.
  EXPECT_EQ(note.baseFileName(), QStringLiteral("Nota_korygująca_3_2017_Łódzka_Spółdzielnia_Zgoda"));
}

}  // namespace
