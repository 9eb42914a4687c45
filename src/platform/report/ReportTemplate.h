#pragma once

#include "platform/report/Expression.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <deque>
#include <vector>

// The parts of a report template, as read from its XML file. Geometry is in millimetres,
// relative to the band that holds an object; line widths are in points.
namespace platform {

enum class ObjectKind { Text, Picture, Line, Rect, Column };

// Sides of a frame.
enum FrameSide { FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

// One object of a band, or a column of a table. Code finds objects by name and shows,
// hides, moves and resizes them; a change holds for the following runs too.
class ReportObject {
 public:
  const QString& name() const { return name_; }
  ObjectKind kind() const { return kind_; }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Position and size in millimetres (a line: its start and its end - start).
  QRectF geometry() const { return rect_; }
  void setGeometry(const QRectF& rect) { rect_ = rect; }
  void move(double x, double y) { rect_.moveTo(x, y); }
  void resize(double width, double height) { rect_.setSize({width, height}); }

  // The template's description of the object, filled by the XML reader and read by the
  // layout; code outside the engine uses the operations above.

  QString name_;
  ObjectKind kind_ = ObjectKind::Text;
  QRectF rect_;
  bool visible_ = true;
  Expression visibleIf_;
  QString follows_;  // shown only while the named object is shown
  QString column_;   // a cell of this table column: takes its x and width

  // Text
  TextTemplate text_;
  QString fontFamily_;
  Expression fontSize_;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignTop;
  bool wrap_ = true;
  bool grow_ = true;          // the object grows downwards to show all its lines
  bool stretchToBand_ = false;  // the object reaches down to the bottom of its band
  bool hideEmpty_ = false;    // an empty text takes no room
  double padding_ = 0.6;
  QColor color_ = Qt::black;

  // Text and rectangle
  int frame_ = 0;
  double frameWidth_ = 0.5;
  QColor frameColor_ = Qt::black;
  QColor fill_;

  // Picture: a BLOB value, or a file or resource path
  Expression source_;
  bool keepAspect_ = true;
  Qt::Alignment pictureAlign_ = Qt::AlignLeft | Qt::AlignTop;

  // Line
  double lineWidth_ = 0.5;

  // Column
  bool columnStretch_ = false;
};

enum class BandKind { Title, PageHeader, Header, Data, Footer, Band, Summary, PageFooter };

struct ReportBand {
  BandKind kind = BandKind::Band;
  QString name;
  double height = 0;
  Expression visibleIf;
  bool repeat = false;      // a header printed again on every page its data continues on
  bool fitContent = false;  // the height follows the visible objects, also downwards
  std::deque<ReportObject> objects;
};

// A part of the page's body: one band, or a master block (header, one data band per row
// of its dataset, footer).
struct ReportSection {
  QString dataset;  // empty for a single band
  std::vector<ReportBand> bands;
};

// A row of table columns that cells align to; hidden columns give their width to the
// stretching ones.
struct ReportTable {
  QString name;
  double x = 0;
  double width = 0;
  std::deque<ReportObject> columns;
};

struct ReportPageSetup {
  bool landscape = false;
  Expression marginLeft{QStringLiteral("10")};
  Expression marginTop{QStringLiteral("10")};
  Expression marginRight{QStringLiteral("10")};
  Expression marginBottom{QStringLiteral("10")};
  Expression background;  // a picture path drawn over the whole sheet
  QString fontFamily;
  double fontSize = 9;
};

struct VariableDeclaration {
  QString name;
  QString type;  // text, integer, double, boolean, date
  QVariant value;
};

struct ReportTemplate {
  QString name;
  QString title;
  ReportPageSetup page;
  std::vector<VariableDeclaration> variables;
  std::deque<ReportTable> tables;
  std::vector<ReportSection> body;
  std::vector<ReportBand> pageHeaders;
  std::vector<ReportBand> pageFooters;
};

}  // namespace platform
