#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QStringList>

#include <optional>

// Breaks texts into lines and measures them in millimetres at print resolution, so that a
// layout is the same whatever device it is painted on later.
namespace platform {

struct MeasuredText {
  QStringList lines;
  QList<double> widths;  // mm, one per line
  double lineHeight = 0;  // mm
  double ascent = 0;      // mm
  double descent = 0;     // mm
  bool brokenWord = false;  // a line ends inside a word that was wider than the line
  double height() const { return lineHeight * lines.size(); }
  double widest() const;
};

class TextMeasurer {
 public:
  TextMeasurer();
  // Lines of the text within the width (mm); without wrapping only the text's own line
  // breaks count. CR LF and LF both break a line. Lines break between words (never at a
  // no-break space), and inside a word only when the word alone is wider than the line.
  MeasuredText measure(const QString& text, const QFont& font, double width, bool wrap) const;
  double textWidth(const QString& text, const QFont& font) const;
  double lineHeight(const QFont& font) const;

 private:
  const QFontMetricsF& metrics(const QFont& font) const;

  QImage device_;
  mutable QFont lastFont_;
  mutable std::optional<QFontMetricsF> lastMetrics_;
};

// The family used when a template names none: one that carries the Polish, Czech, Slovak,
// German and French letters.
QString defaultFontFamily();
// A font with its size in points as printed.
QFont reportFont(const QString& family, double pointSize, bool bold, bool italic, bool underline);

}  // namespace platform
