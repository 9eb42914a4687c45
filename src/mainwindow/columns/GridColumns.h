#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

class QTableView;

// One column of a grid as the user arranged it.
struct GridColumn {
  QString field;   // the dataset field it shows
  QString title;   // its caption
  int width = 64;  // pixels
  bool visible = true;
  bool operator==(const GridColumn&) const = default;
};

// The columns of a grid in display order. Empty means the grid shows every field of its
// dataset in the dataset's order, as a grid without columns of its own does.
using GridColumnList = std::vector<GridColumn>;

// A column file that cannot be used: not our format, or a column without a field.
class ColumnFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The column file: a small JSON document naming its format, then one object per column in
// display order with its field, title, width and visibility.
QByteArray writeColumnFile(const GridColumnList& columns);
// Throws ColumnFileError for anything else.
GridColumnList readColumnFile(const QByteArray& bytes);

// The column collection of one grid. It belongs to the grid's view, keeps the arrangement
// while the view's dataset is closed, lays it onto the view's header whenever the dataset
// shows its fields, and reads the user's changes (order, width, hidden columns) back from
// the header. Fields that are not in a non-empty collection are not shown.
class GridColumns : public QObject {
  Q_OBJECT
 public:
  // The collection of the view, made with the design-time columns on the first call.
  static GridColumns* attach(QTableView* view, GridColumnList designTime = {});
  // The collection of a view; null when it has none.
  static GridColumns* of(const QTableView* view);

  // The columns as the grid shows them now.
  GridColumnList columns();
  // Replaces the whole collection and shows it.
  void setColumns(GridColumnList columns);
  const GridColumnList& designTime() const { return designTime_; }

  void saveToFile(const QString& path);   // throws ColumnFileError when it cannot be written
  void loadFromFile(const QString& path);  // throws ColumnFileError; the grid is unchanged then

  // The field a header section of the view shows.
  static QString fieldOfSection(const QTableView* view, int section);

  // The columns of these fields show the text whole in a cell of the view, and their titles
  // whole: a width designed, read from a column file or left by the user below that is
  // widened when the columns are laid onto the header.
  void setWidestText(const QStringList& fields, const QString& text);

 private:
  GridColumns(QTableView* view, GridColumnList designTime);
  void watchModel();
  void capture();
  void apply();
  // The fields of the view's model by section.
  QStringList modelFields() const;

  QPointer<QTableView> view_;
  QPointer<QObject> watchedModel_;
  GridColumnList designTime_;
  GridColumnList columns_;
  // The model's fields, by section, when the collection was last laid onto the header.
  QStringList laidFields_;
  // Fields whose columns keep widestText_ whole.
  QStringList wholeTextFields_;
  QString widestText_;
};
