#pragma once

#include <QFont>
#include <QImage>
#include <QStringList>

// Breaks texts into lines and measures them in millimetres at print resolution, so that a
// layout is the same whatever device it is painted on later.
namespace platform {

struct MeasuredText {
  QStringList lines;
  double lineHeight = 0;  // mm
  double ascent = 0;      // mm
  double height() const { return lineHeight * lines.size(); }
};

class TextMeasurer {
 public:
  TextMeasurer();
  // Lines of the text within the width (mm); without wrapping only the text's own line
  // breaks count. CR LF and LF both break a line.
  MeasuredText measure(const QString& text, const QFont& font, double width, bool wrap) const;
  double textWidth(const QString& text, const QFont& font) const;

 private:
  QImage device_;
};

// The family used when a template names none: one that carries the Polish, Czech, Slovak,
// German and French letters.
QString defaultFontFamily();
// A font with its size in points as printed.
QFont reportFont(const QString& family, double pointSize, bool bold, bool italic, bool underline);

}  // namespace platform
