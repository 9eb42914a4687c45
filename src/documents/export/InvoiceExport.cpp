/*
 * Prints the export invoice and writes its header columns into a database row. Printing fetches
 * the template, sets its captions, checks the parties, fills the variables from the document's
 * parts, binds the items, seller and remarks and runs the report; a missing template or a refused
 * check ends it with false and an empty string. Storing is a separate path, in which the shared
 * save calls post with a row already open for writing. Both paths read the same parts through the
 * base class, together with the weight and terms kept here.
 */
#include "documents/base/DocumentRowUnit.h"
#include "documents/export/InvoiceExport.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "platform/firebird/Dataset.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "documents/reportform/TemplateObjects.h"
#include "platform/report/Report.h"
#include "records/classification/DocumentTypes.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/vocabulary/Dictionary.h"

namespace {

constexpr int kExportReport = 1;
// Languages are counted from 0, Polish, but the template's iJezyk receives the number less one:
// language 1 arrives there as 0.
constexpr int kPolish = 0;

// The caption variables and the vocabulary term each one prints.
constexpr struct {
  const char* variable;
  int term;
} kLabels[] = {
    {"sWagaPaczki", 0},       {"sCenaBrutto", 1},         {"sCenaNetto", 2},
    {"sDataDostawyUslugi", 3}, {"sDataMiejscWyst", 4},    {"sFaktura", 6},
    {"sFormaTerminPlatnosci", 8}, {"sIloscTowaru", 9},    {"sKrajPoch", 10},
    {"sLP", 12},              {"sNabywca", 15},           {"sNazwaTowaru", 16},
    {"sOdbiorca", 18},        {"sOswiadczenie", 22},      {"sPodatekOdWartosci", 24},
    {"sPozostaloT", 25},      {"sRazemT", 31},            {"sSprzedawcaT", 34},
    {"sTaryfaCelna", 35},     {"sVATT", 37},              {"sWartoscBrutto", 38},
    {"sWarunkiDostawy", 40},  {"sWpłaconoT", 41},         {"sZlecenie", 45},
    {"sKontoT", 61},          {"sMiara", 14},
};

}  // namespace

// The base class takes the parts in another order, with the recipient straight after the buyer.
// Those two share a type, so the compiler would not notice them swapped.
InvoiceExport::InvoiceExport(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items,
                             Vendor* seller, Purchaser* buyer, signature* remarks, DocumentHeader* header,
                             Purchaser* recipient, const QString& weight, const QString& terms)
    : IMainDocument(printOptions, number, seller, buyer, recipient, header, remarks, items),
      weight_(weight),
      terms_(terms) {}

void InvoiceExport::setDescriptionColumn(platform::Report* report) {
  showObject(report, QStringLiteral("edtOpis"), printOptions().getPrintWareDescription() && getItems()->hasOpis());
}

void InvoiceExport::setLabels(platform::Report* report, int language) {
  if (!report) return;
  // The names are decoded as UTF-8 because sWpłaconoT contains a letter outside Latin-1;
  // QLatin1String, used for the variables in prepare, would garble it and the caption would not
  // reach its variable.
  for (const auto& label : kLabels)
    report->setVariable(QString::fromUtf8(label.variable), quoteText(translateTerm(label.term, language)));
}

QString InvoiceExport::baseFileName() const {
  return documentFileName(QStringLiteral("Faktura_"), number_, getPurchaser()->getCompany());
}

