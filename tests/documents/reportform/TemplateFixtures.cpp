/*
 * Fills report templates with sample Polish documents so that they can be rendered in a test.
 * templateFixture() turns a template name into a fixture object, whose fill() builds the rows,
 * binds them to the form and sets the report's variables. Variant 0 is the plain document; the
 * richer variants start from the same values, then replace some and add others. Rows built here
 * are computed from the row number, so the same rows and variant give the same document again.
 * Fixtures append to datasets they hold as members, so an object serves one fill() and must
 * outlive the rendering.
 */
#include "TemplateFixtures.h"

#include "BillFixture.h"
#include "CorrectionFixtures.h"
#include "InvoiceFixture.h"
#include "ForeignFixtures.h"
#include "ListFixtures.h"
#include "NoteDemandWarrantyFixtures.h"
#include "PurchaseReceiptFixtures.h"
#include "documents/reportform/TFormReports.h"
#include "documents/advance/AdvanceLayout.h"
#include "core/convert/Converter.h"
#include "documents/words/AmountInWords.h"

#include <functional>
#include <map>

namespace {

// The bill: a typical one, and one with every optional block and long texts.
class BillTemplateFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    // The paid, remaining and converted amounts below are read back from this same bill_, so they
    // follow the number of rows added here.
    bill_.addItems(rows);
    bill_.bind(form);
    bill_.setVariables(report);
    // Variant 0 ends with what BillFixture has set. The lines below replace or add to those
    // values, so they have to stay after setVariables().
    if (variant == 0) return;
    // Puts double quotes around the value, so EUR is stored as "EUR" with the quotes inside the
    // variable. Nothing here escapes a plain double quote within the value; the texts below use
    // the typographic „ and ” instead.
    const auto text = [&](const char* name, const QString& value) {
      report.setVariable(QLatin1String(name), QStringLiteral("\"%1\"").arg(value));
    };
    report.setVariable(QStringLiteral("bOdbiorca"), true);
    text("sBoldNaglOdbiorca", QStringLiteral("Magazyn Centralny Przedsiębiorstwa Handlowo-Usługowego „Żuraw” Sp. z o.o."));
    // Handed over without the surrounding quotes that text() adds, as is the amount in words
    // below. The \r\n splits the address into two printed lines.
    report.setVariable(QStringLiteral("sNaglOdbiorca"), QStringLiteral("ul. Składowa 5\r\n61-001 Poznań"));
    text("sKonto2", QStringLiteral("Santander 98 1090 1014 0000 0712 1981 2874"));
    text("sZamowienie", QStringLiteral("ZL/115/2017 z dnia 14.12.2017"));
    text("sWaluta", QStringLiteral("EUR"));
    // Set again because the currency has changed to EUR; the words have to name the same currency
    // as sWaluta.
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(bill_.grossTotal(), QStringLiteral("EUR"), 0));
    report.setVariable(QStringLiteral("bPrzelicz"), true);
    text("sKurs", QStringLiteral("Kurs EUR: 4,2135 zł, tabela NBP 245/A/NBP/2017 z 15.12.2017"));
    // The rate is repeated as a number here and as text in sKurs, so a change must be made in
    // both. A gross of 100.00 becomes 421.35.
    report.setVariable(QStringLiteral("sBruttoP"), bill_.grossTotal() * 4.2135);
    report.setVariable(QStringLiteral("bPozostalo"), true);
    // Paid and remaining add up to the gross total: for a bill of 500.00 they are 400.00 and
    // 100.00.
    report.setVariable(QStringLiteral("sWplacono"), bill_.grossTotal() - 100.0);
    report.setVariable(QStringLiteral("sPozostalo"), 100.0);
    report.setVariable(QStringLiteral("bZaplacona"), true);
    text("sDodatkowy", QStringLiteral("Zwolnienie podmiotowe z VAT na podstawie art. 113 ust. 1 ustawy o podatku od "
                                      "towarów i usług; sprzedaż poza systemem kas rejestrujących."));
    text("sUwagi", QStringLiteral("Gwarancja na wykonaną usługę: 3 miesiące od dnia odbioru. Reklamacje prosimy zgłaszać "
                                  "pisemnie lub pocztą elektroniczną, podając numer rachunku i opis usterki; sprzęt "
                                  "nieodebrany w ciągu 90 dni zostanie zutylizowany na koszt właściciela."));
    text("sNaglowek", QStringLiteral("DUPLIKAT z dnia 20.12.2017"));
    report.setVariable(QStringLiteral("bStylNaglowka"), true);
  }

 private:
  BillFixture bill_;
};

