#pragma once

#include <QString>

#include <array>

class IIniFile;
class ILogging;
class QWidget;

// The grids whose column layout the user keeps, each with its file in the Columns folder.
struct ColumnFile {
  const char* file;
  const char* grid;
};
const std::array<ColumnFile, 17>& columnFiles();

// The layout version of the column files this program writes (INI "Admin" "Kolumny"); files
// of another version are not read.
inline constexpr int kColumnLayoutVersion = 12;

// The column layouts of the grids of a window, found by their names.
class ColumnLayouts {
 public:
  ColumnLayouts(QWidget& window, QString folder, IIniFile& ini, ILogging& log);

  // Reads the files of this layout version into their grids, in table order; a missing file
  // leaves its grid as designed, and so does an unreadable one (logged), without keeping
  // the other grids from their files. Then the items grid's optional columns tick their
  // menu items and its other columns are shown.
  void load();
  // Writes every grid's file in table order, then the layout version. The first failure is
  // logged and ends the saving; the version is then not written.
  void save();

 private:
  void applyItemsGridRules();

  QWidget& window_;
  QString folder_;
  IIniFile& ini_;
  ILogging& log_;
};
