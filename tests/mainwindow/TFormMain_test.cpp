#include "MainWindowFixture.h"

#include "mainwindow/commands/CommandTable.h"
#include "platform/system/Folders.h"
#include "platform/widgets/ControlValues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QLabel>
#include <QLayout>
#include <QScreen>

namespace {

class TFormMainTest : public MainWindowFixture {};

TEST_F(TFormMainTest, TenPagesWithTheirCaptions) {
  TFormMain& window = makeWindow();
  QTabWidget* tabs = pages(window);
  const QStringList captions = {"Wystaw",  "Faktury", "Sprzedawcy", "Nabywcy", "Towary",
                                "Zlecenia", "Naprawy", "Pojazdy",    "Księga",  "Ustawienia"};
  ASSERT_EQ(tabs->count(), captions.size());
  for (int i = 0; i < tabs->count(); ++i) EXPECT_EQ(tabs->tabText(i), captions[i]) << i;
}

TEST_F(TFormMainTest, EachEditionHasItsPagesAndLayout) {
  struct Case {
    int edition;
    bool devices, vehicles;
    const char* serialLabel;  // beside the registration box; null: the box is not shown
    bool serviceTerms;
    bool rrInvoices;
  };
  const Case cases[] = {
      {2, true, false, "Numer fabryczny", true, false},
      {1, false, true, "Numer rejestracyjny pojazdu", false, false},
      {0, false, false, nullptr, false, true},
      {3, false, false, nullptr, false, false},
      {4, false, false, nullptr, false, false},
  };
  for (const Case& c : cases) {
    TFormMain& window = startWindow(c.edition);
    QTabWidget* tabs = pages(window);
    EXPECT_EQ(tabs->isTabVisible(TFormMain::PageNaprawy), c.devices) << c.edition;
    EXPECT_EQ(tabs->isTabVisible(TFormMain::PagePojazdy), c.vehicles) << c.edition;
    EXPECT_TRUE(tabs->isTabVisible(TFormMain::PageUstawienia));
    EXPECT_EQ(window.visiblePages().size(), (c.devices || c.vehicles) ? 9u : 8u);
    auto* label = control<QLabel>(window, "lblNrRejestrPojazdu");
    EXPECT_EQ(!label->isHidden(), c.serialLabel != nullptr) << c.edition;
    EXPECT_EQ(!control(window, "cbRejestracja")->isHidden(), c.serialLabel != nullptr) << c.edition;
    if (c.serialLabel) {
      EXPECT_EQ(label->text(), QString::fromUtf8(c.serialLabel));
    }
    for (const char* name : {"P1", "P10", "dbMemoWS", "GroupBox45", "checkWarunkiTocarrau"})
      EXPECT_EQ(control(window, name)->isEnabled(), c.serviceTerms) << c.edition << name;
    EXPECT_EQ(control<QComboBox>(window, "comboRodzaj")->findText(QStringLiteral("faktura RR")) >= 0, c.rrInvoices);
    EXPECT_FALSE(control(window, "chbPodatekOdWartoscDodanej")->isHidden());
    EXPECT_TRUE(control(window, "checkMagazyn")->isEnabled());
    const bool premium = c.edition == 3;
    EXPECT_EQ(control(window, "Image1")->isHidden(), premium);
    EXPECT_EQ(control(window, "Image2")->isHidden(), !premium);
    EXPECT_EQ(control(window, "btnJpk")->isHidden(), premium);
    // The premium edition puts the toolbar to the right of the pages.
    QLayout* row = control(window, "centralwidget")->layout();
    EXPECT_EQ(row->indexOf(control(window, "Panel4")), premium ? 1 : 0);
    windows.clear();
  }
}

TEST_F(TFormMainTest, TheKindBoxesOfferTheirItems) {
  TFormMain& window = startWindow(2);
  const auto items = [&](const char* name) {
    QStringList list;
    auto* box = control<QComboBox>(window, name);
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
    return list;
  };
  EXPECT_EQ(items("comboRodzaj"),
            (QStringList{"faktura", "faktura z przelewem", "faktura unijna", "faktura zakupowa", "faktura wewnętrzna",
                         "faktura zaliczkowa", "faktura eksport poza UE", "rachunek", "zlecenie", "paragon", "WZ",
                         "faktura zagraniczna"}));
  EXPECT_EQ(items("cbbRodzaj0"), (QStringList{"faktura", "faktura unijna", "faktura wewnętrzna", "faktura RR",
                                              "faktura RR fundusz", "rachunek", "paragon"}));
  EXPECT_EQ(items("TypLumeno"),
            (QStringList{"standard", "uproszczona", "marża - biura podróży", "marża - towary używane",
                         "marża - dzieła sztuki", "marża - przedmioty kolekcjonerskie i antyki", "odwrotne obciążenie",
                         "metoda kasowa", "samofakturowanie"}));
}

TEST_F(TFormMainTest, AUsableStartOpensTheIssueTab) {
  TFormMain& window = startWindow();
  EXPECT_EQ(pages(window)->currentIndex(), TFormMain::PageWystaw);
  EXPECT_TRUE(pages(window)->isTabEnabled(TFormMain::PageWystaw));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Tocarra Zevra 2017"));
  EXPECT_EQ(control<QLabel>(window, "lblWerProgramu")->text(), QStringLiteral("wer. 2017.02"));
  EXPECT_TRUE(boxes.boxes().empty());
  // The first refresh recorded the issue tab.
  ASSERT_EQ(window.model().tabHistory.entries().size(), 1u);
  EXPECT_EQ(window.model().tabHistory.entries()[0].page, TFormMain::PageWystaw);
}

TEST_F(TFormMainTest, AnUnusableStartOpensTheSettingsAndTellsWhy) {
  TFormMain& window = makeWindow();
  raiseErrorLevel(4, 57);
  window.initializeProgram();
  EXPECT_EQ(pages(window)->currentIndex(), TFormMain::PageUstawienia);
  EXPECT_FALSE(pages(window)->isTabEnabled(TFormMain::PageWystaw));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Błąd podczas przebudowy bazy danych: 57"));
  EXPECT_TRUE(window.windowTitle().endsWith(
      QStringLiteral(" - UWAGA! Program uruchomiony w trybie awaryjnym. Proszę postępować zgodnie z instrukcją.")));
  // No counter could be reset, so the date of the last reset stays for the next start.
  EXPECT_FALSE(ini->getDate(QStringLiteral("MainForm"), QStringLiteral("DataNumeracji"), QDate()).isValid());
  // The first refresh did not run; any page picked now is the settings page.
  EXPECT_TRUE(window.model().tabHistory.entries().empty());
  pages(window)->setCurrentIndex(TFormMain::PageTowary);
  EXPECT_EQ(pages(window)->currentIndex(), TFormMain::PageUstawienia);
  ASSERT_EQ(window.model().tabHistory.entries().size(), 1u);
  EXPECT_EQ(window.model().tabHistory.entries()[0].page, TFormMain::PageUstawienia);
}

TEST_F(TFormMainTest, BackAndNextOverTwelvePageChanges) {
  TFormMain& window = startWindow();
  QTabWidget* tabs = pages(window);
  auto* archive = control<QTabWidget>(window, "ZakladkiArchiwum");
  // The sub-page is set without showing it: a shown sub-page is a visit of its own.
  controls::setPageQuietly(archive, 10);
  const int picked[] = {2, 3, 4, 5, 6, 8, 9, 2, 3, 4, 5, 6};
  for (int page : picked) tabs->setCurrentIndex(page);
  // With the page of the start, thirteen visits were recorded: the last ten are kept.
  const std::vector<TabHistory::Entry>& entries = window.model().tabHistory.entries();
  ASSERT_EQ(entries.size(), 10u);
  EXPECT_EQ(entries.front(), (TabHistory::Entry{6, 10}));

  controls::setPageQuietly(archive, 3);
  std::vector<int> walkedBack;
  for (int i = 0; i < 12; ++i) {
    window.btnMainBackClick();
    walkedBack.push_back(tabs->currentIndex());
    if (i == 0) {
      EXPECT_EQ(archive->currentIndex(), 10);  // the entry's archive sub-page comes back
    }
  }
  EXPECT_EQ(walkedBack, (std::vector<int>{5, 4, 3, 2, 9, 8, 6, 5, 4, 4, 4, 4}));
  // Pages shown by Back are neither recorded nor refreshed.
  EXPECT_EQ(entries.size(), 10u);
  std::vector<int> walkedNext;
  for (int i = 0; i < 3; ++i) {
    window.btnMainNextClick();
    walkedNext.push_back(tabs->currentIndex());
  }
  EXPECT_EQ(walkedNext, (std::vector<int>{5, 6, 8}));
  // A page picked now drops the entries newer than the shown one.
  tabs->setCurrentIndex(9);
  EXPECT_EQ(entries.size(), 5u);
  window.btnMainNextClick();
  EXPECT_EQ(tabs->currentIndex(), 9);
  window.btnMainBackClick();
  EXPECT_EQ(tabs->currentIndex(), 8);
  // A visit of the archive is recorded once, by the sub-page it shows, in place of the
  // newer entry.
  tabs->setCurrentIndex(TFormMain::PageArchiwum);
  EXPECT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries.front(), (TabHistory::Entry{TFormMain::PageArchiwum, archive->currentIndex()}));
}

