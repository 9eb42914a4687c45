// The pro forma: its stored row (kind rule at 450 zł, export weight and terms, edition
// columns, remarks), the pro forma counter, no stock, and a printout that prints nothing.

#include "DocumentsFixture.h"

#include "documents/items/DocumentItems.h"
#include "documents/proforma/FakturaProForma.h"

#include <QDirIterator>
#include <QImage>

namespace {

// Builds a pro forma from fixed parts, saves it and reads the row back from LUMENO_PROFORMA by its
// number. proForma() is the common path: a callback adds the items, the totals are worked out, and
// header, signature, weight and terms are passed on to the constructor. Each test varies one of
// these and looks at the columns, counters or files that should or should not change. The edition
// suite repeats one save with a different edition per run.
class ProFormaFixture : public DocumentsFixture {
 protected:
  // Kind and pro forma flag are set before the callback runs, so it can add items to a document of
  // the right type. The default weight and terms are handed over for every kind, which lets a test
  // see that a kind other than export doesn't store them.
  std::unique_ptr<fakturaProForma> proForma(const QString& number, int kind,
                                            const std::function<void(IDocumentItems&)>& fill,
                                            signature* remarks = nullptr,
                                            const QString& weight = QStringLiteral("12,5 kg"),
                                            const QString& terms = QStringLiteral("FCA Kraków")) {
    auto items = held(newDocumentItems());
    items->getDocumentType().kind = kind;
    items->getDocumentType().proForma = 1;
    fill(*items);
    items->recalculate(true);
    items->sumVatRates(false);
    items->setPaid(0);
    // The gross is read only after recalculation and the sums by rate, and with nothing paid all
    // of it remains.
    items->setRemaining(items->getGross(false));
    auto v = held(seller());
    auto b = held(buyer());
    // Two of these texts are looked for later under other names: the offer text ends up in
    // DODATKOWYTEKST and the last one, D-7, in SP_WYSYLKI.
    auto h = held(new DocumentHeader(QStringLiteral("Kraków"), QStringLiteral("przelew"), QStringLiteral("14 dni"),
                                     QDate(2017, 3, 15), QDate(2017, 3, 29), QDate(2017, 3, 15), QStringLiteral("ZAM/7"),
                                     QStringLiteral("Oferta ważna 14 dni."), QString(), QString(),
                                     QStringLiteral("D-7")));
    auto s = held(remarks ? remarks
                          : new signature(QStringLiteral("Grzegorz B."), QStringLiteral("Anna Nowak"), true,
                                          QStringLiteral("Płatne przed wysyłką"), signature::TextRemarks));
    // held() takes over one reference and gives it up when this function ends. The extra one
    // belongs to the caller, who therefore has to release a signature passed in; without it that
    // release would be one too many.
    if (remarks) remarks->addRef();
    return std::make_unique<fakturaProForma>(&options, number, items.get(), v.get(), b.get(), s.get(), h.get(), nullptr,
                                             weight, terms);
  }
  // 2 × 250 net is 500, with 23 % VAT 615 gross. The ware code EKRAN ties the item to the stock
  // record that the first test creates.
  static void screen(IDocumentItems& items) {
    add(items, QStringLiteral("Wyświetlacz"), 2, 250, "23", QStringLiteral("EKRAN"));
  }
  // A column name can't be a bound parameter, so it is put into the statement text; the number is
  // bound.
  QVariant column(const char* name, const QString& number) {
    return value(QStringLiteral("SELECT %1 FROM LUMENO_PROFORMA WHERE NR_F_PROFORMA = ?").arg(QLatin1String(name)),
                 {number});
  }
  int proFormaCounter() {
    return value(QStringLiteral("SELECT NRLUMENOPR FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")).toInt();
  }
};

using ProFormaTest = ProFormaFixture;

TEST_F(ProFormaTest, ANewProFormaAdvancesItsCounterAndLeavesTheStock) {
  ware("EKRAN", "Wyświetlacz", 10, 0);
  // With the warehouse switched on, a stock that stays at 10 after selling 2 pieces is due to the
  // document being a pro forma.
  Ware::setWarehouseMode(true);
  auto doc = proForma(QStringLiteral("1/03/2017/pro"), 0, screen);
  ASSERT_TRUE(doc->save(true));
  EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
  EXPECT_EQ(stock("EKRAN"), 10);
  // The pro forma counter moves to 2 while the invoice counter stays at 1, so the two are separate
  // sequences.
  EXPECT_EQ(proFormaCounter(), 2);
  EXPECT_EQ(counter(), 1);  // the invoice counter stays
  EXPECT_EQ(count(QStringLiteral("WYST_POZYCJE_PROFORMA WHERE NR_F_PROFORMA = '1/03/2017/pro'")), 1);
  // LUMENO must stay empty: the pro forma goes to its own table and not among the invoices.
  EXPECT_EQ(count(QStringLiteral("LUMENO")), 0);
  EXPECT_NEAR(column("BRUTTO", QStringLiteral("1/03/2017/pro")).toDouble(), 615.0, 0.00001);
  EXPECT_EQ(column("RODZAJ", QStringLiteral("1/03/2017/pro")).toInt(), 0);
  EXPECT_EQ(column("ID_SPRZEDAWCY", QStringLiteral("1/03/2017/pro")).toString(), QStringLiteral("SERWIS"));
  EXPECT_EQ(column("UWAGI", QStringLiteral("1/03/2017/pro")).toString(), QStringLiteral("Płatne przed wysyłką"));
  EXPECT_EQ(column("IN_NAB", QStringLiteral("1/03/2017/pro")).toString(), QStringLiteral("Anna Nowak"));
  EXPECT_EQ(column("LICZOD", QStringLiteral("1/03/2017/pro")).toString(), QStringLiteral("netto"));
  EXPECT_EQ(column("WALUTA", QStringLiteral("1/03/2017/pro")).toString(), QStringLiteral("zł"));
  EXPECT_EQ(column("DODATKOWYTEKST", QStringLiteral("1/03/2017/pro")).toString(), QStringLiteral("Oferta ważna 14 dni."));
  EXPECT_EQ(column("SP_WYSYLKI", QStringLiteral("1/03/2017/pro")).toString(), QStringLiteral("D-7"));
  EXPECT_TRUE(fakturaProForma::locate(QStringLiteral("1/03/2017/pro"), false));
}

TEST_F(ProFormaTest, ASimplifiedInvoiceAbove450ZlotyIsStoredAsAVatInvoice) {
  struct Case {
    const char* number;
    double gross;
    const char* code;
    double rate;
    int stored;
  };
  // The limit is compared in złoty and 450 itself is still within it. 100 EUR at 4.51 is 451 zł
  // and becomes kind 0; at 4.5 it is exactly 450 zł and stays 14.
  for (const Case& c : {Case{"1/pro", 450.00, "PLN", 1.0, 14}, Case{"2/pro", 450.01, "PLN", 1.0, 0},
                        Case{"3/pro", 100.00, "EUR", 4.51, 0}, Case{"4/pro", 100.00, "EUR", 4.5, 14}}) {
    SCOPED_TRACE(c.number);
    auto doc = proForma(QString::fromLatin1(c.number), 14, [&](IDocumentItems& items) {
      // Price mode 1 makes the given amount the gross. As a net price, 450 would give 553.50 gross
      // and be over the limit.
      items.setPriceMode(1);
      items.setCurrency(currency(QString::fromLatin1(c.code), 1, c.rate, QString()));
      add(items, QStringLiteral("Naprawa"), 1, c.gross, "23");
    });
    ASSERT_TRUE(doc->save(true));
    EXPECT_EQ(column("RODZAJ", QString::fromLatin1(c.number)).toInt(), c.stored);
  }
}

TEST_F(ProFormaTest, WeightAndDeliveryTermsAreStoredOnlyForAnExportProForma) {
  // Kind 12 is the export pro forma; the weight and terms come from the defaults of proForma().
  auto expo = proForma(QStringLiteral("E/1/pro"), 12, screen);
  ASSERT_TRUE(expo->save(true));
  EXPECT_EQ(column("WAGA", QStringLiteral("E/1/pro")).toString(), QStringLiteral("12,5 kg"));
  EXPECT_EQ(column("WARUNKI", QStringLiteral("E/1/pro")).toString(), QStringLiteral("FCA Kraków"));

  auto invoice = proForma(QStringLiteral("F/1/pro"), 0, screen);
  ASSERT_TRUE(invoice->save(true));
  EXPECT_TRUE(column("WAGA", QStringLiteral("F/1/pro")).isNull());
  EXPECT_TRUE(column("WARUNKI", QStringLiteral("F/1/pro")).isNull());

  // Replaced by a pro forma of another kind: the stored weight and terms stay.
  auto replaced = proForma(QStringLiteral("E/1/pro"), 0, screen, nullptr, QStringLiteral("1 kg"), QStringLiteral("EXW"));
  // save(false) writes over the stored E/1/pro, where save(true) is used for a new number. The new
  // values "1 kg" and "EXW" are not taken over because kind 0 has no say in these columns.
  ASSERT_TRUE(replaced->save(false));
  EXPECT_EQ(column("WAGA", QStringLiteral("E/1/pro")).toString(), QStringLiteral("12,5 kg"));

  // An export weight longer than its column is told; nothing is written.
  shown.clear();
  // 21 characters are too many for the column. The kind has to be 12 here, as the weight of other
  // kinds isn't stored.
  auto tooLong = proForma(QStringLiteral("E/2/pro"), 12, screen, nullptr, QString(21, u'9'));
  EXPECT_FALSE(tooLong->save(true));
  // One message and no row: the save reports the failure by its result and doesn't leave a
  // half-written document.
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains(QStringLiteral("Waga"))) << shown[0].toStdString();
  EXPECT_EQ(count(QStringLiteral("LUMENO_PROFORMA WHERE NR_F_PROFORMA = 'E/2/pro'")), 0);
}