// Sets a text variable in the quoted form the printouts hand over.
void setText(platform::Report& report, const char* name, const QString& value) {
  report.setVariable(QLatin1String(name), quoteText(value));
}

// The cash receipt: one for an invoice, and one with long blocks and a long title.
class CashReceiptTemplateFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  // A receipt has no item list, so the form and the number of rows are ignored and nothing is
  // bound.
  void fill(TFormReports&, platform::Report& report, int, int variant) override {
    setText(report, "sData", QStringLiteral("18.12.2017"));
    setText(report, "sNumer", QStringLiteral("KP/12/2017"));
    setText(report, "sMiejsce", QStringLiteral("Kraków"));
    setText(report, "sTresc", QStringLiteral("Faktura 115/12/2017 z 15.12.2017"));
    // The amount appears twice, as text with a decimal comma here and as a number for the words
    // below. The two must be changed together.
    setText(report, "sWplata", QStringLiteral("1234,50"));
    setText(report, "sWaluta", QStringLiteral("zł"));
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(1234.50, QStringLiteral("PLN"), 0));
    setText(report, "SprzedBasicPrintableData",
            QStringLiteral("Nazwa i adres wystawcy:\r\nSerwis Żółw Grzegorz Brzęczyszczykiewicz\r\n"
                           "ul. Źródlana 7/3, 30-001 Kraków"));
    setText(report, "KontrBasicPrintableData",
            QStringLiteral("Nazwa i adres wpłacającego:\r\nŁódzka Spółdzielnia „Zgoda”\r\n"
                           "ul. Piotrkowska 100, 90-006 Łódź"));
    // Variant 1 keeps the date, number, place, currency and payer from above and replaces the
    // title, the amount and the issuer with longer ones.
    if (variant == 0) return;
    setText(report, "sTresc", QStringLiteral("Zaliczka na naprawę laptopa Lenovo ThinkPad T480 wraz z wymianą "
                                             "matrycy, klawiatury i baterii według zlecenia ZL/115/2017"));
    setText(report, "sWplata", QStringLiteral("123456,78"));
    // Recomputed because sWplata has changed; without this line the receipt would show 123456,78
    // next to the words for 1234,50.
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(123456.78, QStringLiteral("PLN"), 0));
    setText(report, "SprzedBasicPrintableData",
            QStringLiteral("Nazwa i adres wystawcy:\r\nPrzedsiębiorstwo Handlowo-Usługowe „Żuraw” Sp. z o.o. "
                           "Oddział w Krakowie\r\nul. Generała Józefa Hallera 127/15, 30-001 Kraków"));
  }
};

// The accounting note: a charge, and a credit with a long content and long party blocks.
class AccountingNoteTemplateFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  void fill(TFormReports&, platform::Report& report, int, int variant) override {
    setText(report, "dData1", QStringLiteral("18.12.2017"));
    setText(report, "sNumer", QStringLiteral("NK/3/12/2017"));
    // Exactly one of sLewa and sPrawa is non-zero in each variant: 150 and 0 here, 0 and 98765,4
    // in variant 1.
    setText(report, "sLewa", QStringLiteral("150"));
    setText(report, "sPrawa", QStringLiteral("0"));
    setText(report, "sTresc", QStringLiteral("Obciążenie kosztami transportu sprzętu do serwisu zewnętrznego."));
    setText(report, "sBoldNaglSprzedawca", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
    setText(report, "sNaglSprzedawca",
            QStringLiteral("ul. Źródlana 7/3\r\n30-001 Kraków\r\nNIP: 677-000-12-34"));
    setText(report, "sBoldNaglKontrahent", QStringLiteral("Łódzka Spółdzielnia „Zgoda”"));
    setText(report, "sNaglKontrahent", QStringLiteral("ul. Piotrkowska 100\r\n90-006 Łódź\r\nNIP: 725-000-98-76"));
    if (variant == 0) return;
    setText(report, "sLewa", QStringLiteral("0"));
    setText(report, "sPrawa", QStringLiteral("98765,4"));
    QString content;
    // One arg(i) fills both %1 marks, as QString replaces each occurrence of the lowest-numbered
    // mark: paragraph 7 starts with "7." and cites protocol 7/2017. Thirty such paragraphs make a
    // content far longer than that of variant 0.
    for (int i = 1; i <= 30; ++i)
      content += QStringLiteral("%1. Uznanie reklamacji dostawy części zamiennych według protokołu nr %1/2017; "
                                "zwrot kosztów przesyłki i naprawy gwarancyjnej.\r\n").arg(i);
    setText(report, "sTresc", content);
    setText(report, "sBoldNaglKontrahent",
            QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Żuraw” Spółka z ograniczoną odpowiedzialnością"));
  }
};

// The VAT invoice: a standard one, and one with every optional block (recipient, EUR with
// the totals in złoty, PKWiU and discount, balance, transfer slip, long remarks).
class InvoiceTemplateFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    invoice_.addItems(rows);
    // The extra item comes on top of the requested rows, so variant 1 with rows = 5 prints six
    // items. It is added before bind() and setVariables() so that the list and the totals both
    // include it.
    if (variant == 1)
      invoice_.addItem(QStringLiteral("Serwer z montażem i konfiguracją"), 2, 12345.67, QStringLiteral("23"), 12.5,
                       QStringLiteral("95.11.10.0"));
    invoice_.bind(form);
    // The second argument switches on the optional blocks inside InvoiceFixture; no variables are
    // overridden here afterwards.
    invoice_.setVariables(report, variant == 1);
  }

 private:
  InvoiceFixture invoice_;
};