TEST_F(TFormMainTest, AFailingCloseStepStillSavesTheOptionsAndTheSize) {
  TFormMain& window = startWindow();
  window.commands().set(Command::archiveOnClose, [] { throw std::runtime_error("archive folder gone"); });
  control<QComboBox>(window, "cbbWystawPaymentForm")->setEditText(QStringLiteral("przelewem"));
  window.resize(1111, 777);
  window.close();
  EXPECT_EQ(ini->getString(QStringLiteral("Main"), QStringLiteral("FormaPl"), {}), QStringLiteral("przelewem"));
  EXPECT_EQ(ini->getInt(QStringLiteral("MainForm"), QStringLiteral("Width1"), 0), 1111);
  EXPECT_EQ(ini->getInt(QStringLiteral("Admin"), QStringLiteral("Kolumny"), 0), 12);
  EXPECT_TRUE(logText().contains(QStringLiteral("TFormMain::archiveOnClose")));
  EXPECT_TRUE(logText().contains(QStringLiteral("archive folder gone")));
  EXPECT_TRUE(boxes.boxes().empty());
  // The run objects are gone, once.
  EXPECT_FALSE(window.model().currencyTables);
  EXPECT_FALSE(window.model().wystawItems);
  window.close();
}

TEST_F(TFormMainTest, AnOptionsFileThatCannotBeWrittenIsReported) {
  TFormMain& window = startWindow();
  // A folder in place of the INI file: no key can be written.
  QFile::remove(configuration->getIniPath());
  QDir().mkpath(configuration->getIniPath());
  window.close();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_TRUE(boxes.boxes()[0].text.startsWith(QStringLiteral("Wystąpił błąd podczas zapisu danych do pliku konfiguracyjnego.")));
  EXPECT_TRUE(logText().contains(QStringLiteral("TFormMain::saveIniSettings")));
}

