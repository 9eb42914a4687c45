// The service order: its stored row and items per edition, the registration line and the
// service terms, bad input, and its printout.

#include "DocumentsFixture.h"

#include "documents/items/DocumentItems.h"
#include "documents/order/Zlecenie.h"
#include "documents/parts/PrintFlags.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"
#include "records/devices/Repair.h"

#include <QFile>
#include <QImage>

namespace {

// Orders of the edition the test names (2, the service edition, unless a test says so).
class OrderFixture : public DocumentsFixture {
 protected:
  // The print flags are reached through a global function and outlive a single test, so they are
  // reset here; otherwise an option one test switches on would change the next test's printout.
  void SetUp() override {
    DocumentsFixture::SetUp();
    getPrintFlags().reset();
  }

  // An order of `lines` items (at most four), with the registration key in its header.
  std::unique_ptr<zlecenie> order(const QString& number, int lines = 3, const QString& registration = QString(),
                                  signature* remarks = nullptr, const QString& clientInfo = QStringLiteral("Telefon bez karty SIM; ekran pęknięty w rogu."),
                                  const QString& title = QStringLiteral("Przyjęcie do naprawy")) {
    auto items = held(newDocumentItems());
    items->getDocumentType().kind = 13;
    items->setPriceMode(1);
    const char* names[] = {"Wymiana wyświetlacza", "Diagnoza", "Szkło hartowane", "Czyszczenie złącza"};
    const double prices[] = {307.50, 61.50, 49.20, 24.60};
    // The third item has quantity 2, the others 1, so the gross total for one to four lines is
    // 307.50, 369.00, 467.40 and 492.00. The tests below rely on these sums.
    for (int i = 0; i < lines; ++i) add(*items, QString::fromUtf8(names[i]), i == 2 ? 2 : 1, prices[i], "23");
    items->recalculate(true);
    items->sumVatRates(false);
    items->setPaid(100);
    // The remainder comes from the gross total, so the items must have been recalculated before
    // this: with three lines, 467.40 - 100 = 367.40.
    items->setRemaining(items->getGross(false) - 100);
    auto v = held(seller());
    auto b = held(buyer());
    // The header row test finds these values again in the table: the three dates as DATA_WYST,
    // DATA_PL and DATA_SP, ZAM/7 as ZAMOWIENIE, and the registration key as SP_WYSYLKI.
    auto h = held(new DocumentHeader(QStringLiteral("Kraków"), QStringLiteral("gotówka"), QStringLiteral("7 dni"),
                                     QDate(2017, 3, 15), QDate(2017, 3, 22), QDate(2017, 3, 15),
                                     QStringLiteral("ZAM/7"), QStringLiteral("Odbiór po telefonie."), QString(),
                                     QString(), registration));
    auto s = held(remarks ? remarks
                          : new signature(QStringLiteral("Grzegorz B."), QStringLiteral("Anna Nowak"), true,
                                          QStringLiteral("Gwarancja 3 miesiące"), signature::TextRemarks));
    // Remarks passed in still belong to the caller, who releases them afterwards. The holder above
    // gives up one reference when this function ends, so one is added here to keep the count even.
    if (remarks) remarks->addRef();
    // The local holders end with this function, so the order has to keep its own references to the
    // parts it receives as plain pointers.
    return std::make_unique<zlecenie>(&options, number, items.get(), v.get(), b.get(), nullptr, h.get(), s.get(),
                                      clientInfo, QStringLiteral("Klient stały, rabat przy następnej wizycie."),
                                      title);
  }
  // Reads the stored row, not the order object. The column name is pasted into the statement
  // because SQL cannot bind a name as a parameter; the order number is bound.
  QVariant column(const char* name, const QString& number = QStringLiteral("ZL/1/03/2017")) {
    return value(QStringLiteral("SELECT %1 FROM ZLECENIA WHERE NR_LUMENO = ?").arg(QLatin1String(name)), {number});
  }
  // Names come back in LP order, so lists can be compared directly; an order without item rows
  // gives an empty list.
  QStringList itemNames(const QString& number) {
    QStringList names;
    forEachRow(QStringLiteral("SELECT NAZWA FROM POZYCJE_ZLECENIA WHERE NR_LUMENO = ? ORDER BY LP"), {number},
               [&](platform::Dataset& q) { names << q.asString(QStringLiteral("NAZWA")); });
    return names;
  }
};

class OrderEditionTest : public OrderFixture, public ::testing::WithParamInterface<int> {
 protected:
  int edition() const override { return GetParam(); }
};

// Per edition: what SP_WYSYLKI stores, the registration line, the service terms.
TEST_P(OrderEditionTest, TheEditionDecidesTheDeviceOrVehicleAndTheTerms) {
  // The edition decides what the key means: 0 stores none, 1 takes it as a vehicle's plate, 2 as a
  // device number.
  const int ed = GetParam();
  if (ed == 2) {
    exec(QStringLiteral("INSERT INTO TOCARRA (NR, NAZWA) VALUES ('D-7', 'Telefon Nokia 3310')"));
    exec(QStringLiteral("INSERT INTO TOCARRA (NR, NAZWA) VALUES ('D-8', 'Laptop')"));
    // Only the first and third terms are filled, which leaves a gap that the numbering check below
    // depends on.
    exec(QStringLiteral("UPDATE WARUNKI_TOCARRAU SET P1 = ?, P2 = '', P3 = ?, P4 = '', P5 = '', P6 = '', P7 = '', "
                        "P8 = '', P9 = '', P10 = ''"),
         {QStringLiteral("Sprzęt nieodebrany w ciągu 90 dni przechodzi na własność serwisu."),
          QStringLiteral("Gwarancja obejmuje wymienione części.")});
  }
  if (ed == 1)
    exec(QStringLiteral("INSERT INTO SAMOCHODY (NR_REJ, MARKA, ID_KONTRAHENTA) VALUES ('KR 12345', 'Skoda Octavia', 'ZGODA')"));
  // Edition 0 is given a key as well, so the empty SP_WYSYLKI expected below shows that the key
  // was dropped and not merely absent.
  const QString key = ed == 1 ? QStringLiteral("KR 12345") : QStringLiteral("D-7");

  auto doc = order(QStringLiteral("ZL/1/03/2017"), 3, key);
  // Saving with the question allowed must still be silent here, because the number is not stored
  // yet.
  ASSERT_TRUE(doc->save(true));
  EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
  const QVariant stored = column("SP_WYSYLKI");
  if (ed == 0)
    EXPECT_TRUE(stored.isNull() || stored.toString().isEmpty());
  else
    EXPECT_EQ(stored.toString(), key);

  // Indexed by edition. The vehicle line joins make and plate with three spaces, while the device
  // line is the bare number.
  const QString expectedLine[] = {QString(), QStringLiteral("Skoda Octavia   KR 12345"), QStringLiteral("D-7")};
  EXPECT_EQ(doc->getRegistration(), expectedLine[ed]);
  if (ed == 2) {
    // Each term starts on a new line with the number of its own column, so the empty P2 is left
    // out and P3 still prints as 3, not 2.
    EXPECT_EQ(zlecenie::getServiceTerms(),
              QStringLiteral("\r\n1. Sprzęt nieodebrany w ciągu 90 dni przechodzi na własność serwisu."
                             "\r\n3. Gwarancja obejmuje wymienione części."));
    // A key that names no device gives an empty line, also when another device was current.
    ASSERT_TRUE(Repair::exists(QStringLiteral("D-8")));
    EXPECT_EQ(order(QStringLiteral("ZL/2/03/2017"), 1, QStringLiteral("D-99"))->getRegistration(), QString());
    // With both terms blank again the result must be an empty string, with no leftover numbers;
    // the check that follows is shared by all three editions.
    exec(QStringLiteral("UPDATE WARUNKI_TOCARRAU SET P1 = '', P3 = ''"));
  }
  EXPECT_EQ(zlecenie::getServiceTerms(), QString());

  // Saved again with fewer items: exactly the new ones, no question without ask.
  auto fewer = order(QStringLiteral("ZL/1/03/2017"), 1, key);
  // The number is already stored with three items. If the old rows stayed, the name list would be
  // longer than one and the gross would not match the single 307.50 item.
  ASSERT_TRUE(fewer->save(false));
  EXPECT_EQ(itemNames(QStringLiteral("ZL/1/03/2017")), QStringList{QStringLiteral("Wymiana wyświetlacza")});
  EXPECT_DOUBLE_EQ(column("BRUTTO").toDouble(), 307.50);
  for (const char* party : {"ID_SPRZEDAWCY2", "ID_KONTRAHENTA2", "ID_ODBIORCY2"})
    EXPECT_EQ(column(party).toString(), QString()) << party;
}

// The values double as indexes into expectedLine, so another edition here needs an entry there
// too.
INSTANTIATE_TEST_SUITE_P(Editions, OrderEditionTest, ::testing::Values(0, 1, 2));

using OrderTest = OrderFixture;

TEST_F(OrderTest, TheHeaderRowHoldsEveryColumnOfTheOrder) {
  auto doc = order(QStringLiteral("ZL/1/03/2017"), 3, QStringLiteral("D-7"));
  // The rate is stored beside the amounts and does not change them: BRUTTO stays 467.40 with KURS
  // 4.25.
  doc->getItems()->setCurrency(currency(QStringLiteral("EUR"), 1, 4.25, QStringLiteral("2017-03-14")));
  ASSERT_TRUE(doc->save(true));
  // 307.50 + 61.50 + 2 × 49.20 = 467.40 gross.
  struct Expect {
    const char* column;
    QVariant value;
  };
  // The type of each value selects the comparison further down, so amounts must be written as
  // doubles (100.0, not 100) to be compared with a tolerance.
  const Expect expected[] = {
      {"ID_SPRZEDAWCY", QStringLiteral("SERWIS")},
      {"ID_KONTRAHENTA", QStringLiteral("ZGODA")},
      {"ID_ODBIORCY", QString()},
      {"DATA_WYST", QDate(2017, 3, 15)},
      {"DATA_PL", QDate(2017, 3, 22)},
      {"DATA_SP", QDate(2017, 3, 15)},
      {"FORMA_PL", QStringLiteral("gotówka")},
      {"ZAMOWIENIE", QStringLiteral("ZAM/7")},
      {"MIEJSCE_WYST", QStringLiteral("Kraków")},
      {"BRUTTO", 467.40},
      {"WPLACONO", 100.0},
      {"POZOSTALO", 367.40},
      {"LICZOD", QStringLiteral("brutto")},
      {"ZAPLACONA", 1},
      {"WALUTA", QStringLiteral("EUR")},
      {"KURS", 4.25},
      {"DODATKOWYTEKST", QStringLiteral("Odbiór po telefonie.")},
      {"INFOKLIENT", QStringLiteral("Telefon bez karty SIM; ekran pęknięty w rogu.")},
      {"INFOSPRZEDAWCA", QStringLiteral("Klient stały, rabat przy następnej wizycie.")},
      {"TYTUL", QStringLiteral("Przyjęcie do naprawy")},
      {"SP_WYSYLKI", QStringLiteral("D-7")},
      {"UWAGI", QStringLiteral("Gwarancja 3 miesiące")},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.column);
    const QVariant v = column(e.column);
    // Doubles are compared within 0.00001 and dates as dates; the rest go through text, where the
    // integer 1 matches a stored "1" and an empty string also matches NULL.
    if (e.value.typeId() == QMetaType::Double)
      EXPECT_NEAR(v.toDouble(), e.value.toDouble(), 0.00001);
    else if (e.value.typeId() == QMetaType::QDate)
      EXPECT_EQ(v.toDate(), e.value.toDate());
    else
      EXPECT_EQ(v.toString(), e.value.toString());
  }
  // Net and VAT are checked only through their sum, which must give back the gross total.
  EXPECT_NEAR(column("NETTO").toDouble() + column("WARTOSCVAT").toDouble(), 467.40, 0.00001);
  EXPECT_FALSE(column("TERMIN_PL").toString().isEmpty());
  EXPECT_EQ(itemNames(QStringLiteral("ZL/1/03/2017")).size(), 3);
  // The order counter advanced; the stock was not touched.
  EXPECT_EQ(value(QStringLiteral("SELECT NRZLECENIA FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")).toInt(), 2);
}

