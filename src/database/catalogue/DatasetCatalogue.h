#pragma once

// The fixed set of datasets the data module owns: every table, list query, update object
// and data source with its SQL, fields and handlers. The data module builds its components
// from these descriptions once, when it is created.

#include "database/DatasetKind.h"

#include <optional>

namespace catalogue {

enum class Db { Business, Working };

// kind: the dataset kind whose table this is (none for a table reached by name only);
// itemsOf: the kind whose item table this is.
struct TableEntry {
  const char* name;
  const char* table;
  Db db;
  std::optional<DatasetKind> kind;
  std::optional<DatasetKind> itemsOf;
  bool commitAfterPost;
  bool commitAfterDelete;
  bool rereadPosted;
  bool cachedUpdates;
  bool forwardOnly;
  const char* dataSource;
};

// columns: the only columns the query exposes ("" = whatever its SQL returns); key: its
// key column, required in the dataset unless keyRequired is false.
struct QueryEntry {
  const char* name;
  std::optional<DatasetKind> kind;
  const char* sql;
  const char* updateObject;
  bool commit;
  const char* dataSource;
  const char* columns;
  const char* key;
  bool keyRequired;
};

// Where clauses: "OLD:COL" the column at its old value, "COL" at its current value,
// "OLDSET" every modified column at its old value, "OLDALL"/"ALL" every refreshed column
// at its old/current value.
struct UpdateEntry {
  const char* name;
  const char* table;
  const char* insertColumns;
  const char* modifySet;
  const char* modifyWhere;
  const char* deleteWhere;
  const char* refreshColumns;
  const char* refreshWhere;
};

extern const TableEntry kTables[];
extern const int kTableCount;
extern const QueryEntry kQueries[];
extern const int kQueryCount;
extern const UpdateEntry kUpdates[];
extern const int kUpdateCount;

// Columns with the "#0.00" display format: "dataset:COL,COL".
extern const char* const kTwoDecimalColumns[];
extern const int kTwoDecimalColumnCount;

// The amount columns whose display format follows the precision setting.
extern const char* const kPrecisionColumns[];
extern const int kPrecisionColumnCount;

// The fixed columns of the working tables, in order ("" = as the table has them).
extern const char* const kWorkingTableColumns[][2];
extern const int kWorkingTableColumnCount;

}  // namespace catalogue
