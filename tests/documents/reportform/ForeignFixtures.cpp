/*
 * Fills the EU, export and foreign-language invoice templates with made-up documents. ItemRows
 * makes the rows and their totals, which the three fixture classes share; each then binds the
 * datasets, sets captions or columns where its template needs them, and sets the variables. Two
 * helpers hold the parties and payment texts, one for each family of variable names. The totals
 * are ready only after the rows are filled, so filling comes first in every fixture. The rows add
 * up from call to call, so a fixture serves one fill.
 */
#include "ForeignFixtures.h"

#include "core/convert/Converter.h"
#include "documents/eu/InvoiceEU.h"
#include "documents/export/InvoiceExport.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"
#include "records/classification/DocumentTypes.h"

#include <functional>
#include <map>

namespace {

// Texts are passed through quoteText on their way into a variable; numbers and flags skip this
// helper.
void setText(platform::Report& report, const char* name, const QString& value) {
  report.setVariable(QLatin1String(name), quoteText(value));
}

// Item rows as the printouts hand them over ("pozycje" or "Items"), and their sums.
struct ItemRows {
  // The values in fill's addRow call follow this order by position. NETTOPR is the unit price
  // before the discount, RABATPR the discount in percent, DISCOUNT the amount taken off one unit,
  // and NETTO_JEDN what is left.
  platform::MemoryDataset items{{"LP", "NAZWA", "OPIS", "PKWIU", "KODTARYFY", "KRAJ", "ILOSC", "JM", "RABATPR",
                                 "NETTOPR", "DISCOUNT", "NETTO_JEDN", "NETTO", "VAT", "KWOTAVAT", "BRUTTO_JEDN",
                                 "BRUTTO"}};
  // The VAT amount stands before the net value here, and the addRow call in fill keeps to that
  // order.
  platform::MemoryDataset rates{{"VAT", "KWOTAVAT", "NETTO", "BRUTTO"}};
  platform::MemoryDataset seller{{"FIRMA", "LOGO", "PODPIS"}};
  platform::MemoryDataset remarks{{"OBRAZ"}};
  // Totals over the rate rows, valid once fill has run. The fixtures read them for the variables,
  // so the printed totals agree with the printed rows.
  double net = 0, vat = 0, gross = 0;

