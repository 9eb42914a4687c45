#include "documents/release/ReleaseRemoval.h"

#include "core/messages/Messages.h"
#include "database/TFormDatabase.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"

#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("LumenoCode\\class\\wydanie");

void deleteOne(const QString& number) {
  BusinessWork work;
  if (!work.run(QStringLiteral("DELETE FROM POZYCJE_ZBIORCZE WHERE NR_LUMENO = ?"), {number}) ||
      !work.run(QStringLiteral("DELETE FROM ZBIORCZE WHERE NR_LUMENO = ?"), {number}) || !work.commit())
    throw std::runtime_error("the goods-release note " + number.toStdString() + " could not be deleted");
}

}  // namespace

bool deleteReleaseNotes(const QStringList& numbers) {
  bool done = true;
  try {
    for (const QString& number : numbers) deleteOne(number);
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("deleteReleaseNotes"), e);
    showMessageById(127);
    done = false;
  }
  if (platform::Dataset* list = FormDatabase ? FormDatabase->dataset(QStringLiteral("Q_Lumeno_zbiorcze")) : nullptr;
      list && list->isOpen())
    list->refresh();
  return done;
}
