#pragma once

#include "documents/base/IMainDocument.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

class QListWidget;
class advanceDocumentItems;
struct AdvanceLayout;

// The advance invoice (kind 6), kept in LUMENO_ZAL with its items in WYST_POZYCJE_ZAL. Its
// items are the ordered goods at full value; the paid amount of the item list is the
// advance taken with this invoice. Successive advance invoices of one order form a chain:
// each names its predecessor in NR_POD, and the final one (KONCOWA 1) settles the rest.
//
// Every chain walk keeps the numbers it has passed and stops at a missing or a repeated
// number, so that stored links that loop end the walk instead of running forever.
class fakturaZal final : public IMainDocument {
 public:
  // Default parts, an empty predecessor and a new empty advance whose item list is the
  // document's; filled by load.
  explicit fakturaZal(const LumenoPrintSettings* printOptions);
  // The given parts (each gets a reference); the document's items are the advance's.
  fakturaZal(const LumenoPrintSettings* printOptions, const QString& number, advanceDocumentItems* advance,
             Vendor* seller, Purchaser* buyer, signature* remarks, DocumentHeader* header, Purchaser* recipient,
             const QString& predecessor);
  // Releases the advance and closes the query of earlier advances.
  ~fakturaZal() override;

  // Printout kind 7 in the output mode; (false, "") without a template, when the earlier
  // advances cannot be read or a party is not stored.
  std::pair<bool, QString> prepare(OutputMode mode) override;
  // Stores the document as one unit of work; false (and nothing written) when a party or
  // the named predecessor is not stored, the overwrite is refused or a write fails.
  bool save(bool ask) override;

  // The columns of the header row into a row in insert or edit state, without posting.
  void post(platform::Dataset& row) const;
  // Reads a stored advance invoice's number, money state, currency, price mode, VAT
  // procedure, exemption and items (in LP order); false when it is not stored (message 58
  // with warn) or cannot be read (logged), the document then as it was.
  bool load(const QString& number, bool warn);

  // Walks the chain back from the predecessor, collecting the earlier numbers newest
  // first, and opens the query of their rows for the printout ("Tmp").
  bool collectEarlierAdvances();
  // Runs a SELECT on the data module's query of earlier advances; false (logged) on failure.
  bool openQuery(const QString& sql, const QVariantList& params = {});
  const QStringList& earlierAdvances() const { return earlier_; }

  QString getPredecessor() const { return predecessor_; }
  advanceDocumentItems* getAdvanceItems() const { return advance_; }

  // Shows and hides the template's columns and places the VAT-rate column by the layout.
  void setColumnVisibility(platform::Report* report, const AdvanceLayout& layout) const;
  // "Faktura_" + the number with "_" for "/" + "_" + the buyer's company, at most 100.
  QString baseFileName() const;

  // The stored advance invoice of the number becomes the current row of LUMENO_ZAL; exact
  // match, letter case included. An empty number gives false without a message; not found
  // gives message 58 when warn is set.
  static bool locate(const QString& number, bool warn);
  // The same on the archive list of advance invoices; with warn an empty number also
  // gives message 58.
  static bool locateInList(const QString& number, bool warn);
  // Numbers of the advance invoices that may be continued (not final), newest month first
  // and within a month the longest, then highest number first; with byDate only those
  // issued from `from` to `to`, both days included. Empty when the database is not usable.
  static QStringList openAdvances(bool byDate, const QDate& from, const QDate& to);
  // The list widget cleared and filled with openAdvances.
  static void fillOpenAdvances(QListWidget* list, bool byDate, const QDate& from, const QDate& to);
  // Some advance invoice names the number as its predecessor.
  static bool hasContinuation(const QString& number);
  // The sum of WPLACONO of the earlier advance invoices of the number's chain, the invoice
  // itself left out; 0 with message 58 when it is not stored. A missing link ends the walk
  // with message 58, a repeated number ends it silently (logged); what was summed stays.
  static double sumEarlierPayments(const QString& number);

 private:
  fakturaZal(const LumenoPrintSettings* printOptions, advanceDocumentItems* fresh);

  QStringList earlier_;
  advanceDocumentItems* advance_;
  QString predecessor_;
};
