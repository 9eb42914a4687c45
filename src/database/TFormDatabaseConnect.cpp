// The connect sequence of the data module: server name and path from the INI file, the
// server check, opening with a service start, the record-format check, the schema
// upgrade, and opening the datasets that stay open for the run.

#include "database/TFormDatabase.h"

#include "core/config/IConfiguration.h"
#include "core/errors/Errors.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "database/DatabaseHooks.h"
#include "database/OpenFailureCause.h"
#include "database/indexes/ConnectIndexes.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/ServerName.h"
#include "platform/text/ErrorText.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("Connection");
const QString kSource = QStringLiteral("CommonCode\\database\\DatabaseF ");

// The schema upgrade when the schema code supplied it; without it the sequence goes on
// to open the datasets (no version is claimed).
bool runUpdate(TFormDatabase& module) {
  auto& update = databaseHooks().updateDatabase;
  if (!update) return true;
  return update(module.MainDatabase, module.log(), module.configuration(), module.iniFile());
}

}  // namespace

QString TFormDatabase::getServerName() {
  if (!iniFile_) return QStringLiteral("localhost");
  return iniFile_->getString(kSection, QStringLiteral("Server"), QStringLiteral("localhost"));
}

QString TFormDatabase::configuredDatabasePath() {
  return iniFile_ ? iniFile_->getString(kSection, QStringLiteral("Database"), QString()) : QString();
}

QString TFormDatabase::getDatabasePath() {
  const QString defaultPath = configuration_ ? configuration_->getWorkingDatabase() : QString();
  const QString configured = configuredDatabasePath();
  // Only a file of the embedded engine can be checked; a server's path is taken as read.
  if (!platform::isEmbeddedServer(getServerName())) return configured.isEmpty() ? defaultPath : configured;
  if (configured.isEmpty()) {
    // The first start: the default database, whose path the INI file keeps from now on.
    if (!QFile::exists(defaultPath) && iniFile_) {
      try {
        iniFile_->setString(kSection, QStringLiteral("Database"), defaultPath);
      } catch (const std::exception& e) {
        logError(kSource + QStringLiteral("TFormDatabase::getDatabasePath ") + platform::errorText(e));
      }
    }
    return defaultPath;
  }
  // A configured database that is missing (a disk or share not mounted) is replaced by the
  // default one for this run only: the INI file keeps its value, so the next start finds
  // the database again once it is back.
  return QFile::exists(configured) ? configured : defaultPath;
}

void TFormDatabase::setDatabaseName(const QString& server, const QString& path) {
  logDebug(kSource + QStringLiteral("TFormDatabase::setDatabaseName serwer: ") + server + QStringLiteral(" db: ") + path);
  TempDatabase.close();
  MainDatabase.close();
  server_ = server;
  MainDatabase.setDatabaseName(server + QLatin1Char(':') + path);
  TempDatabase.setDatabaseName(workingDatabasePath());
  const QString password = databaseAdminPassword(iniFile_);
  MainDatabase.setPassword(password);
  TempDatabase.setPassword(password);
}

bool TFormDatabase::openAndCheckFormats() {
  try {
    MainDatabase.open();
  } catch (const platform::DatabaseError& first) {
    // Starting the server's service helps only a server on this machine that did not
    // answer; the embedded engine is no service, and a refused login or a damaged file
    // stays what it is.
    if (!(platform::isServerOnThisMachine(server_) && first.isServerUnreachable())) {
      reportOpenFailure(first);
      raiseErrorLevel(3, 0);
      return true;
    }
    logDebug(kSource + QStringLiteral("TFormDatabase::openAndCheckFormats ") + withoutPassword(first.text()));
    if (databaseHooks().startDatabaseServices) databaseHooks().startDatabaseServices();
    try {
      MainDatabase.open();
    } catch (const platform::DatabaseError& second) {
      reportOpenFailure(second);
      raiseErrorLevel(3, 0);
      return true;
    }
  }
  try {
    return MainDatabase.selectValue(QStringLiteral("SELECT MAX(RDB$FORMAT) FROM RDB$FORMATS")).toInt() != 255;
  } catch (const std::exception& e) {
    // A format query that cannot run says nothing about the formats: no repair is asked for.
    logError(kSource + QStringLiteral("TFormDatabase::openAndCheckFormats ") + platform::errorText(e));
    return true;
  }
}

