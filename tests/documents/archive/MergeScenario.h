#pragma once

// Goods-release notes of the seller SERWIS to the purchaser ZGODA, and the invoice made by
// merging them, as the archive's "Wystaw fakturę" leaves it on the issue tab: one line per
// ware with the notes' quantities summed, marked to move no stock. Shared by the merge tests
// and the program the kill test runs.

#include "core/memory/SmartClass.h"
#include "core/print/PrintSettings.h"
#include "documents/header/DocumentHeader.h"
#include "documents/invoice/Invoice.h"
#include "documents/items/ADocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/parts/Signature.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

namespace merge_scenario {

inline QString note(int n) { return QStringLiteral("WZ %1/03/2017").arg(n); }
inline QString ware(int line) { return QStringLiteral("Kabel %1").arg(line); }
inline QStringList notes(int count) {
  QStringList numbers;
  for (int n = 1; n <= count; ++n) numbers << note(n);
  return numbers;
}

// Stores the notes, each with one item of every ware of the given quantity, through the
// statement runner of the caller.
inline void storeNotes(const std::function<void(const QString&, const QVariantList&)>& exec, int count, int lines,
                       double quantity) {
  for (int n = 1; n <= count; ++n) {
    exec(QStringLiteral("INSERT INTO ZBIORCZE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST) "
                        "VALUES (?, 'SERWIS', 'ZGODA', '2017-03-10')"),
         {note(n)});
    for (int line = 1; line <= lines; ++line)
      exec(QStringLiteral("INSERT INTO POZYCJE_ZBIORCZE (NR_LUMENO, LP, NAZWA, ILOSC, VAT, NETTO_JEDN, JM) "
                          "VALUES (?, ?, ?, ?, '23', 10, 'szt.')"),
           {note(n), line, ware(line), quantity});
  }
}

// The invoice of the merged notes under the number, dated 15 March 2017.
inline std::unique_ptr<Invoice> mergedInvoice(const LumenoPrintSettings& options, const QString& number, int count,
                                              int lines, double quantity) {
  auto items = SmartRef<IDocumentItems>::adopt(newDocumentItems());
  items->setPriceMode(0);
  for (int line = 1; line <= lines; ++line) {
    IItem* item = items->createItem();
    item->setNazwa(ware(line));
    item->setIlosc(quantity * count);
    item->setNettoJedn(10);
    item->setVat(QStringLiteral("23"));
    item->setJm(QStringLiteral("szt."));
    static_cast<ADocumentItems&>(*items).addItem(item);
  }
  items->recalculate(true);
  items->sumVatRates(false);
  items->setRemaining(items->getGross(false));
  // The notes moved the stock already.
  items->setSkipStock(true);
  auto seller = SmartRef<Vendor>::adopt(new Vendor());
  seller->load(QStringLiteral("SERWIS"), false);
  auto buyer = SmartRef<Purchaser>::adopt(new Purchaser());
  buyer->load(QStringLiteral("ZGODA"), false);
  const QDate issued(2017, 3, 15);
  auto header = SmartRef<DocumentHeader>::adopt(new DocumentHeader(QStringLiteral("Kraków"), QStringLiteral("gotówka"),
                                                                   QStringLiteral("7 dni"), issued, issued.addDays(7),
                                                                   issued, QString(), QString(), QString(), QString(),
                                                                   QString()));
  auto remarks = SmartRef<signature>::adopt(new signature(QString(), QString(), false, QString(), signature::NoRemarks));
  return std::make_unique<Invoice>(&options, number, items.get(), seller.get(), buyer.get(), remarks.get(),
                                   header.get(), nullptr);
}

}  // namespace merge_scenario
