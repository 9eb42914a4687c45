#pragma once

#include "DocumentsFixture.h"

#include "documents/corrections/ICorrectionDocument.h"

#include <functional>
#include <memory>

// The documents fixture with a stored invoice to correct and helpers that build a
// correction of any class from its items before and after.
class CorrectionsFixture : public DocumentsFixture {
 protected:
  using Fill = std::function<void(IDocumentItems&)>;

  void SetUp() override {
    DocumentsFixture::SetUp();
    storeInvoice(QStringLiteral("5/03/2017"));
  }

  // A stored sales invoice issued on 1 March 2017 by SERWIS to ZGODA.
  void storeInvoice(const QString& number, const QString& table = QStringLiteral("LUMENO")) {
    exec(QStringLiteral("INSERT INTO %1 (NR_LUMENO, DATA_WYST, ID_SPRZEDAWCY, ID_KONTRAHENTA) "
                        "VALUES (?, '2017-03-01', 'SERWIS', 'ZGODA')")
             .arg(table),
         {number});
  }

  // A list of the correction kind with net prices, filled and summed.
  SmartRef<IDocumentItems> items(int correctionKind, const Fill& fill, int vatProcedure = 0) {
    auto list = held(newDocumentItems());
    DocumentTypes& types = list->getDocumentType();
    types.correction = correctionKind;
    types.vatProcedure = vatProcedure;
    fill(*list);
    list->recalculate(true);
    list->sumVatRates(false);
    return list;
  }
  // One item of 1000.00 net at 23 % per given quantity: gross 1230.00 for one.
  static Fill oneRepair(double net) {
    return [net](IDocumentItems& list) { add(list, QStringLiteral("Naprawa laptopa"), 1, net, "23"); };
  }

  template <class T>
  std::unique_ptr<T> correction(const QString& number, const QString& corrected, SmartRef<IDocumentItems> before,
                                SmartRef<IDocumentItems> after, const QString& reason = QStringLiteral("Rabat posprzedażowy"),
                                int remarksMode = signature::TextRemarks) {
    auto v = held(seller());
    auto b = held(buyer());
    auto h = held(header());
    auto s = held(new signature(QStringLiteral("Grzegorz B."), QStringLiteral("Anna Nowak"), true,
                                QStringLiteral("Korekta uzgodniona telefonicznie"), remarksMode));
    return std::make_unique<T>(&options, number, corrected, after.get(), before.get(), h.get(), v.get(), b.get(),
                               nullptr, s.get(), reason);
  }

  int correctionCounter(const char* column = "NRLUMENOKOR") {
    return value(QStringLiteral("SELECT %1 FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'").arg(QLatin1String(column))).toInt();
  }
};
