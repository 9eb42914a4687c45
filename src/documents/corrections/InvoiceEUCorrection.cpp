/*
 * Prints the correction of an EU invoice with captions in the language of its items. Before the
 * shared variables are set, the column step translates the labels, sizes the columns for the
 * language and then hides or shows them. The last step adds the language index and the settlement
 * amount in words, in the printout language and in Polish. Language and VAT procedure are read
 * once from the items after and passed to each helper.
 */
#include "documents/corrections/InvoiceEUCorrection.h"

#include "core/convert/Converter.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/words/AmountInWords.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"
#include "records/classification/DocumentTypes.h"
#include "records/vocabulary/Dictionary.h"

namespace {

constexpr int kReportKind = 4;
constexpr int kPolish = 0;
constexpr int kCzech = 3;
constexpr int kFrench = 4;

// Changes the width only and keeps the height. A name the template does not contain is skipped, so
// one missing label does not stop the printout.
void setWidth(platform::Report* report, const char* name, double units) {
  if (auto* object = report->findObject(QLatin1String(name)))
    object->resize(templateUnits(units), object->geometry().height());
}

}  // namespace

const std::vector<InvoiceEUCorrection::Caption>& InvoiceEUCorrection::captions() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Each variable is set by its name, so the order of the entries has no effect; a new
  // caption needs a variable of the template and its term number.
  static const std::vector<Caption> list = {
      {"sCenaBrutto", 1},        {"sCenaNetto", 2},        {"sDataWykonaniaUslT", 3}, {"sDataMiejscWyst", 4},
      {"sFormaTerminPlatnosci", 8}, {"sIloscTowaru", 9},   {"sKwotaVAT", 11},         {"sLP", 12},
      {"sMiaraT", 14},           {"sNabywca", 15},         {"sWartoscBrutto", 38},    {"sWartoscNetto", 39},
      {"sNazwaTowaru", 16},      {"sOdbiorca", 18},        {"sOdbiorLumeno", 20},     {"sWystLumeno", 21},
      {"sPKWiU_T", 23},          {"sPozostaloT", 25},      {"sRazemT", 31},           {"sSlownieT", 33},
      {"sSprzedawcaT", 34},      {"sVATT", 37},            {"sWpłaconoT", 41},        {"sZlecenie", 45},
      {"sKorygujaca", 51},       {"sNumerDokKor", 52},     {"sKwotyPrzel", 54},       {"sPrzyczynaKor", 55},
      {"sPoKor", 56},            {"sPrzedKor", 57},        {"sWarPrzedKor", 59},      {"sWarPoKor", 60},
      {"sKontoT", 61},
  };
  return list;
}

void InvoiceEUCorrection::setTranslatedLabels(platform::Report* report, int language, int vatProcedure) {
  if (!report) return;
  report->setVariable(QStringLiteral("sPodtyp"), vatProcedureAnnotation(vatProcedure, kPolish));
  report->setVariable(QStringLiteral("sPodtypTranslate"), vatProcedureAnnotation(vatProcedure, language));
  // The names are decoded as UTF-8 because one of them, sWpłaconoT, holds a letter outside
  // Latin-1.
  for (const Caption& c : captions())
    report->setVariable(QString::fromUtf8(c.variable), quoteText(translateTerm(c.term, language)));
}

// Czech and French have widths of their own; every other language, Polish included, takes the last
// value of each choice, for example 157 for lblNazwa.
void InvoiceEUCorrection::setColumnWidths(platform::Report* report, int language, int vatProcedure) {
  if (!report) return;
  const bool czech = language == kCzech;
  const bool french = language == kFrench;
  setWidth(report, "lblWartBrutto", czech ? 70 : french ? 78 : 74);
  setWidth(report, "lblCenaBrutto", czech ? 74 : 70);
  setWidth(report, "lblVAT", czech ? 50 : 40);
  setWidth(report, "lblNazwa", czech ? 145 : french ? 148 : 157);
  // In Polish lblRazem keeps the width the template gives it.
  if (language == kPolish) return;
  const bool extra = getPrintFlags().isOn(printSettings::ExtraColumns);
  const bool marginOrReverse = vatProcedure >= 3 && vatProcedure <= 7;
  const int narrow = czech ? 119 : 115;
  const int wide = czech ? 148 : 140;
  // The wide size needs the extra columns and a procedure outside 3 to 7. In French with the extra
  // columns, procedure 0 gives 140 and procedure 5 gives 115; in Czech the same two cases give 148
  // and 119.
  setWidth(report, "lblRazem", marginOrReverse || !extra ? narrow : wide);
}

void InvoiceEUCorrection::setColumnVisibility(platform::Report* report, const CorrectionColumnFlags& flags) {
  IDocumentItems* items = getItems();
  applyCorrectionColumns(report, flags, {QStringLiteral("Naglowki")}, items->hasPkwiu(),
                         items->getDocumentType().vatProcedure, false);
}

std::pair<bool, QString> InvoiceEUCorrection::prepare(OutputMode mode) {
  IDocumentItems* items = getItems();
  const int language = items->getDocumentType().language;
  const int procedure = items->getDocumentType().vatProcedure;
  const bool extra = getPrintFlags().isOn(printSettings::ExtraColumns);
  return printCorrection(
      mode, kReportKind, false, QStringLiteral("FakturaK_"),
      [&](platform::Report* report) {
        setTranslatedLabels(report, language, procedure);
        setColumnWidths(report, language, procedure);
        setColumnVisibility(report, euCorrectionColumns(procedure, extra));
      },
      [&](platform::Report* report) {
        const QString code = items->getCurrency().getCode(false);
        // The template gets the language counted one lower, so Czech (3) is passed as 2 and Polish
        // (0) as -1.
        report->setVariable(QStringLiteral("iJezyk"), language - 1);
        report->setVariable(QStringLiteral("sSlownie"), amountInWords(getSettlementAmount(), code, language));
        // The Polish wording is set for every language, so for a Polish printout both variables
        // hold the same text.
        report->setVariable(QStringLiteral("sSlowniepl"), amountInWords(getSettlementAmount(), code, kPolish));
      });
}
