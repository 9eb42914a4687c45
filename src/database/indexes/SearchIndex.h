#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class ILogging;

namespace platform {
class Connection;
}

// The texts of the archive's "contains" searches, kept apart from the documents so that the
// texts holding a key are found without testing every document: each distinct text of a
// searched column (a document's number, an item's name), without its trailing blanks, is a
// row of SZUKANE_TEKSTY, written by a trigger of the column's table whenever a row brings a
// text the column has not held before, and the texts are packed some thousands to a row of
// SZUKANE_PACZKI, which a search reads with one text comparison per pack. Texts are never
// taken out: a text no row holds any more finds no row. Like the list indexes the structure
// changes no result and belongs to no schema version: the connect sequence makes what a
// database lacks.

// Makes the tables, the procedure and each searched column's trigger that the database
// lacks. A column whose trigger was made now, or whose texts were never written whole, gets
// its texts written anew from the rows it holds (its trigger is in force first, so that no
// row written meanwhile is missed). Each part is committed on its own; a part that cannot be
// made is logged, and the searches then leave its column alone. Returns the columns whose
// texts were written now.
QStringList makeSearchIndex(platform::Connection& database, ILogging& log);

// The texts of a searched column (without trailing blanks) that contain `key` as written,
// letter case included, once the key's own trailing blanks are added to them: every text
// whose rows LIKE '%key%' may find, and a few more (the caller's statement keeps its own
// condition, and the server's equality finds a text's rows whatever blanks they end in).
// Read in the default transaction of the connection, at most `limit` of them. None when there
// are more, when the column's texts are not kept whole, or when the key cannot be looked for
// this way (blanks alone, or holding the packs' separator). Reading packs the texts written
// since the last packing when they have become many (in a transaction of its own; a packing
// that fails changes nothing).
std::optional<QStringList> searchedTextsContaining(platform::Connection& database, const QString& table,
                                                   const QString& column, const QString& key, int limit);