TEST_F(TFormMainTest, TheWindowSizeComesBack) {
  struct Case {
    bool maximised;
    int width, height;
  };
  for (const Case& c : {Case{false, 1280, 800}, Case{true, 1280, 800}}) {
    makeServices();
    ini->setInt(QStringLiteral("MainForm"), QStringLiteral("Width1"), 1000);
    ini->setInt(QStringLiteral("MainForm"), QStringLiteral("Height1"), 650);
    TFormMain& window = startWindow();
    EXPECT_EQ(window.size(), QSize(1000, 650));
    window.resize(c.width, c.height);
    if (c.maximised) window.setWindowState(Qt::WindowMaximized);
    window.close();
    EXPECT_EQ(ini->getBool(QStringLiteral("MainForm"), QStringLiteral("InitMax1"), false), c.maximised);
    // A maximised window keeps the normal size saved before.
    EXPECT_EQ(ini->getInt(QStringLiteral("MainForm"), QStringLiteral("Width1"), 0), c.maximised ? 1000 : c.width);
    EXPECT_EQ(ini->getInt(QStringLiteral("MainForm"), QStringLiteral("Height1"), 0), c.maximised ? 650 : c.height);
    TFormMain& again = startWindow();
    EXPECT_EQ(again.isMaximized() || (again.windowState() & Qt::WindowMaximized), c.maximised);
    windows.clear();
    QFile::remove(configuration->getIniPath());
  }
}

