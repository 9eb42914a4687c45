/*
 * Decodes a picture with the reader its extension selects, and assigns the caller's image only
 * after decoding worked, so a failure leaves the old picture in place.
 */
#include "core/log/Logging.h"
#include "core/utils/Methods.h"

#include <QFileInfo>
#include <QImageReader>

bool LoadPicture(const QString& path, QImage& picture) {
  if (!QFileInfo::exists(path)) return false;
  const QString lower = path.toLower();
  if (lower.endsWith(QLatin1String(".bmp"))) {
    QImage loaded;
    if (!loaded.load(path, "BMP")) return false;
    picture = loaded;
    return true;
  }
  if (lower.endsWith(QLatin1String(".jpg"))) {
    QImageReader reader(path, "JPEG");
    reader.setQuality(100);
    QImage decoded = reader.read();
    if (decoded.isNull()) {
      getLogging().error(QStringLiteral("CommonCode\\code\\Methods LoadPicture ") + reader.errorString());
      return false;
    }
    // JPEG pictures, greyscale ones included, leave here as 24-bit RGB, while bitmaps keep the
    // format they were loaded in.
    picture = decoded.convertToFormat(QImage::Format_RGB888);
    return true;
  }
  return false;
}
