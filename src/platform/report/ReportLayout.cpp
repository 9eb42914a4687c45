#include "platform/report/ReportLayout.h"

#include "platform/report/ReportError.h"
#include "platform/report/TextMeasurer.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace platform {

namespace {

constexpr double kEpsilon = 0.01;

// A band laid out on its own: its height and its items relative to its top left corner.
struct LaidBand {
  double height = 0;
  std::vector<PreparedItem> items;
};

// Placement of one object while its band is laid out.
struct Placement {
  const ReportObject* object = nullptr;
  QRectF original;  // after columns, before growing and shifting
  QRectF rect;
  double growth = 0;
  double shift = 0;
  QString text;
  QFont font;
  MeasuredText measured;
  QImage image;
};

bool overlapsHorizontally(const QRectF& a, const QRectF& b) {
  const double aLeft = a.left() - kEpsilon, aRight = a.right() + kEpsilon;
  const double bLeft = b.left() - kEpsilon, bRight = b.right() + kEpsilon;
  return aLeft < bRight && bLeft < aRight;
}

QImage loadPicture(const QVariant& value) {
  QImage image;
  if (value.typeId() == QMetaType::QByteArray) {
    image.loadFromData(value.toByteArray());
  } else {
    const QString path = displayText(value).trimmed();
    if (!path.isEmpty() && QFile::exists(path)) image.load(path);
  }
  return image;
}

// Marks a dataset as walked by a master band for the guard's lifetime.
class IterationGuard {
 public:
  IterationGuard(ReportContext& context, ReportDataAdapter* adapter) : context_(context), adapter_(adapter) {
    context_.setIterating(adapter_, true);
  }
  ~IterationGuard() { context_.setIterating(adapter_, false); }
  IterationGuard(const IterationGuard&) = delete;
  IterationGuard& operator=(const IterationGuard&) = delete;

 private:
  ReportContext& context_;
  ReportDataAdapter* adapter_;
};

class Layouter {
 public:
  Layouter(const ReportTemplate& report, ReportContext& context, int totalPages)
      : report_(report), context_(context), totalPages_(totalPages) {
    for (const auto& table : report_.tables) computeColumns(table);
    for (const auto& table : report_.tables)
      for (const auto& column : table.columns) objectsByName_.insert(column.name(), &column);
    for (const auto* bands : {&report_.pageHeaders, &report_.pageFooters})
      for (const auto& band : *bands) indexBand(band);
    for (const auto& section : report_.body)
      for (const auto& band : section.bands) indexBand(band);
  }

  PreparedReport run() {
    context_.setPage(1, totalPages_);
    const QSizeF size = pageSize(report_.page);
    pageSize_ = size;
    marginLeft_ = toNumber(report_.page.marginLeft.evaluate(context_));
    marginTop_ = toNumber(report_.page.marginTop.evaluate(context_));
    const double marginBottom = toNumber(report_.page.marginBottom.evaluate(context_));
    pageBottom_ = size.height() - marginBottom;
    background_ = report_.page.background.isEmpty() ? QImage() : loadPicture(report_.page.background.evaluate(context_));
    result_.title = report_.title;

    startPage();
    for (const auto& section : report_.body) {
      if (section.dataset.isEmpty()) {
        placeBand(section.bands.front());
      } else {
        runMaster(section);
      }
    }
    finishPage();
    return std::move(result_);
  }

 private:
  void indexBand(const ReportBand& band) {
    for (const auto& object : band.objects)
      if (!object.name().isEmpty()) objectsByName_.insert(object.name(), &object);
  }

  void computeColumns(const ReportTable& table) {
    double fixed = 0;
    int stretching = 0;
    for (const auto& column : table.columns) {
      if (!column.isVisible()) continue;
      if (column.columnStretch_) ++stretching;
      else fixed += column.geometry().width();
    }
    const double share = stretching > 0 ? std::max(0.0, table.width - fixed) / stretching : 0;
    double x = table.x;
    for (const auto& column : table.columns) {
      if (!column.isVisible()) continue;
      const double width = column.columnStretch_ ? share : column.geometry().width();
      columns_.insert(column.name(), QRectF(x, 0, width, 0));
      x += width;
    }
    for (const auto& column : table.columns) knownColumns_.insert(column.name());
  }

  bool objectShown(const ReportObject& object, int depth = 0) const {
    if (!object.isVisible()) return false;
    if (!object.column_.isEmpty()) {
      if (!knownColumns_.contains(object.column_))
        throw ReportError(QStringLiteral("Nieznana kolumna \"%1\" obiektu \"%2\"").arg(object.column_, object.name()));
      if (!columns_.contains(object.column_)) return false;
    }
    if (!object.follows_.isEmpty()) {
      const auto* leader = objectsByName_.value(object.follows_);
      if (!leader) throw ReportError(QStringLiteral("Nieznany obiekt \"%1\" w atrybucie follows").arg(object.follows_));
      if (depth > 16 || !objectShown(*leader, depth + 1)) return false;
    }
    return object.visibleIf_.isEmpty() || isTrue(object.visibleIf_.evaluate(context_));
  }

