/*
 * Turns one template band into positioned items and a height. layout() makes one Placement per
 * object, at the same index, and settles its visibility and content; arrangeStacks() then lines up
 * stack children, flow() shifts the other objects, and a last pass creates the items once the
 * height is known. Each step reads results of the one before, so the order must stay. Texts that
 * print the page count get their place here and their final lines through fillDeferred().
 */
#include "platform/report/BandLayout.h"

#include "platform/report/ChartBuilder.h"
#include "platform/report/PictureSource.h"
#include "platform/report/PreparedText.h"
#include "platform/report/ReportError.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kEpsilon = 0.01;
// A number's font gets no smaller than this share of its size, and never below 5 pt.
constexpr double kShrinkFloorShare = 0.7;
constexpr double kShrinkFloorPoints = 5.0;
constexpr double kChartFontPoints = 7.0;

// Side by side with a real overlap (boxes that only touch do not overlap).
bool overlapsHorizontally(const QRectF& a, const QRectF& b) {
  return a.left() < b.right() - kEpsilon && b.left() < a.right() - kEpsilon;
}

}  // namespace

void LaidBand::translate(double dx, double dy) {
  for (auto& item : items) {
    item.rect.translate(dx, dy);
    item.line.translate(dx, dy);
  }
}

// The working state of one object. original stays where the template puts it, so that gaps and
// overlaps are judged by the design, while top and growth hold the result.
struct BandLayouter::Placement {
  const ReportObject* object = nullptr;
  const ObjectSpec* spec = nullptr;
  QRectF original;  // after its column, normalised (a line's box)
  QRectF lineRaw;   // a line: its start and its end - start
  double growth = 0;  // may be negative for a stack whose objects need less room
  double top = 0;
  bool removed = false;
  bool child = false;  // placed by its stack
  QString text;
  QFont font;
  MeasuredText measured;
  QImage image;
  std::vector<PreparedItem> chart;

  double bottom() const { return top + original.height() + growth; }
  double delta() const { return top - original.top(); }
};

// Indexes named objects for the follows attribute. The index points into the template, which must
// outlive the layouter with its lists unchanged. Of two objects with the same name, the one
// indexed last wins.
BandLayouter::BandLayouter(const ReportTemplate& report, ReportContext& context, const TextMeasurer& measurer,
                           const TableColumns& columns)
    : report_(report), context_(context), measurer_(measurer), columns_(columns) {
  for (const auto& table : report_.tables)
    for (const auto& column : table.columns) objectsByName_.insert(column.name(), &column);
  const auto index = [&](const ReportBand& band) {
    for (const auto& object : band.objects)
      if (!object.name().isEmpty()) objectsByName_.insert(object.name(), &object);
  };
  for (const auto* bands : {&report_.pageHeaders, &report_.pageFooters})
    for (const auto& band : *bands) index(band);
  for (const auto& section : report_.body)
    for (const auto& band : section.bands) index(band);
}

// A column the tables do not know is an error, but a known column without a place in this layout
// just hides the object. Whether a leader's text turns out empty plays no part for its followers.
bool BandLayouter::objectShown(const ReportObject& object, int depth) const {
  if (!object.isVisible()) return false;
  const ObjectSpec& spec = object.spec();
  if (!spec.column.isEmpty()) {
    if (!columns_.knows(spec.column))
      throw ReportError(QStringLiteral("Nieznana kolumna \"%1\" obiektu \"%2\"").arg(spec.column, object.name()));
    if (!columns_.find(spec.column)) return false;
  }
  if (!spec.follows.isEmpty()) {
    const auto* leader = objectsByName_.value(spec.follows);
    if (!leader) throw ReportError(QStringLiteral("Nieznany obiekt \"%1\" w atrybucie follows").arg(spec.follows));
    // The depth limit ends a circle of follows: two objects that follow each other recurse until
    // depth 17 and are then both hidden.
    if (depth > 16 || !objectShown(*leader, depth + 1)) return false;
  }
  return spec.visibleIf.isEmpty() || isTrue(spec.visibleIf.evaluate(context_));
}

QFont BandLayouter::fontOf(const ObjectSpec& object) const {
  const double fallback = object.kind == ObjectKind::Chart ? kChartFontPoints : report_.page.fontSize;
  const double size = object.fontSize.isEmpty() ? fallback : toNumber(object.fontSize.evaluate(context_));
  return reportFont(object.fontFamily.isEmpty() ? report_.page.fontFamily : object.fontFamily, size, object.bold,
                    object.italic, object.underline);
}

