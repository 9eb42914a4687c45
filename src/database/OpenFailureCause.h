#pragma once

#include "core/errors/Errors.h"

#include <QString>

// Why the embedded engine could not open the business database file, told from the file
// system and the engine's error text, so that the user reads the cause (a folder that
// takes no file, a full disk, a file that is no database, a file that may not be written)
// instead of general advice.
struct OpenFailureCause {
  StartupCause cause = StartupCause::Unknown;
  QString path;  // the folder or the file the cause concerns
};

// databaseFile: the file the engine was asked to open; engineError: the engine's text;
// neededBytes: what a new database takes (the shipped template's size), so that a missing
// file in a folder on a disk with less room than that tells a full disk.
OpenFailureCause findOpenFailureCause(const QString& databaseFile, const QString& engineError, qint64 neededBytes);