// The backups need the backup service (this window has none); everything else is offered.
TEST_F(TFormMainTest, TheToolbarOffersOnlyWhatExists) {
  TFormMain& window = startWindow();
  for (const char* later : {"btnMainExport", "btnMainImport"})
    EXPECT_FALSE(control(window, later)->isEnabled()) << later;
  for (const char* ready : {"btnMainKoperty", "btnMainPolacz", "btnMainPomoc", "btnMainInfo", "btnMainNotes",
                            "btnMainKalkulacje", "btnWyjscie", "btnMainBack", "btnMainNext", "btnWeb", "btnSklep", "btnJpk"})
    EXPECT_TRUE(control(window, ready)->isEnabled()) << ready;
  // The backup dialogs open among the user's documents, not in the hidden data folder, and
  // later where the last backup went while that folder exists.
  EXPECT_EQ(window.getDatabaseDir(), platform::documentsFolder());
  ini->setString(QStringLiteral("MainForm"), QStringLiteral("DatabaseDir"), QString());
  EXPECT_EQ(window.getDatabaseDir(), platform::documentsFolder());
  ini->setString(QStringLiteral("MainForm"), QStringLiteral("DatabaseDir"), home.root() + QStringLiteral("/"));
  EXPECT_EQ(window.getDatabaseDir(), home.root());
  ini->setString(QStringLiteral("MainForm"), QStringLiteral("DatabaseDir"), home.root() + QStringLiteral("/usunięty/"));
  EXPECT_EQ(window.getDatabaseDir(), platform::documentsFolder());
}

// POMOC without the manual in the program folder tells the user so and names the file.
TEST_F(TFormMainTest, HelpWithoutTheManualSaysSo) {
  TFormMain& window = startWindow();
  ASSERT_FALSE(QFile::exists(configuration->getManualPath()));
  boxes.clear();
  control<QAbstractButton>(window, QStringLiteral("btnMainPomoc"))->click();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  const MessageBoxRequest& box = boxes.boxes().front();
  EXPECT_TRUE(box.text.startsWith(QStringLiteral("Instrukcja programu nie jest zainstalowana.\nJej plik powinien być tutaj: ")))
      << box.text.toStdString();
  EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(configuration->getManualPath()))) << box.text.toStdString();
  EXPECT_EQ(box.icon, MessageBoxRequest::Icon::Warning);
}

// Records the addresses the desktop is asked to open.
class OpenedFiles : public QObject {
  Q_OBJECT
 public:
  OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
  ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls << url; }
};

// The build puts the manual beside the program: POMOC opens it, and its table of contents
// leads to its chapters.
TEST_F(TFormMainTest, HelpOpensTheManualTheBuildShips) {
  const QString shipped = qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/Instrukcja/instrukcja.html");
  QFile manual(shipped);
  ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << shipped.toStdString();
  const QString html = QString::fromUtf8(manual.readAll());
  const QRegularExpression link(QStringLiteral("href=\"#([a-z]+)\""));
  int chapters = 0;
  for (const QRegularExpressionMatch& m : link.globalMatch(html)) {
    ++chapters;
    EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(m.captured(1)))) << m.captured(1).toStdString();
  }
  EXPECT_GT(chapters, 0);

  TFormMain& window = startWindow();
  QDir().mkpath(QFileInfo(configuration->getManualPath()).path());
  ASSERT_TRUE(QFile::copy(shipped, configuration->getManualPath()));
  OpenedFiles opened;
  boxes.clear();
  control<QAbstractButton>(window, QStringLiteral("btnMainPomoc"))->click();
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(configuration->getManualPath())});
}

