// The export invoice: stored with its weight, terms, language and recipient and its items
// replaced as one unit; its bilingual printout with each item's customs code and country.

#include "DocumentsFixture.h"

#include "documents/export/InvoiceExport.h"
#include "documents/items/DocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"
#include "records/numbering/NumberFamilies.h"
#include "records/vocabulary/Dictionary.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// An export invoice is built by invoice() under one fixed number and then either saved, with its
// rows, stock and counter read back by SQL, or prepared, with the report's variables or the text
// of the PDF examined. The database tests compare the state before and after save(), including
// saves that must leave no trace. Because the number is fixed, a second save in the same test
// meets the document stored by the first. Print flags are shared by the whole program and are
// reset around each test.
class InvoiceExportTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    getPrintFlags().reset();
    form.init(&options, configuration.get());
    // Ten pieces in stock are the starting point of the later checks: two items saved leave 8, a
    // failed save leaves 10.
    ware("KABEL", "Kabel", 10, 0);
    Ware::setWarehouseMode(true);
    // The recipient stands ready for each test; an invoice gets it only when the test names it.
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NIP, MIEJSCOWOSC, ULICA, KOD, WIDOCZNY, USUNIETY) "
                        "VALUES ('SKLAD', 'Sklad Žilina', '', 'Žilina', 'Priemyselná 3', '010 01', 1, 0)"));
  }
  void TearDown() override {
    getPrintFlags().reset();
    DocumentsFixture::TearDown();
  }
  // An export invoice in a language: the items named (one cable each, customs code and
  // country of origin), weight and terms as typed, with or without a recipient.
  std::unique_ptr<InvoiceExport> invoice(int language, const QStringList& names, const QString& weight,
                                         const QString& terms, const QString& recipient = {}) {
    auto items = held(newDocumentItems());
    items->getDocumentType().kind = 12;
    items->getDocumentType().language = language;
    items->setCurrency(currency(QStringLiteral("USD"), 1, 3.85, QStringLiteral("2017-03-14")));
    for (const QString& name : names) {
      // Whatever name is typed, each item refers to the ware KABEL with quantity 1, so the stock
      // falls by the number of names given.
      IItem* item = add(*items, name, 1, 100, "0", QStringLiteral("KABEL"));
      item->setKodTaryfy(QStringLiteral("8544 42 90"));
      item->setKraj(QStringLiteral("Česká republika"));
    }
    // The totals have to be worked out before the remaining amount is read from them. One item at
    // 100 with a zero rate makes 100 gross; with 40 paid, 60 remains.
    items->recalculate(true);
    items->sumVatRates(false);
    items->setPaid(40);
    items->setRemaining(items->getGross(false) - 40);
    auto v = held(seller());
    auto b = held(buyer());
    auto r = held(recipient.isEmpty() ? nullptr : buyer(recipient));
    auto h = held(header());
    auto s = held(new signature(QStringLiteral("Grzegorz B."), QStringLiteral("Ján Novák"), true,
                                QStringLiteral("Ďakujeme"), signature::TextRemarks));
    // With a fixed number, two invoices built here are the same document to the database. That
    // lets the first test save over an earlier one.
    return std::make_unique<InvoiceExport>(&options, QStringLiteral("EX/1/2017"), items.get(), v.get(), b.get(),
                                           s.get(), h.get(), r.get(), weight, terms);
  }
  // A column name cannot be a bound parameter in SQL, so it is put into the text; the callers pass
  // literals only.
  QVariant column(const char* name) {
    return value(QStringLiteral("SELECT %1 FROM LUMENO_EXPO WHERE NR_F_EXPO = 'EX/1/2017'").arg(QLatin1String(name)));
  }
  // Reads the items by position from 1 up to their number, so the comparison also depends on LP
  // running without gaps. In SQL a NULL in any of the three joined columns makes the whole string
  // NULL, so a lost code or country cannot pass unseen.
  QStringList storedItems() {
    QStringList names;
    const int stored = count(QStringLiteral("WYST_POZYCJE_EXPO WHERE NR_F_EXPO = 'EX/1/2017'"));
    for (int lp = 1; lp <= stored; ++lp)
      names << value(QStringLiteral("SELECT NAZWA || ' ' || KODTARYFY || ' ' || KRAJ FROM WYST_POZYCJE_EXPO "
                                    "WHERE NR_F_EXPO = 'EX/1/2017' AND LP = ?"),
                     {lp})
                   .toString();
    return names;
  }
  int rows() { return count(QStringLiteral("LUMENO_EXPO")); }
  // Finds the counter the way numbering does: document kind 12 leads to a family, the family to an
  // index, and the index to a column of NUMERACJE. The callers compare it with an earlier reading,
  // so its starting value does not matter.
  int exportCounter() {
    DocumentTypes types;
    types.kind = 12;
    const int index = counterIndexOf(familyOf(types, false));
    return value(QStringLiteral("SELECT %1 FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")
                     .arg(QLatin1String(kCounterColumns[index])))
        .toInt();
  }
  QVariant variable(const char* name) { return form.currentReport()->variable(QLatin1String(name)); }

  TFormReports form;
};

