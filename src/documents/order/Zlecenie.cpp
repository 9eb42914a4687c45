/*
 * Stores, finds and prints service orders, leaving the steps shared with other documents to common
 * helpers. Saving hands saveFurtherDocument two callbacks, one that checks text lengths and one
 * that fills the header row. Printing copies the parties, header, amounts and texts into report
 * variables, binds the items and the seller, and then runs the report. recordEdition() decides
 * whether an order shows a device, a vehicle or neither, and whether it has service terms.
 */
#include "documents/order/Zlecenie.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/currency/Currency.h"
#include "documents/base/DocumentRemoval.h"
#include "documents/base/DocumentRowUnit.h"
#include "documents/further/FurtherDocuments.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"
#include "platform/firebird/Dataset.h"
#include "platform/report/Report.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/devices/Repair.h"
#include "records/devices/Vehicle.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {

const QString kSource = QStringLiteral("LumenoCode\\reports\\RepZlecenie");
constexpr int kOrderReport = 31;
// Values of recordEdition() that this code tells apart; for any other value the registration stays
// empty. The same number goes to the report as iModul.
constexpr int kCarService = 1;
constexpr int kService = 2;

}  // namespace

// The base class keeps the number, parties, header, remarks and items, and takes the items last,
// unlike this constructor. Only the three order texts are kept here.
zlecenie::zlecenie(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items,
                   Vendor* seller, Purchaser* buyer, Purchaser* recipient, DocumentHeader* header, signature* remarks,
                   const QString& clientInfo, const QString& sellerInfo, const QString& title)
    : IMainDocument(printOptions, number, seller, buyer, recipient, header, remarks, items),
      clientInfo_(clientInfo),
      sellerInfo_(sellerInfo),
      title_(title) {}

bool zlecenie::locate(const QString& number, bool warn) { return locateFurther(FurtherKind::Order, number, warn); }

bool zlecenie::locateInList(const QString& number, bool warn) {
  return locateFurtherInList(FurtherKind::Order, number, warn);
}

// The three names are the order table, its item table and the column holding the order number.
bool zlecenie::remove(const QStringList& numbers) {
  return deleteStoredDocuments({"ZLECENIA", "POZYCJE_ZLECENIA", "NR_LUMENO"}, numbers, kSource,
                               QStringLiteral("zlecenie::remove"));
}

bool zlecenie::setDone(const QStringList& numbers, bool done) {
  // An empty selection counts as success and starts no unit of work.
  if (numbers.isEmpty()) return true;
  BusinessWork work;
  for (const QString& number : numbers) {
    if (work.run(QStringLiteral("UPDATE ZLECENIA SET ZAPLACONA = ? WHERE NR_LUMENO = ?"), {doneFlagValue(done), number}))
      continue;
    // One failure takes back the updates already made: if the second of three orders fails, the
    // first is undone and the third is not tried.
    work.undo();
    logRecordError(kSource, QStringLiteral("zlecenie::setDone"),
                   QStringLiteral("the done flag of %1 could not be written").arg(number));
    return false;
  }
  return work.commit();
}

// The callbacks use this object and the base class's header texts when they are called, so they
// see the order's current values.
bool zlecenie::save(bool ask) {
  FurtherPost work;
  work.header = [this](platform::Dataset& row) { post(row); };
  // Texts the user typed must fit their columns: told before anything is written.
  work.extraCheck = [this] {
    // The common header texts are joined by the three that only an order has. Each entry names the
    // column, the text and the label the user knows it by.
    std::vector<TextField> texts = headerTexts(*this);
    texts.push_back({QStringLiteral("INFOKLIENT"), clientInfo_, QStringLiteral("Uwagi na zleceniu")});
    texts.push_back({QStringLiteral("INFOSPRZEDAWCA"), sellerInfo_, QStringLiteral("Informacje dodatkowe dla sprzedawcy")});
    texts.push_back({QStringLiteral("TYTUL"), title_, QStringLiteral("Tytuł")});
    return textsFit(QStringLiteral("ZLECENIA"), texts);
  };
  return saveFurtherDocument(FurtherKind::Order, *this, ask, work);
}

// Sets the columns only; posting the row is left to the caller.
void zlecenie::post(platform::Dataset& row) const {
  IDocumentItems* items = getItems();
  const currency& money = items->getCurrency();
  postPartyIds(row, true);
  postHeaderFields(row, QStringLiteral("NR_LUMENO"), true, true, true, false, false);
  postAmounts(row, *items, true);
  // Price mode 1 is stored as "brutto", every other mode as "netto".
  row.setValue(QStringLiteral("LICZOD"), items->getPriceMode() == 1 ? QStringLiteral("brutto") : QStringLiteral("netto"));
  // The same column that setDone() writes, so saving an order replaces the done flag with the
  // value its items carry.
  row.setValue(QStringLiteral("ZAPLACONA"), items->getZaplacona());
  row.setValue(QStringLiteral("WALUTA"), money.getCode(true));
  row.setValue(QStringLiteral("KURS"), money.getRate());
  row.setValue(QStringLiteral("DODATKOWYTEKST"), getHeader()->getExtraText());
  row.setValue(QStringLiteral("INFOKLIENT"), clientInfo_);
  row.setValue(QStringLiteral("INFOSPRZEDAWCA"), sellerInfo_);
  row.setValue(QStringLiteral("TYTUL"), title_);
  postRegistration(row, *getHeader());
  postRemarks(row, *getSignature());
}

