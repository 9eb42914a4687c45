// The chain of advance invoices: finding one, walking back along the predecessor links,
// the invoices that may still be continued, and the sum of the earlier payments.

#include "documents/advance/FakturaZal.h"

#include "core/convert/Converter.h"
#include "core/errors/Errors.h"
#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "documents/further/FurtherDocuments.h"
#include "platform/firebird/Dataset.h"
#include "records/common/RecordSupport.h"

#include <QListWidget>
#include <QSet>

namespace {

const QString kSource = QStringLiteral("lumenocode\\reports\\RepFakturaZal");
const QString kKey = QStringLiteral("NR_F_ZAL");

// The predecessor named by the current row of LUMENO_ZAL; empty for the first invoice of a
// chain (no predecessor, or the invoice names itself).
QString predecessorOfCurrentRow() {
  // Works on the table's current row, so the walks below call it straight after a successful
  // locate and before anything else moves the table.
  const platform::Dataset* table = recordTable(DatasetKind::Lumeno_zal);
  if (!table) return QString();
  const QString own = trimText(table->asString(kKey));
  const QString predecessor = trimText(table->asString(QStringLiteral("NR_POD")));
  return predecessor == own ? QString() : predecessor;
}

// A number met twice: the stored links loop. The walk ends there.
void logLoop(const QString& method, const QString& number) {
  logRecordError(kSource, method, QStringLiteral("the chain of advance invoices loops at ") + number);
}

}  // namespace

bool fakturaZal::locate(const QString& number, bool warn) { return locateFurther(FurtherKind::Advance, number, warn); }

bool fakturaZal::locateInList(const QString& number, bool warn) {
  return locateFurtherInList(FurtherKind::Advance, number, warn);
}

// Walks back from predecessor_ to the start of the chain, gathers the numbers in earlier_, nearest
// first, and opens the query of their rows. If invoice 3 follows 2 and 2 follows 1, earlier_
// becomes 2, 1; the invoice itself is not among them. The result is false only when the query
// cannot be opened.
bool fakturaZal::collectEarlierAdvances() {
  earlier_.clear();
  const QString own = trimText(number_);
  // The own number counts as visited from the start, so a link back to it ends the walk.
  QSet<QString> visited{own};
  QString current = trimText(predecessor_);
  while (!current.isEmpty()) {
    if (visited.contains(current)) {
      // Coming back to the own number ends the walk quietly; any other repeated number is logged
      // as a loop.
      if (current != own) logLoop(QStringLiteral("fakturaZal::collectEarlierAdvances"), current);
      break;
    }
    // A predecessor that cannot be located ends the walk without a warning, and the numbers
    // gathered so far are still used.
    if (!locate(current, false)) break;
    visited.insert(current);
    earlier_.append(current);
    current = predecessorOfCurrentRow();
  }

  // An empty IN () is not valid SQL, so with nothing gathered the query asks for number 0 instead.
  // The dataset is opened either way.
  QString condition = QStringLiteral("NR_F_ZAL = ?");
  QVariantList params{QStringLiteral("0")};
  if (!earlier_.isEmpty()) {
    QStringList marks;
    params.clear();
    // One mark for each number, in the same order as the parameters: three numbers give IN
    // (?,?,?).
    for (const QString& number : earlier_) {
      marks << QStringLiteral("?");
      params << number;
    }
    condition = QStringLiteral("NR_F_ZAL IN (%1)").arg(marks.join(QLatin1Char(',')));
  }
  // Within one date the shorter numbers come first, so 9 stands before 10, which plain text order
  // would reverse.
  return openQuery(QStringLiteral("SELECT NR_F_ZAL, DATA_WYST, WPLACONO FROM LUMENO_ZAL WHERE %1 "
                                  "ORDER BY DATA_WYST, CHAR_LENGTH(TRIM(NR_F_ZAL)), NR_F_ZAL")
                       .arg(condition),
                   params);
}

// Leaves dynamicZaliczka open on its first row; the printout binds the same dataset, so this has
// to succeed before the report runs. A missing dataset is thrown and caught here, so it is logged
// and answered with false like a database error.
bool fakturaZal::openQuery(const QString& sql, const QVariantList& params) {
  try {
    platform::Dataset* query = FormDatabase ? FormDatabase->dataset(QStringLiteral("dynamicZaliczka")) : nullptr;
    if (!query) throw std::runtime_error("no query of earlier advances");
    query->close();
    query->setSql(QString());
    query->setSql(sql);
    query->setParams(params);
    query->open();
    query->first();
    return true;
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("fakturaZal::openQuery"), e);
    return false;
  }
}

QStringList fakturaZal::openAdvances(bool byDate, const QDate& from, const QDate& to) {
  if (!isStartupOk()) return {};
  QString sql = QStringLiteral("SELECT NR_F_ZAL FROM LUMENO_ZAL WHERE KONCOWA = 0");
  QVariantList params;
  if (byDate) {
    sql += QStringLiteral(" AND DATA_WYST BETWEEN ? AND ?");
    params << from << to;
  }
  // Newest month first. The day plays no part: within a month the longer numbers lead, so 10
  // stands before 9.
  sql += QStringLiteral(" ORDER BY EXTRACT(YEAR FROM DATA_WYST) DESC, EXTRACT(MONTH FROM DATA_WYST) DESC, "
                        "CHAR_LENGTH(TRIM(NR_F_ZAL)) DESC, NR_F_ZAL DESC");
  QStringList numbers;
  forEachRow(sql, params, [&](platform::Dataset& q) { numbers << q.asString(kKey); });
  return numbers;
}

void fakturaZal::fillOpenAdvances(QListWidget* list, bool byDate, const QDate& from, const QDate& to) {
  // Without a usable database the list is left as it is.
  if (!list || !isStartupOk()) return;
  const QStringList numbers = openAdvances(byDate, from, to);
  list->clear();
  list->addItems(numbers);
}

bool fakturaZal::hasContinuation(const QString& number) {
  // An invoice naming itself is the first of its chain, not its own continuation.
  return DataAccessI::exists(QStringLiteral("SELECT 1 FROM LUMENO_ZAL WHERE NR_POD = ? AND NR_F_ZAL <> ?"),
                             {number, number});
}

// Adds up WPLACONO of the predecessors, leaving out the invoice asked about. With payments of 100,
// 50 and 30 along a chain of three, the sum for the third is 150. The walk moves the shared
// table's current row, so a caller must not count on its former position.
double fakturaZal::sumEarlierPayments(const QString& number) {
  double sum = 0;
  if (!locate(number, true)) return 0;
  QSet<QString> visited{trimText(number)};
  // Not checked for null: without the table predecessorOfCurrentRow gives an empty number and the
  // loop body is not entered.
  const platform::Dataset* table = recordTable(DatasetKind::Lumeno_zal);
  for (QString previous = predecessorOfCurrentRow(); !previous.isEmpty(); previous = predecessorOfCurrentRow()) {
    if (visited.contains(previous)) {
      logLoop(QStringLiteral("fakturaZal::sumEarlierPayments"), previous);
      break;
    }
    visited.insert(previous);
    // A missing predecessor ends the walk, and the sum up to there is returned.
    if (!locate(previous, true)) break;
    sum += table->asDouble(QStringLiteral("WPLACONO"));
  }
  return roundTo(sum, 2);
}
