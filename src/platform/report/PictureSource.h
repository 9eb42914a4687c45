#pragma once

#include <QImage>
#include <QVariant>

namespace platform {

// A picture from a value: the bytes of a BLOB (BMP, JPEG, PNG), or a file or resource path.
// A null image when there is no picture or it cannot be read.
QImage loadPicture(const QVariant& value);

}  // namespace platform
