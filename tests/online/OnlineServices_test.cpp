// The online services where the lower layers reach them: the application object's makers,
// the repair's archive, the backup of a real database held open by the data module and
// written by another connection meanwhile, and a server of another machine.

#include "DataModuleFixture.h"

#include "core/app/ServiceMakers.h"
#include "core/forms/TFormAbout.h"
#include "database/repair/CleanDatabase.h"
#include "online/OnlineServices.h"
#include "online/backup/IExportImport.h"
#include "online/mail/IMailService.h"
#include "online/zip/ExportImportExecutor.h"
#include "platform/net/BlockingCall.h"
#include "zip/TestArchives.h"

#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

class OnlineServicesTest : public DataModuleFixture {
 protected:
  void SetUp() override {
    DataModuleFixture::SetUp();
    registerOnlineServices();
  }
  void TearDown() override {
    serviceMakers() = ServiceMakers{};
    TFormAbout::setSuggestionsOpener({});
    DataModuleFixture::TearDown();
  }
  int count(const QString& sql) { return module->MainDatabase.selectValue(sql).toInt(); }
  void addPurchaser(const QString& ident) {
    module->MainDatabase.execute(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA) VALUES (?, 'Żuraw')"), {ident});
    module->MainDatabase.defaultTransaction().commit();
  }
};

TEST_F(OnlineServicesTest, TheApplicationObjectGetsBothMakers) {
  ASSERT_TRUE(serviceMakers().exportImport);
  ASSERT_TRUE(serviceMakers().mailService);
  ServiceHandle<IExportImport> backup = serviceMakers().exportImport(configuration.get(), &getLogging(), ini.get());
  ASSERT_NE(backup, nullptr);
  EXPECT_TRUE(backup->archiveName().startsWith(QStringLiteral("dane_Tocarra_")));
  ServiceHandle<IMailService> mail = serviceMakers().mailService(getLogging());
  ASSERT_NE(mail, nullptr);
  EXPECT_FALSE(mail->isValidAddress(QStringLiteral("  ")));
  // The About window offers the error report.
  TFormAbout about(nullptr, *configuration, getLogging(), QStringLiteral("jan@firma.pl"));
  EXPECT_TRUE(about.findChild<QWidget*>(QStringLiteral("lblZgloszenie"))->isEnabled());
}

TEST_F(OnlineServicesTest, TheRepairArchivesTheClosedDatabaseAsAZip) {
  if (againstServer()) GTEST_SKIP() << "only a database on this machine is repaired";
  TFormDatabase& m = connected();
  addPurchaser(QStringLiteral("K1"));
  m.disconnectDatabase(true);
  ASSERT_TRUE(cleanDatabaseOf(m)) << logLines().join(QLatin1Char('\n')).toStdString();
  const QStringList zips =
      QDir(configuration->getDataFolder()).entryList({QStringLiteral("dane_Tocarra_*.zip")}, QDir::Files);
  ASSERT_EQ(zips.size(), 1);
  const auto entries = readZip(configuration->getDataFolder() + zips[0]);
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0].first, QStringLiteral("Lumeno.fdb"));
  EXPECT_EQ(valueInBytes(entries[0].second, QStringLiteral("SELECT LIST(IDENT) FROM KONTRAHENCI")).toString(),
            QStringLiteral("K1"));
  EXPECT_TRUE(logLines().join(QLatin1Char('\n')).contains(QStringLiteral("CZYSZCZENIE BAZY DANYCH. Dane zarchiwizowane: ") +
                                                          configuration->getDataFolder() + zips[0]));
}

TEST_F(OnlineServicesTest, AnOpenDatabaseIsBackedUpAndRestored) {
  if (againstServer()) GTEST_SKIP() << "only a database on this machine is backed up";
  TFormDatabase& m = connected();
  addPurchaser(QStringLiteral("K1"));
  ReleasePtr<IExportImport> backup = newExportImport(configuration.get(), &getLogging(), ini.get());
  const QString archive = home.filePath(QStringLiteral("kopia.zip"));
  QDir().mkpath(home.folder());
  ASSERT_TRUE(backup->exportTo(configuration->getWorkingDatabase(), archive));
  // The data module had let go of the file for the copy and holds it again.
  EXPECT_TRUE(m.MainDatabase.isOpen());
  addPurchaser(QStringLiteral("K2"));
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI")), 2);

  ASSERT_TRUE(backup->importFrom(configuration->getWorkingDatabase(), archive));
  EXPECT_TRUE(m.MainDatabase.isOpen());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI")), 1);
  EXPECT_EQ(m.MainDatabase.selectValue(QStringLiteral("SELECT FIRMA FROM KONTRAHENCI")).toString(), QStringLiteral("Żuraw"));
  EXPECT_TRUE(boxes.boxes().empty());
}

