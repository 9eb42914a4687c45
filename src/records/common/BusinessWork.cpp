#include "records/common/BusinessWork.h"

#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "platform/firebird/Dataset.h"
#include "records/common/RecordSupport.h"

namespace {
const QString kSource = QStringLiteral("CommonCode\\classDb\\BusinessWork");
}

BusinessWork::BusinessWork(platform::Dataset* table) : table_(table) {}

BusinessWork::~BusinessWork() {
  if (open_) undo();
}

bool BusinessWork::run(const QString& sql, const QVariantList& params) {
  return DataAccessI::useDynamic(sql, false, true, params);
}

bool BusinessWork::commit() {
  // commitDatabase rolls the work back itself when the commit fails.
  const bool committed = DataAccessI::commitDatabase(0);
  if (!committed) undo();
  open_ = false;
  return committed;
}

void BusinessWork::undo() {
  open_ = false;
  try {
    if (table_ && (table_->state() == platform::DatasetState::Edit || table_->state() == platform::DatasetState::Insert))
      table_->cancel();
    if (FormDatabase) FormDatabase->MainDatabase.defaultTransaction().rollbackRetaining();
    if (table_ && table_->isOpen()) table_->refresh();
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("BusinessWork::undo"), e);
  }
}
