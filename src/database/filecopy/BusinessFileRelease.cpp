/*
 * Compares the data module's embedded attach target with the given file, and keeps in reopen_
 * whether the destructor has to open the connection again.
 */
#include "database/filecopy/BusinessFileRelease.h"

#include "database/TFormDatabase.h"

#include <QFileInfo>

namespace {

// canonicalFilePath is empty for a file that does not exist, so two missing files do not count as
// the same.
bool sameFile(const QString& a, const QString& b) {
  const QString left = QFileInfo(a).canonicalFilePath();
  return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}

}  // namespace

BusinessFileRelease::BusinessFileRelease(const QString& databaseFile) {
  if (FormDatabase == nullptr || !FormDatabase->MainDatabase.isOpen()) return;
  const QString name = FormDatabase->MainDatabase.databaseName();
  if (!platform::Connection::isEmbeddedName(name) || !sameFile(platform::Connection::attachTarget(name), databaseFile))
    return;
  FormDatabase->disconnectDatabase(true);
  reopen_ = !FormDatabase->MainDatabase.isOpen();
}

BusinessFileRelease::~BusinessFileRelease() {
  if (reopen_ && FormDatabase != nullptr) FormDatabase->openDatabase();
}