TEST_F(OrderTest, RemarksAsAPictureStoreTheTextAndThePictureAndNoRemarksKeepThePicture) {
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::darkBlue);
  auto* withPicture = new signature(QStringLiteral("Grzegorz B."), QString(), false, QString(), signature::PictureRemarks);
  // The picture is set before the order is built and saved, so it is in place when the row is
  // written.
  withPicture->setPicture(picture);
  auto first = order(QStringLiteral("ZL/1/03/2017"), 1, QString(), withPicture);
  // The test's own reference can go at once, since the order keeps one for as long as it lives.
  withPicture->release();
  ASSERT_TRUE(first->save(true));
  // In picture mode the text column receives this fixed wording while the picture itself goes to
  // UWAGI_OBRAZ.
  EXPECT_EQ(column("UWAGI").toString(), QStringLiteral("Wczytano logo"));
  const QByteArray stored = column("UWAGI_OBRAZ").toByteArray();
  EXPECT_FALSE(stored.isEmpty());

  auto* none = new signature(QStringLiteral("Grzegorz B."), QString(), false, QString(), signature::NoRemarks);
  auto second = order(QStringLiteral("ZL/1/03/2017"), 1, QString(), none);
  none->release();
  // This saves over the same number. The text is emptied but the picture bytes must stay equal to
  // the first save's, so replacing an order must not clear UWAGI_OBRAZ when there are no remarks.
  ASSERT_TRUE(second->save(false));
  EXPECT_EQ(column("UWAGI").toString(), QString());
  EXPECT_EQ(column("UWAGI_OBRAZ").toByteArray(), stored);
}

