/*
 * Builds the program's two connections and the tables, queries and data sources on them from
 * static catalogue arrays, and indexes these by name and by kind for the lookups. A post or delete
 * that is set to commit runs through Commit to commitDatabase, and the dataset is then re-read.
 * detachList and attachList work as a pair around a move through a list, keeping the scroll
 * handler aside in the meantime. Construction publishes the global pointer and the column reader
 * last, and the destructor withdraws the reader before it empties the working tables and
 * disconnects.
 */
#include "database/TFormDatabase.h"

#include "core/config/IConfiguration.h"
#include "core/convert/Converter.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"
#include "database/DatabaseHooks.h"
#include "database/WorkingDatabase.h"
#include "database/catalogue/DatasetCatalogue.h"
#include "database/catalogue/UpdateStatements.h"
#include "platform/firebird/FbError.h"
#include "platform/text/ErrorText.h"

#include <QFileInfo>
#include <QRegularExpression>

using platform::Dataset;
using platform::DataSource;

TFormDatabase* FormDatabase = nullptr;

namespace {

// Empty parts are skipped so that an empty text gives an empty list, not a list holding one empty
// name.
QStringList listOf(const char* text) { return QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts); }

// Table and column names come from the program, never from a user; refuse anything else.
void requireName(const QString& name) {
  // Names are spliced into the SQL text because a statement parameter can stand only for a value.
  // "A_1$" passes; "1A" and "A B" throw.
  static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
  if (!identifier.match(name).hasMatch()) throw platform::DatabaseError(QStringLiteral("Invalid name: ") + name);
}

// The digits of a typed amount: a leading sign, the digits and the first decimal mark
// (a point counts as a comma) remain; no digit at all gives 0.
double amountFromText(const QString& text) {
  // Spaces, letters and later decimal marks are dropped: "1 234,50 zł" leaves "1234.50" and gives
  // 1234.5.
  QString kept;
  bool mark = false;
  bool digit = false;
  for (const QChar c : text) {
    if (c.isDigit() && c.unicode() < 128) {
      kept += c;
      digit = true;
    } else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && kept.isEmpty()) {
      // A sign counts only before anything else was kept; the minus in "5-3" is dropped and the
      // result is 53.
      kept += c;
    } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !mark) {
      kept += QLatin1Char('.');
      mark = true;
    }
  }
  if (!digit) return 0.0;
  return kept.toDouble();
}

}  // namespace

TFormDatabase::TFormDatabase(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("FormDatabase"));
  // In this Firebird mode a statement sees what others have committed, but a row with another
  // transaction's uncommitted change is a conflict or a wait, not a read of the older version.
  MainDatabase.setDefaultTransactionKind(platform::TransactionKind::ReadCommittedNoRecVersion);
  TempDatabase.setDefaultTransactionKind(platform::TransactionKind::ServerDefault);
  buildCatalogue();
  wireEvents();
  FormDatabase = this;
  // Set after buildCatalogue because readTableColumn needs the static query. The lambda holds
  // this, so the reader must not outlive the object.
  setTableColumnReader([this](const QString& table, const QString& column) { return readTableColumn(table, column); });
}

TFormDatabase::~TFormDatabase() {
  setTableColumnReader({});
  FormDestroy();
  // Cleared only when it still points here, so that destroying an older instance leaves a newer
  // one registered.
  if (FormDatabase == this) FormDatabase = nullptr;
}

// The three pointers are not owned and must outlive this object, because the disconnect in the
// destructor still uses them. Each may be null: logging then falls back to getLogging(), and there
// is no working database path.
void TFormDatabase::init(IConfiguration* configuration, IIniFile* iniFile, ILogging* log) {
  configuration_ = configuration;
  iniFile_ = iniFile;
  log_ = log;
}

void TFormDatabase::logError(const QString& text) { (log_ ? *log_ : getLogging()).error(text); }

void TFormDatabase::logDebug(const QString& text) { (log_ ? *log_ : getLogging()).debug(text); }

Dataset* TFormDatabase::addDataset(const QString& name, platform::Connection& connection) {
  // The vector owns the datasets. byName_ and the maps by kind hold plain pointers, which stay
  // valid while the vector grows because only the unique_ptr objects move.
  datasets_.push_back(std::make_unique<Dataset>(name, &connection, this));
  Dataset* d = datasets_.back().get();
  d->setObjectName(name);
  byName_.insert(name, d);
  return d;
}