namespace {

// Sales documents as the program stores them: a header and its items in one transaction,
// the header's net and gross the sums of its items' and its note the number of items. Once
// they are there, a writer on a thread of its own, through a connection of its own (as
// another program), moves an amount from a document to another far from it in the file, its
// item and its header in one transaction each time: the documents stay whole and their total
// stays the same, but a copy that mixes two moments of the file has it lost or doubled.
class DocumentWriter {
 public:
  static constexpr int kDocuments = 3000;  // some 15 MB for a copy to take its time

  explicit DocumentWriter(std::unique_ptr<platform::Connection> connection) : connection_(std::move(connection)) {
    for (int n = 0; n < kDocuments; ++n) write(n);
    connection_->defaultTransaction().commit();
  }
  ~DocumentWriter() { stop(); }

  void start() {
    thread_ = std::thread([this] {
      try {
        for (int n = 0; !stopping_; ++n) move(n);
      } catch (const std::exception& e) {
        error_ = e.what();
      }
    });
  }
  void stop() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
  }
  int moves() const { return moves_; }
  std::string error() const { return error_; }

 private:
  void write(int n) {
    const int items = 1 + n % 7;
    double net = 0, gross = 0;
    for (int lp = 1; lp <= items; ++lp) {
      const double itemNet = n + lp;
      net += itemNet;
      gross += itemNet * 1.23;
      connection_->execute(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, NETTO, BRUTTO) "
                                          "VALUES (?, ?, ?, ?, ?)"),
                           {number(n), lp, name(), itemNet, itemNet * 1.23});
    }
    connection_->execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, NETTO, BRUTTO, NOTATKA) VALUES (?, ?, ?, ?)"),
                         {number(n), net, gross, QString::number(items)});
  }
  void move(int n) {
    const int from = (n * 7919) % kDocuments;
    const int to = (from + kDocuments / 2 + n % 100) % kDocuments;
    for (const auto& [document, sign] : {std::pair{from, -1}, std::pair{to, 1}}) {
      const QVariantList amounts{sign * 1.0, sign * 1.23, number(document)};
      connection_->execute(QStringLiteral("UPDATE WYST_POZYCJE SET NETTO = NETTO + ?, BRUTTO = BRUTTO + ? "
                                          "WHERE NR_LUMENO = ? AND LP = 1"),
                           amounts);
      connection_->execute(QStringLiteral("UPDATE LUMENO SET NETTO = NETTO + ?, BRUTTO = BRUTTO + ? WHERE NR_LUMENO = ?"),
                           amounts);
    }
    connection_->defaultTransaction().commit();
    ++moves_;
  }
  static QString number(int n) { return QStringLiteral("FV/%1").arg(n); }
  // Letters without runs, so the engine stores the name at its full length.
  QString name() {
    QString text(900, QLatin1Char(' '));
    for (QChar& c : text) c = QLatin1Char(static_cast<char>('a' + random_.bounded(26)));
    return text;
  }

  std::unique_ptr<platform::Connection> connection_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> moves_{0};
  std::string error_;
  QRandomGenerator random_{2017};
};

// Documents whose items are missing, stray or do not add up to their header.
constexpr const char* kBrokenDocuments =
    "SELECT (SELECT COUNT(*) FROM LUMENO L WHERE L.NOTATKA <> (SELECT COUNT(*) FROM WYST_POZYCJE P "
    "WHERE P.NR_LUMENO = L.NR_LUMENO) OR L.NETTO <> (SELECT SUM(P.NETTO) FROM WYST_POZYCJE P "
    "WHERE P.NR_LUMENO = L.NR_LUMENO) OR L.BRUTTO <> (SELECT SUM(P.BRUTTO) FROM WYST_POZYCJE P "
    "WHERE P.NR_LUMENO = L.NR_LUMENO)) + (SELECT COUNT(*) FROM WYST_POZYCJE P WHERE NOT EXISTS "
    "(SELECT 1 FROM LUMENO L WHERE L.NR_LUMENO = P.NR_LUMENO)) FROM RDB$DATABASE";

}  // namespace

