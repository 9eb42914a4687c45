#include "mainwindow/issue/IssuePage.h"

// Reopening stored documents into the tab. Until the per-kind loading steps are in place
// nothing is loaded.
bool IssuePage::reopenStoredDocument(int, const QString&, bool) { return false; }

bool IssuePage::reopenServiceOrder(const QString&, bool) { return false; }