  QFont fontOf(const ReportObject& object) const {
    const double size = object.fontSize_.isEmpty() ? report_.page.fontSize : toNumber(object.fontSize_.evaluate(context_));
    return reportFont(object.fontFamily_.isEmpty() ? report_.page.fontFamily : object.fontFamily_, size, object.bold_,
                      object.italic_, object.underline_);
  }

  LaidBand layoutBand(const ReportBand& band) {
    std::vector<Placement> placements;
    for (const auto& object : band.objects) {
      if (!objectShown(object)) continue;
      Placement p;
      p.object = &object;
      QRectF rect = object.geometry();
      if (!object.column_.isEmpty()) {
        const QRectF column = columns_.value(object.column_);
        rect.setLeft(column.left());
        rect.setWidth(column.width());
      }
      if (object.kind() == ObjectKind::Text) {
        p.text = object.text_.evaluate(context_);
        if (object.hideEmpty_ && p.text.trimmed().isEmpty()) continue;
        p.font = fontOf(object);
        p.measured = measurer_.measure(p.text, p.font, rect.width() - 2 * object.padding_, object.wrap_);
        const double needed = p.measured.height() + 2 * object.padding_;
        if (object.grow_ && needed > rect.height() + kEpsilon) p.growth = needed - rect.height();
      } else if (object.kind() == ObjectKind::Picture) {
        p.image = loadPicture(object.source_.evaluate(context_));
        if (p.image.isNull()) continue;
      }
      p.original = rect;
      p.rect = rect;
      placements.push_back(std::move(p));
    }

    // Objects below a grown object move down with it (those beside it stay).
    std::vector<Placement*> order;
    for (auto& p : placements) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(),
                     [](const Placement* a, const Placement* b) { return a->original.top() < b->original.top(); });
    for (size_t i = 0; i < order.size(); ++i) {
      Placement& p = *order[i];
      for (size_t j = 0; j < i; ++j) {
        const Placement& above = *order[j];
        if (above.growth + above.shift <= 0) continue;
        const QRectF a = above.original.normalized();
        if (a.bottom() <= p.original.normalized().top() + kEpsilon && overlapsHorizontally(a, p.original.normalized()))
          p.shift = std::max(p.shift, above.shift + above.growth);
      }
      p.rect.translate(0, p.shift);
      p.rect.setHeight(p.original.height() + p.growth);
    }

    double contentBottom = 0;
    for (const auto& p : placements) contentBottom = std::max(contentBottom, p.rect.normalized().bottom());
    LaidBand laid;
    laid.height = band.fitContent ? contentBottom : std::max(band.height, contentBottom);

    for (auto& p : placements) {
      const ReportObject& o = *p.object;
      if (o.stretchToBand_) {
        if (o.kind() == ObjectKind::Line) p.rect.setBottom(laid.height);
        else p.rect.setHeight(std::max(p.rect.height(), laid.height - p.rect.top()));
      }
      PreparedItem item;
      item.rect = p.rect;
      item.frame = o.frame_;
      item.frameWidth = o.frameWidth_;
      item.frameColor = o.frameColor_;
      item.fill = o.fill_;
      switch (o.kind()) {
        case ObjectKind::Text:
          item.kind = PreparedItem::Kind::Text;
          item.lines = p.measured.lines;
          item.font = p.font;
          item.lineHeight = p.measured.lineHeight;
          item.ascent = p.measured.ascent;
          item.padding = o.padding_;
          item.align = o.align_;
          item.color = o.color_;
          break;
        case ObjectKind::Picture:
          item.kind = PreparedItem::Kind::Picture;
          item.image = p.image;
          item.keepAspect = o.keepAspect_;
          item.pictureAlign = o.pictureAlign_;
          break;
        case ObjectKind::Rect:
          item.kind = PreparedItem::Kind::Rect;
          break;
        case ObjectKind::Line:
          item.kind = PreparedItem::Kind::Line;
          item.line = QLineF(p.rect.topLeft(), p.rect.bottomRight());
          item.lineWidth = o.lineWidth_;
          item.frameColor = o.frameColor_;
          break;
        case ObjectKind::Column:
          continue;
      }
      laid.items.push_back(std::move(item));
    }
    return laid;
  }

  bool bandShown(const ReportBand& band) const {
    return band.visibleIf.isEmpty() || isTrue(band.visibleIf.evaluate(context_));
  }

  double footerHeight() {
    double height = 0;
    for (const auto& band : report_.pageFooters)
      if (bandShown(band)) height += layoutBand(band).height;
    return height;
  }

