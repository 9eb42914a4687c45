/*
 * Fills the RR invoice and the receipt templates with item rows, VAT summaries and texts for
 * layout tests. Both fixtures work through ItemRows: add computes a row and passes its value to
 * the VAT rates, finish turns the rates into summary rows, and fill then reads the document's
 * totals from the same rates. That order matters, since a row added after finish would be missing
 * from the summary. Variant 0 sets a complete document and variant 1 overwrites parts of it with
 * longer or optional content. The datasets are members bound by address, so a fixture must live
 * until the pages are laid out.
 */
#include "PurchaseReceiptFixtures.h"

#include "core/convert/Converter.h"
#include "documents/items/VatRates.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"
#include "platform/report/ReportDataset.h"
#include "platform/text/Formats.h"

namespace {

// Only texts pass through here to be quoted; numbers, booleans and the results of amountInWords go
// to setVariable directly.
void setText(platform::Report& report, const char* name, const QString& value) {
  report.setVariable(QLatin1String(name), quoteText(value));
}

// Item rows with net prices at the flat-rate refund (7 %) or, for the receipt, gross prices
// at 23 % and 8 %, and their summary by rate as the printouts bind it.
struct ItemRows {
  // The column order is the order of the values in add, and that of vat below is the order used in
  // finish.
  platform::MemoryDataset items{{"LP", "NAZWA", "OPIS", "KLASA", "PKWIU", "ILOSC", "JM", "NETTO_JEDN", "NETTO", "VAT",
                                 "KWOTAVAT", "BRUTTO_JEDN", "BRUTTO"}};
  platform::MemoryDataset vat{{"VAT", "NETTO", "KWOTAVAT", "BRUTTO"}};
  // Collects the values of the rows by rate; the summary rows and the document totals both come
  // from it.
  VatRates rates;

  // The rounded product of quantity and price is the fixed side, net or gross by grossPrices, and
  // the other side is derived from it. With net prices, 1000 kg at 0.65 and 7 % give net 650.00
  // and gross 695.50. With gross prices, 2 pieces at 29.99 and 23 % give gross 59.98 and net
  // 48.76.
  void add(const QString& name, const QString& description, const QString& grade, const QString& pkwiu, double quantity,
           const QString& unit, double unitPrice, const QString& rate, bool grossPrices) {
    const double percent = parseVatRate(rate);
    const double value = roundTo(quantity * unitPrice, 2);
    const double net = grossPrices ? netFromGross(value, percent, 2) : value;
    const double gross = grossPrices ? value : grossFromNet(value, percent, 2);
    // The row number is taken before the row is added, so the first is 1. The VAT is the
    // difference of gross and net, which keeps the three amounts of a row consistent. The derived
    // unit price is rounded by itself and is for show only: 29.99 gross gives 24.38 net, but the
    // row's net doesn't come from it.
    items.addRow({items.rowCount() + 1, name, description, grade, pkwiu, quantity, unit,
                  grossPrices ? roundTo(unitPrice * 100 / (100 + percent), 2) : unitPrice, net, rate, gross - net,
                  grossPrices ? unitPrice : roundTo(unitPrice * (100 + percent) / 100, 2), gross});
    // The flag says whether the value is net (0) or gross (1). The fills pass the same flag when
    // they read net and gross totals back.
    rates.add(rate, grossPrices ? 1 : 0, value);
  }
  // Appends one summary row for each rate entry. Call it once, after the last add: a second call
  // would append the same rates again.
  void finish() {
    for (const VatRate& r : rates.entries())
      vat.addRow({formatVatRate(r.getRate()), r.getNet(), r.getVat(), r.getGross()});
  }
};

// The RR invoice: a fund kind bought in złoty with classes and PKWiU, and a plain kind with
// long names, a recipient, a second account, a euro conversion and every optional block.
class RRInvoiceFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  // Variant 0 takes the fund off the amount to pay, variant 1 doesn't. The rows are appended to
  // the members, so each fixture object serves one fill.
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    // The three tables are read with the same index, so they must keep the same length and order.
    // Their texts are UTF-8 bytes, hence the fromUtf8 below.
    static const char* const products[] = {"Pszenica ozima konsumpcyjna", "Jęczmień browarny", "Ziemniaki jadalne",
                                           "Jabłka deserowe Szampion", "Żyto paszowe", "Rzepak ozimy"};
    static const char* const grades[] = {"I", "II", "kl. A", "ekstra", "II", "I"};
    static const char* const codes[] = {"01.11.12.0", "01.11.32.0", "01.13.51.0", "01.24.10.0", "01.11.33.0",
                                        "01.11.96.0"};
    for (int i = 1; i <= rows; ++i) {
      // Runs from 0 to 5 and starts again, so row 7 shows the first product once more.
      const int k = (i - 1) % 6;
      QString name = QString::fromUtf8(products[k]);
      // Every fifth row gets a long name and every fourth a description, so a printout needs 20
      // rows before one of them has both.
      if (variant == 1 && i % 5 == 0)
        name += QStringLiteral(" z dostawą własnym transportem do skupu w Łowiczu, ważona na wadze elektronicznej "
                               "przy odbiorze");
      // The quantity runs from 500 to 3500 kg in steps of 500: row 1 has 1000, row 6 has 3500 and
      // row 7 has 500. The price goes from 0.65 to 1.15 with the product.
      rows_.add(name, variant == 1 && i % 4 == 0 ? QStringLiteral("wilgotność 14 %, zanieczyszczenia 1,5 %") : QString(),
               QString::fromUtf8(grades[k]), QString::fromUtf8(codes[k]), 0.5 * ((i % 7) + 1) * 1000,
               QStringLiteral("kg"), 0.65 + 0.1 * k, QStringLiteral("7"), false);
    }
    rows_.finish();
    form.bindDataModuleDataset(QStringLiteral("pozycje"), &rows_.items);
    form.bindDataModuleDataset(QStringLiteral("stawkiVAT"), &rows_.vat);
    // The seller and remarks datasets are bound with their columns but without rows.
    form.bindDataModuleDataset(QStringLiteral("Sprzedawcy"), &seller_);
    form.bindDataModuleDataset(QStringLiteral("Uwagi"), &remarks_);