// The order of the steps matters: tables and queries are added first, and the later steps look
// them up by name without a null check. A dataset name in the column arrays must therefore match a
// catalogue entry exactly.
void TFormDatabase::buildCatalogue() {
  using namespace catalogue;
  auto commitHandler = [this](Dataset& d) { Commit(d); };
  auto addSource = [this](const char* name, Dataset* d) {
    if (!*name) return;
    auto* source = new DataSource(QString::fromLatin1(name), d, this);
    sources_.insert(source->objectName(), source);
  };

  for (int i = 0; i < kTableCount; ++i) {
    const TableEntry& t = kTables[i];
    Dataset* d = addDataset(QString::fromLatin1(t.name), t.db == Db::Business ? MainDatabase : TempDatabase);
    d->setTableName(QString::fromLatin1(t.table));
    d->setRefreshAfterPost(t.rereadPosted);
    d->setCachedUpdates(t.cachedUpdates);
    if (t.commitAfterPost) d->afterPost = commitHandler;
    if (t.commitAfterDelete) d->afterDelete = commitHandler;
    if (t.kind) tables_[*t.kind] = d;
    if (t.itemsOf) positions_[*t.itemsOf] = d;
    // A business table the records find rows in by their keys holds a window of rows, not
    // the whole table; one a grid shows keeps the order the server gives.
    if (t.kind && t.db == Db::Business && !*t.dataSource && !t.cachedUpdates) d->setWindowRows(kWindowRows);
    addSource(t.dataSource, d);
  }
  for (int i = 0; i < kWorkingTableColumnCount; ++i)
    dataset(QString::fromLatin1(kWorkingTableColumns[i][0]))->setExposedColumns(listOf(kWorkingTableColumns[i][1]));

  // Indexes the update statements by name for the query loop. The result is dereferenced
  // unchecked, so a non-empty updateObject must name an entry of kUpdates.
  QHash<QString, const UpdateEntry*> updates;
  for (int i = 0; i < kUpdateCount; ++i) updates.insert(QString::fromLatin1(kUpdates[i].name), &kUpdates[i]);
  for (int i = 0; i < kQueryCount; ++i) {
    const QueryEntry& q = kQueries[i];
    Dataset* d = addDataset(QString::fromLatin1(q.name), MainDatabase);
    d->setSql(QString::fromLatin1(q.sql));
    d->setExposedColumns(listOf(q.columns));
    if (*q.updateObject) d->setUpdateSql(buildUpdateSql(*updates.value(QString::fromLatin1(q.updateObject))));
    if (*q.updateObject) d->setRefreshAfterPost(true);
    if (q.commit) {
      d->afterPost = commitHandler;
      d->afterDelete = commitHandler;
    }
    if (*q.key && q.keyRequired) d->fieldDef(QString::fromLatin1(q.key)).required = true;
    // A list of a kind holds a window of its rows around the current one, its rows known by
    // their key.
    if (q.kind && *q.key) {
      d->setKeyFields({QString::fromLatin1(q.key)});
      d->setWindowRows(kWindowRows);
    }
    // Should two entries share a kind, the later one replaces the earlier in the map. getQuery,
    // and with it detachList and attachList, then work on the later one.
    if (q.kind) queries_[*q.kind] = d;
    addSource(q.dataSource, d);
  }

  for (int i = 0; i < kTwoDecimalColumnCount; ++i) {
    // An entry has the form "Name:COL1,COL2": the part before the colon finds the dataset, and the
    // rest is split into its columns.
    const QString entry = QString::fromLatin1(kTwoDecimalColumns[i]);
    Dataset* d = dataset(entry.section(QLatin1Char(':'), 0, 0));
    for (const QString& column : entry.section(QLatin1Char(':'), 1).split(QLatin1Char(',')))
      d->fieldDef(column).displayFormat = QStringLiteral("#0.00");
  }

  // The working item table: empty amounts become 0, quantity 1, unit "szt."; typed amounts
  // go through the text handlers. LP stays writable here: the item list numbers its rows
  // (and renumbers them after a removal); a row appended without one gets the next
  // position from the table, and the grid shows the column read-only.
  Dataset* items = dataset(QStringLiteral("pozycje"));
  items->fieldDef(QStringLiteral("ILOSC")).insertDefault = 1.0;
  items->fieldDef(QStringLiteral("JM")).insertDefault = QStringLiteral("szt.");
  for (const char* column : {"NETTO_JEDN", "NETTO", "KWOTAVAT", "BRUTTO", "BRUTTO_JEDN", "RABATPR", "RABATOLD"})
    items->fieldDef(QString::fromLatin1(column)).insertDefault = 0.0;
  using Handler = void (TFormDatabase::*)(Dataset&, const QString&, const QString&);
  const std::pair<const char*, Handler> textHandlers[] = {
      {"ILOSC", &TFormDatabase::pozycjeILOSCSetText},       {"NETTO_JEDN", &TFormDatabase::pozycjeNETTO_JEDNSetText},
      {"NETTO", &TFormDatabase::pozycjeNETTOSetText},       {"KWOTAVAT", &TFormDatabase::pozycjeKWOTAVATSetText},
      {"BRUTTO", &TFormDatabase::pozycjeBRUTTOSetText},     {"BRUTTO_JEDN", &TFormDatabase::pozycjeBRUTTO_JEDNSetText},
      {"RABATPR", &TFormDatabase::pozycjeRABATPRSetText}};
  // The init-capture copies the member pointer into the lambda, which is called long after the
  // local array is gone.
  for (const auto& [column, handler] : textHandlers)
    items->fieldDef(QString::fromLatin1(column)).onSetText = [this, handler = handler](Dataset& d, const QString& f,
                                                                                       const QString& text) {
      (this->*handler)(d, f, text);
    };

  // NOT NULL columns of the working tables.
  dataset(QStringLiteral("WZ"))->fieldDef(QStringLiteral("NR_LUMENO")).required = true;
  dataset(QStringLiteral("itemsReport"))->fieldDef(QStringLiteral("LP")).required = true;
  dataset(QStringLiteral("PozycjeZbiorcze"))->fieldDef(QStringLiteral("IDENT")).required = true;
  dataset(QStringLiteral("PozycjeZbiorcze"))->fieldDef(QStringLiteral("LP")).required = true;
}

