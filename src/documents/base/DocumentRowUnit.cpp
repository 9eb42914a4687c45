#include "documents/base/DocumentRowUnit.h"

#include "core/messages/Messages.h"
#include "documents/base/HeldCommit.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/numbering/Numeration.h"

#include <stdexcept>

bool openForSave(platform::Dataset* table, const QString& source, const QString& method) {
  if (!table) return false;
  try {
    if (!table->isOpen()) table->open();
    return true;
  } catch (const std::exception& e) {
    logRecordError(source, method, e);
    showMessageById(128);
    return false;
  }
}

bool saveDocumentRow(const DocumentRowUnit& unit) {
  platform::Dataset& table = *unit.table;
  BusinessWork work(&table);
  try {
    if (!unit.stored) {
      Numeration numeration;
      DocumentTypes types;
      types.kind = unit.counterKind;
      if (numeration.load(unit.numerationId) && numeration.isCurrentPeriod(unit.date))
        numeration.incrementCounter(types, work);
    }
    {
      HeldCommit held(table);
      if (unit.stored) {
        if (!unit.relocate()) throw std::runtime_error("the stored row is gone");
        table.edit();
      } else {
        table.append();
      }
      unit.write(table);
      table.post();
    }
    if (unit.alsoInUnit) unit.alsoInUnit(work);
    if (!work.commit()) throw std::runtime_error("the commit failed");
  } catch (const std::exception& e) {
    work.undo();
    logRecordError(unit.source, unit.method, e);
    showMessageById(128);
    return false;
  }
  return true;
}