TEST_F(ProFormaTest, RemarksAsAPictureStoreTheTextAndThePicture) {
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  auto* withPicture = new signature(QStringLiteral("Grzegorz B."), QString(), false, QString(), signature::PictureRemarks);
  withPicture->setPicture(picture);
  auto doc = proForma(QStringLiteral("1/pro"), 0, screen, withPicture);
  // Gives up the test's own reference before saving; the document has to keep the signature alive
  // from here on.
  withPicture->release();
  ASSERT_TRUE(doc->save(true));
  // The signature's own text is empty, so this fixed text comes from saving and stands in the
  // remarks column beside the picture.
  EXPECT_EQ(column("UWAGI", QStringLiteral("1/pro")).toString(), QStringLiteral("Wczytano logo"));
  EXPECT_FALSE(column("UWAGI_OBRAZ", QStringLiteral("1/pro")).toByteArray().isEmpty());

  auto* none = new signature(QStringLiteral("Grzegorz B."), QString(), false, QString(), signature::NoRemarks);
  auto plain = proForma(QStringLiteral("2/pro"), 0, screen, none);
  none->release();
  ASSERT_TRUE(plain->save(true));
  // Holds for a null column as well as for an empty text, since both read as an empty string.
  EXPECT_EQ(column("UWAGI", QStringLiteral("2/pro")).toString(), QString());
}

