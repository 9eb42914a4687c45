#include "documents/release/ReleaseRemoval.h"

#include "database/TFormDatabase.h"
#include "documents/base/DocumentRemoval.h"
#include "platform/firebird/Dataset.h"

namespace {

const QString kSource = QStringLiteral("LumenoCode\\class\\wydanie");

}  // namespace

bool deleteReleaseNotes(const QStringList& numbers) {
  const bool done = deleteStoredDocuments({"ZBIORCZE", "POZYCJE_ZBIORCZE", "NR_LUMENO"}, numbers, kSource,
                                          QStringLiteral("deleteReleaseNotes"));
  if (platform::Dataset* list = FormDatabase ? FormDatabase->dataset(QStringLiteral("Q_Lumeno_zbiorcze")) : nullptr;
      list && list->isOpen())
    list->refresh();
  return done;
}