TEST_F(OrderTest, ATextLongerThanItsColumnIsToldAndNothingIsWritten) {
  struct Case {
    const char* what;
    QString clientInfo;
    QString title;
    const char* caption;
  };
  // Each case makes one field too long, 256 or 51 characters, and keeps the other short, so
  // exactly one message naming that field is expected.
  const Case cases[] = {
      {"client remarks", QString(256, u'k'), QStringLiteral("Zlecenie"), "Uwagi na zleceniu"},
      {"title", QStringLiteral("Krótko"), QString(51, u't'), "Tytuł"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages pile up over the loop, so they are cleared for the count of one to hold in the
    // second case.
    shown.clear();
    auto doc = order(QStringLiteral("ZL/1/03/2017"), 2, QString(), nullptr, c.clientInfo, c.title);
    EXPECT_FALSE(doc->save(true));
    // An assertion that stops the test, because the next line reads the first message.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.caption))) << shown[0].toStdString();
    // The refusal has to leave header, items and counter untouched. Both cases use the same
    // number, so a row left by the first would also disturb the second.
    EXPECT_EQ(count(QStringLiteral("ZLECENIA")), 0);
    EXPECT_EQ(count(QStringLiteral("POZYCJE_ZLECENIA")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT NRZLECENIA FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")).toInt(), 1);
  }
}

// The done flag of several orders is written as one unit: when one of them cannot take it,
// none does. Deleting passes over a number that is not stored and takes each order's items.
TEST_F(OrderTest, TheDoneFlagOfSeveralOrdersIsAllOrNothingAndDeletingTakesTheItems) {
  for (const char* number : {"ZL/1/03/2017", "ZL/2/03/2017", "ZL/3/03/2017"})
    ASSERT_TRUE(order(QLatin1String(number), 2)->save(false));
  const QStringList all = {QStringLiteral("ZL/1/03/2017"), QStringLiteral("ZL/2/03/2017"), QStringLiteral("ZL/3/03/2017")};
  // Reads the flags from the database again at each call, in the order of `all`, so the lists
  // compare position by position.
  const auto flags = [&] {
    QStringList found;
    for (const QString& number : all) found << column("ZAPLACONA", number).toString();
    return found;
  };
  // The column runs opposite to the argument: marking as done writes 0, while a new or reopened
  // order holds 1.
  EXPECT_TRUE(zlecenie::setDone(all, true));
  EXPECT_EQ(flags(), QStringList({"0", "0", "0"}));

  // The exception must exist before the trigger that names it. The trigger then refuses updates of
  // the third order only.
  exec(QStringLiteral("CREATE EXCEPTION E_FLAG_KEPT 'flag kept'"));
  exec(QStringLiteral("CREATE TRIGGER T_FLAG_KEPT FOR ZLECENIA BEFORE UPDATE AS BEGIN "
                      "IF (OLD.NR_LUMENO = 'ZL/3/03/2017') THEN EXCEPTION E_FLAG_KEPT; END"));
  // Orders 1 and 2 could take the flag and order 3 cannot. Written one by one this would leave 1,
  // 1, 0; as one unit it must leave 0, 0, 0.
  EXPECT_FALSE(zlecenie::setDone(all, false));
  EXPECT_EQ(flags(), QStringList({"0", "0", "0"}));
  // The same call without the third order succeeds, which shows that the trigger caused the
  // refusal and that the failed unit does not block later writes.
  EXPECT_TRUE(zlecenie::setDone(all.mid(0, 2), false));
  EXPECT_EQ(flags(), QStringList({"1", "1", "0"}));

  shown.clear();
  // ZL/9 was never saved, yet the call returns true and shows no message, and ZL/2 still goes
  // together with its items.
  EXPECT_TRUE(zlecenie::remove({QStringLiteral("ZL/2/03/2017"), QStringLiteral("ZL/9/03/2017")}));
  // The argument is pasted in where the table name goes, so a condition can follow it.
  EXPECT_EQ(count(QStringLiteral("ZLECENIA WHERE NR_LUMENO = 'ZL/2/03/2017'")), 0);
  EXPECT_EQ(itemNames(QStringLiteral("ZL/2/03/2017")), QStringList());
  EXPECT_EQ(itemNames(QStringLiteral("ZL/1/03/2017")).size(), 2);
  EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
}

// The printout: its variables, the file name, the PDF.
class OrderPrintoutTest : public OrderFixture {
 protected:
  void SetUp() override {
    OrderFixture::SetUp();
    // Comes after the base setup, which provides the configuration. The order is never handed this
    // form, yet its prepare fills the form's current report.
    form.init(&options, configuration.get());
  }
  // Needs a prepare call first, because there is no report to ask before that.
  QVariant variable(const char* name) { return form.currentReport()->variable(QLatin1String(name)); }
  TFormReports form;
};

TEST_F(OrderPrintoutTest, TheVariablesFollowTheCurrencyAndThePrintOptions) {
  struct Case {
    const char* what;
    const char* code;
    bool printRate;
    bool paidAndRemaining;
    bool converted;
  };
  // Conversion needs both a foreign currency and the rate flag: zloty with the flag on and euro
  // with it off both leave the converted amount at 0.
  for (const Case& c : {Case{"zloty, rate flag on", "PLN", true, false, false},
                        Case{"euro, rate printed", "EUR", true, true, true},
                        Case{"euro, rate not printed", "EUR", false, false, false}}) {
    SCOPED_TRACE(c.what);
    // Set to on or off in each round, because the reset in SetUp runs once per test and not once
    // per case.
    getPrintFlags().set(printSettings::PaidAndRemaining, c.paidAndRemaining);
    auto doc = order(QStringLiteral("ZL/1/03/2017"), 2);
    doc->getItems()->setCurrency(currency(QString::fromLatin1(c.code), 1, c.code == std::string("PLN") ? 1.0 : 4.25,
                                          QStringLiteral("2017-03-14")));
    // Must follow setCurrency, since the flag belongs to the currency that the items hold at that
    // moment.
    doc->getItems()->getCurrency().setPrintRate(c.printRate);
    doc->prepare(OutputMode::SetUpOnly);
    ASSERT_NE(form.currentReport(), nullptr);
    EXPECT_EQ(variable("bPrzelicz").toBool(), c.converted);
    EXPECT_EQ(variable("sKurs").toString().isEmpty(), !c.converted);
    // Two lines give 369.00 gross, so at 4.25 the converted amount is 1568.25.
    EXPECT_DOUBLE_EQ(variable("sBruttoP").toDouble(), c.converted ? 369.0 * 4.25 : 0.0);
    EXPECT_EQ(variable("bPozostalo").toBool(), c.paidAndRemaining);
    EXPECT_DOUBLE_EQ(variable("sWplacono").toDouble(), c.paidAndRemaining ? 100.0 : 0.0);
    EXPECT_EQ(variable("iModul").toInt(), 2);
  }
}

TEST_F(OrderPrintoutTest, TheFileNameIsSafeAndAtMostAHundredCharacters) {
  auto doc = order(QStringLiteral("ZL/1/03/2017"), 1);
  // Slashes and spaces become underscores, while Polish letters stay as they are.
  EXPECT_EQ(doc->baseFileName(), QStringLiteral("Zlecenie_ZL_1_03_2017_Łódzka_Spółdzielnia_Zgoda"));
  // The new company name alone has 124 characters, so the file name must be cut, and it contains a
  // quote, a slash and an asterisk to be replaced or dropped.
  exec(QStringLiteral("UPDATE KONTRAHENCI SET FIRMA = ? WHERE IDENT = 'ZGODA'"),
       {QStringLiteral("Przedsiębiorstwo \"Zgoda\" / Łódź * ") + QString(90, u'x')});
  const QString name = order(QStringLiteral("ZL/1/03/2017"), 1)->baseFileName();
  EXPECT_EQ(name.size(), 100);
  EXPECT_FALSE(name.contains(u'/') || name.contains(u'"') || name.contains(u'*'));
}

TEST_F(OrderPrintoutTest, APartyGoneFromTheRecordsPrintsNothing) {
  auto doc = order(QStringLiteral("ZL/1/03/2017"), 1);
  // The buyer's identifier changes after the order was built, so prepare has to look the party up
  // again to notice. It must then return no path and show message 117 alone.
  exec(QStringLiteral("UPDATE KONTRAHENCI SET IDENT = 'ZGODA-STARA' WHERE IDENT = 'ZGODA'"));
  const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(path.isEmpty());
  EXPECT_EQ(shown, QStringList{message(117)});
}

TEST_F(OrderPrintoutTest, ThePrintedOrderCarriesItsPartsTotalsTermsAndSignatures) {
  exec(QStringLiteral("INSERT INTO TOCARRA (NR, NAZWA) VALUES ('D-7', 'Telefon Nokia 3310')"));
  exec(QStringLiteral("UPDATE WARUNKI_TOCARRAU SET P1 = ?, P2 = '', P3 = ?"),
       {QStringLiteral("Sprzęt nieodebrany w ciągu 90 dni przechodzi na własność serwisu."),
        QStringLiteral("Gwarancja obejmuje wymienione części.")});
  // Both flags start cleared by SetUp, so the terms and the paid and remaining amounts are
  // switched on here for the text check below.
  getPrintFlags().set(printSettings::ServiceTerms, true);
  getPrintFlags().set(printSettings::PaidAndRemaining, true);
  auto doc = order(QStringLiteral("ZL/1/03/2017"), 4, QStringLiteral("D-7"));
  const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(path.endsWith(QStringLiteral("Zlecenie_ZL_1_03_2017_Łódzka_Spółdzielnia_Zgoda.pdf"))) << path.toStdString();
  // 307.50 + 61.50 + 2 × 49.20 + 24.60 = 492.00
  EXPECT_DOUBLE_EQ(variable("sBrutto").toDouble(), 492.00);
  const QString text = pdfText(path);
  // The 392,00 is the remainder, 492.00 less the 100 paid. Only presence in the extracted text is
  // checked, not position or order.
  for (const char* expected :
       {"Przyjęcie do naprawy", "nr ZL/1/03/2017", "15.03.2017", "Kraków", "Serwis", "Klient", "Serwis Żółw",
        "Łódzka Spółdzielnia", "Urządzenie nr:", "D-7", "Wymiana wyświetlacza", "Czyszczenie złącza", "492,00",
        "czterysta dziewięćdziesiąt dwa", "Telefon bez karty SIM", "Odbiór po telefonie.", "Warunki serwisu",
        "1. Sprzęt nieodebrany", "3. Gwarancja obejmuje", "Zapłacono", "392,00", "Przyjęcie zlecenia", "Odbiór",
        "Podpis klienta odbierającego", "Podpis przyjmującego zlecenie"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Klient stały"))) << "the staff note is never printed";
  // QFile::copy does not overwrite an existing file, so the copy left by an earlier run is removed
  // first. Neither result affects the test.
  QFile::remove(QStringLiteral("/tmp/i20a_order.pdf"));
  QFile::copy(path, QStringLiteral("/tmp/i20a_order.pdf"));
}

}  // namespace
