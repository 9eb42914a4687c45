/*
 * Recomputes where the words of prepared pages stand and reports collisions and overruns as
 * readable lines. placedWords turns the stored lines of each text item into word boxes in
 * millimetres, using lineX and firstLineTop for the alignment. layoutFaults then tests these boxes
 * against their own item, the printable area and each other, and finally tests the drawn objects
 * against the printable area.
 */
#include "platform/report/LayoutCheck.h"

#include "platform/report/TextMeasurer.h"

#include <algorithm>

namespace platform {

namespace {

// Slack for measuring and rounding differences: boxes must overlap by more than this on both axes
// to collide, and may stick out by this much and still count as inside.
constexpr double kTolerance = 0.1;  // mm
constexpr double kMmPerPoint = 25.4 / 72.0;
// Glyphs reach about this far above and below the baseline, in ems.
constexpr double kCapitalHeight = 0.72;
constexpr double kDescender = 0.2;

QString quoted(const QString& text) { return QStringLiteral("„%1”").arg(text.left(40)); }

double lineX(const PreparedItem& item, double width) {
  const double left = item.rect.left() + item.padding, right = item.rect.right() - item.padding;
  if (item.align & Qt::AlignRight) return right - width;
  if (item.align & Qt::AlignHCenter) return left + (right - left - width) / 2;
  return left;
}

double firstLineTop(const PreparedItem& item) {
  const double textHeight = item.lineHeight * item.lines.size();
  const double top = item.rect.top() + item.padding, bottom = item.rect.bottom() - item.padding;
  if (item.align & Qt::AlignBottom) return bottom - textHeight;
  if (item.align & Qt::AlignVCenter) return top + (bottom - top - textHeight) / 2;
  return top;
}

bool overlaps(const QRectF& a, const QRectF& b) {
  return a.left() < b.right() - kTolerance && b.left() < a.right() - kTolerance && a.top() < b.bottom() - kTolerance &&
         b.top() < a.bottom() - kTolerance;
}

bool inside(const QRectF& inner, const QRectF& outer) {
  return inner.left() >= outer.left() - kTolerance && inner.right() <= outer.right() + kTolerance &&
         inner.top() >= outer.top() - kTolerance && inner.bottom() <= outer.bottom() + kTolerance;
}

}  // namespace

// The returned words point at the items of the page, so the page must outlive them and its items
// must not be moved.
std::vector<PlacedWord> placedWords(const PreparedPage& page) {
  const TextMeasurer measurer;
  std::vector<PlacedWord> words;
  for (const auto& item : page.items) {
    if (item.kind != PreparedItem::Kind::Text || item.lines.isEmpty()) continue;
    const double em = item.font.pointSizeF() * kMmPerPoint;
    const double top = firstLineTop(item);
    for (int i = 0; i < item.lines.size(); ++i) {
      const QString& line = item.lines[i];
      // Uses the width stored with the line and measures only when there is none.
      const double width = i < item.lineWidths.size() ? item.lineWidths[i] : measurer.textWidth(line, item.font);
      const double x = lineX(item, width);
      const double baseline = top + i * item.lineHeight + item.ascent;
      qsizetype start = 0;
      while (start < line.size()) {
        while (start < line.size() && line[start] == u' ') ++start;
        qsizetype end = start;
        while (end < line.size() && line[end] != u' ') ++end;
        if (end > start) {
          const QString word = line.mid(start, end - start);
          // Measures the whole text before the word, so the widths of earlier words and blanks,
          // including repeated ones, are counted.
          const double left = x + measurer.textWidth(line.left(start), item.font);
          const double right = left + measurer.textWidth(word, item.font);
          words.push_back({word, QRectF(QPointF(left, baseline - kCapitalHeight * em), QPointF(right, baseline + kDescender * em)),
                           &item});
        }
        start = end;
      }
    }
  }
  return words;
}

QStringList layoutFaults(const PreparedReport& report) {
  QStringList faults;
  for (size_t p = 0; p < report.pages.size(); ++p) {
    const PreparedPage& page = report.pages[p];
    const QString where = QStringLiteral("strona %1: ").arg(p + 1);
    for (const auto& item : page.items)
      if (item.kind == PreparedItem::Kind::Text && item.brokenWord)
        faults.push_back(where + quoted(item.text().replace(u'\n', u' ')) + QStringLiteral(" ma słowo przełamane między wierszami"));
    std::vector<PlacedWord> words = placedWords(page);
    for (const auto& word : words) {
      // Checked against the item's full rectangle, so a word may reach into the padding without
      // being reported.
      if (!inside(word.box, word.item->rect))
        faults.push_back(where + quoted(word.text) + QStringLiteral(" nie mieści się w swoim polu"));
      if (!page.printable.isEmpty() && !inside(word.box, page.printable))
        faults.push_back(where + quoted(word.text) + QStringLiteral(" wychodzi poza marginesy"));
    }
    // Sorting by top edge lets the inner loop below stop at the first word that starts under the
    // current one, since later words start no higher. Each pair is tested once.
    std::sort(words.begin(), words.end(), [](const PlacedWord& a, const PlacedWord& b) { return a.box.top() < b.box.top(); });
    for (size_t i = 0; i < words.size(); ++i)
      for (size_t j = i + 1; j < words.size() && words[j].box.top() < words[i].box.bottom(); ++j)
        if (words[i].item != words[j].item && overlaps(words[i].box, words[j].box))
          faults.push_back(where + quoted(words[i].text) + QStringLiteral(" nachodzi na ") + quoted(words[j].text));
    // A page without a printable area has no margins to check; the checks above have still been
    // made.
    if (page.printable.isEmpty()) continue;
    for (const auto& item : page.items) {
      // A text with neither frame nor fill draws nothing but its words, which were already
      // checked, so its box may extend past the margins.
      if (item.kind == PreparedItem::Kind::Text && !item.frame && !item.fill.isValid()) continue;
      // Normalizing puts the edges in order for lines drawn right to left or upwards; otherwise
      // inside would compare swapped sides.
      const QRectF box = item.kind == PreparedItem::Kind::Line ? QRectF(item.line.p1(), item.line.p2()).normalized()
                                                               : item.rect.normalized();
      if (!inside(box, page.printable))
        faults.push_back(where + QStringLiteral("obiekt w (%1, %2) mm wychodzi poza marginesy")
                                     .arg(box.left(), 0, 'f', 1)
                                     .arg(box.top(), 0, 'f', 1));
    }
  }
  return faults;
}

}  // namespace platform
