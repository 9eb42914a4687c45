#include "database/indexes/SearchIndex.h"

#include "core/log/Logging.h"
#include "database/indexes/ListIndexes.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/Statement.h"
#include "platform/text/ErrorText.h"

#include <QElapsedTimer>
#include <QSet>

#include <vector>

namespace {

const QString kSource = QStringLiteral("CommonCode\\database\\SearchIndex ");

// A searched column and the number its texts carry in the tables (never changed: the texts
// kept are known by it). A column of many rows to a text (the items' names) is read by its
// distinct texts; a key column has a text a row.
struct SearchedColumn {
  int code;
  const char* table;
  const char* column;
  bool repeats = false;
};

const SearchedColumn kColumns[] = {
    // The document lists' numbers.
    {1, "LUMENO", "NR_LUMENO"},
    {2, "ZBIORCZE", "NR_LUMENO"},
    {3, "LUMENO_PROFORMA", "NR_F_PROFORMA"},
    {4, "ZAKUPOWE", "NR_LUMENO"},
    {5, "LUMENO_KORYG", "NR_F_KORYG"},
    {6, "LUMENO_ZAL", "NR_F_ZAL"},
    {7, "LUMENO_EXPO", "NR_F_EXPO"},
    {8, "LUMENO_ZAGR", "NR_LUMENO"},
    {9, "ZLECENIA", "NR_LUMENO"},
    {10, "LUMENO_KORYG_RR", "NR_F_KORYG"},
    // Their items' names.
    {11, "WYST_POZYCJE", "NAZWA", true},
    {12, "POZYCJE_ZBIORCZE", "NAZWA", true},
    {13, "WYST_POZYCJE_PROFORMA", "NAZWA", true},
    {14, "POZYCJE_ZAK", "NAZWA", true},
    {15, "WYST_POZYCJE_KORYG", "NAZWA", true},
    {16, "WYST_POZYCJE_ZAL", "NAZWA", true},
    {17, "WYST_POZYCJE_EXPO", "NAZWA", true},
    {18, "WYST_POZYCJE_ZAGR", "NAZWA", true},
    {19, "WYST_POZYCJE_KORYG_RR", "NAZWA", true},
};

// A text is kept without its trailing blanks, which the server's comparisons leave out too
// ("a" and "a " are one text to them); a search looks for its key without them and adds them
// back when it tests a text. Texts in a pack follow each other, each after this character,
// which no key may hold; a text that holds it is never packed and is read by itself.
const QChar kSeparator(1);
// A pack's texts with their separators, in characters (the tables' character sets take one
// byte a character): under the 32 000 of the column.
constexpr int kPackLength = 30000;
// Texts written since the last packing that make a search pack them, and the most one search
// packs (a column nobody searched for long is packed over a few searches, none of them long).
constexpr int kPackWhen = 1000;
constexpr int kPackAtOnce = 20000;
// PACZKA of a text: NULL not packed yet, above 0 its pack, kNeverPacked for one that holds the
// separator. Pack 0 of a column marks that its texts were written whole.
constexpr int kNeverPacked = -1;
// The longest text the tables keep (the searched columns are no longer).
constexpr int kTextLength = 1000;

QString latin(const char* text) { return QString::fromLatin1(text); }

QString triggerName(const SearchedColumn& c) { return QStringLiteral("SZUKANE_") + latin(c.table); }

const SearchedColumn* findColumn(const QString& table, const QString& column) {
  for (const SearchedColumn& c : kColumns)
    if (table.compare(latin(c.table), Qt::CaseInsensitive) == 0 &&
        column.compare(latin(c.column), Qt::CaseInsensitive) == 0)
      return &c;
  return nullptr;
}

// The names of the kind that exist, as the system tables give them.
QSet<QString> existingNames(platform::Connection& db, platform::Transaction& unit, const QString& sql) {
  platform::Statement st(db, &unit);
  st.prepare(sql);
  st.open();
  QSet<QString> names;
  for (platform::Row row; st.fetch(row);) names.insert(row.at(0).toString());
  return names;
}

// Runs statements as they are written (PSQL among them) in one unit of work.
void runAll(platform::Connection& db, const QStringList& statements) {
  auto unit = db.newTransaction(platform::TransactionKind::ServerDefault);
  for (const QString& sql : statements) {
    platform::Statement st(db, unit.get());
    st.prepareAsWritten(sql);
    st.execute();
  }
  unit->commit();
}

// The statements of the tables, their numbering and indexes, each made when its name is not
// in the database yet.
struct NamedStatement {
  const char* name;
  QString sql;
};

std::vector<NamedStatement> tableStatements() {
  return {{"SZUKANE_TEKSTY", QStringLiteral("CREATE TABLE SZUKANE_TEKSTY (ZRODLO SMALLINT NOT NULL, HASZ BIGINT NOT NULL, "
                                            "TEKST VARCHAR(%1) NOT NULL, PACZKA INTEGER)")
                                 .arg(kTextLength)},
          {"SZUKANE_PACZKI", QStringLiteral("CREATE TABLE SZUKANE_PACZKI (ZRODLO SMALLINT NOT NULL, "
                                            "PACZKA INTEGER NOT NULL, TEKSTY VARCHAR(32000) NOT NULL)")},
          {"SZUKANE_NUMERY", QStringLiteral("CREATE SEQUENCE SZUKANE_NUMERY")}};
}

std::vector<NamedStatement> indexStatements() {
  return {{"IX_SZUKANE_TEKSTY", QStringLiteral("CREATE INDEX IX_SZUKANE_TEKSTY ON SZUKANE_TEKSTY (ZRODLO, HASZ)")},
          {"IX_SZUKANE_TEKSTY_PACZKA",
           QStringLiteral("CREATE INDEX IX_SZUKANE_TEKSTY_PACZKA ON SZUKANE_TEKSTY (ZRODLO, PACZKA)")},
          {"IX_SZUKANE_PACZKI", QStringLiteral("CREATE INDEX IX_SZUKANE_PACZKI ON SZUKANE_PACZKI (ZRODLO, PACZKA)")}};
}

// The statements of those whose names are missing.
QStringList missing(const std::vector<NamedStatement>& statements, const QSet<QString>& names) {
  QStringList out;
  for (const NamedStatement& s : statements)
    if (!names.contains(latin(s.name))) out << s.sql;
  return out;
}

// Adds a text (without trailing blanks) to a column's texts unless it is there.
QString procedureStatement() {
  return QStringLiteral(
             "CREATE PROCEDURE SZUKANE_DODAJ (ZRODLO SMALLINT, TEKST VARCHAR(%1)) AS BEGIN "
             "IF (NOT EXISTS (SELECT 1 FROM SZUKANE_TEKSTY T WHERE T.ZRODLO = :ZRODLO AND T.HASZ = HASH(:TEKST) "
             "AND T.TEKST = :TEKST)) THEN "
             "INSERT INTO SZUKANE_TEKSTY (ZRODLO, HASZ, TEKST) VALUES (:ZRODLO, HASH(:TEKST), :TEKST); END")
      .arg(kTextLength);
}

// Every row that brings a text the row did not hold before hands it to the procedure; a
// text of blanks alone is no text.
QString triggerStatement(const SearchedColumn& c) {
  return QStringLiteral(
             "CREATE OR ALTER TRIGGER %1 FOR %2 ACTIVE AFTER INSERT OR UPDATE POSITION 32000 AS "
             "DECLARE t VARCHAR(%5); BEGIN "
             "IF (INSERTING OR NEW.%3 IS DISTINCT FROM OLD.%3) THEN BEGIN "
             "t = TRIM(TRAILING FROM NEW.%3); "
             "IF (CHAR_LENGTH(t) > 0) THEN EXECUTE PROCEDURE SZUKANE_DODAJ(%4, :t); END END")
      .arg(triggerName(c), latin(c.table), latin(c.column))
      .arg(c.code)
      .arg(kTextLength);
}

// The column's texts written anew from its rows and packed as they come, then the mark that
// they are whole. A key column's rows are read as they lie, a column of repeated texts by its
// distinct texts (the server's DISTINCT takes "a" and "a " for one, as the texts are kept).
QString fillStatement(const SearchedColumn& c) {
  const QString rows = c.repeats ? QStringLiteral("FOR SELECT DISTINCT %3 FROM %2 WHERE %3 IS NOT NULL INTO :r DO BEGIN ")
                                 : QStringLiteral("FOR SELECT %3 FROM %2 WHERE %3 IS NOT NULL INTO :r DO BEGIN ");
  return (QStringLiteral("EXECUTE BLOCK AS DECLARE r VARCHAR(%5); "
                         "DECLARE t VARCHAR(%5); DECLARE buf VARCHAR(%6) = ''; DECLARE p INTEGER; BEGIN "
                         "DELETE FROM SZUKANE_PACZKI WHERE ZRODLO = %1; DELETE FROM SZUKANE_TEKSTY WHERE ZRODLO = %1; "
                         "p = NEXT VALUE FOR SZUKANE_NUMERY; ") +
          rows +
          QStringLiteral(
              "t = TRIM(TRAILING FROM r); "
              "IF (CHAR_LENGTH(t) = 0) THEN CONTINUE; "
              "IF (POSITION(ASCII_CHAR(1) IN t) > 0) THEN "
              "INSERT INTO SZUKANE_TEKSTY (ZRODLO, HASZ, TEKST, PACZKA) VALUES (%1, HASH(:t), :t, %4); "
              "ELSE BEGIN "
              "IF (CHAR_LENGTH(buf) + CHAR_LENGTH(t) + 1 > %6) THEN BEGIN "
              "INSERT INTO SZUKANE_PACZKI (ZRODLO, PACZKA, TEKSTY) VALUES (%1, :p, :buf); "
              "buf = ''; p = NEXT VALUE FOR SZUKANE_NUMERY; END "
              "buf = buf || ASCII_CHAR(1) || t; "
              "INSERT INTO SZUKANE_TEKSTY (ZRODLO, HASZ, TEKST, PACZKA) VALUES (%1, HASH(:t), :t, :p); END END "
              "IF (CHAR_LENGTH(buf) > 0) THEN INSERT INTO SZUKANE_PACZKI (ZRODLO, PACZKA, TEKSTY) VALUES (%1, :p, :buf); "
              "INSERT INTO SZUKANE_PACZKI (ZRODLO, PACZKA, TEKSTY) VALUES (%1, 0, ''); END"))
      .arg(c.code)
      .arg(latin(c.table), latin(c.column))
      .arg(kNeverPacked)
      .arg(kTextLength)
      .arg(kPackLength);
}

bool isKept(platform::Connection& db, const SearchedColumn& c) {
  return db
      .selectValue(QStringLiteral("SELECT 1 FROM SZUKANE_PACZKI P WHERE P.ZRODLO = ? AND P.PACZKA = 0 AND EXISTS ("
                                  "SELECT 1 FROM RDB$TRIGGERS T WHERE T.RDB$TRIGGER_NAME = ? "
                                  "AND COALESCE(T.RDB$TRIGGER_INACTIVE, 0) = 0)"),
                   {c.code, triggerName(c)})
      .isValid();
}

// The texts written since the last packing go into packs of their own, each text marked
// with its pack.
void packTexts(platform::Connection& db, const SearchedColumn& c) {
  auto unit = db.newTransaction(platform::TransactionKind::ReadCommittedRecVersion);
  platform::Statement read(db, unit.get());
  read.prepare(QStringLiteral("SELECT FIRST %1 TEKST FROM SZUKANE_TEKSTY WHERE ZRODLO = ? AND PACZKA IS NULL")
                   .arg(kPackAtOnce));
  read.open({c.code});
  QStringList texts;
  for (platform::Row row; read.fetch(row);) texts << row.at(0).toString();
  read.closeCursor();
  platform::Statement mark(db, unit.get());
  mark.prepare(QStringLiteral("UPDATE SZUKANE_TEKSTY SET PACZKA = ? WHERE ZRODLO = ? AND PACZKA IS NULL "
                              "AND HASZ = HASH(CAST(? AS VARCHAR(%1))) AND TEKST = ?")
                   .arg(kTextLength));
  platform::Statement store(db, unit.get());
  store.prepare(QStringLiteral("INSERT INTO SZUKANE_PACZKI (ZRODLO, PACZKA, TEKSTY) "
                               "VALUES (?, NEXT VALUE FOR SZUKANE_NUMERY, ?) RETURNING PACZKA"));
  QString pack;
  QStringList packed;
  const auto storePack = [&] {
    if (packed.isEmpty()) return;
    store.execute({c.code, pack});
    const QVariant number = store.lastRow().at(0);
    for (const QString& text : packed) mark.execute({number, c.code, text, text});
    pack.clear();
    packed.clear();
  };
  for (const QString& text : texts) {
    if (text.contains(kSeparator)) {
      mark.execute({kNeverPacked, c.code, text, text});
      continue;
    }
    if (pack.size() + text.size() + 1 > kPackLength) storePack();
    pack += kSeparator + text;
    packed << text;
  }
  storePack();
  unit->commit();
}

}  // namespace

