#pragma once

#include <QStringList>

// Deletes stored goods-release notes (ZBIORCZE) with their items (POZYCJE_ZBIORCZE): each
// note's items and row in one unit of work, so that no note is left without its items or
// items without their note. A number that is not stored is passed over. At the first note
// that cannot be deleted (that note stays whole) the failure is logged, message 127 is
// shown and the answer is false; the notes before it stay deleted. The archive list of
// the notes is read again.
bool deleteReleaseNotes(const QStringList& numbers);