std::pair<bool, QString> InvoiceExport::prepare(OutputMode mode) {
  platform::Report* report = getReport(kExportReport);
  if (!report) return {false, QString()};
  IDocumentItems* items = getItems();
  const DocumentTypes& types = items->getDocumentType();
  const int language = types.language;
  // The column and the captions are set before the parties are checked, so a refused check leaves
  // them changed in the template. Each later run sets them again from its own document.
  setDescriptionColumn(report);
  setLabels(report, language);
  if (!checkParties()) return {false, QString()};

  // The parts are dereferenced from here on without a null test, so a document must carry a
  // header, remarks and a recipient as well as a seller and a buyer by the time it prints.
  const currency& money = items->getCurrency();
  const LumenoPrintSettings& options = printOptions();
  const printSettings& flags = getPrintFlags();
  const DocumentHeader& header = *getHeader();
  const Vendor& seller = *getVendor();
  const Purchaser& buyer = *getPurchaser();
  const Purchaser& recipient = *getRecipient();
  const signature& remarks = *getSignature();

  // Two ways to set a variable: text passes the string through quoteText, while set hands over
  // numbers and flags unchanged. A string sent through set would reach the template unquoted.
  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  auto set = [&](const char* name, const QVariant& value) { report->setVariable(QLatin1String(name), value); };

  text("sBoldNaglSprzedawca", seller.getDisplayName());
  text("sNaglSprzedawca", seller.getPrintText(language));
  text("sBoldNaglKontrahent", buyer.displayName());
  text("sNaglKontrahent", buyer.detailsBlock(options.getPrintSwift(), language));
  text("sBoldNaglOdbiorca", recipient.displayName());
  // The recipient's details are always taken in Polish, whereas the seller's and buyer's blocks
  // above follow the document's language.
  text("sNaglOdbiorca", recipient.detailsBlock(options.getPrintSwift(), kPolish));
  set("bOdbiorca", recipient.hasIdent());
  setBankAccountVariables(report, false);
  set("bLogo", seller.printsLogo());
  set("bProforma", types.proForma == 1);
  text("sNumer", QStringLiteral("nr ") + number_);
  text("dDataWystawienia", formatDateDots(header.getIssueDate()));
  text("sDataWykonaniaUsl", header.getSaleDateText(flags.isOn(printSettings::SaleMonth)));
  text("sDataPlatnosci", header.getPaymentTerm(options.getPaymentTermDate(), true, language));
  text("sMiejsce", header.getPlaceOfIssue());
  text("sForma", header.getPaymentForm(language));
  set("iJezyk", language - 1);
  set("sBrutto", items->getGross(false));
  text("sWaluta", money.getCode(true));
  text("sWaga", weight_);
  text("sWarunki", terms_);
  set("bPodatek", flags.isOn(printSettings::VatWording));
  const bool paidAndRemaining = flags.isOn(printSettings::PaidAndRemaining);
  set("bPozostalo", paidAndRemaining);
  // The two amounts are set only when bPozostalo is true. Otherwise they are left untouched, so
  // the template must test the flag before it relies on them.
  if (paidAndRemaining) {
    set("sWplacono", items->getPaid());
    set("sPozostalo", items->getRemaining());
  }
  text("sZamowienie", header.getOrder());
  set("iUwagi", remarks.getRemarksMode());
  text("sUwagi", remarks.getRemarks(language));
  text("sDodatkowy", header.getExtraText());
  set("bPodpis", seller.printsSignature());
  set("bOryginal", flags.isOn(printSettings::PrintOriginal));

  // The bindings are made before the run, and data stays in scope until runReport has returned,
  // because the template reads the items while it is being run.
  PrintoutData data;
  data.bindItems(*items);
  data.bindSeller(seller);
  data.bindRemarks(remarks);
  return runReport(mode, report, baseFileName());
}

void InvoiceExport::post(platform::Dataset& row) const {
  IDocumentItems* items = getItems();
  const signature& remarks = *getSignature();
  // True because this kind has a recipient; the foreign-language invoice, which has none, passes
  // false.
  postPartyIds(row, true);
  postHeaderFields(row, QStringLiteral("NR_F_EXPO"), true, false, true, false, false);
  row.setValue(QStringLiteral("DODATKOWYTEKST"), getHeader()->getExtraText());
  postAmounts(row, *items, false);
  row.setValue(QStringLiteral("WALUTA"), items->getCurrency().getCode(true));
  // The rate is stored beside the currency code, so the row keeps the rate the document was issued
  // with.
  row.setValue(QStringLiteral("KURS"), items->getCurrency().getRate());
  row.setValue(QStringLiteral("ZAPLACONA"), items->getZaplacona());
  row.setValue(QStringLiteral("JEZYK"), items->getDocumentType().language);
  // The terms, the weight and the two names below are also listed in textsFit, which measures them
  // before the save begins. A further text column written here needs an entry there too, or an
  // overlong text would first fail in the database.
  row.setValue(QStringLiteral("WARUNKI"), terms_);
  row.setValue(QStringLiteral("WAGA"), weight_);
  row.setValue(QStringLiteral("IN_SPRZED"), remarks.getSellerPerson());
  row.setValue(QStringLiteral("IN_NAB"), remarks.getPerson());
}