QString zlecenie::getRegistration() const {
  const QString key = getHeader()->getRegistration();
  try {
    switch (recordEdition()) {
      case kService: {
        // The existence check has to come right before the read: the fields are taken from the
        // table's current row, which is expected to be the one found for this key.
        if (!Repair::exists(key)) return QString();
        return recordTable(DatasetKind::Tocarra)->asString(QStringLiteral("NR"));
      }
      case kCarService: {
        if (!Vehicle::exists(key)) return QString();
        const platform::Dataset& vehicle = *recordTable(DatasetKind::Pojazd);
        return vehicle.asString(QStringLiteral("MARKA")) + QStringLiteral("   ") +
               vehicle.asString(QStringLiteral("NR_REJ"));
      }
      default:
        return QString();
    }
  } catch (const std::exception& e) {
    // A failed read is logged and gives an empty text, so prepare() can still print the order
    // without it.
    logRecordError(kSource, QStringLiteral("zlecenie::getRegistration"), e);
    return QString();
  }
}

QString zlecenie::getServiceTerms() {
  if (recordEdition() != kService) return QString();
  QString terms;
  forEachRow(QStringLiteral("SELECT P1, P2, P3, P4, P5, P6, P7, P8, P9, P10 FROM WARUNKI_TOCARRAU"), {},
             [&](platform::Dataset& row) {
               // The loop cannot be left early, so later rows are skipped once there is text. A
               // first row with ten empty columns does not count, and the next row is then used.
               if (!terms.isEmpty()) return;  // one row holds the terms
               for (int i = 1; i <= 10; ++i) {
                 const QString text = row.asString(QStringLiteral("P%1").arg(i));
                 // The number is the column's, not a running count: P1 "A", P2 empty and P3 "B"
                 // give lines "1. A" and "3. B". The text is inserted last, so a percent sign in
                 // it is not taken for a placeholder.
                 if (!text.isEmpty()) terms += QStringLiteral("\r\n%1. %2").arg(i).arg(text);
               }
             });
  return terms;
}

void zlecenie::setColumnVisibility(platform::Report* report) const {
  if (!report) return;
  // A report without this object is accepted. Both conditions are needed: with printing switched
  // on but no item described, the column stays hidden.
  if (auto* description = report->findObject(QStringLiteral("edtOpis")))
    description->setVisible(printOptions().getPrintWareDescription() && getItems()->hasOpis());
}

QString zlecenie::baseFileName() const {
  return documentFileName(QStringLiteral("Zlecenie_"), number_, getPurchaser()->getCompany());
}

// Gives false and an empty text when the report is missing or a party fails its check; otherwise
// the answer is that of runReport.
std::pair<bool, QString> zlecenie::prepare(OutputMode mode) {
  platform::Report* report = getReport(kOrderReport);
  if (!report) return {false, QString()};
  setColumnVisibility(report);
  if (!checkParties()) return {false, QString()};
  IDocumentItems* items = getItems();
  const currency& money = items->getCurrency();
  const LumenoPrintSettings& options = printOptions();
  const printSettings& flags = getPrintFlags();
  const DocumentHeader& header = *getHeader();
  const Vendor& seller = *getVendor();
  const Purchaser& buyer = *getPurchaser();

  // Texts pass through quoteText, while flags and amounts go through the second helper unchanged.
  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  auto set = [&](const char* name, const QVariant& value) { report->setVariable(QLatin1String(name), value); };

  text("sBoldNaglSprzedawca", seller.getDisplayName());
  text("sNaglSprzedawca", seller.getPrintText(0));
  text("sBoldNaglKontrahent", buyer.displayName());
  text("sNaglKontrahent", buyer.detailsBlock(options.getPrintSwift(), 0));
  set("iModul", recordEdition());
  text("sTitle", title_);
  set("bLogo", seller.printsLogo());
  text("sNumer", QStringLiteral("nr ") + number_);
  text("dDataWystawienia", formatDateDots(header.getIssueDate()));
  text("sMiejsce", header.getPlaceOfIssue());
  text("sNumer1", getRegistration());
  text("sZamowienie", header.getOrder());
  set("sBrutto", items->getGross(false));
  text("sWaluta", money.getCode(true));
  set("bWarunkiTocarrau", flags.isOn(printSettings::ServiceTerms));
  // Set whether or not the flag above is on; the report has both the flag and the text.
  text("sWarunkiTocarrau", getServiceTerms());
  // A rate is shown only for a currency other than PLN whose rate is to be printed. For PLN this
  // is false whatever getPrintRate() says.
  const bool convert = money.getCode(false) != QStringLiteral("PLN") && money.getPrintRate();
  set("bPrzelicz", convert);
  // The rate and second gross amount are set only in this case, so the report must look at
  // bPrzelicz before using them.
  if (convert) {
    text("sKurs", money.getRateText());
    set("sBruttoP", items->getGross(true));
  }
  const bool paidAndRemaining = flags.isOn(printSettings::PaidAndRemaining);
  set("bPozostalo", paidAndRemaining);
  // The same rule holds here: sWplacono and sPozostalo are set only while bPozostalo is true.
  if (paidAndRemaining) {
    set("sWplacono", items->getPaid());
    set("sPozostalo", items->getRemaining());
  }
  set("sSlownie", amountInWords(items->getGross(false), money.getCode(true), 0));
  text("sKlient", clientInfo_);
  text("sDodatkowy", header.getExtraText());
  set("bPodpis", seller.printsSignature());

  // Items and seller are bound before the report runs, and the object has to live until runReport
  // returns.
  PrintoutData data;
  data.bindItems(*items);
  data.bindSeller(seller);
  return runReport(mode, report, baseFileName());
}