    const double net = rows_.rates.getNet(0, 1.0);
    const double vat = rows_.rates.getVat(1.0);
    // The fund is 0.1 % of the net amount, with the net rounded to a whole number first and the
    // result rounded again. A net of 650.00 gives 0.65, which becomes 1.
    const double fund = roundTo(roundTo(net, 0) * 0.001, 0);
    const bool fundKind = variant == 0;
    // For a single row this is 650.00 + 45.50 - 1 = 694.50 with the fund and 695.50 without it.
    const double paid = fundKind ? net + vat - fund : net + vat;
    // The fund's band is shown only where the fund is taken off; a template without the band is
    // passed over.
    if (auto* band = report.findObject(QStringLiteral("NaglowekPodatek"))) band->setVisible(fundKind);
    setText(report, "sBoldNaglSprzedawca", QStringLiteral("Gospodarstwo Rolne Józef Wiśniewski"));
    setText(report, "sNaglSprzedawca", QStringLiteral("Łękawica 15\r\n34-321 Łękawica\r\nPESEL: 64031512345\r\n"
                                                      "Dowód osobisty: ABC 123456, wydany przez Wójta Gminy Łękawica"));
    setText(report, "sBoldNaglKontrahent", QStringLiteral("Skup Zbóż „Kłos” Sp. z o.o."));
    setText(report, "sNaglKontrahent", QStringLiteral("ul. Młyńska 3\r\n34-300 Żywiec\r\nNIP: 553-000-11-22"));
    report.setVariable(QStringLiteral("bOdbiorca"), false);
    report.setVariable(QStringLiteral("bLogo"), true);
    report.setVariable(QStringLiteral("bProforma"), false);
    setText(report, "sNumer", QStringLiteral("nr RR/12/2017"));
    setText(report, "dDataWystawienia", QStringLiteral("18.12.2017"));
    setText(report, "sDataWykonaniaUsl", QStringLiteral("15.12.2017"));
    setText(report, "sDataPlatnosci", QStringLiteral("14 dni (01.01.2018)"));
    setText(report, "sMiejsce", QStringLiteral("Żywiec"));
    setText(report, "sForma", QStringLiteral("przelew"));
    // This number has to follow fundKind, as do the band's visibility and the amount paid.
    report.setVariable(QStringLiteral("iRodzaj"), fundKind ? 33 : 32);
    setText(report, "sKonto", QStringLiteral("Bank Spółdzielczy w Żywcu 81 8131 0004 2001 0000 1234 0001"));
    setText(report, "sKonto2", QString());
    // The fund comes off the net here so that sNetto and sVAT add up to sBrutto: 649.00 + 45.50 =
    // 694.50.
    report.setVariable(QStringLiteral("sNetto"), fundKind ? net - fund : net);
    report.setVariable(QStringLiteral("sVAT"), vat);
    report.setVariable(QStringLiteral("sBrutto"), paid);
    setText(report, "sWaluta", QStringLiteral("zł"));
    report.setVariable(QStringLiteral("bPrzelicz"), false);
    setText(report, "sPodatek", platform::formatFloat(fund));
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(paid, QStringLiteral("zł"), 0));
    // The amount before the fund is taken off, 695.50 in the one-row example. In variant 1 it
    // equals sBrutto.
    report.setVariable(QStringLiteral("sNaleznosc"), net + vat);
    report.setVariable(QStringLiteral("sSlownieNaleznosc"), amountInWords(net + vat, QStringLiteral("zł"), 0));
    report.setVariable(QStringLiteral("bPozostalo"), false);
    setText(report, "sZamowienie", QStringLiteral("WZ/881/2017"));
    report.setVariable(QStringLiteral("iUwagi"), 0);
    setText(report, "sSprzedawca", QStringLiteral("Józef Wiśniewski"));
    setText(report, "sKontrahent", QStringLiteral("Małgorzata Żak"));
    report.setVariable(QStringLiteral("bKontrahent"), true);
    report.setVariable(QStringLiteral("bPodpis"), false);
    setText(report, "sPkwiu", QStringLiteral("PKWiU"));
    setText(report, "sMiara", QStringLiteral("J.m."));
    report.setVariable(QStringLiteral("bOryginal"), true);
    report.setVariable(QStringLiteral("bNewRR"), true);
    // Everything below replaces or adds to the values above; what isn't set again, such as the
    // seller, the dates and the amounts, stays.
    if (variant == 0) return;

    report.setVariable(QStringLiteral("bNewRR"), false);
    report.setVariable(QStringLiteral("bOdbiorca"), true);
    setText(report, "sBoldNaglOdbiorca", QStringLiteral("Magazyn Zbożowy Przedsiębiorstwa Rolno-Handlowego „Żuraw” "
                                                        "Spółka z ograniczoną odpowiedzialnością"));
    setText(report, "sNaglOdbiorca", QStringLiteral("ul. Składowa 5\r\n61-001 Poznań"));
    setText(report, "sKonto", QStringLiteral("Bank Spółdzielczy w Żywcu\r\n81 8131 0004 2001 0000 1234 0001"));
    setText(report, "sKonto2", QStringLiteral("Powszechna Kasa Oszczędności Bank Polski\r\n12 1020 2892 0000 5102 0123 4567"));
    setText(report, "sWaluta", QStringLiteral("EUR"));
    // The words are made again because the currency changed; the amounts themselves are the same
    // numbers as before.
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(paid, QStringLiteral("EUR"), 0));
    report.setVariable(QStringLiteral("sSlownieNaleznosc"), amountInWords(net + vat, QStringLiteral("EUR"), 0));
    report.setVariable(QStringLiteral("bPrzelicz"), true);
    setText(report, "sKurs", QStringLiteral("4,2135 zł / 1 EUR    tabela 245/A/NBP/2017   15.12.2017"));
    // The factor must agree with the rate printed in sKurs. The products are passed on unrounded:
    // a net of 650.00 becomes 2738.775.
    report.setVariable(QStringLiteral("sNettoP"), net * 4.2135);
    report.setVariable(QStringLiteral("sVATP"), vat * 4.2135);
    report.setVariable(QStringLiteral("sBruttoP"), paid * 4.2135);
    report.setVariable(QStringLiteral("bPozostalo"), true);
    report.setVariable(QStringLiteral("sWplacono"), 1000.0);
    // Together with sWplacono this makes up the whole amount paid, so it depends on the row count:
    // one row leaves 695.50 - 1000 = -304.50.
    report.setVariable(QStringLiteral("sPozostalo"), paid - 1000.0);
    setText(report, "sPodstawaZwolnienia", QStringLiteral("art. 43 ust. 1 pkt 3 ustawy o VAT"));
    setText(report, "sDodatkowy", QStringLiteral("Produkty rolne dostarczone na podstawie umowy kontraktacyjnej "
                                                 "nr 15/2017 z dnia 2 stycznia 2017 r."));
    report.setVariable(QStringLiteral("iUwagi"), 1);
    setText(report, "sUwagi", QStringLiteral("Należność zostanie przekazana na rachunek bankowy dostawcy w terminie "
                                             "czternastu dni od dnia wystawienia faktury; reklamacje jakościowe "
                                             "rozpatrywane są na podstawie protokołu przyjęcia towaru."));
    // bOryginal is still true from the common part, so this variant has a duplicate heading and
    // the original/copy flag set at once.
    setText(report, "sNaglowek", QStringLiteral("DUPLIKAT z dnia 20.12.2017"));
    report.setVariable(QStringLiteral("bStylNaglowka"), true);
  }

 private:
  ItemRows rows_;
  platform::MemoryDataset seller_{{"FIRMA", "LOGO", "PODPIS"}};
  platform::MemoryDataset remarks_{{"OBRAZ"}};
};