bool TFormDatabase::cleanDatabase() {
  auto& repair = databaseHooks().cleanDatabase;
  if (!repair) {
    logDebug(kSource + QStringLiteral("TFormDatabase::cleanDatabase no repair available"));
    return false;
  }
  return repair(*this);
}

void TFormDatabase::reportOpenFailure(const platform::DatabaseError& error) {
  const QString reason = withoutPassword(error.text());
  logError(kSource + QStringLiteral("TFormDatabase::openAndCheckFormats ") + reason);
  recordOpenFailureCause(reason);
  if (!error.isLoginRefused() || loginRefusalShown_) return;
  loginRefusalShown_ = true;
  showMessageBox(MessageType::Error,
                 QStringLiteral("Serwer bazy danych %1 odmówił logowania użytkownika SYSDBA:\n%2\n\n"
                                "Sprawdź hasło administratora serwera (ustawienie AdminPassword w sekcji "
                                "Connection pliku %3).")
                     .arg(server_, reason, configuration_ ? QFileInfo(configuration_->getIniPath()).fileName()
                                                           : QStringLiteral("Lumeno.ini")));
}

void TFormDatabase::recordOpenFailureCause(const QString& reason) {
  // Only a file of the embedded engine is ours to look at.
  const QString name = MainDatabase.databaseName();
  if (!platform::Connection::isEmbeddedName(name)) return;
  const qint64 needed = configuration_ ? QFileInfo(configuration_->getTemplateDatabase()).size() : 0;
  const OpenFailureCause found = findOpenFailureCause(platform::Connection::attachTarget(name), reason, needed);
  if (found.cause != StartupCause::Unknown) recordStartupCause(found.cause, found.path);
}

QString TFormDatabase::withoutPassword(QString text) const {
  const QString password = databaseAdminPassword(iniFile_);
  if (!password.isEmpty()) text.replace(password, QStringLiteral("***"));
  return text;
}

void TFormDatabase::reportMissingDatabase(const QString& missing, const QString& opened) {
  logError(kSource + QStringLiteral("TFormDatabase::getDatabasePath the database file is missing: ") + missing +
           QStringLiteral("; opened instead: ") + opened);
  showMessageBox(MessageType::Warning,
                 QStringLiteral("Nie znaleziono pliku bazy danych wskazanego w ustawieniach programu:\n%1\n\n"
                                "Program otwiera bazę danych:\n%2\n\n"
                                "Jeśli baza danych leży na dysku zewnętrznym lub w folderze sieciowym, podłącz go "
                                "i uruchom program ponownie. Ustawienie nie zostało zmienione.")
                     .arg(missing, opened));
}

bool TFormDatabase::connectDatabase(const QString& server, const QString& path) {
  loginRefusalShown_ = false;
  if (getErrorLevel() >= 3) resetErrorLevel();
  disconnectDatabase(true);
  try {
    setDatabaseName(server, path);
  } catch (const std::exception& e) {
    raiseErrorLevel(3, 0);
    logError(kSource + QStringLiteral("TFormDatabase::setDatabaseName ") + platform::errorText(e));
    return false;
  }
  const auto& reachable = databaseHooks().isHostReachable;
  if (reachable && !reachable(server)) {
    raiseErrorLevel(3, 0);
    showMessageById(24);
    return false;
  }
  if (!openAndCheckFormats()) cleanDatabase();
  if (runUpdate(*this)) return openDatabase();
  if (openAndCheckFormats()) return false;
  cleanDatabase();
  if (runUpdate(*this)) return openDatabase();
  return false;
}

