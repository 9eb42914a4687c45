#include "documents/archive/ArchivePaidFlags.h"

#include "documents/archive/ArchiveTabs.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"

#include <array>
#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("CommonCode\\documents\\ArchivePaidFlags");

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
  const int mark = paid ? 0 : 1;
  // The numbers whose stored mark differs; an empty mark counts as paid, as the lists show it.
  const QString read = QStringLiteral("SELECT COALESCE(ZAPLACONA, 0) AS ZAPLACONA FROM %1 WHERE %2 = ?").arg(table, column);
  const QString write = QStringLiteral("UPDATE %1 SET ZAPLACONA = ? WHERE %2 = ?").arg(table, column);
  int changed = 0;
  BusinessWork work;
  try {
    for (const QString& number : numbers) {
      bool differs = false;
      if (!forEachRow(read, {number}, [&](platform::Dataset& q) {
            differs = q.asInteger(QStringLiteral("ZAPLACONA")) != mark;
          }))
        throw std::runtime_error("the paid mark of " + number.toStdString() + " could not be read");
      if (!differs) continue;
      if (!work.run(write, {mark, number}))
        throw std::runtime_error("the paid mark of " + number.toStdString() + " could not be written");
      ++changed;
    }
    if (!work.commit()) throw std::runtime_error("the paid marks could not be committed");
  } catch (const std::exception& e) {
    work.undo();
    logRecordError(kSource, QStringLiteral("writePaidMarks"), e);
    return -1;
  }
  if (changed > 0) {
    for (platform::Dataset* dataset : {recordTable(t->dataset), recordQuery(t->dataset)}) {
      try {
        if (dataset && dataset->isOpen()) dataset->refresh();
      } catch (const std::exception& e) {
        logRecordError(kSource, QStringLiteral("writePaidMarks"), e);
      }
    }
  }
  return changed;
}

bool markPaidByReceipt(const QString& invoiceNumber) {
  return writePaidMarks(archivetab::Basic, {invoiceNumber}, true) == 1;
}
