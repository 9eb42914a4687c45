#pragma once

#include <QString>
#include <QVariant>

class IDocumentItems;
class IMainDocument;

namespace platform {
class Report;
}

// The report variables that the sales-document printouts (invoice, bill, corrections) fill
// alike, set on one template. Texts go over in the quoted literal form (quoteText), flags,
// integers and amounts as values, amounts unrounded.
// The base name of a document's PDF file: the kind's prefix ("Faktura_"), the number with
// "_" for every "/", "_" and the buyer's company made file-safe, cut to 100 characters.
QString documentFileName(const QString& prefix, const IMainDocument& document);

class PrintoutVariables {
 public:
  explicit PrintoutVariables(platform::Report& report) : report_(report) {}

  // A text in the quoted literal form.
  void text(const char* name, const QString& value);
  // A flag, an integer, an amount, or a text already in script form.
  void set(const char* name, const QVariant& value);

  // sBoldNaglSprzedawca, sNaglSprzedawca, sBoldNaglKontrahent, sNaglKontrahent,
  // sBoldNaglOdbiorca, sNaglOdbiorca (Polish blocks, SWIFT per the print options) and
  // bOdbiorca, in this order.
  void setParties(const IMainDocument& document);
  // sNumer ("nr " + number), dDataWystawienia, sDataWykonaniaUsl (as month with the print
  // flag), sDataPlatnosci, sMiejsce and sForma, in this order.
  void setNumberDatesAndPlace(const IMainDocument& document);
  // Whether the printout converts its totals to złoty: a currency other than PLN whose
  // rate is to be printed.
  static bool convertsToZloty(IDocumentItems& items);
  // sKurs and the net, VAT and gross in złoty (sNettoP, sVATP, sBruttoP).
  void setZlotyTotals(IDocumentItems& items);
  // iUwagi, sUwagi, sDodatkowy, sSprzedawca, sKontrahent, bKontrahent and bPodpis, in this
  // order.
  void setRemarksAndSignatures(const IMainDocument& document);

 private:
  platform::Report& report_;
};
