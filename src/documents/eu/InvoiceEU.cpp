/*
 * Fills and runs the invoice template whose captions follow the document's language, with some
 * texts given in Polish as well. prepare() first shapes the template (captions, visible columns,
 * widths) from the VAT procedure, the language and the print flags, then checks the parties, sets
 * the values and binds the rows. Choosing and applying are kept apart: columnsFor() turns a
 * procedure into a set of switches, and setColumns() carries them over to the report objects.
 * Totals, VAT rates and item rows all come from the same document items object.
 */
#include "documents/eu/InvoiceEU.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "documents/reportform/TemplateObjects.h"
#include "documents/words/AmountInWords.h"
#include "platform/report/Report.h"
#include "records/classification/DocumentTypes.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/vocabulary/Dictionary.h"

namespace {

constexpr int kEuReport = 6;

// These numbers are passed as they are to the translation and wording functions, so they must stay
// in step with the language number stored in the document type.
enum Language { Polish = 0, English = 1, German = 2, Czech = 3, French = 4, Slovak = 5 };

// The caption variables and the vocabulary term each one prints.
constexpr struct {
  const char* variable;
  int term;
} kLabels[] = {
    {"sCenaBrutto", 1},   {"sCenaNetto", 2},        {"sDataDostawyUslugi", 3},    {"sDataMiejscWyst", 4},
    {"sDoZaplaty", 5},    {"sFaktura", 6},          {"sFormaTerminPlatnosci", 8}, {"sIloscTowaru", 9},
    {"sKwotaVAT", 11},    {"sLP", 12},              {"sMiaraT", 14},              {"sNabywca", 15},
    {"sNazwaTowaru", 16}, {"sOdbiorca", 18},        {"sOdbiorLumeno", 20},        {"sWystLumeno", 21},
    {"sPKWiU_T", 23},     {"sPodatekOdWartosci", 24}, {"sPozostaloT", 25},        {"sRabatT", 30},
    {"sRazemT", 31},      {"sSlownieT", 33},        {"sSprzedawcaT", 34},         {"sVATT", 37},
    {"sWartoscBrutto", 38}, {"sWartoscNetto", 39},  {"sWpłaconoT", 41},           {"sWTym", 43},
    {"sZlecenie", 45},    {"sKontoT", 61},
};

// The four margin procedures and reverse charge.
bool isMarginOrReverse(int procedure) { return procedure >= 3 && procedure <= 7; }

}  // namespace

// The VAT annotation goes in twice, in Polish and in the document's language; for a Polish
// document both variables hold the same text. The annotations are passed on without quoteText,
// unlike the captions.
void InvoiceEU::setLabels(platform::Report* report, int vatProcedure, int language) {
  if (!report) return;
  report->setVariable(QStringLiteral("sPodtyp"), vatProcedureAnnotation(vatProcedure, Polish));
  report->setVariable(QStringLiteral("sPodtypTranslate"), vatProcedureAnnotation(vatProcedure, language));
  // The names are read as UTF-8 because sWpłaconoT holds a letter outside ASCII, which
  // QLatin1String would turn into a different name.
  for (const auto& label : kLabels)
    report->setVariable(QString::fromUtf8(label.variable), quoteText(translateTerm(label.term, language)));
}

// The values in braces are positional, in the order the fields of Columns are declared, so
// reordering those fields changes every case below. The extra-columns flag matters for procedures
// 8 and 9 and in the final branch; procedures 3 to 7 ignore it.
InvoiceEU::Columns InvoiceEU::columnsFor(int vatProcedure, bool extra) {
  Columns c;
  if (vatProcedure == 8 || vatProcedure == 9) {
    c = {true, false, extra, extra, true, true, true, true, true, true};
  } else if (vatProcedure >= 3 && vatProcedure <= 6) {
    c = {false, false, false, false, true, true, false, false, false, true};
  } else if (vatProcedure == 7) {
    c = {false, false, true, true, false, false, false, false, false, true};
  } else {
    // Here the extra flag works both ways, switching the fifth value on and the eighth off. The
    // last value is false for procedure 0 alone.
    c = {true, true, true, true, extra, true, false, !extra, false, vatProcedure != 0};
  }
  return c;
}

