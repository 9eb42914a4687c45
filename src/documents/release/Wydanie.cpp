#include "documents/release/Wydanie.h"

#include "core/app/App.h"
#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/ini/IniFile.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "documents/base/HeldCommit.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/parts/Signature.h"
#include "platform/firebird/Dataset.h"
#include "records/classification/CodeTables.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/wares/Ware.h"

#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("LumenoCode\\reports\\RepWydanie");
const QString kSection = QStringLiteral("Wydanie");
const QString kKey = QStringLiteral("NR_LUMENO");

// The INI file of the run: the application's, else the one the data module was given.
IIniFile* settingsFile() {
  if (IIniFile* ini = getIniFile()) return ini;
  return FormDatabase ? FormDatabase->iniFile() : nullptr;
}

}  // namespace

const QString wydanie::kDefaultHeaderText = QStringLiteral("WZ (WYDANIE ZEWNĘTRZNE)");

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

bool wydanie::locate(const QString& number, bool warn) {
  if (number.isEmpty()) return false;
  const bool found = DataAccessI::locateInTable(DatasetKind::Lumeno_zbiorcze, kKey, number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

bool wydanie::locateInList(const QString& number, bool warn) {
  const bool found = !number.isEmpty() && DataAccessI::locateInQuery(DatasetKind::Lumeno_zbiorcze, kKey, number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

void wydanie::post(platform::Dataset& row) const {
  IDocumentItems* items = getItems();
  const currency& money = items->getCurrency();
  const signature& remarks = *getSignature();
  postPartyIds(row, true);
  postHeaderFields(row, kKey, true, false, true, false, true);
  row.setValue(QStringLiteral("NETTO"), items->getNet(false));
  row.setValue(QStringLiteral("WARTOSCVAT"), items->getVat(false));
  row.setValue(QStringLiteral("BRUTTO"), items->getGross(false));
  row.setValue(QStringLiteral("ZAMOWIENIE"), orderText_);
  row.setValue(QStringLiteral("LICZOD"), priceBasisName(items->getPriceMode()));
  row.setValue(QStringLiteral("ZAPLACONA"), items->getZaplacona());
  row.setValue(QStringLiteral("WPLACONO"), items->getPaid());
  row.setValue(QStringLiteral("POZOSTALO"), items->getRemaining());
  const int edition = recordEdition();
  if (edition == 1 || edition == 2) row.setValue(QStringLiteral("SP_WYSYLKI"), getHeader()->getRegistration());
  row.setValue(QStringLiteral("WALUTA"), money.getCode(true));
  row.setValue(QStringLiteral("KURS"), money.getRate());
  row.setValue(QStringLiteral("ITYP"), items->getDocumentType().vatProcedure);
  row.setValue(QStringLiteral("DODATKOWYTEKST"), remarks_);
  row.setValue(QStringLiteral("IN_SPRZED"), remarks.getSellerPerson());
  row.setValue(QStringLiteral("IN_NAB"), remarks.getPerson());
  switch (remarks.getRemarksMode()) {
    case signature::PictureRemarks:
      row.setValue(QStringLiteral("UWAGI"), QStringLiteral("Wczytano logo"));
      row.setValue(QStringLiteral("UWAGI_OBRAZ"), remarks.pictureBytes());
      break;
    case signature::TextRemarks:
      row.setValue(QStringLiteral("UWAGI"), remarks.getRemarks(0));
      break;
    default:
      row.setValue(QStringLiteral("UWAGI"), QString());
  }
  row.setValue(QStringLiteral("IRODZAJ"), releaseKind_);
  row.setValue(QStringLiteral("NAGLOWEK"), headerText_);
}

bool wydanie::save(bool ask) {
  IDocumentItems* items = getItems();
  if (!Vendor::exists(getVendor()->getIdent(), true)) return false;
  if (!Purchaser::exists(getPurchaser()->getIdent(), true)) return false;
  const QString number = trimText(number_);
  platform::Dataset* table = recordTable(DatasetKind::Lumeno_zbiorcze);
  if (!table || number.isEmpty()) {
    showMessageById(128);
    return false;
  }
  const bool stored = locate(number, false);
  if (stored && ask && !askQuestionById(8)) return false;

  BusinessWork work(table);
  try {
    if (!stored) {
      if (!Ware::updateStock(StockItemsOf(*items), 1, work)) throw std::runtime_error("the stock could not be moved");
      Numeration numeration;
      if (numeration.load(getVendor()->getNumerationId()) && numeration.isCurrentPeriod(getHeader()->getIssueDate()))
        numeration.incrementCounter(items->getDocumentType(), work);
    }
    if (!work.run(QStringLiteral("DELETE FROM POZYCJE_ZBIORCZE WHERE NR_LUMENO = ?"), {number}))
      throw std::runtime_error("the old item rows could not be removed");
    items->save(QStringLiteral("POZYCJE_ZBIORCZE"), number);
    {
      HeldCommit held(*table);
      if (stored) {
        if (!locate(number, false)) throw std::runtime_error("the stored row is gone");
        table->edit();
      } else {
        table->append();
      }
      post(*table);
      table->post();
    }
    if (!work.commit()) throw std::runtime_error("the commit failed");
  } catch (const std::exception& e) {
    work.undo();
    logRecordError(kSource, QStringLiteral("wydanie::save"), e);
    showMessageById(128);
    return false;
  }
  return true;
}