// An unknown name gives null, not an exception.
Dataset* TFormDatabase::dataset(const QString& name) const { return byName_.value(name); }

DataSource* TFormDatabase::dataSource(const QString& name) const { return sources_.value(name); }

platform::Connection* TFormDatabase::getDatabase(int which) { return which == 1 ? &TempDatabase : &MainDatabase; }

bool TFormDatabase::commitDatabase(int which) {
  platform::Transaction& transaction = getDatabase(which)->defaultTransaction();
  try {
    // A retaining commit keeps the transaction context, so cursors open in it survive; a plain
    // commit would close them.
    transaction.commitRetaining();
    return true;
  } catch (const std::exception& e) {
    // Logged before the rollback, so that the first cause is recorded even when the rollback
    // throws as well.
    logError(QStringLiteral("CommonCode\\database\\DataAccess DataAccessI::commitDatabase ") + platform::errorText(e));
  }
  // An error of the rollback itself reaches the caller.
  transaction.rollbackRetaining();
  return false;
}

namespace {
template <class Map>
Dataset* lookup(const Map& map, DatasetKind kind) {
  // find is used instead of the index operator, which would insert a null entry for each kind
  // asked for.
  const auto it = map.find(kind);
  return it == map.end() ? nullptr : it->second;
}
}  // namespace

Dataset* TFormDatabase::getTable(DatasetKind kind) { return lookup(tables_, kind); }

Dataset* TFormDatabase::getQuery(DatasetKind kind) { return lookup(queries_, kind); }

Dataset* TFormDatabase::getPositionsTable(DatasetKind kind) { return lookup(positions_, kind); }

// Every call puts its own SQL on the one shared static query, so rows another user of that query
// still has open are lost. The values are copied out before it is closed.
std::optional<QStringList> TFormDatabase::readTableColumn(const QString& table, const QString& column) {
  Dataset* query = getQuery(DatasetKind::StaticQuery);
  const QString sql = QStringLiteral("SELECT %2 FROM %1 ORDER BY LOWER(%2)").arg(table, column);
  try {
    // Checked inside the try block, so a refused name is logged and gives nullopt like a failed
    // read. The SQL text is already built by then, for the log, but has not been run.
    requireName(table);
    requireName(column);
    query->close();
    query->setSql(sql);
    // Drops parameters left by the query's previous statement, as this one has none.
    query->setParams({});
    query->open();
    QStringList values;
    for (query->first(); !query->eof(); query->next()) {
      const QString value = trimText(query->asString(column));
      if (!value.isEmpty()) values << value;
    }
    query->close();
    // A table without usable values gives an empty list, which callers can tell from the nullopt
    // of a failure. Duplicates stay in the list.
    return values;
  } catch (const std::exception& e) {
    query->close();
    logError(QStringLiteral("CommonCode\\database\\DatabaseF TFormDatabase::readTableColumn ") +
             platform::errorText(e) + QStringLiteral(" >> SQL: ") + sql);
    return std::nullopt;
  }
}