  void fill(int count, bool longTexts) {
    static const char* const names[] = {"Čistička vzduchu s filtrem HEPA", "Žehlička parní Tefal – náhradní díl",
                                        "Schutzhülle für Mähroboter (grün)", "Câble d’alimentation à fiche française",
                                        "Ochranný obal na mobil – čierny", "Wymiana wyświetlacza w telefonie"};
    // Slot 0 collects the 23% items and slot 1 the 8% items.
    double rateNet[2] = {0, 0}, rateVat[2] = {0, 0};
    for (int i = 1; i <= count; ++i) {
      QString name = QString::fromUtf8(names[(i - 1) % 6]);
      if (longTexts && i % 7 == 0)
        name += QStringLiteral(" – se zárukou, s návodem a se vším, co k tomu patří; avec la notice et le sac; "
                               "mit Box und Heft");
      const double quantity = (i % 3) + 1;
      const double unit = 25.0 * ((i % 5) + 1) + 0.99;
      const double discount = longTexts && i % 4 == 0 ? 5.0 : 0.0;
      // Row 4 with long texts as an example: quantity 2, price 125.99 less 5% is 119.69, net
      // 239.38, VAT at 8% 19.15 and gross 258.53. The gross is net plus VAT and not quantity times
      // the unit gross, which would give 2 * 129.27 = 258.54.
      const double unitNet = roundTo(unit * (100 - discount) / 100, 2);
      const int rate = i % 4 == 0 ? 8 : 23;
      const double itemNet = roundTo(quantity * unitNet, 2);
      const double itemVat = roundTo(itemNet * rate / 100, 2);
      // With long texts the optional fields are filled at different steps: a description in every
      // fifth row, a code in every third, a discount in every fourth. Rows with and without them
      // therefore stand side by side. Without long texts they stay empty or zero.
      items.addRow({i, name, longTexts && i % 5 == 0 ? QStringLiteral("kolor: černá, délka 1,5 m") : QString(),
                    longTexts && i % 3 == 0 ? QStringLiteral("27.51.21.0") : QString(),
                    QStringLiteral("8509 80 00"), i % 2 ? QStringLiteral("Česká republika") : QStringLiteral("Polska"),
                    quantity, QStringLiteral("szt."), discount, unit, unit - unitNet, unitNet, itemNet,
                    QString::number(rate), itemVat, roundTo(unitNet * (100 + rate) / 100, 2), itemNet + itemVat});
      // The comparison serves as the index: false is 0 for 23%, true is 1 for 8%.
      rateNet[rate == 8] += itemNet;
      rateVat[rate == 8] += itemVat;
    }
    for (int r : {0, 1}) {
      // A rate without items gets no row, so an invoice of up to three items shows 23% only. The
      // exact comparison with zero holds because the sums start at zero and each item adds a
      // positive net.
      if (rateNet[r] == 0) continue;
      rates.addRow({r ? QStringLiteral("8") : QStringLiteral("23"), rateVat[r], rateNet[r], rateNet[r] + rateVat[r]});
      net += rateNet[r];
      vat += rateVat[r];
    }
    gross = net + vat;
    // The seller's row has no logo, which goes with bLogo being set to false by both document
    // helpers.
    seller.addRow({QStringLiteral("Serwis Żółw"), QByteArray(), QByteArray()});
  }
  // The name of the item dataset differs between the templates, so the caller passes it; the other
  // three names are the same for each. The form is given pointers to the members of this struct,
  // which has to outlive their use.
  void bind(TFormReports& form, const char* itemsName) {
    form.bindDataModuleDataset(QLatin1String(itemsName), &items);
    form.bindDataModuleDataset(QStringLiteral("stawkiVAT"), &rates);
    form.bindDataModuleDataset(QStringLiteral("Sprzedawcy"), &seller);
    form.bindDataModuleDataset(QStringLiteral("Uwagi"), &remarks);
  }
};

// The parties, dates and payment of the Polish-captioned bilingual printouts.
void setBilingualDocument(platform::Report& report, int language, bool longTexts) {
  setText(report, "sBoldNaglSprzedawca", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
  setText(report, "sNaglSprzedawca", QStringLiteral("ul. Źródlana 7/3\r\n30-001 Kraków\r\nNIP: PL6770001234"));
  setText(report, "sBoldNaglKontrahent",
          longTexts ? QStringLiteral("Účetní a daňová kancelář Přemysl Šťastný, s.r.o. – pobočka Brno-střed")
                    : QStringLiteral("Dvořák & Růžička s.r.o."));
  setText(report, "sNaglKontrahent", QStringLiteral("Náměstí Svobody 12\r\n602 00 Brno\r\nDIČ: CZ12345678"));
  // The recipient's lines are set in both cases and only this flag changes, so the short variant
  // has the texts at hand with the block switched off.
  report.setVariable(QStringLiteral("bOdbiorca"), longTexts);
  setText(report, "sBoldNaglOdbiorca", QStringLiteral("Sklad Ostrava – Hrabůvka"));
  setText(report, "sNaglOdbiorca", QStringLiteral("ul. Výstavní 5\r\n700 30 Ostrava"));
  report.setVariable(QStringLiteral("bLogo"), false);
  report.setVariable(QStringLiteral("bProforma"), false);
  setText(report, "sNumer", QStringLiteral("nr UE/12/2017"));
  setText(report, "dDataWystawienia", QStringLiteral("18.12.2017"));
  setText(report, "sDataWykonaniaUsl", QStringLiteral("18.12.2017"));
  setText(report, "sDataPlatnosci", QStringLiteral("14 dní"));
  setText(report, "sMiejsce", QStringLiteral("Kraków"));
  setText(report, "sForma", QStringLiteral("przelew - převodem"));
  setText(report, "sKonto", QStringLiteral("PKO BP PL12 1020 2892 0000 5102 0123 4567"));
  setText(report, "sKonto2", longTexts ? QStringLiteral("Santander PL98 1090 1014 0000 0712 1981 2874") : QString());
  // The variable counts from zero while the languages here count from one: English 1 becomes 0 and
  // Slovak 5 becomes 4.
  report.setVariable(QStringLiteral("iJezyk"), language - 1);
  setText(report, "sWaluta", QStringLiteral("EUR"));
  report.setVariable(QStringLiteral("bPodatek"), longTexts);
  report.setVariable(QStringLiteral("bPozostalo"), longTexts);
  setText(report, "sZamowienie", longTexts ? QStringLiteral("ZAM/115/2017 z dnia 14.12.2017") : QString());
  report.setVariable(QStringLiteral("iUwagi"), 1);
  setText(report, "sUwagi",
          longTexts ? QStringLiteral("Poznámky: Záruka 24 měsíců. Reklamace uplatněte písemně; zboží zašlete zpět v "
                                     "původním obalu. Gewährleistung gemäß den Bedingungen, réclamations par écrit.")
                    : QStringLiteral("Děkujeme za objednávku."));
  setText(report, "sDodatkowy", longTexts ? QStringLiteral("Dostawa wewnątrzwspólnotowa, art. 42 ustawy o VAT.")
                                          : QString());
  report.setVariable(QStringLiteral("bPodpis"), false);
  report.setVariable(QStringLiteral("bOryginal"), true);
}

// The EU invoice: English standard, Czech cash method with the extra columns and every
// block, German reverse charge, French margin scheme.
class EuTemplateFixture final : public TemplateFixture {
 public:
  int variants() const override { return 4; }
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    // Indexed by variant without a check, so the table needs as many entries as variants()
    // returns. Only the second entry has the extra columns, and it is also the one with long
    // texts.
    static const struct {
      int language, procedure;
      bool extra;
    } kVariants[] = {{1, 0, false}, {3, 8, true}, {2, 7, false}, {4, 4, false}};
    const auto& v = kVariants[variant];
    const bool longTexts = variant == 1;
    rows_.fill(rows, longTexts);
    rows_.bind(form, "pozycje");
    // Captions, columns and widths have to be given the same procedure, language and extra flag to
    // fit each other. The order of the arguments varies: setLabels takes the procedure first,
    // setColumnWidthsFor the language, and as both are plain ints a swap would still compile.
    InvoiceEU::setLabels(&report, v.procedure, v.language);
    InvoiceEU::setColumns(&report, InvoiceEU::columnsFor(v.procedure, v.extra));
    InvoiceEU::setColumnWidthsFor(&report, v.language, v.procedure, v.extra);
    // These two visibilities are set after the column calls, so they have the last word on the
    // discount and PKWiU columns. A template without the object is left alone.
    if (auto* discount = report.findObject(QStringLiteral("lblRabat"))) discount->setVisible(longTexts);
    // The PKWiU column with the margin scheme, which prints few columns.
    if (auto* pkwiu = report.findObject(QStringLiteral("lblPKWiU"))) pkwiu->setVisible(variant == 3);
    setBilingualDocument(report, v.language, longTexts);
    report.setVariable(QStringLiteral("iTypLumeno"), v.procedure);
    report.setVariable(QStringLiteral("sNetto"), rows_.net);
    report.setVariable(QStringLiteral("sVAT"), rows_.vat);
    report.setVariable(QStringLiteral("sBrutto"), rows_.gross);
    // The gross total is spelled out twice, in the printout's language and in language 0, both
    // times in euros.
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(rows_.gross, QStringLiteral("EUR"), v.language));
    report.setVariable(QStringLiteral("sSlowniepl"), amountInWords(rows_.gross, QStringLiteral("EUR"), 0));
    report.setVariable(QStringLiteral("bPrzelicz"), longTexts);
    setText(report, "sKurs", QStringLiteral("4,2135 zł / 1 EUR    tabela 245/A/NBP/2017   15.12.2017"));
    // The factor repeats the rate in the sKurs text, so the two have to change together. The
    // products are not rounded: a net of 100.00 becomes 421.35. They are set in each variant,
    // although bPrzelicz is true only in the second.
    report.setVariable(QStringLiteral("sNettoP"), rows_.net * 4.2135);
    report.setVariable(QStringLiteral("sVATP"), rows_.vat * 4.2135);
    report.setVariable(QStringLiteral("sBruttoP"), rows_.gross * 4.2135);
    report.setVariable(QStringLiteral("dWplacono"), 100.0);
    // The amount paid is fixed and the rest follows from the rows. One row already gives a gross
    // of 125.44, so 25.44 remains and the rest is positive from the first row on.
    report.setVariable(QStringLiteral("dPozostalo"), rows_.gross - 100.0);
    setText(report, "sSprzedawca", QStringLiteral("Grzegorz Brzęczyszczykiewicz"));
    setText(report, "sKontrahent", QStringLiteral("Přemysl Šťastný"));
    report.setVariable(QStringLiteral("bKontrahent"), true);
    setText(report, "sNaglowek", longTexts ? QStringLiteral("DUPLIKAT z dnia 20.12.2017") : QString());
    setText(report, "sPodstawaZwolnienia", QString());
  }

