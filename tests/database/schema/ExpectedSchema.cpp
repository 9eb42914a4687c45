/*
 * Describes a live Firebird database and a hand-written text file in the same one-line facts and
 * lists what differs. describeSchema reads the engine's system tables, expectedSchema parses the
 * file, and schemaDifferences compares the two lists as sets of strings. The facts are matched
 * character by character, so the wording built on one side has to change together with the other.
 * Both lists are sorted before they are returned, which keeps the report's order stable.
 */
#include "ExpectedSchema.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Statement.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <stdexcept>

namespace {

// Reads the whole result before returning, so the statement is closed by the time a caller walks
// the rows.
std::vector<platform::Row> rowsOf(platform::Connection& connection, const QString& sql) {
  platform::Statement st(connection);
  st.prepare(sql);
  st.open();
  std::vector<platform::Row> rows;
  platform::Row row;
  while (st.fetch(row)) rows.push_back(row);
  return rows;
}

// The engine's type codes (RDB$FIELDS.RDB$FIELD_TYPE) as the type a CREATE statement names.
QString typeName(int type, int subType, int length, int precision, int scale, const QString& charset) {
  // Firebird keeps NUMERIC and DECIMAL in its integer types and marks them with sub-type 1 or 2.
  // The scale is stored negative: type 16, sub-type 1, precision 18 and scale -4 become
  // NUMERIC(18,4). With sub-type 0 the same code is a plain integer.
  const bool exact = (type == 7 || type == 8 || type == 16) && subType > 0;
  QString name;
  if (exact) {
    name = QStringLiteral("%1(%2,%3)").arg(subType == 2 ? QStringLiteral("DECIMAL") : QStringLiteral("NUMERIC"))
               .arg(precision)
               .arg(-scale);
  } else {
    switch (type) {
      case 7: name = QStringLiteral("SMALLINT"); break;
      case 8: name = QStringLiteral("INTEGER"); break;
      case 16: name = QStringLiteral("BIGINT"); break;
      case 10: name = QStringLiteral("FLOAT"); break;
      case 27: name = QStringLiteral("DOUBLE PRECISION"); break;
      case 12: name = QStringLiteral("DATE"); break;
      case 13: name = QStringLiteral("TIME"); break;
      case 35: name = QStringLiteral("TIMESTAMP"); break;
      case 23: name = QStringLiteral("BOOLEAN"); break;
      case 14: name = QStringLiteral("CHAR(%1)").arg(length); break;
      case 37: name = QStringLiteral("VARCHAR(%1)").arg(length); break;
      case 261:
        name = subType == 0   ? QStringLiteral("BLOB")
               : subType == 1 ? QStringLiteral("BLOB SUB_TYPE TEXT")
                              : QStringLiteral("BLOB SUB_TYPE %1").arg(subType);
        break;
      // An unlisted code still yields a fact, so such a column turns up in the comparison instead
      // of vanishing.
      default: name = QStringLiteral("TYPE%1").arg(type); break;
    }
  }
  // Numbers, dates and binary blobs have no character set to report, so the suffix is kept to
  // CHAR, VARCHAR and text blobs.
  const bool text = type == 14 || type == 37 || (type == 261 && subType == 1);
  if (text && charset != QLatin1String("WIN1250")) name += QStringLiteral(" CHARACTER SET ") + charset;
  return name;
}

// Put into the queries as text, so each query using it must call RDB$RELATIONS T. A null flag
// counts as a user's table.
const QString kUserTables = QStringLiteral("COALESCE(T.RDB$SYSTEM_FLAG, 0) = 0");

}  // namespace

