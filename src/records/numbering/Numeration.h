#pragma once

#include "records/classification/DocumentTypes.h"
#include "records/numbering/NumberFamilies.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class BusinessWork;
class DataAccessI;

// A number of a family as the documents keep it, with its issue date.
struct UsedNumber {
  QString number;
  QDate date;
};

// A numbering scheme: one row of NUMERACJE. It proposes the numbers of new documents from
// its format and its seventeen counters (one per family of documents), advances a counter
// when a new document of the current period is saved, steps counters back after
// deletions, and is kept (loaded, saved, renamed, removed) like any record.
class Numeration {
 public:
  // Empty name, format "#N/#MM/#YYYY", counters 1, monthly reset on, common EU numbering off.
  Numeration();
  Numeration(const QString& name, const QString& format, const QString& storedName);
  Numeration(const QString& name, const QString& format, const QString& storedName,
             const std::array<int, kCounterCount>& counters, bool resetNumbersEveryMonth, bool commonNumerationEU);

  static const QString kDefaultFormat;

  // ---- the scheme as a record

  bool load(const QString& name);
  void clear();
  // Inserts a new scheme or updates the stored one (a changed name moves every seller that
  // used the old one). A write that fails is undone: message 68 and false.
  bool save();
  bool insert();
  bool update();
  // Writes every field into the row the table stands on (in insert or edit state) and posts.
  void post(DataAccessI& table);

  // Makes the scheme of that name (exact case) the current row of the NUMERACJE table.
  static bool exists(const QString& name, bool showMessage);
  static void fillComboBox(QComboBox* combo);
  static bool remove(const QString& name, const QString& vendorIdent);
  static bool isUnusedByOtherVendors(const QString& name, const QString& vendorIdent);

  // ---- numbers

  // The number to propose for a new document; moves no counter.
  QString generateNumber(const DocumentTypes& types, const QDate& date, const QString& purchaserIdent,
                         const QString& vendorIdent, bool refresh);
  // The format expanded with the family's counter, the suffix appended, cut to 25.
  QString formatNumber(const DocumentTypes& types, const QDate& date, const QString& purchaserIdent);
  int& counterOf(const DocumentTypes& types);
  // The counter a number carries under the format; -1 when none.
  static int parseCounter(const QString& number, const QString& format);
  // The family's numbers of the seller in one month, by date, length and number.
  std::vector<UsedNumber> usedNumbersQuery(const DocumentTypes& types, int month, int year,
                                           const QString& vendorIdent) const;
  // Whether a document of the family with exactly that number and a date in the current
  // year exists for a seller that numbers with this scheme.
  bool numberExists(const DocumentTypes& types, const QString& number) const;

  // The current month, or for a scheme without monthly reset the current year.
  bool isCurrentPeriod(const QDate& date) const;
  // Advances the family's counter when the date lies in the current period.
  bool incrementCounterForDate(const DocumentTypes& types, const QDate& date);
  // Whether the family has a counter of its own (collective documents have none).
  bool hasCounter(const DocumentTypes& types) const;
  // Advances the family's stored counter by one and takes the stored value; false (the
  // counter unchanged) when the family has no counter, the scheme's row is gone or the
  // write failed.
  bool incrementCounter(const DocumentTypes& types);
  // The same inside a larger unit of work that commits it (a document's save): one
  // statement that adds one to the stored counter, or to the counter given when the stored
  // one is below it; nothing is committed here, and when the unit is undone the caller
  // restores the counter.
  bool incrementCounter(const DocumentTypes& types, BusinessWork& work, int atLeast = 0);
  // The family's counter when the number is what the scheme, as loaded, proposes from it on
  // the date (formatNumber); 0 when it is not (a number typed, or proposed for another
  // period or anew from the stored numbers).
  int proposalCounter(const DocumentTypes& types, const QString& number, const QDate& date,
                      const QString& purchaserIdent);
  // Locks the stored row of the scheme for the unit of work and reads its counters into this
  // object. Saves and step-backs of one scheme so follow one another: what the unit reads
  // of the documents afterwards holds everything the others committed, and no other
  // program moves a counter until the unit ends. False when the row is gone or the lock
  // failed (logged).
  bool lockStored(BusinessWork& work);
  // Reads the stored counters again (another program may have moved them); false when the
  // row is gone or cannot be read.
  bool refreshStored();
  // For every stored scheme and every listed family: the counter comes down to one above
  // the highest number of the family still used in the scheme's current period. A scheme
  // whose counters can come down, as asked first without a lock, is one unit of work: its
  // row locked, its counters and numbers read again, each counter moved by one statement
  // that changes it only while it still stands where it was read. The others are left
  // alone (no lock, no commit).
  void rollBackCounters(const std::vector<DocumentTypes>& deleted);
  // Sets the counters to 1 at a new month or year (see the definition). When the newest
  // issue date cannot be read or a counter cannot be written, no counter changes and
  // platform::DatabaseError is raised.
  static void resetCounters(const QDate& lastNumberingDate);