 private:
  ItemRows rows_;
};

// The export invoice: English, and Slovak with every block and long texts.
class ExportTemplateFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    const bool longTexts = variant == 1;
    // The language follows the variant, as do the long texts: variant 0 is language 1, variant 1
    // is language 5.
    const int language = longTexts ? 5 : 1;
    rows_.fill(rows, longTexts);
    rows_.bind(form, "pozycje");
    InvoiceExport::setLabels(&report, language);
    setBilingualDocument(report, language, longTexts);
    report.setVariable(QStringLiteral("sBrutto"), rows_.gross);
    // The paid and remaining amounts have other variable names here than in the EU invoice, where
    // they begin with d. This fixture sets the gross total but no separate net or VAT total.
    report.setVariable(QStringLiteral("sWplacono"), 100.0);
    report.setVariable(QStringLiteral("sPozostalo"), rows_.gross - 100.0);
    setText(report, "sWaga", longTexts ? QStringLiteral("1 250,5 kg brutto / 1 180 kg netto") : QStringLiteral("12,5 kg"));
    setText(report, "sWarunki",
            longTexts ? QStringLiteral("DAP Bratislava (Incoterms 2010); preprava kamiónom, poistenie hradí "
                                       "predávajúci; colné odbavenie v Žiline, dodanie do 14 dní od objednávky.")
                      : QStringLiteral("EXW Kraków"));
  }

 private:
  ItemRows rows_;
};