TEST_F(InvoiceExportTest, StoredWithWeightTermsLanguageAndRecipientAndReplacedAsAWhole) {
  const int counterBefore = exportCounter();
  // The invoice is a temporary and gone after this statement; all that follows is read from the
  // database and not from the object.
  ASSERT_TRUE(invoice(3, {QStringLiteral("Kabel A"), QStringLiteral("Kabel B")}, QStringLiteral("12,5 kg"),
                      QStringLiteral("EXW Kraków"), QStringLiteral("SKLAD"))
                  ->save(false));
  EXPECT_EQ(column("WAGA").toString(), QStringLiteral("12,5 kg"));
  EXPECT_EQ(column("WARUNKI").toString(), QStringLiteral("EXW Kraków"));
  EXPECT_EQ(column("JEZYK").toInt(), 3);
  EXPECT_EQ(column("ID_ODBIORCY").toString(), QStringLiteral("SKLAD"));
  EXPECT_EQ(column("WALUTA").toString(), QStringLiteral("USD"));
  EXPECT_DOUBLE_EQ(column("KURS").toDouble(), 3.85);
  // Two items of 100 at a zero rate, in the invoice's currency.
  EXPECT_DOUBLE_EQ(column("BRUTTO").toDouble(), 200);
  EXPECT_EQ(column("MIEJSCE_WYST").toString(), QStringLiteral("Kraków"));
  EXPECT_EQ(column("IN_NAB").toString(), QStringLiteral("Ján Novák"));
  EXPECT_EQ(storedItems(), (QStringList{QStringLiteral("Kabel A 8544 42 90 Česká republika"),
                                        QStringLiteral("Kabel B 8544 42 90 Česká republika")}));
  // 10 in stock less one piece for each of the two items.
  EXPECT_EQ(stock("KABEL"), 8);
  EXPECT_EQ(exportCounter(), counterBefore + 1);

  // Saved again: one item, new weight, terms and language, no recipient; the stock and the
  // counter stay where the first save left them.
  ASSERT_TRUE(invoice(1, {QStringLiteral("Kabel C")}, QStringLiteral("ok. 3 kg"), QStringLiteral("DAP Žilina"))
                  ->save(false));
  // Still one header row: the second save replaced the first document instead of adding another.
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(column("WAGA").toString(), QStringLiteral("ok. 3 kg"));
  EXPECT_EQ(column("WARUNKI").toString(), QStringLiteral("DAP Žilina"));
  EXPECT_EQ(column("JEZYK").toInt(), 1);
  // The first save stored a recipient, so this shows that saving without one clears the column and
  // does not leave the old value.
  EXPECT_EQ(column("ID_ODBIORCY").toString(), QString());
  // Both earlier items are gone. Had one stayed, the count and therefore the list would be longer.
  EXPECT_EQ(storedItems(), QStringList{QStringLiteral("Kabel C 8544 42 90 Česká republika")});
  // The invoice now holds one item instead of two, yet the stock stays at 8: the second save
  // neither takes another piece nor gives one back.
  EXPECT_EQ(stock("KABEL"), 8);
  EXPECT_EQ(exportCounter(), counterBefore + 1);
  EXPECT_TRUE(InvoiceExport::locate(QStringLiteral("EX/1/2017"), false));
}

