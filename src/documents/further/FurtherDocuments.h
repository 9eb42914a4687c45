#pragma once

#include "database/DatasetKind.h"

#include <QString>

#include <functional>
#include <vector>

class BusinessWork;
class IDocumentItems;
class IMainDocument;

namespace platform {
class Dataset;
}

// The document kinds that keep their header rows in tables of their own, beside the sales
// invoices. They find, select and store themselves in one common way; they differ only in
// the row of the table below (and in the columns their own header writer fills).
enum class FurtherKind { ProForma, Advance, Release, Foreign, Reversed, Export, Order };

// What a new document of the kind does to the wares' stock (in warehouse mode only).
enum class StockRule { Untouched, TakenOut, PutBack };

struct FurtherMember {
  FurtherKind kind;
  const char* className;      // the class, for log lines
  DatasetKind dataset;        // the data module's table and list query
  const char* headerTable;
  const char* keyColumn;      // the number column of the header table
  const char* itemTable;
  const char* itemKeyColumn;  // the number column of the item table
  StockRule stock;
};

// The row of the kind in the family's table.
const FurtherMember& furtherMember(FurtherKind kind);

// The stored header row of the number (the whole value, letters in the same case) becomes
// the current row of the kind's table. An empty number gives false at once and shows
// nothing; a number not found shows message 58 when warn is set.
bool locateFurther(FurtherKind kind, const QString& number, bool warn);
// The same search on the kind's archive list, whose found row becomes the selected one.
// Here an empty number counts as not found and, with warn, also shows message 58.
bool locateFurtherInList(FurtherKind kind, const QString& number, bool warn);

// What a member brings to its save.
struct FurtherPost {
  // Required: writes the member's header columns into the table's row (in insert or edit
  // state) without posting it. It may throw; the save is then undone.
  std::function<void(platform::Dataset& row)> header;
  // Optional: writes the item rows of the number after the old ones were removed. Without
  // it the document's item list writes its rows into the member's item table.
  std::function<void(const QString& number)> items;
  // Optional: a check after the parties' checks; false refuses the save (the check shows
  // its own message) before anything is asked or written.
  std::function<bool()> extraCheck;
  // Optional: the list whose quantities a new document moves; the document's items when null.
  IDocumentItems* stockItems = nullptr;
  // Optional: further statements of the same unit (work.run), after the item rows and
  // before the stock and the counter; throws when one fails.
  std::function<void(BusinessWork& work)> alsoInUnit;
};

// Stores the document of the kind, new or replacing the stored one of the same number:
// 1. the seller and the buyer must be stored (message 117), the extra check must pass, the
//    number must not be empty (message 93); a stored number is replaced only after
//    question 8 when ask is set;
// 2. then in one unit of work: the old item rows are removed, the header row is written
//    (post.header) and posted, the item rows written, post.alsoInUnit run; for a new document only, the stock
//    moves by the kind's rule and the seller's scheme advances the kind's counter when the
//    issue date lies in its current period (message 81 and no counter when the scheme is
//    missing; the document is still stored); the unit is committed.
// Any failure inside the unit undoes all of it, is logged and shows message 128: false.
// A refused check writes nothing, moves no stock and advances no counter: false.
bool saveFurtherDocument(FurtherKind kind, IMainDocument& document, bool ask, const FurtherPost& post);

// One text the user typed and the column it is stored in.
struct TextField {
  QString column;
  QString value;
  QString caption;  // how the user knows the field
};
// Whether each text fits its column of the table (the lengths are read from the database; a
// column the table lacks is no limit);
// the first that does not is told (message 128 followed by the field and its limit): false.
bool textsFit(const QString& table, const std::vector<TextField>& texts);
// The texts of a document's header that the user types and every header table stores:
// order, place of issue, extra text and text remarks (a column the table lacks is skipped).
std::vector<TextField> headerTexts(const IMainDocument& document);