// The groups of facts may be gathered in any order because of the final sort; only the constraint
// rows depend on the order their query gives them.
QStringList describeSchema(platform::Connection& connection) {
  QStringList facts;
  // System names are stored padded with blanks; without TRIM they would not match the names in the
  // text file.
  for (const platform::Row& r : rowsOf(connection, QStringLiteral(
           "SELECT TRIM(T.RDB$RELATION_NAME), T.RDB$VIEW_BLR IS NOT NULL FROM RDB$RELATIONS T WHERE ") + kUserTables))
    facts << (r[1].toBool() ? QStringLiteral("VIEW ") : QStringLiteral("TABLE ")) + r[0].toString();

  // A column's type lives in its domain, reached through RDB$FIELD_SOURCE. The character set is
  // joined with LEFT JOIN because an inner join would drop columns without one. A NOT NULL mark
  // may sit on the column or on its domain, and the column's own flag is looked at first.
  for (const platform::Row& r : rowsOf(connection, QStringLiteral(
           "SELECT TRIM(R.RDB$RELATION_NAME), TRIM(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), "
           "COALESCE(F.RDB$CHARACTER_LENGTH, 0), COALESCE(F.RDB$FIELD_PRECISION, 0), COALESCE(F.RDB$FIELD_SCALE, 0), "
           "COALESCE(R.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), TRIM(COALESCE(C.RDB$CHARACTER_SET_NAME, '')) "
           "FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
           "JOIN RDB$RELATIONS T ON T.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
           "LEFT JOIN RDB$CHARACTER_SETS C ON C.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
           "WHERE T.RDB$VIEW_BLR IS NULL AND ") + kUserTables)) {
    QString fact = r[0].toString() + QLatin1Char('.') + r[1].toString() + QLatin1Char(' ') +
                   typeName(r[2].toInt(), r[3].toInt(), r[4].toInt(), r[5].toInt(), r[6].toInt(), r[8].toString());
    if (r[7].toInt() == 1) fact += QStringLiteral(" NOT NULL");
    facts << fact;
  }

  // Constraints with their columns in key order; NOT NULL marks are read from the columns.
  QString current;
  QStringList columns;
  // A constraint arrives as one row per column. This writes the collected constraint as one fact
  // and empties the buffers; with nothing collected, as at the first row, it does nothing.
  auto flush = [&] {
    if (current.isEmpty()) return;
    facts << current + (columns.isEmpty() ? QString() : QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + QLatin1Char(')'));
    current.clear();
    columns.clear();
  };
  // Sorting by table, constraint and position keeps a constraint's rows together and its columns
  // in key order. The LEFT JOIN keeps constraints without an index, such as CHECK, whose column is
  // then null.
  for (const platform::Row& r : rowsOf(connection, QStringLiteral(
           "SELECT TRIM(C.RDB$RELATION_NAME), TRIM(C.RDB$CONSTRAINT_NAME), TRIM(C.RDB$CONSTRAINT_TYPE), "
           "TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C "
           "JOIN RDB$RELATIONS T ON T.RDB$RELATION_NAME = C.RDB$RELATION_NAME "
           "LEFT JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
           "WHERE C.RDB$CONSTRAINT_TYPE <> 'NOT NULL' AND ") + kUserTables +
           QStringLiteral(" ORDER BY 1, 2, S.RDB$FIELD_POSITION"))) {
    const QString type = r[2].toString();
    // A primary key is worded like the text file's table line, for example TABLE GRUPY_TOWARY KEY
    // PK_GRUPY_TOWARY_ID_GRUPY_ID_TO (ID_GRUPY, ID_TOWARU).
    const QString head = type == QLatin1String("PRIMARY KEY")
                             ? QStringLiteral("TABLE %1 KEY %2").arg(r[0].toString(), r[1].toString())
                             : QStringLiteral("%1 %2 %3").arg(r[0].toString(), type, r[1].toString());
    if (head != current) {
      flush();
      current = head;
    }
    if (!r[3].isNull()) columns << r[3].toString();
  }
  // No further row follows to trigger the writing of the last constraint, so it would be lost
  // without this call.
  flush();

  // Triggers of the user, not those the engine makes for CHECK constraints.
  for (const platform::Row& r : rowsOf(connection, QStringLiteral(
           "SELECT TRIM(G.RDB$TRIGGER_NAME) FROM RDB$TRIGGERS G WHERE COALESCE(G.RDB$SYSTEM_FLAG, 0) = 0 AND NOT EXISTS "
           "(SELECT 1 FROM RDB$CHECK_CONSTRAINTS K WHERE K.RDB$TRIGGER_NAME = G.RDB$TRIGGER_NAME)")))
    facts << QStringLiteral("TRIGGER ") + r[0].toString();

  facts.sort();
  return facts;
}

QStringList expectedSchema() {
  // With the variable unset the path starts at the root folder, and the missing file ends in the
  // exception below.
  const QString path = qEnvironmentVariable("TOCARRA_SOURCE_DIR") +
                       QStringLiteral("/tests/database/schema/expected-business-schema.txt");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) throw std::runtime_error("cannot read " + path.toStdString());
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  // Matched after the blanks are squeezed. The second group takes the key with its columns and
  // stays empty for a table without a key.
  static const QRegularExpression header(QStringLiteral("^TABLE (\\S+)(?: (KEY .+))?$"));
  QStringList facts;
  QString table;
  for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    // Runs of blanks become one, so the file may align its columns freely.
    line = line.trimmed().replace(blanks, QStringLiteral(" "));
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1String("VIEW "))) {
      facts << line;
      // A view ends the current table: a column line after it is an error and is not added to the
      // table before.
      table.clear();
    } else if (const auto m = header.match(line); m.hasMatch()) {
      table = m.captured(1);
      facts << QStringLiteral("TABLE ") + table;
      // One line of the file gives two facts here, the table and its key, as describeSchema lists
      // them separately.
      if (m.hasCaptured(2)) facts << QStringLiteral("TABLE %1 %2").arg(table, m.captured(2));
    } else if (!table.isEmpty()) {
      facts << table + QLatin1Char('.') + line;
    } else {
      throw std::runtime_error("column outside a table: " + line.toStdString());
    }
  }
  facts.sort();
  return facts;
}

// A column whose type differs appears twice, once as missing with the expected type and once as
// unexpected with the actual one. Because the lookups use sets, a fact repeated on one side is not
// reported when the other has it once.
QString schemaDifferences(const QStringList& expected, const QStringList& actual) {
  const QSet<QString> want(expected.begin(), expected.end());
  const QSet<QString> have(actual.begin(), actual.end());
  QStringList lines;
  for (const QString& fact : expected)
    if (!have.contains(fact)) lines << QStringLiteral("missing: ") + fact;
  for (const QString& fact : actual)
    if (!want.contains(fact)) lines << QStringLiteral("unexpected: ") + fact;
  return lines.join(QLatin1Char('\n'));
}
