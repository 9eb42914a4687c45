#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Replaces a file with the bytes in one step: they are written to a new file that only
// the owner may read or write (mode 0600 from its creation on), flushed to disk and then
// renamed over the old one. A failure leaves the old file as it was.
bool writePrivateFile(const QString& path, const QByteArray& bytes);

// Restricts an existing file to its owner (mode 0600).
bool restrictToOwner(const QString& path);

}  // namespace platform