// The named, visible controls among a widget's children that overlap a visible named
// sibling, as "a / b" pairs (Qt's own parts, named qt_… or Scroll…, are laid out by Qt).
QStringList overlappingSiblings(QWidget* sheet) {
  const auto counted = [](const QWidget* w) {
    const QString name = w->objectName();
    return w->isVisible() && !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
           !name.startsWith(QLatin1String("Scroll"));
  };
  QStringList pairs;
  QList<QWidget*> parents{sheet};
  parents += sheet->findChildren<QWidget*>();
  for (QWidget* parent : parents) {
    const QList<QWidget*> children = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < children.size(); ++i) {
      if (!counted(children[i])) continue;
      for (int j = i + 1; j < children.size(); ++j)
        if (counted(children[j]) && children[i]->geometry().intersects(children[j]->geometry()))
          pairs << children[i]->objectName() + QStringLiteral(" / ") + children[j]->objectName();
    }
  }
  return pairs;
}

// Whether a laid-out widget shows every named control it holds: each one at least as large
// as it needs and none over a sibling. The findings, one per line.
QStringList layoutFaults(QWidget* sheet) {
  QStringList faults;
  for (QWidget* w : sheet->findChildren<QWidget*>()) {
    // Qt's own parts (named qt_… or, in tab bars, Scroll…) are laid out by Qt.
    const QString name = w->objectName();
    if (!w->isVisible() || name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
        name.startsWith(QLatin1String("Scroll")))
      continue;
    // The least a layout gives a widget: its own minimum where it has one, else its hint.
    const QSize hint = w->minimumSizeHint();
    const QSize least(w->minimumWidth() > 0 ? w->minimumWidth() : hint.width(),
                      w->minimumHeight() > 0 ? w->minimumHeight() : hint.height());
    if (hint.isValid() && (w->width() < least.width() || w->height() < least.height()))
      faults << QStringLiteral("%1 squeezed to %2x%3 below %4x%5")
                    .arg(name)
                    .arg(w->width())
                    .arg(w->height())
                    .arg(least.width())
                    .arg(least.height());
  }
  for (const QString& pair : overlappingSiblings(sheet)) faults << pair + QStringLiteral(" overlap");
  return faults;
}

// The window at its default size of 1024x700 and at the common screen sizes: every page and
// the toolbar fit without squeezing a control below the size it needs or laying one over
// another. With TOCARRA_SCREENSHOTS set, each page is saved there as PNG.
TEST_F(TFormMainTest, EveryPageFitsAtTheCommonScreenSizes) {
  const QString folder = qEnvironmentVariable("TOCARRA_SCREENSHOTS");
  for (const QSize size : {QSize(1024, 700), QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)}) {
    TFormMain& window = startWindow();
    window.resize(size);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.size(), size);
    for (int page = 0; page < TFormMain::PageCount; ++page) {
      if (!pages(window)->isTabVisible(page)) continue;
      pages(window)->setCurrentIndex(page);
      QApplication::processEvents();
      QWidget* sheet = pages(window)->widget(page);
      const QSize needed = sheet->minimumSizeHint();
      EXPECT_LE(needed.width(), sheet->width()) << page << " at " << size.width();
      EXPECT_LE(needed.height(), sheet->height()) << page << " at " << size.width();
      const QStringList faults = layoutFaults(sheet);
      EXPECT_TRUE(faults.isEmpty()) << page << " at " << size.width() << ":\n"
                                    << faults.join(QLatin1Char('\n')).toStdString();
      if (!folder.isEmpty())
        window.grab().save(QStringLiteral("%1/page%2_%3x%4.png").arg(folder).arg(page).arg(size.width()).arg(size.height()));
    }
    EXPECT_TRUE(layoutFaults(control(window, QStringLiteral("Panel4"))).isEmpty()) << size.width();
    windows.clear();
  }
}

}  // namespace


#include "TFormMain_test.moc"
