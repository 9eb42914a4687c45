#pragma once

#include "documents/base/IMainDocument.h"

#include <QString>
#include <QStringList>

namespace platform {
class Dataset;
class Report;
}

// A service order ("zlecenie", document kind 13): what a client brought in or ordered, the
// work and parts with their prices, remarks for the client, a note for the shop's staff
// and, in the service editions, the serviced device or vehicle. Stored in ZLECENIA with its
// items in POZYCJE_ZLECENIA; printed through report kind 31.
class zlecenie final : public IMainDocument {
 public:
  zlecenie(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items, Vendor* seller,
           Purchaser* buyer, Purchaser* recipient, DocumentHeader* header, signature* remarks,
           const QString& clientInfo, const QString& sellerInfo, const QString& title);

  std::pair<bool, QString> prepare(OutputMode mode) override;
  // Stores the order, new or replacing the stored one of its number (with ask, only after
  // question 8); a new order moves no stock and advances the order counter. False when a
  // check refused it or the write failed (message 128, nothing written).
  bool save(bool ask) override;

  // The header columns into the table's row (in insert or edit state), without posting.
  void post(platform::Dataset& row) const;
  // The serviced device's number (service edition) or the vehicle's make, three blanks and
  // registration (car-service edition) that the header names; empty when none is stored
  // and in the other editions.
  QString getRegistration() const;
  // The service terms of the service edition: each non-empty paragraph P1..P10 after a line
  // break as "<i>. <text>", keeping its number; empty in the other editions.
  static QString getServiceTerms();
  // The description column shows when descriptions are printed and an item has one.
  void setColumnVisibility(platform::Report* report) const;
  // "Zlecenie_" + the number with "_" for "/" + "_" + the buyer's company, at most 100.
  QString baseFileName() const;

  static bool locate(const QString& number, bool warn);
  static bool locateInList(const QString& number, bool warn);

  // Deletes the stored orders of the numbers, each with its items in one unit of work; a
  // number not stored is passed over. At the first order that cannot be deleted (it stays
  // whole, items too) message 127 is shown and the answer is false; the orders before it
  // stay deleted.
  static bool remove(const QStringList& numbers);
  // The orders' done flag ("Zrealizowane"): ZAPLACONA 0 when done, 1 when open, written for
  // every number in one unit. False, with nothing written, when a write failed (logged).
  static bool setDone(const QStringList& numbers, bool done);
  // The ZAPLACONA value of a done or open order.
  static int doneFlagValue(bool done) { return done ? 0 : 1; }

  const QString& getClientInfo() const { return clientInfo_; }
  const QString& getSellerInfo() const { return sellerInfo_; }
  const QString& getTitle() const { return title_; }

 private:
  QString clientInfo_;
  QString sellerInfo_;
  QString title_;
};
