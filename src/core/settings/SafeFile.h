#pragma once

#include <QByteArray>
#include <QString>

// Whole-file writes that never leave a half-written file behind: the bytes go to a
// temporary file beside the target, which replaces the target only once it is complete.
// On failure the previous file stays as it was and the reason is returned.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Moves an unusable file out of the way under a new name beside it ("<name>.bad", then
// "<name>.bad2", ...), so the user's data is kept for inspection. Returns the new path, or
// an empty text when the file could not be moved.
QString keepAside(const QString& path);
