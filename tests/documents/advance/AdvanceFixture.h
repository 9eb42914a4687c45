#pragma once

#include "DocumentsFixture.h"

#include "core/convert/Converter.h"
#include "documents/advance/FakturaZal.h"
#include "documents/parts/AdvanceDocumentItems.h"

#include <memory>

// The documents fixture with helpers for advance invoices: stored rows written directly,
// and documents built as the issue tab builds them.
class AdvanceFixture : public DocumentsFixture {
 protected:
  // A stored advance invoice row (no items) of seller SERWIS and buyer ZGODA.
  void storeRow(const QString& number, const QString& predecessor, double paid, const QDate& issued,
                int final = 0) {
    exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, NR_POD, WPLACONO, DATA_WYST, KONCOWA, ID_SPRZEDAWCY, "
                        "ID_KONTRAHENTA, RODZAJ) VALUES (?, ?, ?, ?, ?, 'SERWIS', 'ZGODA', 6)"),
         {number, predecessor, paid, issued, final});
  }

  // An advance invoice of the stage with the items the callback adds; paid is the advance
  // taken with it, earlier the advances of the chain before it.
  std::unique_ptr<fakturaZal> advance(const QString& number, const QString& predecessor, int stage, double paid,
                                      const std::function<void(IDocumentItems&)>& fill, double earlier = 0) {
    auto items = held(newDocumentItems());
    items->getDocumentType().kind = 6;
    items->getDocumentType().advanceStage = stage;
    fill(*items);
    items->sumVatRates(false);
    items->setPaid(paid);
    items->setRemaining(roundTo(items->getGross(false) - earlier - paid, 2));
    auto split = held(new advanceDocumentItems(items.get(), earlier));
    auto v = held(seller());
    auto b = held(buyer());
    auto h = held(header());
    auto s = held(new signature(QStringLiteral("Grzegorz B."), QStringLiteral("Anna Nowak"), true, QString(),
                                signature::NoRemarks));
    return std::make_unique<fakturaZal>(&options, number, split.get(), v.get(), b.get(), s.get(), h.get(), nullptr,
                                        predecessor);
  }

  // A laptop and its bag at 23 %, a book at 5 %: 1 230 + 123 + 105 = 1 458 zł gross.
  static void order(IDocumentItems& items) {
    add(items, QStringLiteral("Laptop serwisowy"), 1, 1000, "23");
    add(items, QStringLiteral("Torba na laptopa"), 1, 100, "23");
    add(items, QStringLiteral("Instrukcja obsługi"), 1, 100, "5");
    items.recalculate(true);
  }

  // The advance invoices' counter of the seller's scheme.
  int advanceCounter() {
    return value(QStringLiteral("SELECT %1 FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")
                     .arg(QLatin1String(kCounterColumns[counterIndexOf(NumberFamily::Advance)])))
        .toInt();
  }

  QVariant column(const QString& number, const char* name) {
    return value(QStringLiteral("SELECT %1 FROM LUMENO_ZAL WHERE NR_F_ZAL = ?").arg(QLatin1String(name)), {number});
  }
};
