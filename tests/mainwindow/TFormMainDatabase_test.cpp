#include "DataModuleFixture.h"
#include "FileDialogAnswer.h"
#include "ModalAnswerer.h"

#include "core/forms/TFormDatabaseLogin.h"
#include "core/grids/DBGrid.h"
#include "core/print/LocalPrinters.h"
#include "core/print/PrintSettings.h"
#include "core/settings/Settings.h"
#include "mainwindow/TFormMain.h"
#include "mainwindow/columns/GridColumns.h"
#include "online/backup/IExportImport.h"
#include "platform/system/Folders.h"
#include "platform/widgets/DataGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <QDir>
#include <QHeaderView>
#include <QMap>
#include <QTabWidget>
#include <QTableView>

namespace {

class TFormMainDatabaseTest : public DataModuleFixture {
 protected:
  void SetUp() override {
    DataModuleFixture::SetUp();
    LocalPrinters::setSource([] { return QStringList{QStringLiteral("Biuro")}; });
    settings = newSettings(configuration->getSettingsFile());
  }
  void TearDown() override {
    window.reset();
    LocalPrinters::setSource(nullptr);
    DataModuleFixture::TearDown();
  }

  TFormMain& start(IExportImport* backup = nullptr) {
    window = std::make_unique<TFormMain>();
    window->init(configuration.get(), nullptr, settings.get(), &getLogging(), nullptr, ini.get(), nullptr, &print,
                 backup);
    window->initializeProgram();
    return *window;
  }
  QTabWidget* pages() const { return window->findChild<QTabWidget*>(QStringLiteral("ZakladkaMain")); }
  template <class T = QWidget>
  T* control(const char* name) const {
    T* found = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // Reopens a list of the data module, as a refresh of its page does.
  // Opens a list again; its after-scroll handler runs once control is back in the event loop.
  void reopen(DatasetKind kind) const {
    platform::Dataset* list = module->getQuery(kind);
    list->close();
    list->open();
    QApplication::processEvents();
  }

  ReleasePtr<ISettings> settings;
  LumenoPrintSettings print;
  std::unique_ptr<TFormMain> window;
};

TEST_F(TFormMainDatabaseTest, AConnectedDatabaseOpensTheIssueTabWithItsItemsGrid) {
  connected();
  ASSERT_TRUE(isStartupOk());
  boxes.clear();
  TFormMain& w = start();
  EXPECT_EQ(pages()->currentIndex(), TFormMain::PageWystaw);
  EXPECT_TRUE(pages()->isTabEnabled(TFormMain::PageWystaw));
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Tocarra Zevra 2017"));

  // The items grid shows the working items in its designed columns.
  auto* grid = w.findChild<QTableView*>(QStringLiteral("DBGrid_Pozycje"));
  ASSERT_NE(grid->model(), nullptr);
  ASSERT_GT(grid->model()->columnCount(), 0);
  QStringList shown;
  for (int visual = 0; visual < grid->horizontalHeader()->count(); ++visual) {
    const int section = grid->horizontalHeader()->logicalIndex(visual);
    if (!grid->horizontalHeader()->isSectionHidden(section)) shown << GridColumns::fieldOfSection(grid, section);
  }
  EXPECT_EQ(shown.mid(0, 4), (QStringList{"LP", "NAZWA", "PKWIU", "ILOSC"}));
  EXPECT_FALSE(shown.contains(QStringLiteral("OPIS")));
  // The header shows the designed titles, each in full.
  QHeaderView* header = grid->horizontalHeader();
  const int quantity = header->logicalIndex(3);
  EXPECT_EQ(grid->model()->headerData(quantity, Qt::Horizontal).toString(), QStringLiteral("Ilość/Zakres"));
  for (int section = 0; section < header->count(); ++section)
    if (!header->isSectionHidden(section))
      EXPECT_GE(header->sectionSize(section), header->sectionSizeHint(section))
          << grid->model()->headerData(section, Qt::Horizontal).toString().toStdString();
  // The archive's list shows its designed titles in full in the window too.
  reopen(DatasetKind::Lumeno);
  QHeaderView* archive = w.findChild<QTableView*>(QStringLiteral("dbgrdLumeno0"))->horizontalHeader();
  ASSERT_GT(archive->count(), 0);
  for (int section = 0; section < archive->count(); ++section)
    if (!archive->isSectionHidden(section)) {
      EXPECT_GE(archive->sectionSize(section), archive->sectionSizeHint(section)) << section;
    }
}

TEST_F(TFormMainDatabaseTest, ADatabaseThatCannotBeOpenedShowsTheSettingsAndTheReason) {
  // No business database at the configured place.
  makeModule();
  EXPECT_FALSE(connectDatabaseFromIni());
  ASSERT_FALSE(isStartupOk());
  boxes.clear();
  start();
  EXPECT_EQ(pages()->currentIndex(), TFormMain::PageUstawienia);
  EXPECT_FALSE(pages()->isTabEnabled(TFormMain::PageWystaw));
  ASSERT_FALSE(boxes.boxes().empty());
  EXPECT_EQ(boxes.boxes().back().text, getMessage(0).text);
  EXPECT_FALSE(getMessage(0).text.isEmpty());
  EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("trybie awaryjnym")));
}

