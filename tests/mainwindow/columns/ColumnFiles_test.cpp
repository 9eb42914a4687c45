/*
 * Checks how column layouts travel between files and the main window's grids: they are read when
 * the window starts and written when it closes, and a version number in the settings decides
 * whether stored files count. A test therefore prepares services, settings and files first and
 * starts the window last. Results are read back from the grids, the column menu, the folder and
 * the log.
 */
#include "MainWindowFixture.h"

#include "mainwindow/columns/ColumnFiles.h"
#include "mainwindow/columns/GridColumns.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTableView>

namespace {

class ColumnFilesTest : public MainWindowFixture {
 protected:
  static GridColumns* columnsOf(TFormMain& window, const char* grid) {
    return GridColumns::of(window.findChild<QTableView*>(QLatin1String(grid)));
  }
  // The name is appended without a separator, so the configured folder must already end with one.
  QString file(const char* name) const { return configuration->getColumnsFolder() + QLatin1String(name); }
  void writeLayout(const char* name, const GridColumnList& columns) const { writeFile(file(name), writeColumnFile(columns)); }

  // Builds the sixteen item columns in the order that the positions in these tests rely on: PKWIU
  // is 2, RABATPR is 11, OPIS is 15. The titles are the bare field names, which tells a stored
  // layout from the designed one. A name matching no field leaves every column visible.
  static GridColumnList pozycjeWith(const QString& hiddenField) {
    GridColumnList columns;
    for (const char* field : {"LP", "NAZWA", "PKWIU", "ILOSC", "JM", "NETTO_JEDN", "NETTO", "VAT", "KWOTAVAT",
                              "BRUTTO_JEDN", "BRUTTO", "RABATPR", "KLASA", "KRAJ", "KODTARYFY", "OPIS"})
      columns.push_back({QLatin1String(field), QLatin1String(field), 60, QLatin1String(field) != hiddenField});
    return columns;
  }
};

// No version is stored beforehand, so the layout written below must be ignored; had it been read,
// the first title would be "Ident".
TEST_F(ColumnFilesTest, TheFirstCloseWritesEveryFileThenTheVersion) {
  makeServices();
  // Files of an earlier layout version are not read.
  writeLayout("Towary2.col", {{QStringLiteral("IDENT"), QStringLiteral("Ident"), 99, true}});
  TFormMain& window = startWindow();
  ASSERT_FALSE(columnsOf(window, "DBGrid_Towary")->columns().empty());
  EXPECT_EQ(columnsOf(window, "DBGrid_Towary")->columns().front().title, QStringLiteral("Identyfikator"));  // as designed
  // Closing triggers the saving, so the files and the version can be checked only after it.
  window.close();

  EXPECT_EQ(ini->getInt(QStringLiteral("Admin"), QStringLiteral("Kolumny"), 0), kColumnLayoutVersion);
  for (const ColumnFile& entry : columnFiles()) EXPECT_TRUE(QFile::exists(file(entry.file))) << entry.file;
  // Counting the folder's files also catches one written outside the expected set.
  EXPECT_EQ(QDir(configuration->getColumnsFolder()).entryList(QDir::Files).size(), 17);
  const GridColumnList items = readColumnFile(readFile(file("MainPozycje.col")));
  ASSERT_EQ(items.size(), 16u);
  EXPECT_EQ(items[1].field, QStringLiteral("NAZWA"));
  EXPECT_EQ(items[1].title, QStringLiteral("Nazwa (rodzaj) towaru lub usługi"));
}

TEST_F(ColumnFilesTest, StoredLayoutsComeBackAndAnUnreadableOneKeepsItsGridAsDesigned) {
  makeServices();
  ini->setInt(QStringLiteral("Admin"), QStringLiteral("Kolumny"), kColumnLayoutVersion);
  writeLayout("MainPozycje.col", pozycjeWith(QStringLiteral("PKWIU")));
  writeFile(file("Towary2.col"), "object DBGrid_Towary: TDBGridColumns");  // another program's stream
  // Only two columns, in an order and with widths of their own, so comparing the whole list proves
  // that order, width and visibility all come from the file.
  const GridColumnList purchasers = {{QStringLiteral("FIRMA"), QStringLiteral("Firma"), 240, true},
                                     {QStringLiteral("IDENT"), QStringLiteral("Ident"), 80, false}};
  writeLayout("Kontrahenci.col", purchasers);
  TFormMain& window = startWindow();

  EXPECT_EQ(columnsOf(window, "DBGrid_Pozycje")->columns(), pozycjeWith(QStringLiteral("PKWIU")));
  ASSERT_FALSE(columnsOf(window, "DBGrid_Towary")->columns().empty());
  EXPECT_EQ(columnsOf(window, "DBGrid_Towary")->columns().front().title, QStringLiteral("Identyfikator"));  // as designed
  EXPECT_EQ(columnsOf(window, "DBGrid_Kontrahenci")->columns(), purchasers);  // a later file still counts
  ASSERT_FALSE(columnsOf(window, "DBGrid_Sprzedawcy")->columns().empty());
  EXPECT_EQ(columnsOf(window, "DBGrid_Sprzedawcy")->columns().front().width, 110);  // no file: as designed
  EXPECT_TRUE(logText().contains(QStringLiteral("TFormMain::loadColumns")));
  // The hidden PKWiU column unticks its menu item.
  const QList<QAction*> menu = window.findChild<QMenu*>(QStringLiteral("Popup_Pozycje"))->actions();
  // Menu actions share the positions of the columns: 2 is the hidden PKWIU, 11 is RABATPR, which
  // was stored visible and so stays ticked.
  EXPECT_FALSE(menu[2]->isChecked());
  EXPECT_TRUE(menu[11]->isChecked());
}

TEST_F(ColumnFilesTest, OnlyTheOptionalItemColumnsStayHidden) {
  // Each round stores a layout with exactly one column hidden and starts a fresh window over it.
  for (int position = 0; position < 16; ++position) {
    makeServices();
    ini->setInt(QStringLiteral("Admin"), QStringLiteral("Kolumny"), kColumnLayoutVersion);
    GridColumnList stored = pozycjeWith(QString());
    stored[std::size_t(position)].visible = false;
    writeLayout("MainPozycje.col", stored);
    TFormMain& window = startWindow();
    // Positions 2 and 11 to 15 may stay hidden. A stored hidden ILOSC, position 3, must come back
    // visible with its menu item ticked, while a hidden KLASA, position 12, stays hidden and
    // unticked.
    const bool optional = position == 2 || position >= 11;
    EXPECT_EQ(columnsOf(window, "DBGrid_Pozycje")->columns()[std::size_t(position)].visible, !optional) << position;
    EXPECT_EQ(window.findChild<QMenu*>(QStringLiteral("Popup_Pozycje"))->actions()[position]->isChecked(), !optional)
        << position;
    // The window goes before the next round sets up its services again.
    windows.clear();
  }
}

TEST_F(ColumnFilesTest, AFailedSaveLeavesTheVersionAsItWas) {
  makeServices();
  TFormMain& window = startWindow();
  // A folder where a column file should go stops the saving at that file.
  QDir().mkpath(file("Ksiega.col"));
  window.close();
  // The version is written only after all the files succeed. The zero is the default for a missing
  // key, so a partly written set is not taken for a complete one at the next start.
  EXPECT_EQ(ini->getInt(QStringLiteral("Admin"), QStringLiteral("Kolumny"), 0), 0);
  // The two files show where saving stopped: Sprzedawcy.col comes before the blocked file,
  // Zakupowa.col after it.
  EXPECT_TRUE(QFile::exists(file("Sprzedawcy.col")));
  EXPECT_FALSE(QFile::exists(file("Zakupowa.col")));
  EXPECT_TRUE(logText().contains(QStringLiteral("TFormMain::saveColumn")));
  // The options were saved all the same.
  EXPECT_TRUE(ini->getString(QStringLiteral("Main"), QStringLiteral("FormaPl"), {}) == QStringLiteral("gotówką"));
}

}  // namespace
