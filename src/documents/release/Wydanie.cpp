/*
 * Builds and stores the database row of a goods release and keeps its header text and price switch
 * in the INI file. The members are set once by a constructor and can be replaced by loadSettings()
 * or the setters before the note is put out. save() passes two callbacks to saveFurtherDocument:
 * post(), which fills the header row from the members, the items, the signature and the document
 * header, and a length check of the typed texts. The locate functions go through the same shared
 * code with the release kind fixed, so saving and finding address the same kind of document.
 */
#include "documents/base/DocumentRowUnit.h"
#include "documents/release/Wydanie.h"

#include "core/app/App.h"
#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/ini/IniFile.h"
#include "database/TFormDatabase.h"
#include "documents/further/FurtherDocuments.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/Signature.h"
#include "platform/firebird/Dataset.h"
#include "records/classification/CodeTables.h"
#include "records/common/RecordSupport.h"

namespace {

const QString kSection = QStringLiteral("Wydanie");
const QString kKey = QStringLiteral("NR_LUMENO");

// The INI file of the run: the application's, else the one the data module was given.
IIniFile* settingsFile() {
  // The application's file wins; FormDatabase is tested first because it may be null, and then the
  // answer is null and callers must cope.
  if (IIniFile* ini = getIniFile()) return ini;
  return FormDatabase ? FormDatabase->iniFile() : nullptr;
}

}  // namespace

const QString wydanie::kDefaultHeaderText = QStringLiteral("WZ (WYDANIE ZEWNĘTRZNE)");

// The base class is built before the members, so getHeader() already answers in the initialisers
// below. It is dereferenced there without a test, so this constructor needs a real header.
wydanie::wydanie(const LumenoPrintSettings* printOptions, const QString& number, const QString& headerText,
                 int releaseKind, IDocumentItems* items, Vendor* seller, Purchaser* buyer, signature* remarks,
                 DocumentHeader* header, bool printPrices, const QString& remarksText)
    : IMainDocument(printOptions, number, seller, buyer, nullptr, header, remarks, items),
      remarks_(remarksText),
      headerText_(headerText),
      orderText_(getHeader()->getOrder()),
      invoiceDate_(currentDate()),
      releaseDate_(getHeader()->getIssueDate()),
      releaseKind_(releaseKind),
      printPrices_(printPrices) {}

// Here order text and both dates come from the caller, because no header is passed that could
// supply them.
wydanie::wydanie(const LumenoPrintSettings* printOptions, const QString& invoiceNumber, const QDate& invoiceDate,
                 const QDate& releaseDate, const QString& remarksText, const QString& headerText, int releaseKind,
                 IDocumentItems* items, Vendor* seller, Purchaser* buyer, signature* remarks, bool printPrices,
                 const QString& orderText)
    : IMainDocument(printOptions, invoiceNumber, seller, buyer, nullptr, nullptr, remarks, items),
      remarks_(remarksText),
      headerText_(headerText),
      orderText_(orderText),
      invoiceDate_(invoiceDate),
      releaseDate_(releaseDate),
      releaseKind_(releaseKind),
      printPrices_(printPrices) {}

// Overwrites the header text and price switch given to the constructor, so call it before any
// setter whose value should last. Without an INI file both keep their values; the fallbacks are
// the default WZ text and no prices.
void wydanie::loadSettings() {
  IIniFile* ini = settingsFile();
  if (!ini) return;
  headerText_ = ini->getString(kSection, QStringLiteral("naglowek"), kDefaultHeaderText);
  printPrices_ = ini->getBool(kSection, QStringLiteral("ceny"), false);
}

void wydanie::saveSettings() const {
  IIniFile* ini = settingsFile();
  if (!ini) return;
  ini->setString(kSection, QStringLiteral("naglowek"), headerText_);
  ini->setBool(kSection, QStringLiteral("ceny"), printPrices_);
}

bool wydanie::locate(const QString& number, bool warn) { return locateFurther(FurtherKind::Release, number, warn); }

bool wydanie::locateInList(const QString& number, bool warn) {
  return locateFurtherInList(FurtherKind::Release, number, warn);
}

// Needs items, a signature and a header, all dereferenced untested. It only sets values; inserting
// and posting the row stay with the caller.
void wydanie::post(platform::Dataset& row) const {
  IDocumentItems* items = getItems();
  const currency& money = items->getCurrency();
  const signature& remarks = *getSignature();
  postPartyIds(row, true);
  postHeaderFields(row, kKey, true, false, true, false, true);
  postAmounts(row, *items, false);
  // Taken from the member, not from the header, so both constructors feed this column alike.
  row.setValue(QStringLiteral("ZAMOWIENIE"), orderText_);
  row.setValue(QStringLiteral("LICZOD"), priceBasisName(items->getPriceMode()));
  row.setValue(QStringLiteral("ZAPLACONA"), items->getZaplacona());
  row.setValue(QStringLiteral("WPLACONO"), items->getPaid());
  row.setValue(QStringLiteral("POZOSTALO"), items->getRemaining());
  postRegistration(row, *getHeader());
  row.setValue(QStringLiteral("WALUTA"), money.getCode(true));
  row.setValue(QStringLiteral("KURS"), money.getRate());
  row.setValue(QStringLiteral("ITYP"), items->getDocumentType().vatProcedure);
  row.setValue(QStringLiteral("DODATKOWYTEKST"), remarks_);
  row.setValue(QStringLiteral("IN_SPRZED"), remarks.getSellerPerson());
  row.setValue(QStringLiteral("IN_NAB"), remarks.getPerson());
  postRemarks(row, remarks);
  row.setValue(QStringLiteral("IRODZAJ"), releaseKind_);
  row.setValue(QStringLiteral("NAGLOWEK"), headerText_);
}

bool wydanie::save(bool ask) {
  FurtherPost work;
  work.header = [this](platform::Dataset& row) { post(row); };
  // Texts the user typed must fit their columns: told before anything is written.
  work.extraCheck = [this] {
    // Only the columns listed here are checked, so a new user-typed text written by post() needs
    // its own entry.
    return textsFit(QStringLiteral("ZBIORCZE"),
                    {{kKey, trimText(number_), QStringLiteral("Numer dokumentu")},
                     {QStringLiteral("NAGLOWEK"), headerText_, QStringLiteral("Nagłówek")},
                     {QStringLiteral("ZAMOWIENIE"), orderText_, QStringLiteral("Zamówienie")},
                     {QStringLiteral("DODATKOWYTEKST"), remarks_, QStringLiteral("Uwagi pod pozycjami")}});
  };
  return saveFurtherDocument(FurtherKind::Release, *this, ask, work);
}
