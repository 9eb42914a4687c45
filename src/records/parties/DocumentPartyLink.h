#pragma once

#include <QString>

namespace platform {
class Dataset;
}

// Writes the party that a document row names, for example ID_KONTRAHENTA with its
// snapshot ID_KONTRAHENTA2 (or ID_SPRZEDAWCY/ID_SPRZEDAWCY2, ID_ODBIORCY/ID_ODBIORCY2).
// The snapshot names the hidden version of the party the document was issued to; saving
// the document again keeps it as long as the row goes on naming the same party. A new row,
// or a row given another party, shows that party's current data (the snapshot NULL).
//
// The row is in insert or edit state and its party column still holds the stored value:
// call this before anything else sets the party column.
void setDocumentParty(platform::Dataset& document, const QString& partyColumn, const QString& snapshotColumn,
                      const QString& ident);