  void startPage() {
    ++pageNumber_;
    context_.setPage(pageNumber_, totalPages_);
    PreparedPage page;
    page.size = pageSize_;
    page.background = background_;
    result_.pages.push_back(std::move(page));
    y_ = marginTop_;
    bottom_ = pageBottom_ - footerHeight();
    for (const auto& band : report_.pageHeaders) put(band);
    bodyStart_ = y_;
    if (activeHeader_ && activeHeader_->repeat) put(*activeHeader_);
  }

  void finishPage() {
    // Footers sit on the bottom margin, the last one lowest.
    double height = 0;
    std::vector<LaidBand> laid;
    for (const auto& band : report_.pageFooters) {
      if (!bandShown(band)) continue;
      laid.push_back(layoutBand(band));
      height += laid.back().height;
    }
    double y = pageBottom_ - height;
    for (auto& band : laid) {
      append(band, y);
      y += band.height;
    }
  }

  void append(LaidBand& band, double top) {
    auto& items = result_.pages.back().items;
    ++bandIndex_;
    for (auto& item : band.items) {
      item.rect.translate(marginLeft_, top);
      item.line.translate(marginLeft_, top);
      item.band = bandIndex_;
      items.push_back(std::move(item));
    }
  }

  // Places a band at the current position, without a page break.
  void put(const ReportBand& band) {
    if (!bandShown(band)) return;
    LaidBand laid = layoutBand(band);
    append(laid, y_);
    y_ += laid.height;
  }

  // Places a body band, starting a new page first when it does not fit.
  void placeBand(const ReportBand& band, double keepWithNext = 0) {
    if (!bandShown(band)) return;
    LaidBand laid = layoutBand(band);
    if (y_ + laid.height + keepWithNext > bottom_ + kEpsilon && y_ > bodyStart_ + kEpsilon) {
      finishPage();
      startPage();
      // A band laid out before the break may print the page number: lay it out again.
      laid = layoutBand(band);
    }
    append(laid, y_);
    y_ += laid.height;
  }

  void runMaster(const ReportSection& section) {
    ReportDataAdapter* adapter = context_.dataset(section.dataset);
    if (!adapter) throw ReportError(QStringLiteral("Nieznany zbiór danych \"%1\"").arg(section.dataset));
    const ReportBand* header = nullptr;
    const ReportBand* data = nullptr;
    const ReportBand* footer = nullptr;
    for (const auto& band : section.bands) {
      if (band.kind == BandKind::Header) header = &band;
      else if (band.kind == BandKind::Data) data = &band;
      else if (band.kind == BandKind::Footer) footer = &band;
    }
    if (!adapter->first()) return;
    int line = 0;
    if (header) {
      // The header stays with the first row.
      context_.setLine(1);
      const double firstRow = data && bandShown(*data) ? layoutBand(*data).height : 0;
      placeBand(*header, firstRow);
    }
    activeHeader_ = header;
    if (data) {
      const IterationGuard walking(context_, adapter);
      do {
        context_.setLine(++line);
        placeBand(*data);
      } while (adapter->next());
    }
    if (footer) placeBand(*footer);
    activeHeader_ = nullptr;
    context_.setLine(0);
  }

  const ReportTemplate& report_;
  ReportContext& context_;
  TextMeasurer measurer_;
  int totalPages_;
  PreparedReport result_;
  QHash<QString, QRectF> columns_;
  QSet<QString> knownColumns_;
  QHash<QString, const ReportObject*> objectsByName_;
  const ReportBand* activeHeader_ = nullptr;
  QSizeF pageSize_;
  QImage background_;
  double marginLeft_ = 0;
  double marginTop_ = 0;
  double pageBottom_ = 0;
  double bottom_ = 0;
  double bodyStart_ = 0;
  double y_ = 0;
  int pageNumber_ = 0;
  int bandIndex_ = 0;
};

bool templateReads(const ReportTemplate& report, const QString& variable) {
  const auto bandReads = [&](const ReportBand& band) {
    if (band.visibleIf.reads(variable)) return true;
    for (const auto& object : band.objects)
      if (object.text_.reads(variable) || object.visibleIf_.reads(variable)) return true;
    return false;
  };
  for (const auto* bands : {&report.pageHeaders, &report.pageFooters})
    for (const auto& band : *bands)
      if (bandReads(band)) return true;
  for (const auto& section : report.body)
    for (const auto& band : section.bands)
      if (bandReads(band)) return true;
  return false;
}

}  // namespace

QSizeF pageSize(const ReportPageSetup& page) { return page.landscape ? QSizeF(297, 210) : QSizeF(210, 297); }

PreparedReport layoutReport(const ReportTemplate& report, ReportContext& context) {
  PreparedReport first = Layouter(report, context, 1).run();
  if (first.pageCount() <= 1 || !templateReads(report, QStringLiteral("TotalPages"))) return first;
  // The page total changes no band's height, so the second pass breaks the same way.
  return Layouter(report, context, first.pageCount()).run();
}

}  // namespace platform
