#pragma once

#include <QString>

// Where a user's files live on Linux (the XDG base directories).
namespace platform {

// $XDG_DATA_HOME, or ~/.local/share when it is unset or empty; without a trailing '/'.
QString dataHome();
// $XDG_CACHE_HOME, or ~/.cache when it is unset or empty; without a trailing '/'.
QString cacheHome();

// The user's folder for downloaded files (XDG_DOWNLOAD_DIR of the user's folder settings,
// else ~/Downloads); without a trailing '/'.
QString downloadFolder();

// Creates the folder and any missing parents; true when it exists afterwards.
bool makeFolder(const QString& path);
// Like makeFolder, then restricts the last level to its owner (mode 0700).
bool makePrivateFolder(const QString& path);

// The text with exactly one '/' at its end.
QString withTrailingSlash(const QString& path);

}  // namespace platform
