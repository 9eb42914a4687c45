/*
 * Fills the correction templates with made-up data, so that a layout can be prepared with a chosen
 * number of rows. The factory at the end picks a kind from the template's name, and one class
 * serves the four kinds. Its fill builds the rows and their sums, binds the datasets and then sets
 * the variables. Later setters overwrite earlier ones, so the shared values come first, then those
 * of the kind or language, and the long texts last. Rows and sums are added to and not reset, so a
 * fixture is meant for a single fill.
 */
#include "CorrectionFixtures.h"

#include "core/convert/Converter.h"
#include "documents/corrections/CorrectionColumns.h"
#include "documents/corrections/InvoiceEUCorrection.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"
#include "platform/report/ReportDataset.h"
#include "platform/report/ReportTemplate.h"
#include "records/classification/DocumentTypes.h"
#include "records/vocabulary/Dictionary.h"

#include <QBuffer>
#include <QImage>

namespace {

// addRows passes its values by position in this order, so a field moved or inserted here needs the
// same change in its addRow call; otherwise values land under another field's name.
const QStringList kItemFields = {"LP", "NAZWA", "PKWIU", "ILOSC", "JM", "NETTO_JEDN", "BRUTTO_JEDN",
                                 "NETTO", "VAT", "KWOTAVAT", "BRUTTO", "OPIS"};

// A plain coloured JPEG, three times as wide as it is high, encoded in memory. The buffer writes
// straight into bytes and has to be open for writing before save can use it.
QByteArray logo() {
  QImage image(360, 120, QImage::Format_RGB32);
  image.fill(QColor(0x1f, 0x4e, 0x79));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 90);
  return bytes;
}

// A correction's data: items before and after (every third item lowered by a tenth, every
// seventh with a long name), the difference by rate, the seller's row and the remarks.
class CorrectionTemplateFixture final : public TemplateFixture {
 public:
  enum class Kind { Invoice, Bill, EU, RR };
  explicit CorrectionTemplateFixture(Kind kind)
      : kind_(kind), before_(kItemFields), after_(kItemFields), rates_({"VAT", "NETTO", "KWOTAVAT", "BRUTTO"}),
        seller_({"FIRMA", "LOGO", "PODPIS"}), remarks_({"OBRAZ"}) {}