void BandLayouter::fitText(Placement& p, double width) {
  const ObjectSpec& spec = *p.spec;
  if (!spec.shrink || spec.wrap) {
    p.measured = measurer_.measure(p.text, p.font, width, spec.wrap);
    return;
  }
  p.measured = measurer_.measure(p.text, p.font, width, false);
  const double widest = p.measured.widest();
  if (widest <= width + kEpsilon) return;
  const double base = p.font.pointSizeF();
  const double floor = std::max(kShrinkFloorPoints, base * kShrinkFloorShare);
  // Outline fonts without hinting scale linearly: one guess, then small steps.
  double size = std::max(floor, std::floor(base * width / widest * 10.0) / 10.0);
  // The guess may still be slightly too wide, so each round measures again. At the floor the loop
  // ends even if the text does not fit.
  for (;;) {
    p.font.setPointSizeF(size);
    p.measured = measurer_.measure(p.text, p.font, width, false);
    if (p.measured.widest() <= width + kEpsilon || size <= floor + 1e-9) break;
    size = std::max(floor, size - 0.1);
  }
  // A table cell asks for the width its smallest font needs: a text of 24 with padding 0.5 wants
  // 24 + 1 + 0.2 = 25.2. The largest wish per column is kept.
  if (p.measured.widest() > width + kEpsilon && !spec.column.isEmpty()) {
    const double needed = p.measured.widest() + 2 * spec.padding + 0.2;
    columnWants_[spec.column] = std::max(columnWants_.value(spec.column, 0.0), needed);
  }
}

void BandLayouter::placeText(Placement& p) {
  const ObjectSpec& spec = *p.spec;
  const int decimals = spec.decimals.isEmpty() ? -1 : static_cast<int>(toNumber(spec.decimals.evaluate(context_)));
  p.text = spec.text.evaluate(context_, spec.format, decimals);
  if (spec.hideEmpty && p.text.trimmed().isEmpty()) {
    p.removed = true;
    return;
  }
  p.font = fontOf(spec);
  fitText(p, p.original.width() - 2 * spec.padding);
  const double needed = p.measured.height() + 2 * spec.padding;
  if (spec.grow && needed > p.original.height() + kEpsilon) p.growth = needed - p.original.height();
}

void BandLayouter::placeChart(Placement& p) {
  const ObjectSpec& spec = *p.spec;
  ReportDataAdapter* adapter = context_.dataset(spec.chartDataset);
  if (!adapter) throw ReportError(QStringLiteral("Nieznany zbiór danych \"%1\"").arg(spec.chartDataset));
  // Moving the cursor of a dataset that is being stepped through would lose the row of the outer
  // loop.
  if (context_.isIterating(adapter))
    throw ReportError(QStringLiteral("Wykres nie może czytać zbioru \"%1\" w jego własnym wierszu danych").arg(spec.chartDataset));
  std::vector<ChartBar> bars;
  int row = 0;
  for (bool more = adapter->first(); more; more = adapter->next()) {
    ++row;
    ChartBar bar;
    bar.value = toNumber(spec.chartValue.evaluate(context_));
    const QVariant category = spec.chartCategory.isEmpty() ? QVariant(row) : spec.chartCategory.evaluate(context_);
    const int index = static_cast<int>(toNumber(category));
    // A whole number from 1 to the number of labels picks that label: 3 gives chartLabels[2]. For
    // 3.5, 0 or a number beyond the list the category's own text is shown.
    bar.label = index >= 1 && index <= spec.chartLabels.size() && toNumber(category) == index
                    ? spec.chartLabels[index - 1]
                    : displayText(category);
    bars.push_back(bar);
  }
  // The loop has run past the last row, so the adapter goes back to its first.
  adapter->first();
  p.chart = buildChart(spec, p.original.size(), fontOf(spec), bars, measurer_, context_.formats());
}

// Places the children from the declared top of their stack, whose index is in their spec.stack.
// Runs after the texts have their growth and before flow(), which reads the stack's bottom.
void BandLayouter::arrangeStacks(std::vector<Placement>& placements) {
  for (size_t s = 0; s < placements.size(); ++s) {
    Placement& stack = placements[s];
    if (stack.spec->kind != ObjectKind::Stack || stack.removed) continue;
    double y = stack.original.top();
    bool any = false;
    for (auto& child : placements) {
      if (child.spec->stack != static_cast<int>(s) || child.removed) continue;
      if (any) y += stack.spec->gap;
      child.top = y;
      y += child.original.height() + child.growth;
      any = true;
    }
    // Children of 5 and 4 with a gap of 1 need 10; in a stack declared 18 high the growth is -8.
    // Without a shown child the stack's height drops to zero.
    stack.growth = (any ? y - stack.original.top() : 0.0) - stack.original.height();
  }
}