void TFormDatabase::setPrecision(int code) {
  static const char* const formats[] = {"#0", "#0.0", "#0.00", "#0.000", "#0.0000"};
  // The code is the number of decimals: 3 gives "#0.000". Codes outside 0 to 4, such as -1 or 7,
  // give two decimals, and the range test keeps them from indexing past the array. Only the
  // display changes, not the stored values.
  const QString format = QString::fromLatin1(code >= 0 && code <= 4 ? formats[code] : "#0.00");
  for (int i = 0; i < catalogue::kPrecisionColumnCount; ++i) {
    const QString entry = QString::fromLatin1(catalogue::kPrecisionColumns[i]);
    Dataset* d = dataset(entry.section(QLatin1Char(':'), 0, 0));
    for (const QString& column : entry.section(QLatin1Char(':'), 1).split(QLatin1Char(',')))
      d->fieldDef(column).displayFormat = format;
  }
}

void TFormDatabase::loadPositions(const QString& itemTable, const QString& keyColumn, const QString& number) {
  // Here a refused name throws to the caller, unlike in readTableColumn. The document number needs
  // no such check because it is bound as a parameter.
  requireName(itemTable);
  requireName(keyColumn);
  // Read again in place: the items grid keeps its columns, from one document to the next.
  dataset(QStringLiteral("wystawionePozycje"))
      ->reopen(QStringLiteral("SELECT LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, BRUTTO FROM %1 WHERE %2 = ?")
                   .arg(itemTable, keyColumn),
               {number});
}

void TFormDatabase::Commit(Dataset& dataset) {
  if (!commitDatabase(0)) showMessageById(68);
  // Runs after a failed commit too: the rollback has undone the change, and the re-read makes the
  // dataset show what the server holds. The rollback covers all uncommitted work of the
  // connection, yet only this dataset is read again.
  if (dataset.isOpen()) dataset.refresh();
}

namespace {
// Asked by both detachList and attachList, so the two halves always agree on which kinds take
// part.
bool hasListEvents(DatasetKind kind) {
  switch (kind) {
    case DatasetKind::Lumeno:
    case DatasetKind::Zakupowe:
    case DatasetKind::Lumeno_zal:
    case DatasetKind::Lumeno_proforma:
    case DatasetKind::Lumeno_expo:
    case DatasetKind::Lumeno_zagr:
    case DatasetKind::Lumeno_koryg:
    case DatasetKind::Lumeno_koryg_RR:
    case DatasetKind::Zlecenia:
    case DatasetKind::Lumeno_zbiorcze:
    case DatasetKind::Tocarra:
    case DatasetKind::Pojazd:
    case DatasetKind::Noty:
    case DatasetKind::KP:
      return true;
    default:
      return false;
  }
}
}  // namespace

void TFormDatabase::detachList(DatasetKind kind) {
  if (!hasListEvents(kind)) return;
  Dataset* query = getQuery(kind);
  if (!query) return;
  // Calls must alternate with attachList: a second detach in a row would save the emptied handler
  // over the real one.
  detachedHandlers_[kind] = query->afterScroll;
  query->afterScroll = nullptr;
  // A windowed list reaches a row in one jump, with no rows passed on the way: its grids
  // stay attached and follow the jump (attaching them again would lay out their columns
  // anew), only the handler waits for the row found.
  if (query->isOpen() && query->isWindowed()) return;
  // Without a dataset on its sources, a list that is not windowed can be stepped through row by
  // row while its grids stay still.
  for (int i = 0; i < catalogue::kQueryCount; ++i)
    if (catalogue::kQueries[i].kind == kind && *catalogue::kQueries[i].dataSource)
      sources_.value(QString::fromLatin1(catalogue::kQueries[i].dataSource))->setDataset(nullptr);
}