// The seller's and the buyer's blocks of the advance invoice and the release.
void setPartyTexts(platform::Report& report) {
    // Shared so that the two documents show identical parties. Both fixtures call it for each
    // variant, and neither replaces these four variables later.
    setText(report, "sBoldNaglSprzedawca", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
    setText(report, "sNaglSprzedawca", QStringLiteral("ul. Źródlana 7/3\r\n30-001 Kraków\r\nNIP: 677-000-12-34"));
    setText(report, "sBoldNaglKontrahent", QStringLiteral("Łódzka Spółdzielnia „Zgoda”"));
    setText(report, "sNaglKontrahent", QStringLiteral("ul. Piotrkowska 100\r\n90-006 Łódź\r\nNIP: 725-000-98-76"));
}

// Long and short names of ordered goods and services, for the advance invoice and the release.
QString goodsName(int i) {
  // Plain char literals holding UTF-8, hence fromUtf8() below. The first name contains a double
  // quote, which also exercises that character in a list cell.
  static const char* const names[] = {"Laptop serwisowy 15,6\"", "Torba na laptopa", "Instrukcja obsługi",
                                      "Stacja dokująca USB-C", "Rozszerzenie gwarancji o 24 miesiące",
                                      "Montaż i konfiguracja"};
  // Row numbers start at 1: i = 1 gives the first name, i = 6 the last and i = 7 the first again.
  // An i of 0 would index before the array.
  QString name = QString::fromUtf8(names[(i - 1) % 6]);
  // Each seventh row gets a long name that has to wrap. As there are six names, the suffix moves
  // on by one each time: row 7 lengthens the first name, row 14 the second, row 21 the third.
  if (i % 7 == 0)
    name += QStringLiteral(" wraz z przeniesieniem danych, instalacją oprogramowania i szkoleniem stanowiskowym "
                           "pracowników zamawiającego");
  return name;
}

// The advance invoice: a first advance in złoty under the standard procedure; a final
// invoice in euro under the cash method with the extra columns, earlier advances, a
// recipient and long texts; a margin-scheme advance with discounts and PKWiU codes.
class AdvanceTemplateFixture final : public TemplateFixture {
 public:
  // Matches the three-way choices in fill(). A further variant would get the values of variant 0
  // there until it has branches of its own.
  int variants() const override { return 3; }
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    // Variant 0 uses procedure 0, variant 1 uses 8 and variant 2 uses 3. The same number goes into
    // the layout here and into iTypLumeno below, and the two must agree.
    const int procedure = variant == 1 ? 8 : variant == 2 ? 3 : 0;
    applyAdvanceLayout(report, advanceLayout(procedure, variant == 1));
    // Comes after applyAdvanceLayout(), so the visibility set here is the one that stays.
    // findObject() can return null, and a template without the column is then left as it is.
    if (auto* column = report.findObject(QStringLiteral("lblRabat"))) column->setVisible(variant == 2);
    if (auto* column = report.findObject(QStringLiteral("lblPKWiU"))) column->setVisible(variant == 2);
    // The rows are filled by position: the thirteen values in addRow() below have to keep this
    // order. A field inserted here needs its value at the same place there.
    items_.setFields({"LP", "NAZWA", "OPIS", "PKWIU", "ILOSC", "RABATPR", "JM", "NETTO_JEDN", "NETTO", "VAT",
                      "KWOTAVAT", "BRUTTO_JEDN", "BRUTTO"});
    VatRates rates;
    for (int i = 1; i <= rows; ++i) {
      // Quantity cycles through 2, 3, 1 and price through five steps from 125.99 to 625.99, so
      // neighbouring rows differ. Row 1 has 2 at 250.99: net 501.98, VAT at 23% 115.46, gross
      // 617.44.
      const double quantity = (i % 3) + 1;
      const double price = 125.0 * ((i % 5) + 1) + 0.99;
      // Each fourth row is taxed at 8%, so a list of four or more rows has two rates. Row 4 has
      // net 1251.98 and VAT 100.16.
      const QString vat = i % 4 == 0 ? QStringLiteral("8") : QStringLiteral("23");
      const double net = roundTo(quantity * price, 2);
      const double tax = roundTo(net * vat.toDouble() / 100, 2);
      // The unit gross is derived back from the rounded row gross: 617.44 / 2 = 308.72 in row 1.
      // In variant 2 the odd rows show a discount of 5; the net is still computed from quantity
      // and price alone.
      items_.addRow({i, goodsName(i), QString(), variant == 2 ? QStringLiteral("26.20.11") : QString(), quantity,
                     variant == 2 && i % 2 ? 5.0 : 0.0, QStringLiteral("szt."), price, net, vat, tax,
                     roundTo((net + tax) / quantity, 2), net + tax});
      // Only the row's net is collected under its rate; the rounded VAT of the row is not passed
      // on.
      rates.add(vat, 0, net);
    }
    // The document totals come from the nets gathered in rates, not from summing the VAT column of
    // the rows.
    const double net = rates.getNet(0, 1.0), tax = rates.getVat(1.0), gross = rates.getGross(0, 1.0);
    // The advance is 30% of the gross: 300.00 on a document of 1000.00, which leaves 700.00 in
    // sPozostalo.
    const double advance = roundTo(gross * 0.3, 2);
    split_.setFields({"VAT", "NETTO", "KWOTAVAT", "BRUTTO"});
    // Splits the advance by rate, 80% at 23% and 20% at 8%, taking the VAT out of the gross. An
    // advance of 1000.00 gives 650.41 + 149.59 = 800.00 here and 185.19 + 14.81 = 200.00 in the
    // next row. The shares are fixed and do not depend on the items.
    split_.addRow({QStringLiteral("23"), roundTo(advance / 1.23 * 0.8, 2), roundTo(advance / 1.23 * 0.8 * 0.23, 2),
                   roundTo(advance * 0.8, 2)});
    split_.addRow({QStringLiteral("8"), roundTo(advance / 1.08 * 0.2, 2), roundTo(advance / 1.08 * 0.2 * 0.08, 2),
                   roundTo(advance * 0.2, 2)});
    // The fields are set in all variants, but rows are added in variant 1 alone, so the other two
    // bind an empty list of earlier advances. The three rows are 1500, 3000 and 4500, dated the
    // 5th, 10th and 15th.
    earlier_.setFields({"NR_F_ZAL", "DATA_WYST", "WPLACONO"});
    if (variant == 1)
      for (int i = 1; i <= 3; ++i) earlier_.addRow({QStringLiteral("FZ %1/12/2017").arg(i), QDate(2017, 12, i * 5), 1500.0 * i});
    // bill_ gets no items in this fixture. The list is bound after bill_.bind(), so that "pozycje"
    // ends up on the rows built above.
    bill_.bind(form);
    form.bindDataModuleDataset(QStringLiteral("pozycje"), &items_);
    form.bindDataModuleDataset(QStringLiteral("stawkiVATZaliczka"), &split_);
    form.bindDataModuleDataset(QStringLiteral("dynamicZaliczka"), &earlier_);

    setPartyTexts(report);
    report.setVariable(QStringLiteral("bLogo"), true);
    setText(report, "sNumer", QStringLiteral("nr FZ 4/12/2017"));
    setText(report, "dDataWystawienia", QStringLiteral("18.12.2017"));
    setText(report, "sDataWykonaniaUsl", QStringLiteral("18.12.2017"));
    setText(report, "sDataPlatnosci", QStringLiteral("7 dni 25.12.2017"));
    setText(report, "sMiejsce", QStringLiteral("Kraków"));
    setText(report, "sForma", QStringLiteral("przelew"));
    setText(report, "sKonto", QStringLiteral("PKO BP 12 1020 2892 0000 5102 0123 4567"));
    report.setVariable(QStringLiteral("iTypLumeno"), procedure);
    report.setVariable(QStringLiteral("sNetto"), net);
    report.setVariable(QStringLiteral("sVAT"), tax);
    report.setVariable(QStringLiteral("sBrutto"), gross);
    setText(report, "sWaluta", QStringLiteral("zł"));
    // Net and VAT of the advance use one flat divisor of 1.2: an advance of 1000.00 gives 833.33
    // and 166.67, which add up to it again.
    report.setVariable(QStringLiteral("sZALNetto"), roundTo(advance / 1.2, 2));
    report.setVariable(QStringLiteral("sZALVAT"), roundTo(advance - advance / 1.2, 2));
    report.setVariable(QStringLiteral("sZALBrutto"), advance);
    report.setVariable(QStringLiteral("sZALKwota"), advance);
    report.setVariable(QStringLiteral("sPozostalo"), roundTo(gross - advance, 2));
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(gross, QStringLiteral("PLN"), 0));
    setText(report, "sSprzedawca", QStringLiteral("Grzegorz Brzęczyszczykiewicz"));
    setText(report, "sKontrahent", QStringLiteral("Anna Nowak"));
    report.setVariable(QStringLiteral("bKontrahent"), true);
    // Variants 0 and 2 end here; what sets variant 2 apart is its procedure number, the two
    // columns and the row values chosen above.
    if (variant != 1) return;
    report.setVariable(QStringLiteral("bKoncowa"), true);
    report.setVariable(QStringLiteral("bOdbiorca"), true);
    setText(report, "sBoldNaglOdbiorca", QStringLiteral("Magazyn Centralny Przedsiębiorstwa Handlowo-Usługowego „Żuraw” Sp. z o.o."));
    setText(report, "sNaglOdbiorca", QStringLiteral("ul. Składowa 5\r\n61-001 Poznań"));
    setText(report, "sKonto2", QStringLiteral("Santander 98 1090 1014 0000 0712 1981 2874"));
    setText(report, "sZamowienie", QStringLiteral("ZL/115/2017 z dnia 14.12.2017, umowa dostawy nr 7/2017"));
    setText(report, "sWaluta", QStringLiteral("EUR"));
    // The 9000.0 is the sum of the three earlier advances, 1500 + 3000 + 4500. It has to change
    // with the loop that fills earlier_.
    report.setVariable(QStringLiteral("sZALKwota"), advance + 9000.0);
    report.setVariable(QStringLiteral("bPrzelicz"), true);
    setText(report, "sKurs", QStringLiteral("4,2135 zł / 1 EUR    tabela 245/A/NBP/2017   15.12.2017"));
    // The converted amounts are passed unrounded, so the number of decimals shown is left to the
    // printout. The rate must match the one written in sKurs.
    report.setVariable(QStringLiteral("sNettoP"), net * 4.2135);
    report.setVariable(QStringLiteral("sVATP"), tax * 4.2135);
    report.setVariable(QStringLiteral("sBruttoP"), gross * 4.2135);
    report.setVariable(QStringLiteral("sZALNettoP"), advance / 1.2 * 4.2135);
    report.setVariable(QStringLiteral("sZALVATP"), (advance - advance / 1.2) * 4.2135);
    report.setVariable(QStringLiteral("sZALBruttoP"), advance * 4.2135);
    // Replaces the words in złoty set above, since sWaluta is now EUR; the amount itself is the
    // same gross.
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(gross, QStringLiteral("EUR"), 0));
    setText(report, "sDodatkowy", QStringLiteral("Rozliczenie końcowe zamówienia ZL/115/2017; zaliczki wpłacone na "
                                                 "rachunek bankowy sprzedawcy zgodnie z harmonogramem umowy."));
    setText(report, "sPodstawaZwolnienia", QStringLiteral("art. 113 ust. 1 ustawy o podatku od towarów i usług"));
    report.setVariable(QStringLiteral("sNaglowek"), quoteText(QStringLiteral("DUPLIKAT z dnia 20.12.2017")));
    report.setVariable(QStringLiteral("bOryginal"), true);
    report.setVariable(QStringLiteral("bStylNaglowka"), true);
  }

 private:
  BillFixture bill_;
  // Members rather than locals because the form is given their addresses, and the rows are still
  // needed after fill() returns.
  platform::MemoryDataset items_, split_, earlier_;
};

