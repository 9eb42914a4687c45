/*
 * Keeps the column layouts of a window's grids in one file per grid, following a fixed table of
 * file and grid names. load compares the INI's version before touching a file, reads the grids one
 * by one and then settles the items grid with its menu; save writes the files and stamps the
 * version last. Grids are looked up by object name on each call, and the layout itself lives in
 * the GridColumns attached to them.
 */
#include "mainwindow/columns/ColumnFiles.h"

#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "mainwindow/columns/GridColumns.h"
#include "platform/text/ErrorText.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTableView>
#include <QWidget>

namespace {

const QString kSection = QStringLiteral("Admin");
const QString kKey = QStringLiteral("Kolumny");

// Positions of the items grid whose column the user may hide through its popup menu.
bool isOptionalItemColumn(int position) { return position == 2 || (position >= 11 && position <= 15); }

}  // namespace

const std::array<ColumnFile, 17>& columnFiles() {
  // The size is repeated in the header: a row too many does not compile, a row too few leaves a
  // last entry with null names.
  static const std::array<ColumnFile, 17> files = {{
      {"MainPozycje.col", "DBGrid_Pozycje"},
      {"Towary2.col", "DBGrid_Towary"},
      {"Kontrahenci.col", "DBGrid_Kontrahenci"},
      {"Sprzedawcy.col", "DBGrid_Sprzedawcy"},
      {"Ksiega.col", "dbgrdPKPiR"},
      {"Zakupowa.col", "dbgrdLumeno7"},
      {"Lumeno.col", "dbgrdLumeno0"},
      {"Zlecenia.col", "dbgrdArchiwum20"},
      {"ProForma.col", "dbgrdLumeno1"},
      {"Korygujace.col", "dbgrdLumeno4"},
      {"Zaliczkowe.col", "dbgrdLumeno3"},
      {"Eksportowe.col", "dbgrdLumeno2"},
      {"NotyK.col", "dbgrdArchiwumNoty"},
      {"KP.col", "dbgrdLumeno6"},
      {"Zagraniczne.col", "dbgrdLumenoZagraniczne"},
      {"KorygujaceRR.col", "dbgrdKorygujaceRR"},
      {"WystPozycje.col", "dbgrdWystawionePozycje"},
  }};
  return files;
}

// File names are appended to the folder as it stands, so it must end with a separator. The window,
// the INI and the log are held by reference and must outlive this object.
ColumnLayouts::ColumnLayouts(QWidget& window, QString folder, IIniFile& ini, ILogging& log)
    : window_(window), folder_(std::move(folder)), ini_(ini), log_(log) {}

void ColumnLayouts::load() {
  log_.debug(QStringLiteral("LumenoCode\\Unit1 TFormMain::loadColumns"));
  // Without a stored version the default 0 differs from 12, and this return skips the items grid's
  // rules too.
  if (ini_.getInt(kSection, kKey, 0) != kColumnLayoutVersion) return;
  for (const ColumnFile& entry : columnFiles()) {
    const QString path = folder_ + QLatin1String(entry.file);
    if (!QFile::exists(path)) continue;
    try {
      auto* view = window_.findChild<QTableView*>(QLatin1String(entry.grid));
      if (!view) throw ColumnFileError(std::string("no grid ") + entry.grid);
      GridColumns::attach(view)->loadFromFile(path);
    } catch (const std::exception& e) {
      log_.error(QStringLiteral("LumenoCode\\Unit1 TFormMain::loadColumns ") + QString::number(__LINE__) +
                 QLatin1Char(' ') + platform::errorText(e));
    }
  }
  applyItemsGridRules();
}

void ColumnLayouts::applyItemsGridRules() {
  auto* view = window_.findChild<QTableView*>(QStringLiteral("DBGrid_Pozycje"));
  auto* menu = window_.findChild<QMenu*>(QStringLiteral("Popup_Pozycje"));
  if (!view) return;
  GridColumns* grid = GridColumns::attach(view);
  GridColumnList columns = grid->columns();
  const QList<QAction*> items = menu ? menu->actions() : QList<QAction*>();
  // A position indexes both the columns and the menu's actions: with column 12 hidden, action 12
  // is unticked, while a hidden column 3 is shown again.
  for (int position = 0; position < int(columns.size()); ++position) {
    if (!isOptionalItemColumn(position))
      columns[std::size_t(position)].visible = true;
    else if (position < items.size())
      items[position]->setChecked(columns[std::size_t(position)].visible);
  }
  // The loop changed only a copy; this call puts it on the grid.
  grid->setColumns(columns);
}

void ColumnLayouts::save() {
  try {
    for (const ColumnFile& entry : columnFiles()) {
      auto* view = window_.findChild<QTableView*>(QLatin1String(entry.grid));
      if (!view) throw ColumnFileError(std::string("no grid ") + entry.grid);
      GridColumns::attach(view)->saveToFile(folder_ + QLatin1String(entry.file));
    }
    // After a failure midway the earlier files are already replaced, but the stored version stays
    // as it was.
    ini_.setInt(kSection, kKey, kColumnLayoutVersion);
  } catch (const std::exception& e) {
    log_.error(QStringLiteral("LumenoCode\\Unit1 TFormMain::saveColumn ") + QString::number(__LINE__) +
               QLatin1Char(' ') + platform::errorText(e));
  }
}
