#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <vector>

// A report laid out into pages: every object at its place on its sheet, texts already
// broken into lines. Painting, printing, PDF and the exports all read this.
namespace platform {

struct PreparedItem {
  enum class Kind { Text, Picture, Line, Rect };
  Kind kind = Kind::Text;
  QRectF rect;  // millimetres on the sheet
  int band = 0;  // which band of the page it came from (rows of the CSV and HTML exports)

  // Text
  QStringList lines;
  QList<double> lineWidths;  // mm, one per line (for the alignment)
  QFont font;  // point size as printed
  double lineHeight = 0;  // mm
  double ascent = 0;      // mm
  double padding = 0;     // mm
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
  QColor color = Qt::black;
  bool clip = false;  // a line is wider or the lines are taller than the box: paint only the box
  bool brokenWord = false;  // a word wider than the box was broken between two lines

  // Text and rectangle
  int frame = 0;
  double frameWidth = 0.5;  // pt
  QColor frameColor = Qt::black;
  QColor fill;

  // Picture
  QImage image;
  bool keepAspect = true;
  Qt::Alignment pictureAlign = Qt::AlignLeft | Qt::AlignTop;

  // Line
  QLineF line;  // mm
  double lineWidth = 0.5;  // pt

  QString text() const { return lines.join(u'\n'); }
};

// What a band on a page is to its reader, for the checks that read pages as a reader does.
struct PreparedBand {
  enum class Kind {
    Margin,   // page header or footer
    Title,
    Heading,  // the heading of a table (a master's or a group's header)
    Row,      // a row of a table
    Total,    // a master's or a group's footer, or a band with cells in table columns
    Other,
  };
  int index = 0;  // the number its items carry (PreparedItem::band)
  Kind kind = Kind::Other;
  QString name;   // the band's name in the template
  double top = 0;     // mm on the sheet
  double bottom = 0;
};

struct PreparedPage {
  QSizeF size;  // mm
  QRectF printable;  // the sheet within the template's margins, mm
  QImage background;
  std::vector<PreparedItem> items;
  std::vector<PreparedBand> bands;  // in the order placed
  bool endsOnRequest = false;  // a band asked for the next one to start a new page, or a run of pages ended
};

struct PreparedReport {
  QString title;
  std::vector<PreparedPage> pages;
  int pageCount() const { return static_cast<int>(pages.size()); }
};

}  // namespace platform
