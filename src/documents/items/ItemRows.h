#pragma once

#include <QList>

namespace platform {
class Dataset;
}

// Row operations on a dataset of item rows (the issue tab's working items), below the item
// list: they touch rows as they stand and recalculate nothing; the caller confirms the
// items afterwards.

// Exchanges every column of two rows (the position LP, the ware ident and the price before
// discount included) and leaves the dataset on the second row, so the item that moved stays
// current. Each row is posted.
void exchangeItemRows(platform::Dataset& rows, int from, int to);

// Deletes exactly the given rows (positions in the dataset), the last one first so the
// positions still to be deleted keep their rows. An error goes to the caller; the rows
// deleted before it stay deleted. Returns the number deleted.
int deleteItemRows(platform::Dataset& rows, QList<int> positions);