// Works from top to bottom, so an object looks only at predecessors whose top is final. Stack
// children are left out, since layout() moves them with their stack.
void BandLayouter::flow(std::vector<Placement>& placements) {
  std::vector<Placement*> order;
  for (auto& p : placements)
    if (!p.child) order.push_back(&p);
  std::stable_sort(order.begin(), order.end(),
                   [](const Placement* a, const Placement* b) { return a->original.top() < b->original.top(); });

  // The length of [from, to] covered by removed objects above the box that overlap it
  // sideways (an object hidden behind or beside the box gives it no room).
  const auto removedExtent = [&](double from, double to, const QRectF& box) {
    std::vector<std::pair<double, double>> spans;
    for (const Placement* r : order) {
      if (!r->removed || !overlapsHorizontally(r->original, box) || r->original.bottom() > box.top() + kEpsilon)
        continue;
      const double a = std::max(from, r->original.top()), b = std::min(to, r->original.bottom());
      if (b > a) spans.push_back({a, b});
    }
    // Sorted spans are merged while counting, so hidden objects that overlap give their room back
    // once: [0, 5] and [3, 8] cover 8, not 10.
    std::sort(spans.begin(), spans.end());
    double covered = 0, end = from;
    for (const auto& [a, b] : spans) {
      const double start = std::max(a, end);
      if (b > start) covered += b - start;
      end = std::max(end, b);
    }
    return covered;
  };

  for (size_t i = 0; i < order.size(); ++i) {
    Placement& p = *order[i];
    if (p.removed) continue;
    const QRectF box = p.original;
    double top = box.top() - removedExtent(0, box.top(), box);
    for (size_t j = 0; j < i; ++j) {
      const Placement& q = *order[j];
      if (q.removed || !overlapsHorizontally(q.original, box)) continue;
      // An object that starts higher but reaches past the box's top counts as above too; its gap
      // is negative, which keeps the designed overlap.
      const bool above = q.original.bottom() <= box.top() + kEpsilon || q.original.top() < box.top() - kEpsilon;
      if (!above) continue;
      double gap = box.top() - q.original.bottom();
      // With q at 0 to 5 grown by 3, a hidden object at 5 to 9 and the box at 10, top starts at 6,
      // the gap shrinks from 5 to 1 and the box ends at 8 + 1 = 9.
      if (gap > 0) gap -= removedExtent(q.original.bottom(), box.top(), box);
      top = std::max(top, q.bottom() + gap);
    }
    p.top = top;
  }
}

PreparedItem BandLayouter::itemOf(Placement& p, double bandHeight) const {
  const ObjectSpec& o = *p.spec;
  QRectF rect(p.original.left(), p.top, p.original.width(), p.original.height() + p.growth);
  if (o.stretchToBand && o.kind != ObjectKind::Line) rect.setHeight(std::max(rect.height(), bandHeight - rect.top()));
  PreparedItem item;
  switch (o.kind) {
    case ObjectKind::Text:
      item = textItem(p.measured, p.font, rect, o.align, o.color, o.padding);
      break;
    case ObjectKind::Picture:
      item.kind = PreparedItem::Kind::Picture;
      item.image = p.image;
      item.keepAspect = o.keepAspect;
      item.pictureAlign = o.pictureAlign;
      break;
    case ObjectKind::Line: {
      item.kind = PreparedItem::Kind::Line;
      // lineRaw keeps the direction of the line, which the normalised box has lost: its width and
      // height are end minus start and may be negative.
      QLineF line(p.lineRaw.topLeft(), p.lineRaw.bottomRight());
      line.translate(0, p.delta());
      if (o.stretchToBand) line.setP2(QPointF(line.p2().x(), bandHeight));
      item.line = line;
      item.lineWidth = o.lineWidth;
      rect = QRectF(line.p1(), line.p2()).normalized();
      break;
    }
    default:
      item.kind = PreparedItem::Kind::Rect;
      break;
  }
  item.rect = rect;
  if (o.kind != ObjectKind::Line) {
    item.frame = o.frame;
    item.frameWidth = o.frameWidth;
    item.fill = o.fill;
  }
  item.frameColor = o.frameColor;
  return item;
}