QStringList makeSearchIndex(platform::Connection& database, ILogging& log) {
  const auto failed = [&](const std::exception& e) {
    log.error(kSource + QStringLiteral("makeSearchIndex ") + platform::errorText(e));
    return QStringList();
  };
  QSet<QString> names, triggers, columns, whole;
  try {
    auto reading = database.newTransaction(platform::TransactionKind::ReadCommittedRecVersion);
    names = existingNames(database, *reading,
                          QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                         "WHERE RDB$RELATION_NAME STARTING WITH 'SZUKANE_' UNION "
                                         "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS "
                                         "WHERE RDB$GENERATOR_NAME STARTING WITH 'SZUKANE_' UNION "
                                         "SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES "
                                         "WHERE RDB$INDEX_NAME STARTING WITH 'IX_SZUKANE_' UNION "
                                         "SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES "
                                         "WHERE RDB$PROCEDURE_NAME STARTING WITH 'SZUKANE_'"));
    triggers = existingNames(database, *reading,
                             QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS "
                                            "WHERE RDB$TRIGGER_NAME STARTING WITH 'SZUKANE_' "
                                            "AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0"));
    columns = existingColumns(database, *reading);
    if (names.contains(QStringLiteral("SZUKANE_PACZKI")))
      whole = existingNames(database, *reading,
                            QStringLiteral("SELECT CAST(ZRODLO AS VARCHAR(6)) FROM SZUKANE_PACZKI WHERE PACZKA = 0"));
    reading->commit();
    // Each group needs the one before it committed.
    if (const QStringList tables = missing(tableStatements(), names); !tables.isEmpty()) runAll(database, tables);
    if (!names.contains(QStringLiteral("SZUKANE_DODAJ"))) runAll(database, {procedureStatement()});
  } catch (const std::exception& e) {
    return failed(e);
  }
  QStringList missingTriggers;
  std::vector<const SearchedColumn*> unwritten;
  for (const SearchedColumn& c : kColumns) {
    if (!columns.contains(latin(c.table) + QLatin1Char('.') + latin(c.column))) continue;
    const bool hasTrigger = triggers.contains(triggerName(c));
    if (!hasTrigger) missingTriggers << triggerStatement(c);
    if (!hasTrigger || !whole.contains(QString::number(c.code))) unwritten.push_back(&c);
  }
  try {
    // The triggers first, so that the rows written while the texts are read are not missed.
    if (!missingTriggers.isEmpty()) runAll(database, missingTriggers);
  } catch (const std::exception& e) {
    return failed(e);
  }
  QStringList written;
  for (const SearchedColumn* c : unwritten) {
    const QString name = latin(c->table) + QLatin1Char('.') + latin(c->column);
    QElapsedTimer timer;
    timer.start();
    try {
      runAll(database, {fillStatement(*c)});
      written << name;
      log.debug(kSource + QStringLiteral("makeSearchIndex ") + name + QStringLiteral(" written in ") +
                QString::number(timer.elapsed()) + QStringLiteral(" ms"));
    } catch (const std::exception& e) {
      log.error(kSource + QStringLiteral("makeSearchIndex ") + name + QLatin1Char(' ') + platform::errorText(e));
    }
  }
  try {
    // The texts' own indexes after their first texts: made whole at once rather than grown.
    if (const QStringList indexes = missing(indexStatements(), names); !indexes.isEmpty()) runAll(database, indexes);
  } catch (const std::exception& e) {
    return failed(e);
  }
  return written;
}

