/*
 * Decodes a byte-array value as image data and takes any other value as a path; a failed read
 * leaves the image null.
 */
#include "platform/report/PictureSource.h"

#include "platform/report/Expression.h"

#include <QFile>

namespace platform {

QImage loadPicture(const QVariant& value) {
  QImage image;
  if (value.typeId() == QMetaType::QByteArray) {
    image.loadFromData(value.toByteArray());
  } else {
    const QString path = displayText(value).trimmed();
    if (!path.isEmpty() && QFile::exists(path)) image.load(path);
  }
  return image;
}

}  // namespace platform