  // The count has to match the cases in fill: the EU kind runs through four languages, the RR kind
  // has a third variant with bNewRR off, and the other two have a short and a full variant.
  int variants() const override { return kind_ == Kind::EU ? 4 : kind_ == Kind::RR ? 3 : 2; }

  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    // This comes first because setShared reads the sums it leaves behind; until then they are
    // zero, and the printed totals would be zero as well.
    addRows(rows);
    seller_.addRow({QStringLiteral("Serwis Żółw"), logo(), QByteArray()});
    // The rows after the correction go to itemsReport and the rows before it to
    // correctedItemsReport. The form receives pointers to members, so the fixture has to stay
    // alive for as long as the form reads them.
    form.bindDataModuleDataset(QStringLiteral("itemsReport"), &after_);
    form.bindDataModuleDataset(QStringLiteral("correctedItemsReport"), &before_);
    form.bindDataModuleDataset(QStringLiteral("stawkiVAT"), &rates_);
    form.bindDataModuleDataset(QStringLiteral("Sprzedawcy"), &seller_);
    form.bindDataModuleDataset(QStringLiteral("Uwagi"), &remarks_);
    setShared(report);
    if (kind_ == Kind::RR) {
      // Variants 0 and 1 replace the one-line account with two lines, while variant 2 keeps the
      // one from setShared. The block has to follow setShared, which would otherwise overwrite
      // sKonto.
      report.setVariable(QStringLiteral("bNewRR"), variant != 2);
      // The farmer's bank: its name over its number.
      if (variant != 2) setText(report, "sKonto", QStringLiteral("Bank Spółdzielczy w Łowiczu Oddział w Kiernozi\r\n"
                                                                 "12 3456 7890 1234 5678 9012 3456"));
    }
    // Variants 0 to 3 stand for languages 0, 1, 3 and 4. Coming after setShared, the call replaces
    // the sSlownie taken from the rows.
    if (kind_ == Kind::EU) setLanguage(report, variant == 0 ? 0 : variant == 1 ? 1 : variant == 2 ? 3 : 4);
    if (kind_ == Kind::Invoice) {
      // The widest column set: cash accounting with the extra columns and PKWiU codes.
      const int procedure = variant == 0 ? 0 : 8;
      // One column set is passed with both heading names, so the tables before and after the
      // correction share the same columns.
      applyCorrectionColumns(&report, invoiceCorrectionColumns(procedure, variant != 0),
                             {QStringLiteral("NaglowkiPrzed"), QStringLiteral("NaglowkiPo")}, variant != 0, procedure,
                             true);
      setText(report, "sPodtyp", variant == 0 ? QString() : QStringLiteral("Metoda Kasowa"));
      report.setVariable(QStringLiteral("bRodzajKorekty"), variant != 0);
      report.setVariable(QStringLiteral("sRazemWplacono"), 3000.0);
    }
    if (kind_ == Kind::Bill || kind_ == Kind::RR) showPkwiuColumn(&report, variant != 0);
    // Variant 0 stays short for every kind. Of the EU variants only the last, in language 4, goes
    // on to the long texts; for the other kinds each variant above 0 does.
    if (variant == 0 || (kind_ == Kind::EU && variant != 3)) return;
    setEverything(report);
  }

 private:
  static void setText(platform::Report& report, const char* name, const QString& value) {
    // Text goes through quoteText before it is set, while numbers and flags are set as they are.
    report.setVariable(QLatin1String(name), quoteText(value));
  }

  void addRows(int count) {
    static const char* const names[] = {"Wymiana matrycy w laptopie", "Diagnoza usterki płyty głównej",
                                        "Czyszczenie układu chłodzenia", "Zasilacz sieciowy 65 W",
                                        "Bateria zastępcza 4400 mAh", "Instalacja systemu operacyjnego"};
    for (int i = 1; i <= count; ++i) {
      QString name = QString::fromUtf8(names[(i - 1) % 6]);
      if (i % 7 == 0)
        name += QStringLiteral(" wraz z dokładnym sprawdzeniem wszystkich złączy, przycisków i głośnika oraz "
                               "testem baterii po naprawie");
      const double quantity = (i % 3) + 1;
      const double price = 25.0 * ((i % 5) + 1) + 0.99;
      // Row 3 as an example: quantity 1, price 25 * 4 + 0.99 = 100.99, corrected to 90.89. At 23%
      // the gross falls from 124.22 to 111.79, which adds -12.43 to diff23_. Rows not divisible by
      // three keep their price and add exactly zero.
      const double corrected = i % 3 == 0 ? roundTo(price * 0.9, 2) : price;
      const QString rate = i % 4 == 0 ? QStringLiteral("8") : QStringLiteral("23");
      const double r = rate.toDouble() / 100;
      // Writes one side of the correction. Name, quantity and rate are captured, so the two sides
      // of a row can differ only in the unit price and what follows from it. Net and VAT are
      // rounded per row, and the gross is their sum.
      auto row = [&](platform::MemoryDataset& d, double unit) {
        const double net = roundTo(quantity * unit, 2);
        const double vat = roundTo(net * r, 2);
        d.addRow({i, name, i % 5 == 0 ? QStringLiteral("26.20.13.0") : QString(), quantity, QStringLiteral("szt."),
                  unit, roundTo(unit * (1 + r), 2), net, rate, vat, net + vat, QString()});
        return std::pair{net, vat};
      };
      const auto [netBefore, vatBefore] = row(before_, price);
      const auto [netAfter, vatAfter] = row(after_, corrected);
      netBefore_ += netBefore;
      vatBefore_ += vatBefore;
      netAfter_ += netAfter;
      vatAfter_ += vatAfter;
      (rate == QStringLiteral("8") ? diff8_ : diff23_) += (netAfter + vatAfter) - (netBefore + vatBefore);
    }
    // The net is worked back from the gross difference, unrounded: -12.43 / 1.23 gives about
    // -10.11, leaving -2.32 as VAT. Both rates get a row even when nothing changed; the 8% row
    // stays at zero until row 12, the first that is divisible by both three and four.
    rates_.addRow({QStringLiteral("23"), diff23_ / 1.23, diff23_ - diff23_ / 1.23, diff23_});
    rates_.addRow({QStringLiteral("8"), diff8_ / 1.08, diff8_ - diff8_ / 1.08, diff8_});
  }

  void setShared(platform::Report& report) {
    const double grossBefore = netBefore_ + vatBefore_;
    const double grossAfter = netAfter_ + vatAfter_;
    const double difference = grossAfter - grossBefore;
    // Prices are only ever lowered, so three or more rows give a refund. With one or two rows the
    // difference is exactly zero, which counts as a payment due.
    const bool refund = difference < 0;
    report.setVariable(QStringLiteral("bLogo"), true);
    setText(report, "sNumer", QStringLiteral("nr 12/12/2017/KOR"));
    setText(report, "sOldNumer", QStringLiteral("115/12/2017"));
    setText(report, "sOldData", QStringLiteral("01.12.2017"));
    setText(report, "dDataWystawienia", QStringLiteral("18.12.2017"));
    setText(report, "sDataWykonaniaUsl", QStringLiteral("18.12.2017"));
    setText(report, "sDataPlatnosci", QStringLiteral("7 dni (25.12.2017)"));
    setText(report, "sMiejsce", QStringLiteral("Kraków"));
    setText(report, "sForma", QStringLiteral("przelew"));
    setText(report, "sKonto", QStringLiteral("PKO BP 12 1020 2892 0000 5102 0123 4567"));
    setText(report, "sBoldNaglSprzedawca", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
    setText(report, "sNaglSprzedawca", QStringLiteral("ul. Źródlana 7/3\r\n30-001 Kraków\r\nNIP: 677-000-12-34"));
    setText(report, "sBoldNaglKontrahent", QStringLiteral("Łódzka Spółdzielnia „Zgoda”"));
    setText(report, "sNaglKontrahent", QStringLiteral("ul. Piotrkowska 100\r\n90-006 Łódź\r\nNIP: 725-000-98-76"));
    report.setVariable(QStringLiteral("bOdbiorca"), false);
    // The bill kind gets gross totals only; net and VAT variables are set for the other three.
    if (kind_ != Kind::Bill) {
      report.setVariable(QStringLiteral("sKNetto"), netBefore_);
      report.setVariable(QStringLiteral("sKVAT"), vatBefore_);
      report.setVariable(QStringLiteral("sNetto"), netAfter_);
      report.setVariable(QStringLiteral("sVAT"), vatAfter_);
      report.setVariable(QStringLiteral("sNettoR"), netAfter_ - netBefore_);
      report.setVariable(QStringLiteral("sVATR"), vatAfter_ - vatBefore_);
    }
    report.setVariable(QStringLiteral("sKBrutto"), grossBefore);
    report.setVariable(QStringLiteral("sBrutto"), grossAfter);
    report.setVariable(QStringLiteral("sBruttoR"), difference);
    // The amount is printed without its sign, because sTresc says which way the money goes: -12.43
    // becomes 12.43 beside "Do zwrotu:".
    report.setVariable(QStringLiteral("sBruttoRRR"), refund ? -difference : difference);
    setText(report, "sTresc", refund ? QStringLiteral("Do zwrotu:") : QStringLiteral("Do dopłaty:"));
    setText(report, "sWaluta", QStringLiteral("zł"));
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(std::abs(difference), QStringLiteral("PLN"), 0));
    setText(report, "sPrzyczyna", QStringLiteral("Rabat posprzedażowy za opóźnienie naprawy"));
    report.setVariable(QStringLiteral("iUwagi"), 1);
    setText(report, "sUwagi", QStringLiteral("Korekta uzgodniona telefonicznie."));
    setText(report, "sSprzedawca", QStringLiteral("Grzegorz Brzęczyszczykiewicz"));
    setText(report, "sKontrahent", QStringLiteral("Anna Nowak"));
    report.setVariable(QStringLiteral("bKontrahent"), true);
    report.setVariable(QStringLiteral("bOryginal"), true);
  }

  void setLanguage(platform::Report& report, int language) {
    for (const auto& c : InvoiceEUCorrection::captions())
      report.setVariable(QString::fromUtf8(c.variable), quoteText(translateTerm(c.term, language)));
    // The variable counts from -1: language 0 gives -1 and language 4 gives 3.
    report.setVariable(QStringLiteral("iJezyk"), language - 1);
    // The words are for a fixed amount and do not depend on the rows. One text is in language 0
    // and the other in the printout's language, so the template has both to lay out.
    report.setVariable(QStringLiteral("sSlowniepl"), amountInWords(123.45, QStringLiteral("EUR"), 0));
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(123.45, QStringLiteral("EUR"), language));
    report.setVariable(QStringLiteral("sPodtyp"), vatProcedureAnnotation(8, 0));
    report.setVariable(QStringLiteral("sPodtypTranslate"), vatProcedureAnnotation(8, language));
    // The widths the printout gives the language.
    const bool czech = language == 3, french = language == 4;
    auto width = [&](const char* name, double units) {
      // An object the template lacks is skipped. Only the width changes; the height is read back
      // from the object and kept.
      if (auto* o = report.findObject(QLatin1String(name))) o->resize(templateUnits(units), o->geometry().height());
    };
    width("lblWartBrutto", czech ? 70 : french ? 78 : 74);
    width("lblCenaBrutto", czech ? 74 : 70);
    width("lblVAT", czech ? 50 : 40);
    // Language 0 leaves this object at the template's own width.
    if (language != 0) width("lblRazem", czech ? 148 : 140);
    applyCorrectionColumns(&report, euCorrectionColumns(0, true), {QStringLiteral("Naglowki")}, language != 0, 8,
                           false);
  }

  void setEverything(platform::Report& report) {
    // From here on values from setShared are replaced, among them bOdbiorca, sUwagi and
    // sPrzyczyna, so this has to run after it.
    report.setVariable(QStringLiteral("bOdbiorca"), true);
    setText(report, "sBoldNaglOdbiorca",
            QStringLiteral("Magazyn Centralny Przedsiębiorstwa Handlowo-Usługowego „Żuraw” Sp. z o.o."));
    setText(report, "sNaglOdbiorca", QStringLiteral("ul. Składowa 5\r\n61-001 Poznań"));
    setText(report, "sKonto2", QStringLiteral("Santander 98 1090 1014 0000 0712 1981 2874"));
    setText(report, "sZamowienie", QStringLiteral("ZL/115/2017 z dnia 14.12.2017"));
    report.setVariable(QStringLiteral("bPrzelicz"), true);
    setText(report, "sKurs", QStringLiteral("Kurs EUR: 4,2135 zł, tabela NBP 245/A/NBP/2017 z 15.12.2017"));
    setText(report, "sKKurs", QStringLiteral("Kurs EUR: 4,1870 zł, tabela NBP 230/A/NBP/2017 z 28.11.2017"));
    // One fixed five-digit amount fills the six variables, whatever the rows add up to; it tests
    // the room for the numbers, not the arithmetic.
    for (const char* name : {"sNettoP", "sVATP", "sBruttoP", "sKNettoP", "sKVATP", "sKBruttoP"})
      report.setVariable(QLatin1String(name), 98765.43);
    report.setVariable(QStringLiteral("bPozostalo"), true);
    report.setVariable(QStringLiteral("sWplacono"), 1000.0);
    report.setVariable(QStringLiteral("sPozostalo"), 234.56);
    setText(report, "sPodstawaZwolnienia", QStringLiteral("art. 43 ust. 1 pkt 19 ustawy o podatku od towarów i usług"));
    setText(report, "sDodatkowy", QStringLiteral("Zwrot nastąpi przelewem na rachunek nabywcy w ciągu 14 dni od "
                                                 "otrzymania podpisanej korekty."));
    setText(report, "sUwagi", QStringLiteral("Gwarancja na wykonaną usługę: 3 miesiące od dnia odbioru. Reklamacje "
                                             "prosimy zgłaszać pisemnie lub pocztą elektroniczną, podając numer "
                                             "faktury i opis usterki; sprzęt nieodebrany w ciągu 90 dni zostanie "
                                             "zutylizowany na koszt właściciela."));
    setText(report, "sNaglowek", QStringLiteral("DUPLIKAT z dnia 20.12.2017"));
    setText(report, "sPrzyczyna", QStringLiteral("Zwrot części towaru: nabywca odesłał dwa zasilacze i baterię, "
                                                 "których nie użyto przy naprawie; cena robocizny obniżona zgodnie z "
                                                 "reklamacją nr 7/2017."));
    report.setVariable(QStringLiteral("bStylNaglowka"), true);
  }

  Kind kind_;
  platform::MemoryDataset before_, after_, rates_, seller_, remarks_;
  // Running sums over the rows, written by addRows and read by setShared. The two diff sums hold
  // gross differences, one for each VAT rate.
  double netBefore_ = 0, vatBefore_ = 0, netAfter_ = 0, vatAfter_ = 0, diff23_ = 0, diff8_ = 0;
};

}  // namespace

// Each call builds a new fixture, so its datasets and sums start out empty.
std::unique_ptr<TemplateFixture> correctionTemplateFixture(const QString& templateName) {
  using Kind = CorrectionTemplateFixture::Kind;
  if (templateName == QStringLiteral("FrxInvoiceCorrection")) return std::make_unique<CorrectionTemplateFixture>(Kind::Invoice);
  if (templateName == QStringLiteral("FrxBillCorrection")) return std::make_unique<CorrectionTemplateFixture>(Kind::Bill);
  if (templateName == QStringLiteral("FrxInvoiceEUCorrection")) return std::make_unique<CorrectionTemplateFixture>(Kind::EU);
  if (templateName == QStringLiteral("FrxInvoiceRRCorrection")) return std::make_unique<CorrectionTemplateFixture>(Kind::RR);
  return nullptr;
}