TEST_F(ProFormaTest, PrepareInAnyModeGivesNothingAndWritesNoFile) {
  auto doc = proForma(QStringLiteral("1/pro"), 0, screen);
  for (OutputMode mode : {OutputMode::Preview, OutputMode::Print, OutputMode::Pdf, OutputMode::PdfForMail,
                          OutputMode::Mail, OutputMode::SetUpOnly}) {
    SCOPED_TRACE(int(mode));
    // The pair is success and file path, so this means no success and no path, in each of the six
    // modes.
    EXPECT_EQ(doc->prepare(mode), std::make_pair(false, QString()));
  }
  // Searches the whole home folder with its subfolders, so a PDF written to an unexpected place is
  // found too.
  QDirIterator files(home.home().root(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
  EXPECT_FALSE(files.hasNext());
  EXPECT_TRUE(shown.isEmpty());
}

class ProFormaEditionTest : public ProFormaFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The test parameter is the edition the fixture runs with. It is set before the fixture is
  // constructed, so it can already be read during SetUp.
  int edition() const override { return GetParam(); }
};

TEST_P(ProFormaEditionTest, TheRegistrationIsStoredOnlyInTheServiceEditions) {
  auto doc = proForma(QStringLiteral("1/pro"), 0, screen);
  ASSERT_TRUE(doc->save(true));
  const QVariant stored = column("SP_WYSYLKI", QStringLiteral("1/pro"));
  // Edition 0 must leave the column null, not merely empty; 1 and 2 store the D-7 of the header.
  if (GetParam() == 0)
    EXPECT_TRUE(stored.isNull());
  else
    EXPECT_EQ(stored.toString(), QStringLiteral("D-7"));
}

INSTANTIATE_TEST_SUITE_P(Editions, ProFormaEditionTest, ::testing::Values(0, 1, 2));

}  // namespace
