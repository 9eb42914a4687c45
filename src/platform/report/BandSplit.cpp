/*
 * Cuts a laid-out band in two. findCut() lowers the wanted height until it crosses no text line
 * and no picture; takeTop() then gives each item to the upper or lower part, splits those that
 * cross, and stores the rest, shifted up by the cut, back into the band. When no cut is possible
 * the band stays untouched and the returned height is 0, so a caller taking parts in a loop has to
 * test for that.
 */
#include "platform/report/BandSplit.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kEpsilon = 0.01;

// The top of a text item's first line, as the painter places it.
double firstLineTop(const PreparedItem& item) {
  const double textHeight = item.lineHeight * item.lines.size();
  const QRectF box = item.rect.adjusted(item.padding, item.padding, -item.padding, -item.padding);
  if (item.align & Qt::AlignBottom) return box.bottom() - textHeight;
  if (item.align & Qt::AlignVCenter) return box.top() + (box.height() - textHeight) / 2;
  return box.top();
}

// Where the cut can go: at or above the wanted height, through no line and no picture.
double findCut(const LaidBand& band, double wanted) {
  double cut = wanted;
  // Lowering the cut for one item can make it cross another already passed, so the items are gone
  // through again until a round changes nothing.
  for (int round = 0; round < 64; ++round) {
    const double before = cut;
    for (const auto& item : band.items) {
      const QRectF r = item.rect.normalized();
      if (r.top() >= cut - kEpsilon || r.bottom() <= cut + kEpsilon) continue;
      if (item.kind == PreparedItem::Kind::Picture) {
        cut = r.top();
      } else if (item.kind == PreparedItem::Kind::Text && !item.lines.isEmpty()) {
        const double top = firstLineTop(item);
        const int crossing = static_cast<int>(std::floor((cut - top) / item.lineHeight + 1e-9));
        if (crossing < 0 || crossing >= item.lines.size()) continue;  // the cut lies in the padding
        const double lineTop = top + crossing * item.lineHeight;
        if (lineTop + item.lineHeight <= cut + kEpsilon) continue;  // the line ends at the cut
        cut = crossing == 0 ? r.top() : lineTop;
      }
    }
    if (std::abs(before - cut) < 1e-9) break;
  }
  return cut;
}

void splitText(const PreparedItem& item, double cut, PreparedItem& upper, PreparedItem& lower) {
  const double top = firstLineTop(item);
  // The same text cut at 10 keeps (10 - 2) / 4 = 2 lines. The small addition saves a line that
  // rounding puts just short of whole; the clamp covers cuts in the padding.
  const int kept = std::clamp(static_cast<int>(std::floor((cut - top) / item.lineHeight + 1e-6)), 0,
                              static_cast<int>(item.lines.size()));
  upper = item;
  lower = item;
  upper.rect.setBottom(cut);
  // The rest keeps its padding above its first line.
  lower.rect = QRectF(item.rect.left(), 0, item.rect.width(), item.rect.bottom() - cut + item.padding);
  upper.lines = item.lines.mid(0, kept);
  upper.lineWidths = item.lineWidths.mid(0, kept);
  lower.lines = item.lines.mid(kept);
  lower.lineWidths = item.lineWidths.mid(kept);
  // The lines keep their order from the top of each part.
  upper.align = (item.align & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
  lower.align = upper.align;
}

}  // namespace

LaidBand takeTop(LaidBand& band, double height) {
  LaidBand upper;
  const double cut = findCut(band, height);
  if (cut <= kEpsilon) return upper;
  LaidBand lower;
  std::vector<int> whereUpper(band.items.size(), -1), whereLower(band.items.size(), -1);
  for (size_t i = 0; i < band.items.size(); ++i) {
    const PreparedItem& item = band.items[i];
    const QRectF r = item.rect.normalized();
    if (r.bottom() <= cut + kEpsilon || (item.kind == PreparedItem::Kind::Picture && r.top() < cut - kEpsilon)) {
      whereUpper[i] = static_cast<int>(upper.items.size());
      upper.items.push_back(item);
      continue;
    }
    if (r.top() >= cut - kEpsilon) {
      PreparedItem moved = item;
      moved.rect.translate(0, -cut);
      moved.line.translate(0, -cut);
      whereLower[i] = static_cast<int>(lower.items.size());
      lower.items.push_back(std::move(moved));
      continue;
    }
    PreparedItem a = item, b = item;
    if (item.kind == PreparedItem::Kind::Text) {
      splitText(item, cut, a, b);
    } else if (item.kind == PreparedItem::Kind::Line) {
      const QLineF line = item.line;
      // The line crosses the cut, so its ends differ in height and the divisor is not zero. From 4
      // to 24, a cut at 10 gives t = 0.3. Both parts keep the line's direction.
      const double t = (cut - line.p1().y()) / (line.p2().y() - line.p1().y());
      const QPointF at = line.pointAt(t);
      const bool downwards = line.p1().y() < line.p2().y();
      a.line = downwards ? QLineF(line.p1(), at) : QLineF(at, line.p2());
      b.line = downwards ? QLineF(at, line.p2()) : QLineF(line.p1(), at);
      b.line.translate(0, -cut);
      a.rect = QRectF(a.line.p1(), a.line.p2()).normalized();
      b.rect = QRectF(b.line.p1(), b.line.p2()).normalized();
    } else {
      a.rect.setBottom(cut);
      b.rect = QRectF(r.left(), 0, r.width(), r.bottom() - cut);
    }
    whereUpper[i] = static_cast<int>(upper.items.size());
    upper.items.push_back(std::move(a));
    lower.items.push_back(std::move(b));
  }
  // Both parts number their items anew, so the indexes are translated. A text that was split is
  // followed in the upper part only.
  for (const auto& deferred : band.deferred) {
    if (whereUpper[deferred.item] >= 0) upper.deferred.push_back({static_cast<size_t>(whereUpper[deferred.item]), deferred.object});
    else if (whereLower[deferred.item] >= 0)
      lower.deferred.push_back({static_cast<size_t>(whereLower[deferred.item]), deferred.object});
  }
  upper.height = cut;
  lower.height = std::max(0.0, band.height - cut);
  // A split text gets its padding again, so the rest can be higher than the height left over: a
  // text ending at 20 with padding 2, cut at 10, now ends at 12.
  for (const auto& item : lower.items) lower.height = std::max(lower.height, item.rect.bottom());
  band = std::move(lower);
  return upper;
}

}  // namespace platform
