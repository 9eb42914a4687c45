/*
 * Sets or clears the ZAPLACONA mark for a selection of documents, taking the table and number
 * column from a fixed list keyed by the sub-tab's index. A first pass reads which numbers carry
 * the other mark and a second updates just those. Both passes and the commit sit in one try block,
 * so a failure at any of these steps undoes the unit of work. The sub-tab's list is read again
 * after the commit, so it shows what was stored.
 */
#include "documents/archive/ArchivePaidFlags.h"

#include "documents/archive/ArchiveTabs.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"

#include <QSet>

#include <array>
#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("CommonCode\\documents\\ArchivePaidFlags");

// Ties a sub-tab to its stored table and to the data module's list (dataset) that is read again
// after a write.
struct PaidTable {
  int subTab;
  DatasetKind dataset;
  const char* table;
  const char* numberColumn;
};

// The only table and column names the statements use.
constexpr std::array<PaidTable, 7> kTables{{
    {archivetab::Basic, DatasetKind::Lumeno, "LUMENO", "NR_LUMENO"},
    {archivetab::Release, DatasetKind::Lumeno_zbiorcze, "ZBIORCZE", "NR_LUMENO"},
    {archivetab::ProForma, DatasetKind::Lumeno_proforma, "LUMENO_PROFORMA", "NR_F_PROFORMA"},
    {archivetab::Purchase, DatasetKind::Zakupowe, "ZAKUPOWE", "NR_LUMENO"},
    {archivetab::Advance, DatasetKind::Lumeno_zal, "LUMENO_ZAL", "NR_F_ZAL"},
    {archivetab::Export, DatasetKind::Lumeno_expo, "LUMENO_EXPO", "NR_F_EXPO"},
    {archivetab::Foreign, DatasetKind::Lumeno_zagr, "LUMENO_ZAGR", "NR_LUMENO"},
}};

// Numbers per statement: few statements for a long selection, short statements all the same.
constexpr qsizetype kChunk = 100;

QString placeholders(qsizetype n) {
  QStringList marks;
  for (qsizetype i = 0; i < n; ++i) marks << QStringLiteral("?");
  return marks.join(QLatin1Char(','));
}

// Gives nullptr for a sub-tab without a paid mark, such as Corrections (4) or CashReceipts (8);
// callers must test for it.
const PaidTable* tableOf(int subTab) {
  for (const PaidTable& t : kTables)
    if (t.subTab == subTab) return &t;
  return nullptr;
}

}  // namespace

bool hasPaidMark(int subTab) { return tableOf(subTab) != nullptr; }

int writePaidMarks(int subTab, const QStringList& numbers, bool paid) {
  const PaidTable* t = tableOf(subTab);
  if (!t) return -1;
  const QString table = QString::fromLatin1(t->table);
  const QString column = QString::fromLatin1(t->numberColumn);
  // The column runs opposite to the parameter: paid = true is stored as 0.
  const int mark = paid ? 0 : 1;
  QStringList changed;
  BusinessWork work;
  try {
    // The stored marks are read, and the changed ones written, a chunk of numbers per
    // statement; every number is a bound value.
    for (qsizetype from = 0; from < numbers.size(); from += kChunk) {
      // mid cuts the last chunk short: 250 numbers give chunks of 100, 100 and 50.
      const QStringList chunk = numbers.mid(from, kChunk);
      const QVariantList values(chunk.cbegin(), chunk.cend());
      // An empty mark counts as paid, as the lists show it.
      const QString read = QStringLiteral("SELECT %2 AS NR FROM %1 WHERE %2 IN (%3) AND COALESCE(ZAPLACONA, 0) <> ?")
                               .arg(table, column, placeholders(chunk.size()));
      QSet<QString> differing;
      // The bound values follow the order of the question marks: the chunk's numbers for IN, then
      // the mark.
      if (!forEachRow(read, values + QVariantList{mark},
                      [&](platform::Dataset& q) { differing.insert(q.asString(QStringLiteral("NR"))); }))
        throw std::runtime_error("the paid marks could not be read");
      // Walking the chunk rather than the set keeps the order of the selection, and removing each
      // hit lists a number repeated within the chunk once. Numbers not stored never enter the set.
      for (const QString& number : chunk)
        if (differing.remove(number)) changed << number;
    }
    for (qsizetype from = 0; from < changed.size(); from += kChunk) {
      const QStringList chunk = changed.mid(from, kChunk);
      const QString write = QStringLiteral("UPDATE %1 SET ZAPLACONA = ? WHERE %2 IN (%3)")
                                .arg(table, column, placeholders(chunk.size()));
      // Here the mark is bound first, because SET stands before the IN list.
      if (!work.run(write, QVariantList{mark} + QVariantList(chunk.cbegin(), chunk.cend())))
        throw std::runtime_error("the paid marks could not be written");
    }
    if (!work.commit()) throw std::runtime_error("the paid marks could not be committed");
  } catch (const std::exception& e) {
    work.undo();
    logRecordError(kSource, QStringLiteral("writePaidMarks"), e);
    return -1;
  }
  if (!changed.isEmpty()) rereadRecords(t->dataset, kSource, QStringLiteral("writePaidMarks"));
  return int(changed.size());
}

// Only a count of exactly 1 is true: 0 (already paid or not stored) and -1 (failed) both give
// false.
bool markPaidByReceipt(const QString& invoiceNumber) {
  return writePaidMarks(archivetab::Basic, {invoiceNumber}, true) == 1;
}
