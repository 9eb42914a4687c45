// The seller's background picture, kept beside the database as a bitmap file of the data
// folder, and the save mode of a seller's edit.

#include "records/sellers/Vendor.h"

#include "core/convert/Converter.h"
#include "core/log/Logging.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace {

const QString kSource = QStringLiteral("CommonCode\\class\\Vendor\\Vendor");

bool writeBitmap(const QString& path, const QImage& picture) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!picture.save(&file, "BMP")) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

int Vendor::editMode(const Vendor& loaded, const Vendor& edited, bool picturesChanged, bool backgroundChanged) {
  if (picturesChanged) return 1;
  const int mode = loaded.compare(edited);
  return mode == 0 && backgroundChanged ? 2 : mode;
}

QString Vendor::backgroundImageFile(const QString& dataFolder, const QString& ident) {
  // The ident is the user's text: made safe for a file name, so it names a file of the data
  // folder and nothing else.
  return dataFolder + QStringLiteral("bg_") + sanitizeFileName(ident) + QStringLiteral(".bmp");
}

bool Vendor::storeBackgroundImage(const QString& dataFolder, const QString& storedIdent, const QString& ident,
                                  const QImage* newPicture) {
  const QString target = backgroundImageFile(dataFolder, ident);
  const QString former = storedIdent.isEmpty() ? QString() : backgroundImageFile(dataFolder, storedIdent);
  const bool renamed = !former.isEmpty() && former != target;
  bool done = true;
  if (newPicture) {
    done = writeBitmap(target, *newPicture);
    if (done && renamed) QFile::remove(former);
  } else if (renamed && QFileInfo(former).isFile()) {
    QFile::remove(target);
    done = QFile::rename(former, target);
  }
  if (!done)
    getLogging().error(kSource + QStringLiteral(" Vendor::storeBackgroundImage the background could not be written: ") +
                       target);
  return done;
}
