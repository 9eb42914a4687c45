#pragma once

#include "database/DatasetKind.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/DataSource.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/FbError.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class IConfiguration;
class IDataModuleEvents;
class IIniFile;
class ILogging;

// The data module: one instance for the whole run, never shown. It owns the business
// connection MainDatabase and the working connection TempDatabase with their default
// transactions, and every table, query and data source of the dataset catalogue. It
// connects from the INI file, offers the datasets by dataset kind, commits after every
// post and delete of its datasets, and empties the working tables when it is destroyed.
class TFormDatabase : public QObject {
  Q_OBJECT
 public:
  // The rows a windowed list or table holds around its current row: four fetch blocks, more
  // than a grid shows with room for a step either way.
  static constexpr int kWindowRows = 400;

  explicit TFormDatabase(QObject* parent = nullptr);
  ~TFormDatabase() override;

  void init(IConfiguration* configuration, IIniFile* iniFile, ILogging* log);

  bool connectDatabase(const QString& server, const QString& path);
  void disconnectDatabase(bool commitFirst);
  QString getServerName();
  // The business database to open: the INI file's path. At the first start (no path in
  // the INI file) the default path, written into the INI file when no file is there yet.
  // A configured file that is missing on this machine gives the default path for this
  // run, and the INI file keeps its value.
  QString getDatabasePath();
  // The path the INI file names; empty when it names none.
  QString configuredDatabasePath();
  // Logs and shows that the configured database is missing and which one is opened.
  void reportMissingDatabase(const QString& missing, const QString& opened);
  void setDatabaseName(const QString& server, const QString& path);
  bool openAndCheckFormats();
  bool openDatabase();
  bool cleanDatabase();

  // 1: the working connection; any other number: the business connection.
  platform::Connection* getDatabase(int which);
  // Commit retaining of that connection's default transaction; when it fails, its work is
  // rolled back (retaining), the failure logged, and the result is false.
  bool commitDatabase(int which);
  // The table, list query and item table of a kind; null where the kind has none.
  platform::Dataset* getTable(DatasetKind kind);
  platform::Dataset* getQuery(DatasetKind kind);
  platform::Dataset* getPositionsTable(DatasetKind kind);
  // A component of the catalogue by its name ("Lumeno", "Q_Lumeno", "dsQ_Lumeno").
  platform::Dataset* dataset(const QString& name) const;
  platform::DataSource* dataSource(const QString& name) const;

  // The non-empty trimmed values of a column, ordered by their lower-cased value, read on
  // the static query; nothing when it cannot be read. Table and column are fixed names of
  // the program (anything but a plain identifier is refused). While the data module
  // exists, the combo boxes filled from a table read through it.
  std::optional<QStringList> readTableColumn(const QString& table, const QString& column);

  void setPrecision(int code);
  void loadPositions(const QString& itemTable, const QString& keyColumn, const QString& number);
  // The after-post and after-delete handler: commit the business connection, then
  // re-read the dataset. A commit that does not hold is reported (message 68).
  void Commit(platform::Dataset& dataset);

  // Detach and attach of the lists that have an after-scroll handler (the ten document
  // lists, Tocarra, Pojazd, Noty and KP); other kinds do nothing.
  void detachList(DatasetKind kind);
  void attachList(DatasetKind kind);

  // The item-change switch: while false, the item editor event does nothing.
  bool* itemChangeSwitch() { return &itemChange_; }

  // The main window, which the list and item events reach (not owned); without it the
  // events do only their own part (items of the current document, unit prices).
  void setEvents(IDataModuleEvents* events) { events_ = events; }
  IDataModuleEvents* events() const { return events_; }