bool TFormDatabase::openDatabase() {
  logDebug(kSource + QStringLiteral("TFormDatabase::openDatabase db: ") + MainDatabase.databaseName());
  try {
    MainDatabase.open();
    prepareWorkingDatabase();
    TempDatabase.open();
    MainDatabase.defaultTransaction().ensureActive();
    TempDatabase.defaultTransaction().ensureActive();
  } catch (const std::exception& e) {
    raiseErrorLevel(3, 0);
    logError(kSource + QStringLiteral("TFormDatabase::openDatabase ") + platform::errorText(e));
    return false;
  }
  // Before the lists are opened, so that their first statements already use the indexes.
  makeConnectIndexes(MainDatabase, log_ ? *log_ : getLogging());
  QStringList names = {QStringLiteral("Numeracje"),       QStringLiteral("Towary"),         QStringLiteral("Kontrahenci"),
                       QStringLiteral("Sprzedawcy"),      QStringLiteral("Bank"),           QStringLiteral("GrupyK"),
                       QStringLiteral("GrupyT"),          QStringLiteral("KP"),             QStringLiteral("Noty"),
                       QStringLiteral("Lumeno_koryg"),    QStringLiteral("Lumeno_koryg_RR"), QStringLiteral("Lumeno_proforma"),
                       QStringLiteral("Lumeno"),          QStringLiteral("Uwagi"),          QStringLiteral("Teksty"),
                       QStringLiteral("pozycje"),         QStringLiteral("Zlecenia"),       QStringLiteral("Q_Zlecenia"),
                       QStringLiteral("Lumeno_zbiorcze"), QStringLiteral("Zdarzenia"),      QStringLiteral("Zakupowe"),
                       QStringLiteral("Lumeno_zal"),      QStringLiteral("Lumeno_expo"),    QStringLiteral("Lumeno_zagr"),
                       QStringLiteral("Ksiega")};
  const int edition = configuration_ ? configuration_->getEdition() : 0;
  if (edition == 2) names << QStringLiteral("Tocarra") << QStringLiteral("WarunkiTocarrau");
  if (edition == 1) names << QStringLiteral("Pojazd");
  try {
    for (const QString& name : names) dataset(name)->open();
  } catch (const std::exception& e) {
    raiseErrorLevel(5, 0);
    logError(kSource + QStringLiteral("TFormDatabase::openDatabase ") + platform::errorText(e));
    disconnectDatabase(false);
    return false;
  }
  return true;
}

void TFormDatabase::disconnectDatabase(bool commitFirst) {
  if (!MainDatabase.isOpen()) return;
  try {
    platform::Transaction& transaction = MainDatabase.defaultTransaction();
    if (commitFirst && transaction.isActive()) transaction.commit();
    QStringList names;
    const int edition = configuration_ ? configuration_->getEdition() : 0;
    if (edition == 2) names << QStringLiteral("WarunkiTocarrau") << QStringLiteral("Tocarra");
    if (edition == 1) names << QStringLiteral("Pojazd");
    names << QStringLiteral("Ksiega") << QStringLiteral("Lumeno_zagr") << QStringLiteral("Lumeno_expo")
          << QStringLiteral("Lumeno_zal") << QStringLiteral("Zakupowe") << QStringLiteral("Zdarzenia")
          << QStringLiteral("Lumeno_zbiorcze") << QStringLiteral("Q_Zlecenia") << QStringLiteral("Zlecenia")
          << QStringLiteral("Teksty") << QStringLiteral("Uwagi") << QStringLiteral("Lumeno")
          << QStringLiteral("Lumeno_proforma") << QStringLiteral("Lumeno_koryg") << QStringLiteral("Lumeno_koryg_RR")
          << QStringLiteral("Noty") << QStringLiteral("KP") << QStringLiteral("GrupyT") << QStringLiteral("GrupyK")
          << QStringLiteral("Bank") << QStringLiteral("L_Sprzedawcy") << QStringLiteral("Sprzedawcy")
          << QStringLiteral("L_Kontrahenci") << QStringLiteral("Kontrahenci") << QStringLiteral("L_Towary")
          << QStringLiteral("Towary") << QStringLiteral("Numeracje");
    for (const QString& name : names) dataset(name)->close();
    TempDatabase.close();
    MainDatabase.close();
  } catch (const std::exception& e) {
    raiseErrorLevel(3, 0);
    logError(kSource + QStringLiteral("TFormDatabase::disconnectDatabase ") + platform::errorText(e));
  }
}
