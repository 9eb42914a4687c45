/*
 * Runs the DDL for the reporting views over the data module's connection. Creation takes a name
 * from reportViewNames, turns it into SQL from an embedded resource and sends it through execSql,
 * while dropping builds its own statement and sends it through DataAccessI::useDynamic. Both ways
 * end in refreshAfterViews, which picks the refresh by asking whether the version chain is working
 * on the main database. The functions report failure by return value or log entry, so a caller
 * that needs all the views must check the result of createAllViews.
 */
#include "database/views/ReportViews.h"

#include "core/log/Logging.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "database/schema/SchemaChange.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/FbError.h"
#include "platform/text/ErrorText.h"

#include <QFile>

namespace {

const QString kSource = QStringLiteral("CommonCode\\database\\SqlCreateViewF ");

// After views were made or dropped the next statement must see it: on the connection of
// the version chain by its refresh (commit or reconnect), elsewhere by a reconnect.
void refreshAfterViews() {
  // The addresses are compared because schemaRefresh acts on the connection given to the chain by
  // setSchemaDatabase, which need not be the data module's. Without a data module the test is
  // false and the reconnect branch is taken.
  if (FormDatabase && schemaDatabase() == &FormDatabase->MainDatabase)
    schemaRefresh();
  else
    DataAccessI::reconnectDatabase();
}

}  // namespace

// This list is both the creation order and the list of names viewStatement accepts. A new view
// needs an entry here after the views it reads, a resource of the same name, and an entry in
// droppedViewNames.
const QStringList& reportViewNames() {
  static const QStringList names = {
      QStringLiteral("V_REJESTR_FAKTUR_ZAL_DANE"),       QStringLiteral("V_REJESTR_FAKTUR_VATN"),
      QStringLiteral("V_REJESTR_FAKTUR_VAT_S"),          QStringLiteral("V_REJESTR_FAKTUR_VAT_SUMAN"),
      QStringLiteral("V_REJESTR_FAKTUR_EXP"),            QStringLiteral("V_REJESTR_FAKTUR_EXP_S"),
      QStringLiteral("V_REJESTR_FAKTUR_EXP_SUMA"),       QStringLiteral("V_REJESTR_FAKTUR_ZAL"),
      QStringLiteral("V_REJESTR_FAKTUR_ZAL_S"),          QStringLiteral("V_REJESTR_FAKTUR_ZAL_SUMAN_DOC"),
      QStringLiteral("V_REJESTR_FAKTUR_ZAL_SUMAN"),      QStringLiteral("V_REJESTR_FKTR_KORYGUJACYCHN"),
      QStringLiteral("V_REJESTR_FKTR_KORYGUJACYCH_S"),   QStringLiteral("V_REJESTR_FKTR_KOR_SUMN"),
      QStringLiteral("V_REJESTR_FAKTUR_ALL_SUMAN"),      QStringLiteral("V_REJESTR_FAKTUR_ZAK"),
      QStringLiteral("V_REJESTR_FAKTUR_ZAK_S"),          QStringLiteral("V_REJESTR_FAKTUR_ZAK_SUMA"),
      QStringLiteral("V_REJESTR_FKTR_ZAK_KOR"),          QStringLiteral("V_REJESTR_FKTR_ZAK_KOR_S"),
      QStringLiteral("V_REJESTR_FKTR_ZAK_KOR_SUM"),      QStringLiteral("V_REJESTR_FAKTUR_ZAK_ALL"),
      QStringLiteral("V_ZESTAWIENIE_FAKTUR_VAT"),        QStringLiteral("V_ZESTAWIENIE_FKTR_KORYGUJACYCH"),
      QStringLiteral("V_ZESTAWIENIE_FAKTUR_ALL"),        QStringLiteral("V_ZESTAWIENIE_FAKTUR_ZAK"),
      QStringLiteral("V_PKPIR"),
  };
  return names;
}

