/*
 * Fills a combo box with the idents of a register in one of two ways. A capped count decides
 * first: a short register is read whole and listed here, while a longer one is handed over as two
 * queries to run on demand. Both ways put the register's table and condition into the SQL text
 * itself, not into bound parameters.
 */
#include "records/common/RegisterCombo.h"

#include "platform/firebird/Dataset.h"
#include "platform/widgets/ComboOnDemand.h"
#include "records/common/RecordSupport.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

QString allIdents(const RegisterIdents& r) {
  return QStringLiteral("SELECT IDENT FROM %1 WHERE %2 ORDER BY LOWER(IDENT)").arg(r.table, r.condition);
}

// More rows than a box lists at once: counted up to that number only.
bool isLong(const RegisterIdents& r) {
  int rows = 0;
  // The inner FIRST 2001 ends the count early, so N is at most 2001; exactly 2000 rows still make
  // a short register.
  forEachRow(QStringLiteral("SELECT COUNT(*) AS N FROM (SELECT FIRST %1 1 AS X FROM %2 WHERE %3)")
                 .arg(kIdentsAtOnce + 1)
                 .arg(r.table, r.condition),
             {}, [&rows](platform::Dataset& q) { rows = int(q.asInteger(QStringLiteral("N"))); });
  return rows > kIdentsAtOnce;
}

}  // namespace

void fillIdentCombo(QComboBox* combo, const QStringList& leading, const RegisterIdents& register_,
                    const QString& current) {
  if (!combo) return;
  if (!isLong(register_)) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(leading);
    combo->addItems(trimmedIdents(allIdents(register_), {}));
    // findText gives -1 for an ident that is not listed, which leaves the box without a choice.
    combo->setCurrentIndex(current.isEmpty() ? -1 : combo->findText(current));
    return;
  }
  platform::ComboSource source;
  // Each query holds its own copy of the register, so it can still run after this call has
  // returned.
  source.all = [register_] { return trimmedIdents(allIdents(register_), {}); };
  // The idents that begin with a text whatever its case, by the index of the upper-cased ident.
  source.beginningWith = [register_](const QString& prefix, int limit) {
    // The prefix is cut to 100 characters to fit the cast.
    return trimmedIdents(QStringLiteral("SELECT FIRST %1 IDENT FROM %2 WHERE %3 AND UPPER(IDENT) STARTING WITH "
                                        "UPPER(CAST(? AS VARCHAR(100) CHARACTER SET WIN1250)) ORDER BY UPPER(IDENT)")
                             .arg(limit)
                             .arg(register_.table, register_.condition),
                         {prefix.left(100)});
  };
  platform::fillComboOnDemand(combo, leading, current, std::move(source));
}