  // ---- accessors

  const QString& getName() const { return name_; }
  const QString& getFormat() const { return format_; }
  const QString& getStoredName() const { return storedName_; }
  bool getResetNumbersEveryMonth() const { return monthlyReset_; }
  bool getCommonNumerationEU() const { return commonEu_; }
  const std::array<int, kCounterCount>& counters() const { return counters_; }
  int getInvoiceCounter() const { return counters_[0]; }
  int getProformaCounter() const { return counters_[1]; }
  int getPurchaseInvoiceCounter() const { return counters_[2]; }
  int getCorrectionCounter() const { return counters_[3]; }
  int getOrderCounter() const { return counters_[4]; }
  int getReceiptCounter() const { return counters_[5]; }
  int getExportInvoiceCounter() const { return counters_[6]; }
  int getInternalInvoiceCounter() const { return counters_[7]; }
  int getAdvanceInvoiceCounter() const { return counters_[8]; }
  int getRrInvoiceCounter() const { return counters_[9]; }
  int getCorrectingNoteCounter() const { return counters_[10]; }
  int getAccountingNoteCounter() const { return counters_[11]; }
  int getKpCounter() const { return counters_[12]; }
  int getPkpirCounter() const { return counters_[13]; }
  int getForeignInvoiceCounter() const { return counters_[14]; }
  int getEuInvoiceCounter() const { return counters_[15]; }
  int getRrCorrectionCounter() const { return counters_[16]; }

 private:
  NumberFamily familyOf(const DocumentTypes& types) const;
  // Numbers restart every month only when the scheme resets monthly and its format shows
  // the month; otherwise they run through the year.
  bool numbersByMonth() const;
  // What the format writes for the counter on the date, cut to the number column's length.
  QString formedText(int counter, const QDate& date) const;
  // The counter a stored number of the date carries: the one the format reads in it, when
  // the number begins with the format's own text for that counter (so 007 is not taken for
  // 7 under #N), whatever suffix follows; 0 otherwise.
  int counterCarried(const QString& number, const QDate& date) const;
  // The highest counter that a stored number of the family carries in [from, to), for one
  // seller or (empty seller) for every seller of this scheme; 0 when none.
  int highestUsed(const DocumentTypes& types, const QDate& from, const QDate& to, const QString& vendorIdent) const;
  // The highest counter below `limit` that a stored number of the family carries in
  // [from, to) for the sellers of this scheme, asked for from limit - 1 down (by the index
  // of the number column); 0 when none.
  int highestUsedBelow(const DocumentTypes& types, const QDate& from, const QDate& to, int limit) const;
  // The family's numbers of one seller (every seller of this scheme when empty) dated in
  // [from, to), by date, length and number.
  std::vector<UsedNumber> usedNumbers(const DocumentTypes& types, const QDate& from, const QDate& to,
                                      const QString& vendorIdent) const;
  bool writeFailed(const char* method, const QString& text);
  // Appends or edits the table's row, writes it and so commits the unit; undone on failure.
  bool postRow(BusinessWork& work, bool append);
  // Advances the stored counter (from atLeast when it stands below) in the unit; the stored
  // value, or 0 when the row is gone.
  int advanceStored(int index, BusinessWork& work, int atLeast);
  // The stored counters into this object, read in the unit and locked for it, or (without
  // a unit) only read.
  bool readStored(BusinessWork* locking);
  // The scheme as a stored row gives it, column by column (the table's current row, or a
  // statement's).
  void takeRow(const std::function<QVariant(const QString& column)>& value);
  // Where the family's counter standing there comes down to (one above the highest number
  // still used below it in the scheme's current period), or where it stands.
  int steppedBack(const DocumentTypes& types, int standing) const;
  // A counter of the families that comes down, as the scheme was read: from where it
  // stands to where it goes.
  struct CounterStep {
    int index;
    int standing;
    int next;
  };
  std::vector<CounterStep> counterSteps(const std::vector<DocumentTypes>& deleted) const;
  // Steps the locked scheme's counters of the families back in the unit; false when a
  // statement failed.
  bool stepBackLocked(const std::vector<DocumentTypes>& deleted, BusinessWork& work);

  QString name_;
  QString format_;
  QString storedName_;
  std::array<int, kCounterCount> counters_;
  bool monthlyReset_ = true;
  bool commonEu_ = false;
  // The collective document has no counter; counterOf hands out this one.
  int noCounter_ = 1;
};