TEST_F(InvoiceExportTest, AFailedSaveOrBadInputWritesNothing) {
  const int counterBefore = exportCounter();
  struct Case {
    const char* name;
    QStringList items;
    QString weight, terms;
    bool removeBuyer;
    const char* message;
  };
  // In the first case the item before the refused one is in order, so the checks below also show
  // that nothing of a partly written document remains. The other cases have valid items and fail
  // on a header value or on the buyer.
  const Case cases[] = {
      {"an item the database refuses", {QStringLiteral("Kabel"), QString(1001, u'ž')}, QStringLiteral("3 kg"),
       QStringLiteral("EXW"), false, "Błąd podczas zapisywania dokumentu."},
      {"a weight longer than its column", {QStringLiteral("Kabel")}, QString(21, u'9'), QStringLiteral("EXW"), false,
       "Waga"},
      {"terms longer than their column", {QStringLiteral("Kabel")}, QStringLiteral("3 kg"), QString(251, u'ś'), false,
       "Warunki dostawy"},
      {"a buyer not in the register", {QStringLiteral("Kabel")}, QStringLiteral("3 kg"), QStringLiteral("EXW"), true,
       "Nie znaleziono rekordu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages gather from case to case; without this an earlier one could satisfy the check of a
    // later case.
    shown.clear();
    auto doc = invoice(1, c.items, c.weight, c.terms);
    // The buyer is deleted between building and saving, since invoice() itself still needs the
    // record. This case comes last because the row is not put back for another.
    if (c.removeBuyer) exec(QStringLiteral("DELETE FROM KONTRAHENCI WHERE IDENT = 'ZGODA'"));
    EXPECT_FALSE(doc->save(false));
    EXPECT_TRUE(shown.join(u'|').contains(QString::fromUtf8(c.message))) << shown.join(u'|').toStdString();
    // The same starting values are expected after each case, which works only because no case
    // changes the stored data. Header, items, stock and counter are checked together as they
    // belong to one save.
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(count(QStringLiteral("WYST_POZYCJE_EXPO")), 0);
    EXPECT_EQ(stock("KABEL"), 10);
    EXPECT_EQ(exportCounter(), counterBefore);
  }
}

TEST_F(InvoiceExportTest, LabelsAndVariablesFollowTheLanguageAndTheFlags) {
  // Both states of the flag are tried with the same amounts, 40 paid and 60 remaining. With the
  // flag off the report receives zeros, though the invoice still holds the amounts.
  for (bool paidFlag : {false, true}) {
    SCOPED_TRACE(paidFlag);
    getPrintFlags().set(printSettings::PaidAndRemaining, paidFlag);
    auto doc = invoice(3, {QStringLiteral("Kabel")}, QStringLiteral("12,5 kg"), QStringLiteral("EXW"));
    doc->prepare(OutputMode::SetUpOnly);
    EXPECT_EQ(variable("sWagaPaczki").toString(), translateTerm(0, 3));
    EXPECT_EQ(variable("sTaryfaCelna").toString(), translateTerm(35, 3));
    // One lower than the document's language, so 3 gives 2, and the invoice in language 0 below
    // gives -1.
    EXPECT_EQ(variable("iJezyk").toInt(), 2);
    EXPECT_EQ(variable("sWaga").toString(), QStringLiteral("12,5 kg"));
    // This invoice was built without a recipient.
    EXPECT_FALSE(variable("bOdbiorca").toBool());
    EXPECT_DOUBLE_EQ(variable("sWplacono").toDouble(), paidFlag ? 40 : 0);
    EXPECT_DOUBLE_EQ(variable("sPozostalo").toDouble(), paidFlag ? 60 : 0);
  }
  auto polish = invoice(0, {QStringLiteral("Kabel")}, QStringLiteral("1 kg"), QStringLiteral("EXW"));
  polish->prepare(OutputMode::SetUpOnly);
  EXPECT_EQ(variable("iJezyk").toInt(), -1);
}

TEST_F(InvoiceExportTest, ThePdfShowsCodesCountriesWeightTermsAndTheDeclarationInTwoLanguages) {
  // The sentence on VAT looked for in the text below depends on this flag, so it is set before any
  // invoice is prepared.
  getPrintFlags().set(printSettings::VatWording, true);
  struct Case {
    int language;
    const char* texts[3];
  };
  const Case cases[] = {{1, {"Customs tariff", "Terms of delivery", "I declare that the above information"}},
                        {2, {"Zolltarif", "Lieferbedingungen", "Ich erkläre"}},
                        {3, {"Celní sazebník", "Dodací podmínky", "Prohlašuji"}},
                        {4, {"Tarif douanier", "Conditions de livraison", "TVA"}},
                        {5, {"sadzobník", "Dodacie podmienky", "Daň z pridanej hodnoty"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    auto doc = invoice(c.language, {QStringLiteral("Kabel zasilający – Größe M"), QStringLiteral("Čerpadlo Ďábel")},
                       QStringLiteral("12,5 kg"), QStringLiteral("DAP Žilina, doprava kamiónom"),
                       QStringLiteral("SKLAD"));
    const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
    ASSERT_TRUE(ok);
    const QString text = pdfText(path);
    // These are expected in each of the five languages, since the second language is printed
    // beside the Polish captions and does not replace them. 200,00 USD is the sum of two items at
    // 100, and the last two entries show that the recipient is printed.
    for (const char* polish :
         {"Faktura nr EX/1/2017", "Taryfa celna", "Całkowita waga paczki", "12,5 kg", "DAP Žilina, doprava kamiónom",
          "Oświadczam, że powyższe informacje", "Podatek od wartości dodanej", "8544 42 90", "Česká republika",
          "Kabel zasilający – Größe M", "Čerpadlo Ďábel", "200,00 USD", "Sklad Žilina", "Odbiorca"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(polish))) << polish << "\n" << text.toStdString();
    // The case of the letters matters here, so the captions must appear exactly as written in the
    // table.
    for (const char* translated : c.texts)
      EXPECT_TRUE(text.contains(QString::fromUtf8(translated))) << translated << "\n" << text.toStdString();
    QFile::remove(QStringLiteral("/tmp/i21a_export_%1.pdf").arg(c.language));
    QFile::copy(path, QStringLiteral("/tmp/i21a_export_%1.pdf").arg(c.language));
  }
}

TEST_F(InvoiceExportTest, SixtyItemsWithLongNamesRunOverPagesWithTheirHeadingsAndEndWithTheClosingBlocks) {
  QStringList names;
  // Each seventh item, eight of the sixty, has a name much longer than the others, so the page
  // breaks have to cope with such names among short ones.
  for (int i = 1; i <= 60; ++i)
    names << (i % 7 ? QStringLiteral("Kabel %1").arg(i)
                    : QStringLiteral("Kabel %1 – zestaw z wtyczką, przejściówką i instrukcją po czesku, słowacku i "
                                     "niemiecku (Anleitung, návod)").arg(i));
  auto doc = invoice(4, names, QStringLiteral("120 kg"), QStringLiteral("FCA Kraków"), QStringLiteral("SKLAD"));
  const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  const QString text = pdfText(path);
  // The number of pages is taken from the printed footer and not fixed in the test, so a small
  // change of layout does not break it.
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Strona 1 z (\\d+)")).match(text);
  ASSERT_TRUE(pages.hasMatch()) << text.toStdString();
  const int pageCount = pages.captured(1).toInt();
  // On a single page the heading count below would prove nothing about repetition.
  EXPECT_GE(pageCount, 2);
  // Both %1 are replaced by the same number: with three pages the text must contain "Strona 3 z
  // 3", so the numbering reaches the announced total.
  EXPECT_TRUE(text.contains(QStringLiteral("Strona %1 z %1").arg(pageCount))) << text.toStdString();
  // Equality works both ways: a page without the heading fails, and so does a heading printed
  // twice.
  EXPECT_EQ(text.count(QStringLiteral("Taryfa celna")), pageCount) << "the heading on every page";
  EXPECT_TRUE(text.contains(QStringLiteral("Kabel 60"))) << text.toStdString();
  // 60 items at 100 each, so the total covers the items of all pages.
  EXPECT_TRUE(text.contains(QStringLiteral("6 000,00 USD"))) << text.toStdString();
  // The declaration in the invoice's second language belongs to the closing blocks, so finding it
  // shows that they were not lost after the long list.
  EXPECT_TRUE(text.contains(QStringLiteral("Je déclare"))) << text.toStdString();
  QFile::remove(QStringLiteral("/tmp/i21a_export_60.pdf"));
  QFile::copy(path, QStringLiteral("/tmp/i21a_export_60.pdf"));
}

}  // namespace