// The database is written by another connection all the time its backup is taken (in the
// server label, another program's connection to the same server): the archive restores to
// a database the engine opens, with every document committed before the backup began, each
// whole.
TEST_F(OnlineServicesTest, ABackupTakenWhileAnotherConnectionWritesRestoresWholeDocuments) {
  connected();
  DocumentWriter writer(openBusiness());
  const QString total = QStringLiteral("SELECT SUM(BRUTTO) FROM LUMENO");
  const QVariant expectedTotal = otherConnectionValue(total);
  writer.start();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (writer.moves() < 10 && writer.error().empty() && std::chrono::steady_clock::now() < deadline)
    QThread::msleep(1);
  const int movesBefore = writer.moves();
  ReleasePtr<IExportImport> backup = newExportImport(configuration.get(), &getLogging(), ini.get());
  const QString archive = home.filePath(QStringLiteral("kopia.zip"));
  const bool exported = backup->exportTo(DataAccessI::getDatabasePath(), archive);
  const int movesAfter = writer.moves();
  writer.stop();
  ASSERT_TRUE(writer.error().empty()) << writer.error();
  ASSERT_TRUE(exported) << logLines().join(QLatin1Char('\n')).toStdString();
  EXPECT_GT(movesAfter, movesBefore) << "the writer went on while the backup was taken";

  // Restored as the import button restores, into a file of its own.
  const QString restored = home.filePath(QStringLiteral("przywrocona.fdb"));
  ReleasePtr<IExportImportExecutor> importer = newExportImportExecutor(0, configuration.get(), &getLogging(), ini.get());
  importer->start(restored, archive);
  platform::runBlockingCall([&importer] {
    while (importer->isRunning()) QThread::msleep(2);
  });
  ASSERT_TRUE(importer->result()) << logLines().join(QLatin1Char('\n')).toStdString();
  platform::Connection copy;
  copy.setDatabaseName(QStringLiteral("localhost:") + restored);
  copy.open();
  EXPECT_EQ(copy.selectValue(QStringLiteral("SELECT COUNT(*) FROM LUMENO")).toInt(), DocumentWriter::kDocuments);
  EXPECT_EQ(copy.selectValue(QString::fromLatin1(kBrokenDocuments)).toInt(), 0);
  EXPECT_EQ(copy.selectValue(total).toString(), expectedTotal.toString());
  EXPECT_TRUE(boxes.boxes().empty());
}

// A client of a server on another machine has no database file to zip: the backup, the
// scheduled archive of the close among them, is the server's job, and message 28 says so.
TEST_F(OnlineServicesTest, TheBackupOfADatabaseOnAnotherMachineIsTheServersJob) {
  ini->setString(QStringLiteral("Connection"), QStringLiteral("Server"), QStringLiteral("192.0.2.1"));
  ini->setString(QStringLiteral("Connection"), QStringLiteral("Database"), QStringLiteral("/srv/firebird/Lumeno.fdb"));
  makeModule();
  ReleasePtr<IExportImport> backup = newExportImport(configuration.get(), &getLogging(), ini.get());
  const QString folder = configuration->getDataFolder();
  EXPECT_FALSE(backup->exportTo(DataAccessI::getDatabasePath(), folder + QStringLiteral("kopia.zip")));
  backup->archive(DataAccessI::getDatabasePath(), folder, 1, 0);
  ASSERT_EQ(boxes.boxes().size(), 2u);
  for (const MessageBoxRequest& box : boxes.boxes()) EXPECT_EQ(box.text, getMessage(28).text);
  EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.zip")}, QDir::Files).isEmpty());
  EXPECT_FALSE(ini->getDate(QStringLiteral("Admin"), QStringLiteral("Data_archiwizacji_local"), {}).isValid());
}