void TFormDatabase::attachList(DatasetKind kind) {
  if (!hasListEvents(kind)) return;
  Dataset* query = getQuery(kind);
  if (!query) return;
  const auto stashed = detachedHandlers_.find(kind);
  // With nothing stashed the current handler stays, and the steps below still run.
  if (stashed != detachedHandlers_.end()) {
    query->afterScroll = stashed->second;
    detachedHandlers_.erase(stashed);
  }
  for (int i = 0; i < catalogue::kQueryCount; ++i)
    if (catalogue::kQueries[i].kind == kind && *catalogue::kQueries[i].dataSource)
      sources_.value(QString::fromLatin1(catalogue::kQueries[i].dataSource))->setDataset(query);
  if (databaseHooks().repaintList) databaseHooks().repaintList(kind);
  // Rows passed while detached reached no handler, so it runs once now for the row the list stands
  // on. This comes last, when handler and sources are back in place.
  query->runAfterScroll();
}

void TFormDatabase::setAmountFromText(Dataset& d, const QString& field, const QString& text) {
  d.setValue(field, amountFromText(text));
}

// The seven handlers share one parser, but each column is bound to its own method, so a rule for
// one column can change here without touching the others.
void TFormDatabase::pozycjeILOSCSetText(Dataset& d, const QString& f, const QString& t) { setAmountFromText(d, f, t); }
void TFormDatabase::pozycjeNETTO_JEDNSetText(Dataset& d, const QString& f, const QString& t) { setAmountFromText(d, f, t); }
void TFormDatabase::pozycjeNETTOSetText(Dataset& d, const QString& f, const QString& t) { setAmountFromText(d, f, t); }
void TFormDatabase::pozycjeKWOTAVATSetText(Dataset& d, const QString& f, const QString& t) { setAmountFromText(d, f, t); }
void TFormDatabase::pozycjeBRUTTOSetText(Dataset& d, const QString& f, const QString& t) { setAmountFromText(d, f, t); }
void TFormDatabase::pozycjeBRUTTO_JEDNSetText(Dataset& d, const QString& f, const QString& t) { setAmountFromText(d, f, t); }
void TFormDatabase::pozycjeRABATPRSetText(Dataset& d, const QString& f, const QString& t) { setAmountFromText(d, f, t); }

void TFormDatabase::FormDestroy() {
  if (destroyed_) return;
  // Set before the work starts, so that the destructor does not repeat it after an explicit call.
  destroyed_ = true;
  if (TempDatabase.isOpen()) {
    for (const char* name : {"correctedItemsReport", "itemsReport", "pozycje", "stawkiVAT"}) {
      // One try block per table, so that a failure on one does not keep the others from being
      // emptied.
      try {
        Dataset* d = dataset(QString::fromLatin1(name));
        d->close();
        TempDatabase.execute(QStringLiteral("DELETE FROM ") + d->tableName());
      } catch (...) {
        // The working tables are emptied on a best-effort basis; the next run starts the same.
      }
    }
  }
  // Comes after the deletes because it closes the working connection they run on.
  disconnectDatabase(true);
}

QString TFormDatabase::workingDatabasePath() const {
  if (!configuration_) return {};
  const QString shipped = configuration_->getTemporaryDatabase();
  // No separator is added after the data folder, so getDataFolder must end with one: "D/" and a
  // shipped "P/work.fdb" give "D/db/work.fdb".
  return configuration_->getDataFolder() + QStringLiteral("db/") + QFileInfo(shipped).fileName();
}

void TFormDatabase::prepareWorkingDatabase() {
  const QString target = workingDatabasePath();
  // An empty path also covers a missing configuration, which the call below dereferences. That
  // call needs the leading colons because this method hides the free function of the same name.
  if (target.isEmpty()) return;
  ::prepareWorkingDatabase(configuration_->getTemporaryDatabase(), target, log_ ? *log_ : getLogging());
}

bool connectDatabaseFromIni() {
  if (!FormDatabase) return false;
  const QString configured = FormDatabase->configuredDatabasePath();
  const QString path = FormDatabase->getDatabasePath();
  // A path other than the configured one means that getDatabasePath did not find the file and fell
  // back to the default. The user is told first, and the connect then goes on with the default.
  // With no path configured there is nothing to report.
  if (!configured.isEmpty() && path != configured) FormDatabase->reportMissingDatabase(configured, path);
  return FormDatabase->connectDatabase(FormDatabase->getServerName(), path);
}

// False stands both for no data module and for a repair that was unavailable or failed.
bool cleanDatabase() { return FormDatabase ? FormDatabase->cleanDatabase() : false; }