// The data module knows the window only as its events; the lists show what their current
// rows hold, and the window stops listening when it closes.
TEST_F(TFormMainDatabaseTest, TheListsShowTheirCurrentRowsThroughTheDataModuleEvents) {
  makeBusinessDatabase();
  {
    auto db = openBusiness();
    // The small test database lacks the shipment key of the orders.
    db->execute(QStringLiteral("ALTER TABLE ZLECENIA ADD SP_WYSYLKI VARCHAR(20)"));
    db->close();
  }
  TFormDatabase& m = makeModule();
  ASSERT_TRUE(connectDatabaseFromIni());
  {
    auto db = openBusiness();
    db->execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ZAPLACONA, BRUTTO, WPLACONO, POZOSTALO, DATA_PL) "
                               "VALUES ('FV 1/2017', 1, 150, 100, 50, '2017-03-01')"));
    db->execute(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, ZAPLACONA, INFOSPRZEDAWCA, DATA_WYST, SP_WYSYLKI) "
                               "VALUES ('ZL 1', 0, 'wymiana matrycy', '2017-03-01', 'D-7')"));
    db->execute(QStringLiteral("INSERT INTO TOCARRA (NR, NAZWA) VALUES ('D-7', 'drukarka')"));
    db->close();
  }
  TFormMain& w = start();
  EXPECT_EQ(m.events(), &w);

  reopen(DatasetKind::Lumeno);
  EXPECT_FALSE(control<QCheckBox>("checkZaplacona0")->isChecked());
  EXPECT_EQ(control<QLineEdit>("edtWplacono")->text(), QStringLiteral("100,00"));
  EXPECT_EQ(control<QLineEdit>("edtPozostalo")->text(), QStringLiteral("50,00"));
  reopen(DatasetKind::Zlecenia);
  EXPECT_TRUE(control<QCheckBox>("checkZaplacona20")->isChecked());
  EXPECT_EQ(control<QPlainTextEdit>("memoInfoSprzedawca")->toPlainText(), QStringLiteral("wymiana matrycy"));
  // The device's orders fill the history grid below the devices.
  reopen(DatasetKind::Tocarra);
  auto* history = control<QTableView>("dbgridRepairArchives");
  ASSERT_NE(history->model(), nullptr);
  EXPECT_EQ(history->model()->rowCount(), 1);

  // Lists select several rows through the grid helper; the item grids keep one current row.
  for (const char* list : {"dbgrdLumeno0", "dbgrdArchiwum20", "DBGrid_Sprzedawcy", "DBGrid_Kontrahenci",
                           "DBGrid_Towary", "dbgrdPKPiR", "dbgridRepair"})
    EXPECT_NE(platform::DataGrid::of(control<QTableView>(list)), nullptr) << list;
  for (const char* items : {"DBGrid_Pozycje", "dbgrdWystawionePozycje"})
    EXPECT_EQ(platform::DataGrid::of(control<QTableView>(items)), nullptr) << items;

  w.close();
  EXPECT_EQ(m.events(), nullptr);
}

