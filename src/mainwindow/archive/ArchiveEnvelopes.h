#pragma once

#include <QString>

class IArchiveDialogs;
class QTableView;

// Envelopes for the selected rows of a document list (an archive list or the service
// orders): one row opens the envelope dialog preset with its seller and purchaser; several
// make one envelope per row, in the order of the selection. Rows whose seller or purchaser
// is no longer stored are left out and named in one message; no row selected: message 89.
void printEnvelopes(QTableView* grid, const QString& numberColumn, IArchiveDialogs& dialogs);
