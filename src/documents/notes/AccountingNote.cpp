/*
 * Holds one accounting note and moves it between the table NOTYKSG, the archive list and the
 * printed form. The static functions work on shared datasets: locate sets the current row of the
 * table, and load reads from that row. Saving checks both parties, settles the number and then
 * passes callbacks to saveDocumentRow, which calls back into this object for the columns and the
 * number. Issuer and recipient are counted references, given back in the destructor.
 */
#include "documents/notes/AccountingNote.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "core/print/PrintSettings.h"
#include "database/DataAccess.h"
#include "documents/base/DocumentRowUnit.h"
#include "documents/reportform/TFormReports.h"
#include "platform/firebird/Dataset.h"
#include "platform/report/Report.h"
#include "records/common/RecordSupport.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("CommonCode\\reports\\RepAccountingNote");
constexpr int kNoteReport = 14;
constexpr int kNoteKind = 17;


// An amount in the general number format: as many decimals as it needs, decimal comma.
QString generalNumber(double value) { return QString::number(value, 'g', 15).replace(u'.', u','); }

// Whether an order clause is one the note archive builds from a column of its list.
bool isListOrder(const QString& clause) {
  // A column cannot be bound as a parameter, so the clause is joined to the SQL as text and must
  // match this pattern from start to end. "NR_NK DESC" and "CHAR_LENGTH(NR_NK), LOWER(NR_NK)"
  // pass; "NR_NK, TRESC" does not. A column added to the list's SELECT can be sorted by only once
  // it is named here.
  static const QString columns = QStringLiteral("(NR_NK|WYSTAWCA|ODBIORCA|UZNAJE|OBCIAZA|TRESC|DATA_WY)");
  static const QRegularExpression order(
      QStringLiteral("^\\s*(%1|LOWER\\(%1\\)|CHAR_LENGTH\\(%1\\)\\s*,\\s*LOWER\\(%1\\))(\\s+(ASC|DESC))?\\s*$")
          .arg(columns),
      QRegularExpression::CaseInsensitiveOption);
  return order.match(clause).hasMatch();
}

}  // namespace

AccountingNote::AccountingNote(const LumenoPrintSettings* printOptions)
    : printOptions_(printOptions), issuer_(new Vendor()), recipient_(new Purchaser()), issueDate_(currentDate()) {}

// sharedPart is the counterpart of the release calls in the destructor; a party stored without it
// would upset the count.
AccountingNote::AccountingNote(const LumenoPrintSettings* printOptions, const QString& number, Vendor* issuer,
                               Purchaser* recipient, double creditAmount, double debitAmount, const QString& content,
                               const QDate& issueDate)
    : printOptions_(printOptions),
      issuer_(sharedPart(issuer)),
      recipient_(sharedPart(recipient)),
      number_(number),
      content_(content),
      credit_(creditAmount),
      debit_(debitAmount),
      issueDate_(issueDate) {}

AccountingNote::~AccountingNote() {
  issuer_->release();
  recipient_->release();
}

bool AccountingNote::openQuery(const QString& orderClause) {
  // A refused clause returns before the list query is touched, so the list open so far stays as it
  // is.
  if (!isListOrder(orderClause)) return false;
  return DataAccessI::openQuery(DatasetKind::NotyKsiegowe,
                                QStringLiteral("SELECT NR_NK, WYSTAWCA, ODBIORCA, UZNAJE, OBCIAZA, TRESC, DATA_WY "
                                               "FROM NOTYKSG ORDER BY ") +
                                    orderClause);
}

// Moves the current row of the shared table as a side effect, even when used only to learn whether
// a number exists. With warn false the miss is silent, as saving and numbering need it.
bool AccountingNote::locate(const QString& number, bool warn) {
  const bool found = DataAccessI::locateInTable(DatasetKind::NotyKsiegowe, QStringLiteral("NR_NK"), number, 0);
  if (!found && warn) showMessageById(105);
  return found;
}

// Searches the opened list query instead of the table, so it is the archive list's current row
// that moves.
bool AccountingNote::locateInList(const QString& number) {
  const bool found = DataAccessI::locateInQuery(DatasetKind::NotyKsiegowe, QStringLiteral("NR_NK"), number, 0);
  if (!found) showMessageById(105);
  return found;
}

// True means that the row was found. An error while reading it is logged, and the fields after the
// failing one keep their former values.
bool AccountingNote::load(const QString& number) {
  if (!locate(number, true)) return false;
  try {
    const platform::Dataset& row = *recordTable(DatasetKind::NotyKsiegowe);
    number_ = row.asString(QStringLiteral("NR_NK"));
    // Both idents are copied out of the row first; the parties are loaded only after the note's
    // own fields have been read.
    const QString issuer = row.asString(QStringLiteral("WYSTAWCA"));
    const QString recipient = row.asString(QStringLiteral("ODBIORCA"));
    credit_ = row.asDouble(QStringLiteral("UZNAJE"));
    debit_ = row.asDouble(QStringLiteral("OBCIAZA"));
    content_ = row.asString(QStringLiteral("TRESC"));
    issueDate_ = row.asDateTime(QStringLiteral("DATA_WY")).date();
    issuer_->load(issuer, true);
    recipient_->load(recipient, true);
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("AccountingNote::load"), e);
  }
  return true;
}

void AccountingNote::post(platform::Dataset& row) const {
  writeColumns(row);
  row.post();
}