// Each object is written as shown or hidden, so nothing stays from an invoice printed earlier on
// the same report. lblVAT and Naglowki share one switch.
void InvoiceEU::setColumns(platform::Report* report, const Columns& c) {
  if (!report) return;
  const auto show = [&](const char* name, bool visible) { showObject(report, QLatin1String(name), visible); };
  show("lblVAT", c.vatAndHeadings);
  show("Naglowki", c.vatAndHeadings);
  show("lblKwotaVAT", c.vatAmount);
  show("lblCenaNetto", c.netPrice);
  show("lblWartNetto", c.netValue);
  show("lblCenaBrutto", c.grossPrice);
  show("lblWartBrutto", c.grossValue);
  show("DataStawkiVAT", c.rateSummary);
  show("lblPodsBrutto", c.summaryGross);
  show("lblPodtypLumeno", c.subtype);
  // The VAT rate column stands at 500 unless leftEdge is set. With leftEdge it goes to 460 when
  // the headings and all four price and value columns are shown but the VAT amount is not, and to
  // 300 in any other mix; showing the VAT amount too, for instance, gives 300.
  double left = 500;
  if (c.leftEdge) {
    const bool allButAmount =
        c.vatAndHeadings && c.netPrice && c.netValue && c.grossPrice && c.grossValue && !c.vatAmount;
    left = allButAmount ? 460 : 300;
  }
  setObjectLeft(report, QStringLiteral("lblVAT"), left);
}

// Reads the procedure and the extra-columns flag from the invoice; the calculation itself is in
// setColumnWidthsFor, which depends on its arguments alone.
void InvoiceEU::setColumnWidths(platform::Report* report, int language) const {
  setColumnWidthsFor(report, language, getItems()->getDocumentType().vatProcedure,
                     getPrintFlags().isOn(printSettings::ExtraColumns));
}

void InvoiceEU::setColumnWidthsFor(platform::Report* report, int language, int procedure, bool extra) {
  if (!report) return;
  struct Widths {
    double grossValue, grossPrice, vat, name, inIt;
  };
  // The widths for Polish, English, Slovak and any unknown language. They are written to the
  // report as well, which undoes the widths of a German, Czech or French invoice printed before on
  // the same report.
  Widths w{74, 70, 40, 120, 70};
  switch (language) {
    case German:
      // The last width depends on the procedure first and the flag second: procedure 0 gives 140
      // with extra columns and 115 without, while procedure 4 gives 115 either way. Czech follows
      // the same pattern with 148 and 119.
      w = {74, 70, 40, 120, isMarginOrReverse(procedure) ? 115.0 : (extra ? 140.0 : 115.0)};
      break;
    case Czech:
      w = {70, 74, 50, 108, isMarginOrReverse(procedure) ? 119.0 : (extra ? 148.0 : 119.0)};
      break;
    case French:
      w = {78, 70, 40, 100, 70};
      break;
    default:
      break;
  }
  setObjectWidth(report, QStringLiteral("lblWartBrutto"), w.grossValue);
  setObjectWidth(report, QStringLiteral("lblCenaBrutto"), w.grossPrice);
  setObjectWidth(report, QStringLiteral("lblVAT"), w.vat);
  setObjectWidth(report, QStringLiteral("lblNazwa"), w.name);
  setObjectWidth(report, QStringLiteral("lblWTym"), w.inIt);
}

void InvoiceEU::setItemColumns(platform::Report* report) {
  IDocumentItems* items = getItems();
  showObject(report, QStringLiteral("lblRabat"), items->hasDiscount());
  showObject(report, QStringLiteral("lblPKWiU"), items->hasPkwiu());
  // The description needs both the user's print option and items that have one; the discount and
  // PKWiU columns depend on the items alone.
  showObject(report, QStringLiteral("edtOpis"), printOptions().getPrintWareDescription() && items->hasOpis());
}

QString InvoiceEU::baseFileName() const {
  return documentFileName(QStringLiteral("Faktura_"), number_, getPurchaser()->getCompany());
}