// The parties, bank and notice of the foreign-language invoices, wholly in their language.
void setForeignDocument(platform::Report& report, bool longTexts) {
  // These templates use their own variable names for the parties, sSprzedData and sKontrData for
  // instance, so setBilingualDocument cannot serve them.
  setText(report, "sSprzedBoldData", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
  setText(report, "sSprzedData", QStringLiteral("Źródlana 7/3\r\n30-001 Kraków, Poland\r\nVAT No: PL6770001234"));
  setText(report, "sKontrBoldData",
          longTexts ? QStringLiteral("Müller & Söhne Gebäudetechnik und Sanitärinstallationen GmbH & Co. KG")
                    : QStringLiteral("O’Brien Électrique Ltd"));
  setText(report, "sKontrData", QStringLiteral("Königstraße 15\r\n70173 Stuttgart\r\nGermany"));
  report.setVariable(QStringLiteral("bLogo"), false);
  setText(report, "sWaluta", QStringLiteral("EUR"));
  setText(report, "sNotice", longTexts ? QStringLiteral("Goods remain our property until paid in full. Bitte geben "
                                                        "Sie bei der Zahlung die Rechnungsnummer an; Rückfragen "
                                                        "gern per E-Mail.")
                                       : QStringLiteral("Thank you."));
  setText(report, "sDodatkowy", longTexts ? QStringLiteral("Intra-Community supply, Art. 138 Directive 2006/112/EC.")
                                          : QString());
  setText(report, "sBank", QStringLiteral("Bank Polska Kasa Opieki S.A."));
  setText(report, "sBankAccount", QStringLiteral("PL12 1240 1037 1111 0010 1234 5678"));
  setText(report, "sBankAddress", QStringLiteral("ul. Grzybowska 53/57, 00-844 Warszawa"));
  setText(report, "sTlo", QString());
}

// The three foreign-language invoices: a plain one and one with discounts, codes and every
// block; the second British one without VAT columns, the second Irish one a bill.
class ForeignTemplateFixture final : public TemplateFixture {
 public:
  // The name is kept because fill chooses its variables and columns by it.
  explicit ForeignTemplateFixture(QString name) : name_(std::move(name)) {}
  int variants() const override { return 2; }
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    const bool longTexts = variant == 1;
    rows_.fill(rows, longTexts);
    rows_.bind(form, "itemsReport");
    setForeignDocument(report, longTexts);
    // Objects that a template does not have are passed over, so the shared calls below can name
    // them for each of the three.
    const auto show = [&](const char* object, bool visible) {
      if (auto* o = report.findObject(QLatin1String(object))) o->setVisible(visible);
    };
    report.setVariable(QStringLiteral("sNetto"), rows_.net);
    report.setVariable(QStringLiteral("sVAT"), rows_.vat);
    report.setVariable(QStringLiteral("sBrutto"), rows_.gross);
    show("lblNotice", true);
    show("lblBankAddress", longTexts);
    // The German invoice has its own names for number, dates and terms and takes the amount in
    // words, in language 2. It returns here, before the variables of the two English-language
    // invoices are set.
    if (name_ == QLatin1String("Rechnung")) {
      setText(report, "sNumer", QStringLiteral("RE/12/2017"));
      setText(report, "dDataWystawienia", QStringLiteral("18/12/2017"));
      setText(report, "sDataDostawy", QStringLiteral("18/12/2017"));
      setText(report, "sMiejsce", QStringLiteral("Kraków"));
      setText(report, "sForma", QStringLiteral("Überweisung"));
      setText(report, "sDataPlatnosci", QStringLiteral("14 Tage"));
      report.setVariable(QStringLiteral("sSlownie"), amountInWords(rows_.gross, QStringLiteral("EUR"), 2));
      show("lblRabat", longTexts);
      return;
    }
    setText(report, "sNumber", QStringLiteral("INV/12/2017"));
    setText(report, "sDateInvoicing", QStringLiteral("18/12/2017"));
    setText(report, "sInvoiceDate", QStringLiteral("18/12/2017"));
    setText(report, "sPaymentBy", QStringLiteral("bank transfer"));
    setText(report, "sTerms", QStringLiteral("14 days"));
    setText(report, "sPaymentDueBy", QStringLiteral("01/01/2018"));
    setText(report, "sDueDate", QStringLiteral("01/01/2018"));
    if (name_ == QLatin1String("InvoiceGB")) {
      show("lblRabat", longTexts);
      show("lblVAT", !longTexts);
      // The rows' net already has the discounts taken off, so it goes in as it stands. sRabat is a
      // fixed figure that is not derived from the rows.
      report.setVariable(QStringLiteral("sNettoZRabat"), rows_.net);
      report.setVariable(QStringLiteral("sRabat"), longTexts ? 12.5 : 0.0);
    } else {
      // This branch takes whatever is neither Rechnung nor InvoiceGB. The factory lets through
      // just one more name, InvoiceIE; a further template would need a branch of its own.
      show("lblItemCode", longTexts);
      show("lblWartoscNetto", !longTexts);
    }
  }

 private:
  QString name_;
  ItemRows rows_;
};

}  // namespace

// The first two classes serve one template each and need no name; the last serves three and is
// told which one it is for.
std::unique_ptr<TemplateFixture> foreignTemplateFixture(const QString& templateName) {
  if (templateName == QLatin1String("FrxInvoiceEU")) return std::make_unique<EuTemplateFixture>();
  if (templateName == QLatin1String("FrxInvoiceExport")) return std::make_unique<ExportTemplateFixture>();
  if (templateName == QLatin1String("InvoiceGB") || templateName == QLatin1String("InvoiceIE") ||
      templateName == QLatin1String("Rechnung"))
    return std::make_unique<ForeignTemplateFixture>(templateName);
  return nullptr;
}