// The receipt: a walk-in customer, and a buyer with its NIP, long names and a long seller.
class ReceiptFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  // All prices are gross here, so the gross total is the one read first and the net and VAT follow
  // from the rates.
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    static const char* const wares[] = {"Ładowarka sieciowa USB-C 20 W", "Etui skórzane", "Szkło hartowane",
                                        "Kabel zasilający 1,5 m", "Wymiana baterii", "Słuchawki douszne"};
    for (int i = 1; i <= rows; ++i) {
      QString name = QString::fromUtf8(wares[(i - 1) % 6]);
      if (variant == 1 && i % 5 == 0)
        name += QStringLiteral(" do telefonu Samsung Galaxy z gwarancją producenta na dwadzieścia cztery miesiące");
      // Quantities run from 1 to 3 and prices from 19.99 to 49.99. Every fourth row is taxed at 8
      // % and the others at 23 %, so the summary shows two rates once there are four rows.
      rows_.add(name, QString(), QString(), QString(), (i % 3) + 1, QStringLiteral("szt."), 19.99 + 10 * (i % 4),
               i % 4 == 0 ? QStringLiteral("8") : QStringLiteral("23"), true);
    }
    rows_.finish();
    form.bindDataModuleDataset(QStringLiteral("pozycje"), &rows_.items);
    form.bindDataModuleDataset(QStringLiteral("stawkiVAT"), &rows_.vat);
    // The flag 1 matches the gross values that add passed to the rates; the net total below is
    // read with the same flag.
    const double gross = rows_.rates.getGross(1, 1.0);
    setText(report, "sNumer", QStringLiteral("P/118/12/2017"));
    setText(report, "sWaluta", QStringLiteral("zł"));
    setText(report, "dDataWyst", QStringLiteral("18.12.2017"));
    setText(report, "sDataSprzed", QStringLiteral("16.12.2017"));
    setText(report, "sForma", QStringLiteral("gotówka"));
    setText(report, "sNipNabywcy", QString());
    report.setVariable(QStringLiteral("sBrutto"), gross);
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(gross, QStringLiteral("zł"), 0));
    report.setVariable(QStringLiteral("sNetto"), rows_.rates.getNet(1, 1.0));
    report.setVariable(QStringLiteral("sVAT"), rows_.rates.getVat(1.0));
    setText(report, "sBoldSprzedawca", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
    setText(report, "sInfoSprzedawca", QStringLiteral("ul. Źródlana 7/3, 30-001 Kraków\r\nNIP: 677-000-12-34"));
    setText(report, "sMiara", QStringLiteral("J.m."));
    setText(report, "sKonto", QString());
    // The label follows the buyer's NIP, which is empty in variant 0 and set in variant 1, so it
    // doesn't stand alone without a number.
    if (auto* label = report.findObject(QStringLiteral("lblNipNabywcy"))) label->setVisible(variant == 1);
    if (variant == 0) return;
    setText(report, "sNipNabywcy", QStringLiteral("725-000-98-76"));
    setText(report, "sForma", QStringLiteral("przelew"));
    setText(report, "sKonto", QStringLiteral("PKO BP 12 1020 2892 0000 5102 0123 4567"));
    setText(report, "sBoldSprzedawca",
            QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Żuraw” Spółka z ograniczoną odpowiedzialnością"));
    // Four lines take the place of the two in variant 0, so the seller's block has to grow.
    setText(report, "sInfoSprzedawca", QStringLiteral("ul. Generała Józefa Hallera 127/15\r\n30-001 Kraków\r\n"
                                                      "NIP: 677-000-12-34\r\ntel. 12 345 67 89, serwis@zuraw.pl"));
  }

 private:
  ItemRows rows_;
};

}  // namespace

// The classes are local to this file, so callers reach them through these two functions only. Each
// call gives a new, empty fixture that the caller owns.
std::unique_ptr<TemplateFixture> rrInvoiceTemplateFixture() { return std::make_unique<RRInvoiceFixture>(); }
std::unique_ptr<TemplateFixture> receiptTemplateFixture() { return std::make_unique<ReceiptFixture>(); }