// The goods release: a note for an invoice without prices, and a release of its own with
// prices, long texts and remarks.
class ReleaseTemplateFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    const bool prices = variant == 1;
    // The price columns are shown or hidden by the same flag that sets bCeny and iRodzaj below, so
    // the columns and the variables cannot disagree. A missing column is skipped.
    for (const char* name : {"lblWartosc", "lblCena", "lblCenaBrutto"})
      if (auto* column = report.findObject(QLatin1String(name))) column->setVisible(prices);
    items_.setFields({"LP", "NAZWA", "ILOSC", "JM", "NETTO_JEDN", "BRUTTO_JEDN", "BRUTTO"});
    double total = 0;
    for (int i = 1; i <= rows; ++i) {
      const double quantity = (i % 3) + 1;
      const double price = 125.0 * ((i % 5) + 1) + 0.99;
      // Rounded once, from the unrounded product, so it need not equal quantity times the rounded
      // unit gross. Row 2 has 3 at 375.99: BRUTTO is 1387.40, while the unit gross of 462.47 times
      // 3 would be 1387.41.
      const double gross = roundTo(quantity * price * 1.23, 2);
      items_.addRow({i, goodsName(i), quantity, QStringLiteral("szt."), price, roundTo(price * 1.23, 2), gross});
      // Sums the rounded row values, so sBrutto matches what a reader gets by adding up the
      // printed column.
      total += gross;
    }
    bill_.bind(form);
    // The release list has a setter of its own, unlike the lists bound by name in the advance
    // invoice. bill_ is bound without items, for its other data.
    form.setReleaseItemsDataSet(&items_);
    report.setVariable(QStringLiteral("iRodzaj"), prices ? 1 : 0);
    report.setVariable(QStringLiteral("bLogo"), true);
    setText(report, "sNumer", QStringLiteral("FV 115/12/2017"));
    setText(report, "sNaglowek1", QStringLiteral("WZ (WYDANIE ZEWNĘTRZNE)"));
    setText(report, "dData1", QStringLiteral("18.12.2017"));
    setText(report, "sData3", QStringLiteral("15.12.2017"));
    report.setVariable(QStringLiteral("bCeny"), prices);
    // Set in both variants, although variant 0 hides the price columns and passes bCeny as false.
    report.setVariable(QStringLiteral("sBrutto"), total);
    setText(report, "sWaluta", QStringLiteral("zł"));
    setText(report, "sSprzedawca", QStringLiteral("Jan Magazynier"));
    setText(report, "sKontrahent", QStringLiteral("Anna Nowak"));
    report.setVariable(QStringLiteral("bKontrahent"), true);
    setPartyTexts(report);
    // The note without prices is complete here. The release continues by replacing the number and
    // heading and adding the order, the extra text and the remarks.
    if (!prices) return;
    setText(report, "sNumer", QStringLiteral("WZ 12/12/2017"));
    setText(report, "sNaglowek1", QStringLiteral("Wydanie z magazynu głównego – dostawa częściowa do zamówienia"));
    setText(report, "sZamowienie", QStringLiteral("ZL/115/2017 z dnia 14.12.2017"));
    setText(report, "sDodatkowy", QStringLiteral("Towar wydano na paletach zwrotnych EUR (2 szt.); prosimy o zwrot "
                                                 "palet przy następnej dostawie."));
    report.setVariable(QStringLiteral("iUwagi"), 1);
    setText(report, "sUwagi", QStringLiteral("Odbiór własny kierowcy zamawiającego; towar sprawdzony ilościowo i "
                                             "jakościowo przy odbiorze, bez zastrzeżeń co do opakowań."));
  }

 private:
  BillFixture bill_;
  platform::MemoryDataset items_;
};

