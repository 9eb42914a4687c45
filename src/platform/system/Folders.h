#pragma once

#include <QString>

#include <functional>

// Where a user's files live on Linux (the XDG base directories).
namespace platform {

// $XDG_DATA_HOME, or ~/.local/share when it is unset or empty; without a trailing '/'.
QString dataHome();
// $XDG_CACHE_HOME, or ~/.cache when it is unset or empty; without a trailing '/'.
QString cacheHome();

// The user's folder for downloaded files (XDG_DOWNLOAD_DIR of the user's folder settings,
// else ~/Downloads); without a trailing '/'.
QString downloadFolder();

// The user's folder for documents (XDG_DOCUMENTS_DIR of the user's folder settings, else
// ~/Documents) when it exists, else the home folder; without a trailing '/'.
QString documentsFolder();
// The folder a file dialog opens in for one kind of file: the folder last used for that
// kind while it still exists, else the user's documents folder. Never the program's own
// hidden folders unless the user chose one of them.
QString fileDialogFolder(const QString& lastUsed);

// Creates the folder and any missing parents; true when it exists afterwards.
bool makeFolder(const QString& path);
// Like makeFolder, then restricts the last level to its owner (mode 0700).
bool makePrivateFolder(const QString& path);
// Like makeFolder, but the last level, when it is made here, is its owner's only from the
// start (mode 0700); an existing folder keeps its mode.
bool makeFolderPrivateWhenNew(const QString& path);

// The bytes free for this user on the disk that holds the folder; -1 when unknown.
qint64 freeBytesIn(const QString& folder);
// Replaces how freeBytesIn finds them (a test gives a full disk); an empty function
// restores the disk's own answer.
void setFreeSpaceProbe(std::function<qint64(const QString& folder)> probe);

// The text with exactly one '/' at its end.
QString withTrailingSlash(const QString& path);

}  // namespace platform