std::optional<QStringList> searchedTextsContaining(platform::Connection& database, const QString& table,
                                                   const QString& column, const QString& key, int limit) {
  const SearchedColumn* c = findColumn(table, column);
  // The key without its trailing blanks stands within a text; its blanks may be the text's
  // own, kept or not.
  qsizetype coreLength = key.size();
  while (coreLength > 0 && key[coreLength - 1] == QLatin1Char(' ')) --coreLength;
  const QString core = key.left(coreLength);
  const QString blanks(key.size() - coreLength, QLatin1Char(' '));
  if (!c || core.isEmpty() || key.size() > kTextLength || key.contains(kSeparator)) return std::nullopt;
  try {
    if (!isKept(database, *c)) return std::nullopt;
    QStringList found;
    QSet<QString> seen;
    // False once there are more than the limit.
    const auto take = [&](const QString& text) {
      if (seen.contains(text) || !(text + blanks).contains(key)) return true;
      seen.insert(text);
      found << text;
      return found.size() <= limit;
    };
    // Two ranges of the index each: with OR the server would read all the column's texts.
    platform::Statement loose(database);
    loose.prepare(QStringLiteral("SELECT TEKST, PACZKA FROM SZUKANE_TEKSTY WHERE ZRODLO = ? AND PACZKA IS NULL "
                                 "UNION ALL SELECT TEKST, PACZKA FROM SZUKANE_TEKSTY WHERE ZRODLO = ? AND PACZKA = ?"));
    loose.open({c->code, c->code, kNeverPacked});
    int unpacked = 0;
    for (platform::Row row; loose.fetch(row);) {
      if (!row.at(1).isValid()) ++unpacked;
      if (!take(row.at(0).toString())) return std::nullopt;
    }
    loose.closeCursor();
    platform::Statement packs(database);
    packs.prepare(QStringLiteral("SELECT TEKSTY FROM SZUKANE_PACZKI WHERE ZRODLO = ? AND PACZKA > 0 "
                                 "AND POSITION(CAST(? AS VARCHAR(%1)) IN TEKSTY) > 0")
                      .arg(kTextLength));
    packs.open({c->code, core});
    for (platform::Row row; packs.fetch(row);)
      for (const QString& text : row.at(0).toString().split(kSeparator, Qt::SkipEmptyParts))
        if (!take(text)) return std::nullopt;
    packs.closeCursor();
    if (unpacked >= kPackWhen) {
      try {
        packTexts(database, *c);
      } catch (const std::exception& e) {
        getLogging().debug(kSource + QStringLiteral("packTexts ") + platform::errorText(e));
      }
    }
    return found;
  } catch (const std::exception& e) {
    getLogging().debug(kSource + QStringLiteral("searchedTextsContaining ") + platform::errorText(e));
    return std::nullopt;
  }
}
