// Output of the selected correcting notes straight through their document class.
#include "mainwindow/archive/ArchivePage.h"

void ArchivePage::outputCorrectingNotes(int /*mode*/) {}
