#pragma once

#include "platform/report/Expression.h"
#include "platform/report/ValueFormat.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

// The parts of a report template, as read from its XML file. Geometry is in millimetres,
// relative to the band that holds an object; line widths are in points.
namespace platform {

enum class ObjectKind { Text, Picture, Line, Rect, Column, Stack, Chart };

// Sides of a frame.
enum FrameSide { FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

// What the template says about one object. It never changes after the template is read.
struct ObjectSpec {
  QString name;
  ObjectKind kind = ObjectKind::Text;
  int line = 0;  // line of the template file, for messages
  QRectF rect;   // as declared (a line: its start and its end - start)
  bool hidden = false;  // hidden until code shows it
  Expression visibleIf;
  QString follows;  // shown only while the named object is shown
  QString column;   // a cell of this table column: takes its x and width
  int stack = -1;   // index of the stack (in its band) that places this object

  // Text
  TextTemplate text;
  QString fontFamily;
  Expression fontSize;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
  bool wrap = true;
  bool grow = true;           // the object grows downwards to show all its lines
  bool shrink = false;        // a single line whose font gets smaller until it fits the width
  bool numeric = false;       // a number: one line, shrinks to fit, widens its table column
  bool stretchToBand = false;  // the object reaches down to the bottom of its band
  bool hideEmpty = false;     // an empty text takes no room
  double padding = 0.6;
  QColor color = Qt::black;
  ValueFormat format = ValueFormat::None;
  Expression decimals;  // decimals of the format (money, quantity, percent)
  bool printsPageCount = false;  // reads TotalPages: filled in when the layout is done

  // Text and rectangle
  int frame = 0;
  double frameWidth = 0.5;
  QColor frameColor = Qt::black;
  QColor fill;

  // Picture: a BLOB value, or a file or resource path
  Expression source;
  bool keepAspect = true;
  Qt::Alignment pictureAlign = Qt::AlignLeft | Qt::AlignTop;

  // Line
  double lineWidth = 0.5;

  // Column
  bool columnStretch = false;

  // Stack: the vertical distance between the objects it places
  double gap = 0;

  // Chart: one bar per row of a dataset
  QString chartDataset;
  Expression chartValue;
  Expression chartCategory;
  QStringList chartLabels;  // names of the categories 1, 2, 3...
  bool chartValueLabels = true;
};

// One object of a band, or a column of a table. Code finds objects by name and shows,
// hides, moves and resizes them; a change holds until the report is reset.
class ReportObject {
 public:
  explicit ReportObject(ObjectSpec spec) : spec_(std::move(spec)) { reset(); }

  const QString& name() const { return spec_.name; }
  ObjectKind kind() const { return spec_.kind; }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Position and size in millimetres (a line: its start and its end - start).
  QRectF geometry() const { return rect_; }
  void setGeometry(const QRectF& rect) { rect_ = rect; }
  void move(double x, double y) { rect_.moveTo(x, y); }
  void resize(double width, double height) { rect_.setSize({width, height}); }

  // Back to the position, size and visibility the template declares.
  void reset() {
    rect_ = spec_.rect;
    visible_ = !spec_.hidden;
  }

  // The template's description of the object, read by the layout.
  const ObjectSpec& spec() const { return spec_; }

 private:
  ObjectSpec spec_;
  QRectF rect_;
  bool visible_ = true;
};

enum class BandKind { Title, PageHeader, Header, Data, Footer, GroupHeader, GroupFooter, Band, Summary, PageFooter };

// The pages a page header or footer prints on.
enum class PageFilter { All, First, NotFirst, Last, NotLast };

struct ReportBand {
  BandKind kind = BandKind::Band;
  QString name;
  int line = 0;
  double height = 0;
  Expression visibleIf;
  bool repeat = false;        // a header printed again on every page its rows continue on
  bool fitContent = false;    // the height follows the visible objects, also downwards
  bool keepWithNext = false;  // never the last band of a page: moves on with the band after it
  bool split = false;         // may break across pages between lines of its texts
  bool breakAfter = false;    // the next band starts on a new page
  PageFilter pages = PageFilter::All;
  int group = -1;  // the group of a group header or footer
  std::deque<ReportObject> objects;
};

// A group of a master's rows: consecutive rows with the same key.
struct ReportGroup {
  QString name;
  Expression key;
  int line = 0;
};

enum class SectionKind { Band, Master };

// A part of the page's body: one band, or a master block (header, group headers, one data
// band per row of its dataset, group footers, footer). The sections of a keep-together
// group follow each other and carry the group's number.
struct ReportSection {
  SectionKind kind = SectionKind::Band;
  QString dataset;     // a master's dataset
  int keepGroup = -1;  // the keep-together group the section belongs to
  int keepRows = 0;    // of a keep-together group: rows of the master before it that move with it
  int line = 0;
  std::vector<ReportBand> bands;
  std::vector<ReportGroup> groups;  // outermost first
};

// A row of table columns that cells align to; hidden columns give their width to the
// stretching ones.
struct ReportTable {
  QString name;
  double x = 0;
  double width = 0;
  std::deque<ReportObject> columns;
};

// A sum or count over the rows of a master, read by its name like a variable.
struct ReportTotal {
  enum class Function { Sum, Count };
  enum class Reset { Never, Page, Group };
  QString name;
  QString dataset;
  Function function = Function::Sum;
  Expression value;
  Expression start;  // the value before the first row (Never only)
  Reset reset = Reset::Never;
  QString group;
  int line = 0;
};

// The fields a template reads from a dataset whose fields only the printout knows (the
// list printouts' query).
struct DatasetDeclaration {
  QString name;
  QStringList fields;
  int line = 0;
};

struct ReportPageSetup {
  // The sheet in millimetres, portrait (A4 unless the template names an envelope size).
  QSizeF paper{210, 297};
  bool landscape = false;
  Expression marginLeft{QStringLiteral("10")};
  Expression marginTop{QStringLiteral("10")};
  Expression marginRight{QStringLiteral("10")};
  Expression marginBottom{QStringLiteral("10")};
  Expression background;  // a picture path drawn over the whole sheet
  QString fontFamily;
  double fontSize = 9;
  int line = 0;
};

struct VariableDeclaration {
  QString name;
  QString type;  // text, integer, double, boolean, date
  QVariant value;
  int line = 0;
};

struct ReportTemplate {
  QString name;
  QString title;
  FormatLanguage formats = FormatLanguage::Polish;
  QString source;  // the file it was read from
  ReportPageSetup page;
  std::vector<VariableDeclaration> variables;
  std::vector<DatasetDeclaration> datasets;
  std::vector<ReportTotal> totals;
  std::deque<ReportTable> tables;
  std::vector<ReportSection> body;
  std::vector<ReportBand> pageHeaders;
  std::vector<ReportBand> pageFooters;
};

}  // namespace platform