// A start without a usable database, then the connection dialog pointed at a good one:
// the issue tab becomes usable and is shown.
TEST_F(TFormMainDatabaseTest, TheConnectButtonBringsAnUnusableStartToTheIssueTab) {
  const QString good = configuration->getDataFolder() + QStringLiteral("inna/Lumeno.fdb");
  makeBusinessDatabase(good);
  makeModule();
  EXPECT_FALSE(connectDatabaseFromIni());
  boxes.clear();
  start();
  ASSERT_EQ(pages()->currentIndex(), TFormMain::PageUstawienia);
  boxes.clear();

  ModalAnswerer<TFormDatabaseLogin> answer([&](TFormDatabaseLogin* form) {
    form->findChild<QLineEdit*>(QStringLiteral("Server"))->setText(TestDatabaseHome::server());
    form->findChild<QLineEdit*>(QStringLiteral("Database"))->setText(good);
    form->findChild<QAbstractButton*>(QStringLiteral("btnPolacz"))->click();
  });
  control<QAbstractButton>("btnMainPolacz")->click();
  EXPECT_EQ(answer.answered(), 1);
  EXPECT_TRUE(isStartupOk());
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(pages()->currentIndex(), TFormMain::PageWystaw);
  EXPECT_TRUE(pages()->isTabEnabled(TFormMain::PageWystaw));
  EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("trybie awaryjnym")));
  EXPECT_EQ(ini->getString(QStringLiteral("Connection"), QStringLiteral("Database"), {}), good);
}

// BAZA DANYCH and Połącz on the same database, right after a fresh start: every grid keeps
// its layout, and the column files written at the close are those of a window closed
// without the reconnect (the items grid in its designed order, its optional columns hidden,
// the internal fields left out).
TEST_F(TFormMainDatabaseTest, AReconnectKeepsEveryGridsLayoutAndItsColumnFiles) {
  connected();
  const QString folder = configuration->getColumnsFolder();
  // Closes the window and gives the column files it wrote; the next start is a fresh one.
  const auto closeAndRead = [&] {
    window->close();
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.col")}, QDir::Files)) {
      QFile file(folder + name);
      if (file.open(QIODevice::ReadOnly)) files.insert(name, file.readAll());
      QFile::remove(folder + name);
    }
    window.reset();
    ini->setInt(QStringLiteral("Admin"), QStringLiteral("Kolumny"), 0);
    return files;
  };
  start();
  const QMap<QString, QByteArray> plain = closeAndRead();
  ASSERT_EQ(plain.size(), 17);

  start();
  ModalAnswerer<TFormDatabaseLogin> answer([&](TFormDatabaseLogin* form) {
    form->findChild<QLineEdit*>(QStringLiteral("Server"))->setText(TestDatabaseHome::server());
    form->findChild<QLineEdit*>(QStringLiteral("Database"))->setText(configuration->getWorkingDatabase());
    form->findChild<QAbstractButton*>(QStringLiteral("btnPolacz"))->click();
  });
  control<QAbstractButton>("btnMainPolacz")->click();
  ASSERT_EQ(answer.answered(), 1);
  ASSERT_TRUE(isStartupOk());
  const QMap<QString, QByteArray> reconnected = closeAndRead();
  EXPECT_EQ(reconnected.keys(), plain.keys());
  for (auto it = plain.begin(); it != plain.end(); ++it)
    EXPECT_EQ(reconnected.value(it.key()), it.value()) << it.key().toStdString();

  const GridColumnList items = readColumnFile(reconnected.value(QStringLiteral("MainPozycje.col")));
  QStringList fields, hidden;
  for (const GridColumn& c : items) (c.visible ? fields : hidden) << c.field;
  EXPECT_EQ(fields.mid(0, 5), (QStringList{"LP", "NAZWA", "PKWIU", "ILOSC", "JM"}));
  EXPECT_EQ(hidden, (QStringList{"KLASA", "KRAJ", "KODTARYFY", "OPIS"}));
  for (const char* internal : {"IDENT", "RABATOLD", "NETTOPR"}) EXPECT_FALSE(fields.contains(QLatin1String(internal))) << internal;
}