  // The after-scroll handlers of the lists: the current document's paid state and items,
  // or the orders of the current device or vehicle.
  void Q_LumenoAfterScroll(platform::Dataset& list);
  void Q_ZakupoweAfterScroll(platform::Dataset& list);
  void Q_Lumeno_zalAfterScroll(platform::Dataset& list);
  void Q_Lumeno_proformaAfterScroll(platform::Dataset& list);
  void Q_Lumeno_expoAfterScroll(platform::Dataset& list);
  void Q_ZagraniczneAfterScroll(platform::Dataset& list);
  void Q_Lumeno_korygAfterScroll(platform::Dataset& list);
  void Q_Lumeno_koryg_RRAfterScroll(platform::Dataset& list);
  void Q_ZleceniaAfterScroll(platform::Dataset& list);
  void Q_Lumeno_zbiorczeAfterScroll(platform::Dataset& list);
  void Q_TocarraAfterScroll(platform::Dataset& list);
  void Q_PojazdAfterScroll(platform::Dataset& list);
  void Q_NotyAfterScroll(platform::Dataset& list);
  void Q_KPAfterScroll(platform::Dataset& list);
  // The item editor event of the working items (data source DS_pozycje): the changed
  // column's dependent values, the stock check and the document's totals.
  void DS_pozycjeDataChange(const QString& field);

  void pozycjeILOSCSetText(platform::Dataset& d, const QString& field, const QString& text);
  void pozycjeNETTO_JEDNSetText(platform::Dataset& d, const QString& field, const QString& text);
  void pozycjeNETTOSetText(platform::Dataset& d, const QString& field, const QString& text);
  void pozycjeKWOTAVATSetText(platform::Dataset& d, const QString& field, const QString& text);
  void pozycjeBRUTTOSetText(platform::Dataset& d, const QString& field, const QString& text);
  void pozycjeBRUTTO_JEDNSetText(platform::Dataset& d, const QString& field, const QString& text);
  void pozycjeRABATPRSetText(platform::Dataset& d, const QString& field, const QString& text);

  // The destroy handler: empties the working tables and disconnects with commit.
  void FormDestroy();

  // The working database the program opens: the copy in the data folder, made anew from
  // the one shipped in the program folder when it is missing, damaged or of another
  // layout version.
  QString workingDatabasePath() const;

  IConfiguration* configuration() const { return configuration_; }
  IIniFile* iniFile() const { return iniFile_; }
  ILogging* log() const { return log_; }

  platform::Connection MainDatabase{QStringLiteral("MainDatabase")};
  platform::Connection TempDatabase{QStringLiteral("TempDatabase")};

 private:
  void buildCatalogue();
  void wireEvents();
  void documentListScrolled(DatasetKind kind, platform::Dataset& list);
  void checkItemStock(platform::Dataset& items);
  void recalculateDocument();
  platform::Dataset* addDataset(const QString& name, platform::Connection& connection);
  void setAmountFromText(platform::Dataset& d, const QString& field, const QString& text);
  void openTables(const QStringList& names);
  void prepareWorkingDatabase();
  // Logs why the business database did not open and, once per connect, tells the user
  // when the server refused the login (with the server's reason, never the password).
  void reportOpenFailure(const platform::DatabaseError& error);
  // Records why the embedded engine could not open the file (message 0 names it).
  void recordOpenFailureCause(const QString& reason);
  QString withoutPassword(QString text) const;
  void logError(const QString& text);
  void logDebug(const QString& text);

  IConfiguration* configuration_ = nullptr;
  IIniFile* iniFile_ = nullptr;
  ILogging* log_ = nullptr;
  QString server_;
  bool loginRefusalShown_ = false;
  bool itemChange_ = true;
  IDataModuleEvents* events_ = nullptr;
  bool destroyed_ = false;
  std::vector<std::unique_ptr<platform::Dataset>> datasets_;
  QHash<QString, platform::Dataset*> byName_;
  QHash<QString, platform::DataSource*> sources_;
  std::map<DatasetKind, platform::Dataset*> tables_, queries_, positions_;
  std::map<DatasetKind, platform::Dataset::Handler> detachedHandlers_;
};

// The one data module of the run (null while none exists).
extern TFormDatabase* FormDatabase;

// connectDatabase with the server and path of the INI file, on the one data module.
bool connectDatabaseFromIni();
// The repair on the one data module.
bool cleanDatabase();
