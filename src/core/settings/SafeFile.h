#pragma once

#include <QString>

// Moves an unusable file out of the way under a new name beside it ("<name>.bad", then
// "<name>.bad2", ...), so the user's data is kept for inspection. Returns the new path, or
// an empty text when the file could not be moved. (Whole files are written safely with
// platform::writeFileAtomically.)
QString keepAside(const QString& path);