// Long lists with long names: the window keeps its size, the archive colours its rows by
// payment as the settings page's box says, the registers grey removed records. With
// TOCARRA_SCREENSHOTS set, the lists are saved there as PNG at both screen sizes.
TEST_F(TFormMainDatabaseTest, LongListsWithLongNamesKeepTheWindowAndItsColours) {
  TFormDatabase& m = connected();
  const QString longName = QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Wielkopolskie Zakłady Mechaniki "
                                          "Precyzyjnej i Automatyki Przemysłowej” spółka z ograniczoną odpowiedzialnością");
  {
    auto db = openBusiness();
    for (int i = 1; i <= 120; ++i) {
      // Every third paid; the others overdue or still within their term.
      const int paid = i % 3 == 0 ? 0 : 1;
      const QDate due = i % 2 ? QDate(2017, 1, 31) : QDate::currentDate().addDays(30);
      db->execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_KONTRAHENTA, ZAPLACONA, BRUTTO, WPLACONO, POZOSTALO, "
                                 "DATA_WYST, DATA_PL, NOTATKA) VALUES (?, ?, ?, 1234567.89, 0, 1234567.89, "
                                 "'2017-01-02', ?, ?)"),
                  {QStringLiteral("FV %1/01/2017").arg(i), longName.left(95) + QString::number(i), paid, due,
                   i % 5 == 0 ? QVariant(QStringLiteral("zadzwonić")) : QVariant()});
    }
    for (int i = 1; i <= 60; ++i)
      db->execute(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, NAZWISKO, FIRMA, MIEJSCOWOSC, WIDOCZNY, USUNIETY) "
                                 "VALUES (?, 'Grzegorz Brzęczyszczykiewicz', ?, 'Konstantynów Łódzki', 1, ?)"),
                  {QStringLiteral("sprzedawca %1").arg(i), longName, i % 4 == 0 ? 1 : 0});
    // Wares of a million: their amounts shown whole.
    for (int i = 1; i <= 40; ++i)
      db->execute(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, NETTO, VAT, BRUTTO, JM, MAGAZYN, USUNIETY) "
                                 "VALUES (?, ?, 999999.99, '23', 1229999.99, 'szt.', 5, 0)"),
                  {QStringLiteral("TOWAR %1").arg(i), longName.left(60)});
    db->close();
  }
  const QString folder = qEnvironmentVariable("TOCARRA_SCREENSHOTS");
  for (const QSize size : {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)}) {
    TFormMain& w = start();
    w.resize(size);
    w.show();
    reopen(DatasetKind::Lumeno);
    reopen(DatasetKind::Sprzedawcy);
    reopen(DatasetKind::Towary);
    for (int page : {int(TFormMain::PageArchiwum), int(TFormMain::PageSprzedawcy), int(TFormMain::PageTowary)}) {
      pages()->setCurrentIndex(page);
      QApplication::processEvents();
      EXPECT_EQ(w.size(), size);
      if (!folder.isEmpty())
        w.grab().save(QStringLiteral("%1/rows_page%2_%3x%4.png").arg(folder).arg(page).arg(size.width()).arg(size.height()));
    }
    platform::DataGrid* archive = platform::DataGrid::of(control<QTableView>("dbgrdLumeno0"));
    platform::DataGrid* sellers = platform::DataGrid::of(control<QTableView>("DBGrid_Sprzedawcy"));
    ASSERT_NE(archive, nullptr);
    ASSERT_NE(sellers, nullptr);
    const platform::Dataset& invoices = *m.getQuery(DatasetKind::Lumeno);
    ASSERT_EQ(invoices.recordCount() > 0, true);
    // The row of an invoice by its number: 1 unpaid and overdue, 2 unpaid and still due, 3 paid.
    const auto rowOf = [&](int number) {
      const int column = invoices.fieldIndex(QStringLiteral("NR_LUMENO"));
      for (int row = 0; row < invoices.recordCount(); ++row)
        if (invoices.valueAt(row, column).toString() == QStringLiteral("FV %1/01/2017").arg(number)) return row;
      return -1;
    };
    EXPECT_EQ(archive->rowLook(invoices, rowOf(1)).text, gridcolors::red);
    EXPECT_EQ(archive->rowLook(invoices, rowOf(2)).text, gridcolors::green);
    EXPECT_EQ(archive->rowLook(invoices, rowOf(3)).text, gridcolors::black);
    control<QCheckBox>("checkKolorujLumeno")->setChecked(false);
    EXPECT_EQ(archive->rowLook(invoices, rowOf(1)).text, gridcolors::black);
    control<QCheckBox>("checkKolorujLumeno")->setChecked(true);
    const platform::Dataset& registered = *m.getQuery(DatasetKind::Sprzedawcy);
    int removed = 0;
    for (int row = 0; row < registered.recordCount(); ++row)
      removed += sellers->rowLook(registered, row).text == gridcolors::grey ? 1 : 0;
    EXPECT_EQ(removed, 15);
    window.reset();
  }
}