// The service order: a typical one of the service edition, and one of the car-service
// edition with every optional block, long remarks and ten long service terms.
class OrderTemplateFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    static const char* const names[] = {"Wymiana wyświetlacza", "Diagnoza usterki płyty głównej",
                                        "Szkło hartowane 2,5D", "Czyszczenie gniazda ładowania",
                                        "Wymiana baterii 3000 mAh", "Aktualizacja oprogramowania"};
    double total = 0;
    for (int i = 1; i <= rows; ++i) {
      // The same scheme as goodsName(): six names in turn, counted from 1, with a long suffix on
      // each seventh row.
      QString name = QString::fromUtf8(names[(i - 1) % 6]);
      if (i % 7 == 0)
        name += QStringLiteral(" wraz ze sprawdzeniem złączy, przycisków, głośnika i mikrofonu oraz testem baterii");
      const double quantity = (i % 3) + 1;
      // Prices run from 20.50 to 100.50 and are already gross. Row 1 has 2 at 40.50 = 81.00, row 2
      // has 3 at 60.50 = 181.50, so two rows total 262.50.
      const double price = 20.0 * ((i % 5) + 1) + 0.50;
      const double gross = roundTo(quantity * price, 2);
      total += gross;
      // Values follow the field order given where items_ is declared at the end of the class. Each
      // fifth row has a description and the others an empty one, so both row shapes occur from
      // five rows on.
      items_.addRow({i, name, i % 5 == 0 ? QStringLiteral("Część oryginalna, gwarancja producenta") : QString(),
                     quantity, QStringLiteral("szt."), QStringLiteral("23"), price, gross});
    }
    form.bindDataModuleDataset(QStringLiteral("pozycje"), &items_);
    // Only the seller dataset of bill_ is used; bill_.bind() is not called, so the bill's other
    // data does not reach the order.
    form.bindDataModuleDataset(QStringLiteral("Sprzedawcy"), &bill_.seller);
    // Set here instead of through setPartyTexts() because the customer block ends with a telephone
    // number where the other documents have the NIP.
    setText(report, "sBoldNaglSprzedawca", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
    setText(report, "sNaglSprzedawca", QStringLiteral("ul. Źródlana 7/3\r\n30-001 Kraków\r\nNIP: 677-000-12-34"));
    setText(report, "sBoldNaglKontrahent", QStringLiteral("Łódzka Spółdzielnia „Zgoda”"));
    setText(report, "sNaglKontrahent", QStringLiteral("ul. Piotrkowska 100\r\n90-006 Łódź\r\ntel. 42 630 00 00"));
    // iModul selects the edition: 2 for the service order here, replaced by 1 for the car-service
    // order below, along with the title.
    report.setVariable(QStringLiteral("iModul"), 2);
    setText(report, "sTitle", QStringLiteral("Przyjęcie do naprawy"));
    report.setVariable(QStringLiteral("bLogo"), true);
    setText(report, "sNumer", QStringLiteral("nr ZL/115/12/2017"));
    setText(report, "dDataWystawienia", QStringLiteral("18.12.2017"));
    setText(report, "sMiejsce", QStringLiteral("Kraków"));
    setText(report, "sNumer1", QStringLiteral("D-2017-0042"));
    setText(report, "sZamowienie", QString());
    report.setVariable(QStringLiteral("sBrutto"), total);
    setText(report, "sWaluta", QStringLiteral("zł"));
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(total, QStringLiteral("zł"), 0));
    setText(report, "sKlient", QStringLiteral("Telefon bez karty SIM; ekran pęknięty w prawym górnym rogu."));
    // Stays false in both variants, as nothing below sets it again.
    report.setVariable(QStringLiteral("bPodpis"), false);
    if (variant == 0) return;
    report.setVariable(QStringLiteral("iModul"), 1);
    setText(report, "sTitle", QStringLiteral("Zlecenie naprawy pojazdu"));
    setText(report, "sNumer1", QStringLiteral("Škoda Octavia Combi 2.0 TDI   KR 12345"));
    setText(report, "sBoldNaglKontrahent",
            QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Żuraw” Spółka z ograniczoną odpowiedzialnością"));
    setText(report, "sZamowienie", QStringLiteral("ZAM/2017/12/0042 z dnia 14.12.2017"));
    setText(report, "sWaluta", QStringLiteral("EUR"));
    // The total is unchanged by the switch to EUR; the words are made again so that they name the
    // new currency.
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(total, QStringLiteral("EUR"), 0));
    report.setVariable(QStringLiteral("bPrzelicz"), true);
    setText(report, "sKurs", QStringLiteral("Kurs EUR: 4,2135 zł, tabela NBP 245/A/NBP/2017 z 15.12.2017"));
    report.setVariable(QStringLiteral("sBruttoP"), total * 4.2135);
    report.setVariable(QStringLiteral("bPozostalo"), true);
    report.setVariable(QStringLiteral("sWplacono"), 100.0);
    // Together with sWplacono this gives the total again: 262.50 for two rows splits into 100.00
    // paid and 162.50 remaining.
    report.setVariable(QStringLiteral("sPozostalo"), total - 100.0);
    setText(report, "sKlient", QStringLiteral("Klient zgłasza stuki w zawieszeniu przy prędkości powyżej 60 km/h, "
                                              "nierówną pracę silnika na zimno i piski hamulców; prosi o telefon przed "
                                              "wymianą części droższych niż 500 zł oraz o zachowanie wymienionych części."));
    setText(report, "sDodatkowy", QStringLiteral("Pojazd przyjęto z przebiegiem 187 654 km i paliwem 1/4 zbiornika."));
    QString terms;
    // Each term begins with its line break, so the text opens with an empty line before term 1 and
    // has no break after term 10.
    for (int i = 1; i <= 10; ++i)
      terms += QStringLiteral("\r\n%1. Serwis odpowiada za powierzony sprzęt od chwili przyjęcia do chwili wydania; "
                              "sprzęt nieodebrany w ciągu 90 dni od powiadomienia przechodzi na własność serwisu, a "
                              "koszt przechowywania wynosi 5 zł za dobę.").arg(i);
    report.setVariable(QStringLiteral("bWarunkiTocarrau"), true);
    setText(report, "sWarunkiTocarrau", terms);
  }

 private:
  // The field order is the contract for addRow() in fill(). The fields are given at construction,
  // so fill() needs no setFields() call.
  platform::MemoryDataset items_{{"LP", "NAZWA", "OPIS", "ILOSC", "JM", "VAT", "BRUTTO_JEDN", "BRUTTO"}};
  BillFixture bill_;  // its seller row with a logo
};

}  // namespace