// Sets the fields without posting, so that save can pass it on as a callback while post adds the
// posting itself. Number and idents are trimmed, the content is stored as typed. The row must
// already be in edit or insert state.
void AccountingNote::writeColumns(platform::Dataset& row) const {
  row.setValue(QStringLiteral("NR_NK"), trimText(number_));
  row.setValue(QStringLiteral("DATA_WY"), issueDate_);
  row.setValue(QStringLiteral("WYSTAWCA"), trimText(issuer_->getIdent()));
  row.setValue(QStringLiteral("ODBIORCA"), trimText(recipient_->getIdent()));
  row.setValue(QStringLiteral("UZNAJE"), credit_);
  row.setValue(QStringLiteral("OBCIAZA"), debit_);
  row.setValue(QStringLiteral("TRESC"), content_);
}

bool AccountingNote::save(const NumberProposal& proposal) {
  // The checks run from the parties to the table to the user's consent; a failure at one of them
  // returns before the row is handed over for writing.
  if (!Vendor::exists(issuer_->getIdent(), true)) return false;
  if (!Purchaser::exists(recipient_->getIdent(), true)) return false;
  platform::Dataset* table = recordTable(DatasetKind::NotyKsiegowe);
  if (!openForSave(table, kSource, QStringLiteral("AccountingNote::save"))) return false;
  // A copy taken before saving: relocate must look for the number the note had at the start, while
  // renumber may change number_ in between.
  const QString number = trimText(number_);
  const NewDocumentNumber request = numberRequest(proposal);
  // The proposal another program stored meanwhile is not the user's to replace: the
  // document goes in as a new one under the next free number.
  const bool stored = replacesStoredDocument(request);
  // Question 8 is asked only when a stored note would be replaced; declining leaves that note
  // untouched.
  if (stored && !askQuestionById(8)) return false;
  DocumentRowUnit unit;
  unit.table = table;
  unit.stored = stored;
  // The callbacks refer to locals of this function, so the unit may be used only until save
  // returns.
  unit.relocate = [&] { return locate(number, false); };
  unit.number = request;
  // writeColumns reads number_ when it is called, so a number claimed before that call is the one
  // that goes into NR_NK.
  unit.renumber = [this](const QString& claimed) { number_ = claimed; };
  unit.write = [&](platform::Dataset& row) { writeColumns(row); };
  unit.source = kSource;
  unit.method = QStringLiteral("AccountingNote::save");
  return saveDocumentRow(unit);
}

bool AccountingNote::renewTakenProposal(NumberProposal& proposal) {
  // The leading :: is needed: the member of the same name hides the free function, and without it
  // the call would not reach that function.
  return ::renewTakenProposal(numberRequest(proposal), number_, proposal);
}

NewDocumentNumber AccountingNote::numberRequest(const NumberProposal& proposal) const {
  // The lambda lets the numbering ask whether a candidate is taken, without message 105 for each
  // free one.
  return rowNumber(kNoteKind, number_, issueDate_, *issuer_, recipient_->getIdent(), proposal,
                   [](const QString& n) { return locate(n, false); });
}

QString AccountingNote::baseFileName() const {
  // The number and the company are cleaned by different functions before they enter the file name.
  return QStringLiteral("Nota_księgowa_") + sanitizeFileName(number_) + QLatin1Char('_') +
         makeFileName(recipient_->getCompany());
}

std::pair<bool, QString> AccountingNote::prepare(OutputMode mode) {
  platform::Report* report = getReport(kNoteReport);
  if (!report) return {false, QString()};
  if (!Vendor::exists(issuer_->getIdent(), true) || !Purchaser::exists(recipient_->getIdent(), true))
    return {false, QString()};
  // The note's own settings come first, then the global ones; if neither exists, the SWIFT line is
  // requested as off.
  const LumenoPrintSettings* options = printOptions_ ? printOptions_ : getPrintSettings();
  const bool swift = options && options->getPrintSwift();
  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  text("dData1", formatDateDots(issueDate_));
  text("sNumer", number_);
  // The left side shows the debit, the right side the credit. generalNumber drops needless
  // decimals: 1234.5 prints as "1234,5" and 1500 as "1500".
  text("sLewa", generalNumber(debit_));
  text("sPrawa", generalNumber(credit_));
  text("sTresc", content_);
  text("sBoldNaglSprzedawca", issuer_->getDisplayName());
  text("sNaglSprzedawca", issuer_->getPrintText(0));
  text("sBoldNaglKontrahent", recipient_->displayName());
  text("sNaglKontrahent", recipient_->detailsBlock(swift, 0));
  return runReport(mode, report, baseFileName());
}

void AccountingNote::openTables() {
  for (platform::Dataset* d : {recordTable(DatasetKind::NotyKsiegowe), recordQuery(DatasetKind::NotyKsiegowe),
                               recordQuery(DatasetKind::AccountingNoteContent)}) {
    // The try stands inside the loop, so a dataset that fails to open is logged and the remaining
    // ones are still opened. Datasets already open are left alone and keep their current row.
    try {
      if (d && !d->isOpen()) d->open();
    } catch (const std::exception& e) {
      logRecordError(kSource, QStringLiteral("AccountingNote::openTables"), e);
    }
  }
}

void AccountingNote::closeTables() {
  // Covers the same three datasets as openTables; one added there belongs here too.
  for (platform::Dataset* d : {recordTable(DatasetKind::NotyKsiegowe), recordQuery(DatasetKind::NotyKsiegowe),
                               recordQuery(DatasetKind::AccountingNoteContent)})
    if (d) d->close();
}
