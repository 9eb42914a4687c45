#pragma once

#include <QString>

// The process that holds an exclusive lock on the folder itself (as the program's
// single-instance guard does), read from the system's table of locks; 0 when none does.
// It only looks, so it never stands in the way of a program that takes the lock.
qint64 folderLockHolder(const QString& folder);