// Asks the sources in a fixed order and the first match wins, so a name known to an earlier source
// hides the same name in a later one. The caller owns the object returned.
std::unique_ptr<TemplateFixture> templateFixture(const QString& templateName) {
  // Built on the first call and kept. It holds factories, not fixtures, so each lookup of a name
  // in the map makes a new object with empty datasets, as fill() needs.
  static const std::map<QString, std::function<std::unique_ptr<TemplateFixture>()>> fixtures = {
      {QStringLiteral("FrxBill"), [] { return std::make_unique<BillTemplateFixture>(); }},
      {QStringLiteral("FrxInvoice"), [] { return std::make_unique<InvoiceTemplateFixture>(); }},
      {QStringLiteral("FrxCashRegisterReceipt"), [] { return std::make_unique<CashReceiptTemplateFixture>(); }},
      {QStringLiteral("FrxAccountingNote"), [] { return std::make_unique<AccountingNoteTemplateFixture>(); }},
      {QStringLiteral("FakturaZ"), [] { return std::make_unique<AdvanceTemplateFixture>(); }},
      {QStringLiteral("Wydanie"), [] { return std::make_unique<ReleaseTemplateFixture>(); }},
      {QStringLiteral("FrxInvoiceRR"), rrInvoiceTemplateFixture},
      {QStringLiteral("Paragon"), receiptTemplateFixture},
      {QStringLiteral("Zlecenie"), [] { return std::make_unique<OrderTemplateFixture>(); }},
  };
  // Asked before the map; a null result means the name is not one of its own and the search goes
  // on.
  if (auto fixture = noteDemandWarrantyFixture(templateName)) return fixture;
  const auto it = fixtures.find(templateName);
  if (it != fixtures.end()) return it->second();
  if (auto correction = correctionTemplateFixture(templateName)) return correction;
  if (auto foreign = foreignTemplateFixture(templateName)) return foreign;
  // The last source, so its answer is final: a null from here is passed on to the caller as "no
  // fixture".
  return listTemplateFixture(templateName);
}