// The toolbar's backup buttons over the real backup service: refused unless the server is
// exactly "localhost"; an export makes the archive, an import brings the database back to it.
TEST_F(TFormMainDatabaseTest, BackupExportAndImportRunOnlyOnTheDatabaseServer) {
  connected();
  ReleasePtr<IExportImport> backup = newExportImport(configuration.get(), &getLogging(), ini.get());
  start(backup.get());
  const QString refused = getMessage(28).text;
  for (const char* server : {"LOCALHOST", "serwer"}) {
    ini->setString(QStringLiteral("Connection"), QStringLiteral("Server"), QLatin1String(server));
    for (const char* button : {"btnMainExport", "btnMainImport"}) {
      boxes.clear();
      ModalAnswerer<QFileDialog> noDialog([](QFileDialog* dialog) { dialog->reject(); });
      control<QAbstractButton>(button)->click();
      EXPECT_EQ(noDialog.answered(), 0) << server << button;
      ASSERT_EQ(boxes.boxes().size(), 1u) << server << button;
      EXPECT_EQ(boxes.boxes()[0].text, refused);
    }
  }
  ini->setString(QStringLiteral("Connection"), QStringLiteral("Server"), QStringLiteral("localhost"));

  const QString archive = configuration->getDataFolder() + QStringLiteral("kopia.zip");
  const auto choose = [&](const QString& path) {
    return ModalAnswerer<QFileDialog>([path](QFileDialog* dialog) {
      answerFileDialog(dialog, path);
    });
  };
  boxes.clear();
  {
    auto answer = choose(archive);
    control<QAbstractButton>("btnMainExport")->click();
    EXPECT_EQ(answer.answered(), 1);
  }
  ASSERT_TRUE(QFile::exists(archive));
  ASSERT_FALSE(boxes.boxes().empty());
  EXPECT_EQ(boxes.boxes().back().text, getMessage(30).text);

  // A seller added after the backup is gone once the backup is imported.
  const QString countSellers = QStringLiteral("SELECT COUNT(*) FROM SPRZEDAWCY");
  const auto sellers = [&] {
    auto db = openBusiness();
    const int count = db->selectValue(countSellers).toInt();
    db->close();
    return count;
  };
  const int before = sellers();
  {
    auto db = openBusiness();
    db->execute(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, WIDOCZNY, USUNIETY) VALUES ('po kopii', 1, 0)"));
    db->close();
  }
  ASSERT_EQ(sellers(), before + 1);
  boxes.clear();
  {
    auto answer = choose(archive);
    control<QAbstractButton>("btnMainImport")->click();
    EXPECT_EQ(answer.answered(), 1);
  }
  ASSERT_FALSE(boxes.boxes().empty());
  EXPECT_EQ(boxes.boxes().back().text, getMessage(35).text);
  EXPECT_TRUE(isStartupOk());
  EXPECT_EQ(sellers(), before);
  EXPECT_EQ(pages()->currentIndex(), TFormMain::PageWystaw);
}

// The backup dialogs open among the user's documents, not in the program's hidden data
// folder; once a backup is made, both open where it went.
TEST_F(TFormMainDatabaseTest, TheBackupDialogsOpenAmongTheDocumentsThenWhereTheLastBackupWent) {
  connected();
  ReleasePtr<IExportImport> backup = newExportImport(configuration.get(), &getLogging(), ini.get());
  start(backup.get());
  const QString folder = home.home().root() + QStringLiteral("/kopie");
  ASSERT_TRUE(QDir().mkpath(folder));
  QStringList openedIn;
  {
    ModalAnswerer<QFileDialog> save([&](QFileDialog* dialog) {
      openedIn << dialog->directory().absolutePath();
      EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(), backup->archiveName());
      answerFileDialog(dialog, folder + QStringLiteral("/kopia.zip"));
    });
    control<QAbstractButton>("btnMainExport")->click();
    EXPECT_EQ(save.answered(), 1);
  }
  ASSERT_TRUE(QFile::exists(folder + QStringLiteral("/kopia.zip")));
  for (const char* button : {"btnMainExport", "btnMainImport"}) {
    ModalAnswerer<QFileDialog> look([&](QFileDialog* dialog) {
      openedIn << dialog->directory().absolutePath();
      dialog->reject();
    });
    control<QAbstractButton>(button)->click();
    EXPECT_EQ(look.answered(), 1) << button;
  }
  EXPECT_EQ(openedIn, (QStringList{platform::documentsFolder(), QDir(folder).absolutePath(), QDir(folder).absolutePath()}));
}

}  // namespace