// Returns false with an empty name when there is no report or the parties fail their check;
// otherwise the result is that of runReport.
std::pair<bool, QString> InvoiceEU::prepare(OutputMode mode) {
  platform::Report* report = getReport(kEuReport);
  if (!report) return {false, QString()};
  IDocumentItems* items = getItems();
  const DocumentTypes& types = items->getDocumentType();
  const printSettings& flags = getPrintFlags();
  const bool extra = flags.isOn(printSettings::ExtraColumns);
  setLabels(report, types.vatProcedure, types.language);
  setColumns(report, columnsFor(types.vatProcedure, extra));
  setItemColumns(report);
  setColumnWidths(report, types.language);
  // Checked before the header, parties and signature are dereferenced below. A refusal here leaves
  // the captions and columns already changed, but no values set and nothing run.
  if (!checkParties()) return {false, QString()};

  // Drives the seller and buyer blocks, payment term and form, remarks and the amount in words.
  // The amount in words is also set in Polish, as sSlowniepl.
  const int language = types.language;
  const currency& money = items->getCurrency();
  const LumenoPrintSettings& options = printOptions();
  const DocumentHeader& header = *getHeader();
  const Vendor& seller = *getVendor();
  const Purchaser& buyer = *getPurchaser();
  const Purchaser& recipient = *getRecipient();
  const signature& remarks = *getSignature();
  // Comes before the totals are read and the VAT rates are bound further down; keep it ahead of
  // both.
  items->sumVatRates(false);

  // Free texts go through text(), which quotes them; numbers, flags, amounts in words and the
  // image path go through set() unchanged.
  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  auto set = [&](const char* name, const QVariant& value) { report->setVariable(QLatin1String(name), value); };

  text("sBoldNaglSprzedawca", seller.getDisplayName());
  text("sNaglSprzedawca", seller.getPrintText(language));
  text("sBoldNaglKontrahent", buyer.displayName());
  text("sNaglKontrahent", buyer.detailsBlock(options.getPrintSwift(), language));
  text("sBoldNaglOdbiorca", recipient.displayName());
  // The recipient's block stays Polish whatever the document's language.
  text("sNaglOdbiorca", recipient.detailsBlock(options.getPrintSwift(), Polish));
  set("bOdbiorca", recipient.hasIdent());
  set("bLogo", seller.printsLogo());
  set("bProforma", types.proForma == 1);
  text("sNumer", QStringLiteral("nr ") + number_);
  text("dDataWystawienia", formatDateDots(header.getIssueDate()));
  text("sDataWykonaniaUsl", header.getSaleDateText(flags.isOn(printSettings::SaleMonth)));
  text("sDataPlatnosci", header.getPaymentTerm(options.getPaymentTermDate(), true, language));
  text("sMiejsce", header.getPlaceOfIssue());
  // The language number handed to the template next is one lower than the enum: Polish gives -1,
  // English 0, German 1.
  text("sForma", header.getPaymentForm(language));
  set("iJezyk", language - 1);
  set("iTypLumeno", types.vatProcedure);
  set("sNetto", items->getNet(false));
  set("sVAT", items->getVat(false));
  set("sBrutto", items->getGross(false));
  text("sWaluta", money.getCode(true));
  set("bPodatek", flags.isOn(printSettings::VatWording));
  // Both conditions must hold: EUR with rate printing on is converted, while EUR with it off and
  // PLN in either case are not. The test uses getCode(false), whereas the printed currency and the
  // amount in words use getCode(true).
  const bool convert = money.getCode(false) != QStringLiteral("PLN") && money.getPrintRate();
  set("bPrzelicz", convert);
  // The rate and the second set of totals, read with true, are set in this case alone. bPrzelicz
  // is set either way and tells the template which case it has.
  if (convert) {
    text("sKurs", money.getRateText());
    set("sNettoP", items->getNet(true));
    set("sVATP", items->getVat(true));
    set("sBruttoP", items->getGross(true));
  }
  set("sSlownie", amountInWords(items->getGross(false), money.getCode(true), language));
  set("sSlowniepl", amountInWords(items->getGross(false), money.getCode(true), Polish));
  // Works like the conversion above: the flag reaches the template in both cases, the two amounts
  // only when it is on.
  const bool paidAndRemaining = flags.isOn(printSettings::PaidAndRemaining);
  set("bPozostalo", paidAndRemaining);
  if (paidAndRemaining) {
    set("dWplacono", items->getPaid());
    set("dPozostalo", items->getRemaining());
  }
  text("sZamowienie", header.getOrder());
  set("iUwagi", remarks.getRemarksMode());
  text("sUwagi", remarks.getRemarks(language));
  text("sDodatkowy", header.getExtraText());
  text("sSprzedawca", remarks.getSellerPerson());
  text("sKontrahent", remarks.getBuyerPerson());
  set("bKontrahent", remarks.getShowBuyerPerson());
  set("bPodpis", seller.printsSignature());
  setBankAccountVariables(report, true);
  set("bOryginal", flags.isOn(printSettings::PrintOriginal));
  set("sNaglowek", duplicateLabel(types.duplicate));
  set("sTlo", seller.getBackgroundImagePath(true));
  text("sPodstawaZwolnienia", items->getExemptionBasis());

  // The bindings must last while the report runs, so data stays a local of this method until
  // runReport has returned.
  PrintoutData data;
  data.bindItems(*items);
  data.bindVatRates(*items);
  data.bindSeller(seller);
  data.bindRemarks(remarks);
  return runReport(mode, report, baseFileName());
}