// dropAllViews makes one pass over this list and does not retry, so a view placed after one it
// reads would still be there when that one's drop is tried, and the server would refuse it. Names
// no longer created stay listed so that old databases lose them too.
const QStringList& droppedViewNames() {
  static const QStringList names = {
      QStringLiteral("V_JPK_FA"),
      QStringLiteral("V_JPK_FA_POSITIONS"),
      QStringLiteral("V_PKPIR_ALL"),
      QStringLiteral("V_PKPIR"),
      QStringLiteral("V_ZESTAWIENIE_FAKTUR_ALL"),
      QStringLiteral("V_ZESTAWIENIE_FAKTUR_VAT"),
      QStringLiteral("V_ZESTAWIENIE_FKTR_KORYGUJACYCH"),
      QStringLiteral("V_ZESTAWIENIE_FAKTUR_ZAK"),
      QStringLiteral("V_REJESTR_FKTR_KOR_SUM_NEW"),
      QStringLiteral("V_REJESTR_FAKTUR_ALL_SUMAN"),
      QStringLiteral("V_REJESTR_FAKTUR_ALLN"),
      QStringLiteral("V_REJESTR_FAKTUR_ZAK_ALL"),
      QStringLiteral("V_REJESTR_FKTR_ZAK_KOR_SUM"),
      QStringLiteral("V_REJESTR_FKTR_ZAK_KOR_S"),
      QStringLiteral("V_REJESTR_FKTR_ZAK_KOR"),
      QStringLiteral("V_REJESTR_FAKTUR_ZAK_SUMA"),
      QStringLiteral("V_REJESTR_FAKTUR_ZAK_S"),
      QStringLiteral("V_REJESTR_FAKTUR_ZAK"),
      QStringLiteral("V_REJESTR_FKTR_KOR_SUMN"),
      QStringLiteral("V_REJESTR_FKTR_KORYGUJACYCH_S"),
      QStringLiteral("V_REJESTR_FKTR_KORYGUJACYCHN"),
      QStringLiteral("V_REJESTR_FAKTUR_VAT_SUMAN"),
      QStringLiteral("V_REJESTR_FAKTUR_VAT_S"),
      QStringLiteral("V_REJESTR_FAKTUR_VATN"),
      QStringLiteral("V_REJESTR_FAKTUR_EXP_SUMA"),
      QStringLiteral("V_REJESTR_FAKTUR_EXP_S"),
      QStringLiteral("V_REJESTR_FAKTUR_EXP"),
      QStringLiteral("V_REJESTR_FAKTUR_ZAL_SUMAN"),
      QStringLiteral("V_REJESTR_FAKTUR_ZAL_SUMAN_DOC"),
      QStringLiteral("V_REJESTR_FAKTUR_ZAL_S"),
      QStringLiteral("V_REJESTR_FAKTUR_ZAL"),
      QStringLiteral("V_REJESTR_FAKTUR_ZAL_DANE"),
      QStringLiteral("V_REJESTR_KORYGUJACYCH_NEW"),
      QStringLiteral("V_REJESTR_FAKTUR_ALL_SUMA"),
      QStringLiteral("V_REJESTR_FAKTUR_ALL"),
      QStringLiteral("V_REJESTR_FKTR_KORYGUJACYCH_SUM"),
      QStringLiteral("V_REJESTR_FKTR_KORYGUJACYCH"),
      QStringLiteral("V_REJESTR_FAKTUR_VAT_SUMA"),
      QStringLiteral("V_REJESTR_FAKTUR_VAT"),
      QStringLiteral("V_REJESTR_ALL"),
      QStringLiteral("V_REJESTR_FAKTUR"),
      QStringLiteral("V_REJESTR_FKT_KORYGUJACYCH"),
  };
  return names;
}

QString viewStatement(const QString& name) {
  // The name is checked before it becomes part of a path, so an unlisted name never reaches the
  // file lookup.
  if (!reportViewNames().contains(name)) return {};
  QFile file(QStringLiteral(":/views/") + name + QStringLiteral(".sql"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines;
  // Only lines with the two dashes in the first column are removed; an indented or trailing
  // comment stays in the statement. A text of "-- note", then "CREATE VIEW X", gives just "CREATE
  // VIEW X".
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
    if (!line.startsWith(QLatin1String("--"))) lines << line;
  // Trimming makes a resource of nothing but comments and blank lines come out empty, which
  // createView reports as a view without a statement.
  return lines.join(QLatin1Char('\n')).trimmed();
}

bool execSql(const QString& sql) {
  try {
    platform::Dataset* query = FormDatabase ? FormDatabase->getQuery(DatasetKind::Dynamic) : nullptr;
    // Thrown inside the try so that a missing data module takes the same path as a server refusal:
    // one log entry and false.
    if (!query) throw platform::DatabaseError(QStringLiteral("No data module"));
    query->close();
    query->setSql(sql);
    // The dynamic query is shared, so parameters of its previous statement are cleared before this
    // one runs.
    query->setParams({});
    query->execSql();
    return true;
  } catch (const platform::DatabaseError& e) {
    getLogging().error(kSource + QStringLiteral("execSql ") + e.text());
  } catch (const std::exception& e) {
    getLogging().error(kSource + QStringLiteral("execSql ") + platform::errorText(e));
  }
  return false;
}

// A missing or empty resource is logged here with the view's name and never sent to the server; a
// refusal by the server is logged in execSql, without the name.
bool createView(const QString& name) {
  const QString statement = viewStatement(name);
  if (statement.isEmpty()) {
    getLogging().error(kSource + QStringLiteral("execSql no statement for the view ") + name);
    return false;
  }
  return execSql(statement);
}

bool createAllViews() {
  bool all = true;
  for (const QString& name : reportViewNames()) {
    // Later views may read the one that failed, so going on would mostly add follow-up errors to
    // the log.
    if (!createView(name)) {
      all = false;
      break;
    }
  }
  // The views made so far stay: the chain stays below the version that needs them all and
  // drops them again at its next run.
  refreshAfterViews();
  return all;
}

void dropView(const QString& name) {
  // The refresh follows only a successful drop, so the next drop in the list already sees that
  // this reader is gone.
  if (DataAccessI::useDynamic(QStringLiteral("DROP VIEW ") + name + QStringLiteral(";"), false, false))
    refreshAfterViews();
}

void dropAllViews() {
  for (const QString& name : droppedViewNames()) dropView(name);
  // Runs even when every drop was refused, as on a database without these views, so the steps that
  // follow start from a refreshed connection in any case.
  refreshAfterViews();
}