LaidBand BandLayouter::layout(const ReportBand& band) {
  std::vector<Placement> placements(band.objects.size());
  bool moves = false;
  for (size_t i = 0; i < band.objects.size(); ++i) {
    const ReportObject& object = band.objects[i];
    Placement& p = placements[i];
    p.object = &object;
    p.spec = &object.spec();
    p.child = p.spec->stack >= 0;
    QRectF rect = object.geometry();
    p.lineRaw = rect;
    const QRectF* column = p.spec->column.isEmpty() ? nullptr : columns_.find(p.spec->column);
    if (column) {
      rect.setLeft(column->left());
      rect.setWidth(column->width());
    }
    p.original = rect.normalized();
    p.top = p.original.top();
    // A child reads its stack's removed flag here, so a stack must stand before its children in
    // the band's objects.
    const bool parentRemoved = p.child && placements[static_cast<size_t>(p.spec->stack)].removed;
    if (parentRemoved || !objectShown(object)) {
      p.removed = true;
    } else {
      switch (p.spec->kind) {
        case ObjectKind::Text:
          placeText(p);
          break;
        case ObjectKind::Picture:
          p.image = loadPicture(p.spec->source.evaluate(context_));
          p.removed = p.image.isNull();
          break;
        case ObjectKind::Chart:
          placeChart(p);
          break;
        default:
          break;
      }
    }
    // A stack's growth is not known until arrangeStacks(), so its presence alone asks for flow().
    if (p.removed || p.growth > 0 || p.spec->kind == ObjectKind::Stack) moves = true;
  }

  arrangeStacks(placements);
  if (moves) flow(placements);

  // The band keeps the room below its lowest object; what hidden objects leave goes.
  double declaredBottom = 0, visibleBottom = 0, contentBottom = 0;
  bool anyVisible = false;
  for (const auto& p : placements) {
    if (p.child) continue;
    declaredBottom = std::max(declaredBottom, p.original.bottom());
    if (p.removed) continue;
    anyVisible = true;
    visibleBottom = std::max(visibleBottom, p.top + p.original.height() + std::min(0.0, p.growth));
    contentBottom = std::max(contentBottom, p.bottom());
  }
  // In a band 30 high with objects at 0 to 10 and 12 to 20, hiding the second gains 10 and leaves
  // a height of 20. Positive growth is no loss of gain: it first uses up the spare room below.
  const double gained = std::max(0.0, declaredBottom - (anyVisible ? visibleBottom : 0.0));
  LaidBand laid;
  laid.height = band.fitContent ? contentBottom : std::max(band.height - gained, contentBottom);

  for (auto& p : placements) {
    if (p.removed) continue;
    if (p.child) {
      // Children were placed below the stack's declared top; the stack may have moved.
      p.top += placements[static_cast<size_t>(p.spec->stack)].delta();
    }
    if (p.spec->kind == ObjectKind::Stack && !p.spec->frame && !p.spec->fill.isValid()) continue;
    if (p.spec->kind == ObjectKind::Column) continue;
    if (p.spec->kind == ObjectKind::Chart) {
      for (auto item : p.chart) {
        item.rect.translate(p.original.left(), p.top);
        item.line.translate(p.original.left(), p.top);
        laid.items.push_back(std::move(item));
      }
      continue;
    }
    laid.items.push_back(itemOf(p, laid.height));
    if (p.spec->kind == ObjectKind::Text && p.spec->printsPageCount)
      laid.deferred.push_back({laid.items.size() - 1, p.spec});
  }
  return laid;
}

// Fits the text again into the box already laid out. The growth from placeText() is ignored,
// because the band's height is settled; a text that became empty keeps its frame and fill.
void BandLayouter::fillDeferred(PreparedItem& item, const ObjectSpec& object) {
  Placement p;
  p.spec = &object;
  p.original = item.rect;
  placeText(p);
  if (p.removed) {
    item.lines.clear();
    item.lineWidths.clear();
    return;
  }
  // textItem() builds a new item, so the band, frame and fill are copied from the old one before
  // the assignment replaces it.
  item = [&] {
    PreparedItem filled = textItem(p.measured, p.font, item.rect, object.align, object.color, object.padding);
    filled.band = item.band;
    filled.frame = item.frame;
    filled.frameWidth = item.frameWidth;
    filled.frameColor = item.frameColor;
    filled.fill = item.fill;
    return filled;
  }();
}

}  // namespace platform
