#include "platform/report/ReportLayout.h"

#include "platform/report/BandLayout.h"
#include "platform/report/BandSplit.h"
#include "platform/report/PictureSource.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportTotals.h"
#include "platform/report/TableColumns.h"
#include "platform/report/TextMeasurer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <utility>

namespace platform {

namespace {

constexpr double kEpsilon = 0.01;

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

// The context's totals for the guard's lifetime.
class TotalsGuard {
 public:
  TotalsGuard(ReportContext& context, const ReportTotals& totals) : context_(context) { context_.setTotals(&totals); }
  ~TotalsGuard() { context_.setTotals(nullptr); }
  TotalsGuard(const TotalsGuard&) = delete;
  TotalsGuard& operator=(const TotalsGuard&) = delete;

 private:
  ReportContext& context_;
};

bool pageMatches(PageFilter filter, bool first, bool last) {
  switch (filter) {
    case PageFilter::All:
      return true;
    case PageFilter::First:
      return first;
    case PageFilter::NotFirst:
      return !first;
    case PageFilter::Last:
      return last;
    case PageFilter::NotLast:
      return !last;
  }
  return true;
}

// What a band is to a reader of the page.
PreparedBand::Kind readerKind(const ReportBand& band) {
  using Kind = PreparedBand::Kind;
  switch (band.kind) {
    case BandKind::PageHeader:
    case BandKind::PageFooter: return Kind::Margin;
    case BandKind::Title: return Kind::Title;
    case BandKind::Header:
    case BandKind::GroupHeader: return Kind::Heading;
    case BandKind::Data: return Kind::Row;
    case BandKind::Footer:
    case BandKind::GroupFooter: return Kind::Total;
    case BandKind::Band:
    case BandKind::Summary: break;
  }
  // A band of its own whose texts stand in table columns sums up that table.
  for (const auto& object : band.objects)
    if (object.kind() == ObjectKind::Text && !object.spec().column.isEmpty()) return Kind::Total;
  return Kind::Other;
}

PreparedBand readerBand(const ReportBand& band) {
  PreparedBand info;
  info.name = band.name;
  info.kind = readerKind(band);
  return info;
}

using Repeats = std::vector<const ReportBand*>;

class Layouter {
 public:
  Layouter(const ReportTemplate& report, ReportContext& context, const QHash<QString, double>& columnWidths,
           int knownPageCount)
      : report_(report),
        context_(context),
        bands_(report, context, measurer_, columns_),
        totals_(report.totals),
        knownPageCount_(knownPageCount),
        repeats_(std::make_shared<const Repeats>()) {
    columns_.compute(report_.tables, columnWidths);
  }

  PreparedReport run() {
    const TotalsGuard totalsInContext(context_, totals_);
    context_.setPage(1, std::max(1, knownPageCount_));
    context_.setLine(0);
    pageSize_ = pageSize(report_.page);
    marginLeft_ = toNumber(report_.page.marginLeft.evaluate(context_));
    marginTop_ = toNumber(report_.page.marginTop.evaluate(context_));
    marginRight_ = toNumber(report_.page.marginRight.evaluate(context_));
    pageBottom_ = pageSize_.height() - toNumber(report_.page.marginBottom.evaluate(context_));
    background_ = report_.page.background.isEmpty() ? QImage() : loadPicture(report_.page.background.evaluate(context_));
    result_.title = report_.title;
    totals_.start(context_);

    startPage();
    for (size_t s = 0; s < report_.body.size();) {
      const ReportSection& section = report_.body[s];
      if (section.keepGroup >= 0) {
        size_t end = s;
        while (end < report_.body.size() && report_.body[end].keepGroup == section.keepGroup) ++end;
        placeKeepTogether(s, end);
        s = end;
        continue;
      }
      // The rows a keep-together group right after a master takes along.
      const ReportSection* next = s + 1 < report_.body.size() ? &report_.body[s + 1] : nullptr;
      placeSection(s, next && next->keepGroup >= 0 ? next->keepRows : 0);
      ++s;
    }
    finishReport();
    fillDeferred();
    return std::move(result_);
  }

  const QHash<QString, double>& columnWants() const { return bands_.columnWants(); }

 private:
  enum class Role { RepeatedHeader, Header, Row, Other };

  // Where a placed band comes from: what it is to a reader, the body section that printed
  // it, and whether it may break between its lines.
  struct Origin {
    PreparedBand reader;
    int section = -1;
    bool split = false;
  };

  Origin originOf(const ReportBand& band) const { return {readerBand(band), section_, band.split}; }

  // A band placed on the current page, kept until the page is finished so that the bands
  // at its end can move on to the next page.
  struct Record {
    size_t firstItem = 0;
    size_t firstBand = 0;  // in the page's bands
    Origin origin;
    double top = 0;
    double height = 0;
    Role role = Role::Other;
    bool keepWithNext = false;
    ReportTotals::Snapshot totalsBefore;  // before the band's row was added
    std::shared_ptr<const Repeats> repeats;  // the headers repeated while it printed
  };

  // A band taken back from the end of a page, to be placed again on the next one.
  struct Moved {
    LaidBand band;
    Origin origin;
    Role role = Role::Other;
    bool keepWithNext = false;
    ReportTotals::Snapshot before, after;
  };

  // A band of a keep-together group laid out but not yet placed, with what its row added
  // to the totals.
  struct Collected {
    const ReportBand* band = nullptr;
    LaidBand laid;
    Role role = Role::Other;
    bool keepWithNext = false;
    int section = -1;
    int line = 0;
    ReportTotals::Snapshot before, after;
    std::shared_ptr<const Repeats> repeats;  // the headers that repeat while it prints
  };

  struct Deferred {
    size_t page = 0;
    size_t item = 0;
    const ObjectSpec* object = nullptr;
    int pageNumber = 0;
    int line = 0;
    ReportTotals::Snapshot totals;
  };

  bool bandShown(const ReportBand& band) const {
    return band.visibleIf.isEmpty() || isTrue(band.visibleIf.evaluate(context_));
  }

  bool firstPage() const { return pageNumber_ == 1; }

  PreparedPage& page() { return result_.pages.back(); }

  // Heights of the page headers or footers shown on a page.
  double marginBandsHeight(const std::vector<ReportBand>& bands, bool first, bool last) {
    double height = 0;
    for (const auto& band : bands)
      if (pageMatches(band.pages, first, last) && bandShown(band)) height += bands_.layout(band).height;
    return height;
  }

  void startPage() {
    ++pageNumber_;
    context_.setPage(pageNumber_, std::max(pageNumber_, knownPageCount_));
    PreparedPage sheet;
    sheet.size = pageSize_;
    sheet.background = background_;
    sheet.printable = QRectF(marginLeft_, marginTop_, pageSize_.width() - marginLeft_ - marginRight_,
                             pageBottom_ - marginTop_);
    result_.pages.push_back(std::move(sheet));
    totals_.resetPage();
    records_.clear();
    y_ = marginTop_;
    bottom_ = pageBottom_ - marginBandsHeight(report_.pageFooters, firstPage(), false);
    for (const auto& band : report_.pageHeaders) {
      if (!pageMatches(band.pages, firstPage(), false) || !bandShown(band)) continue;
      LaidBand laid = bands_.layout(band);
      append(laid, y_, readerBand(band));
      y_ += laid.height;
    }
    for (const ReportBand* band : *repeats_) {
      if (!bandShown(*band)) continue;
      record(bands_.layout(*band), Role::RepeatedHeader, band->keepWithNext, totals_.snapshot(), originOf(*band));
    }
  }

  void finishPage(bool last) {
    // Footers sit on the bottom margin, the last one lowest.
    std::vector<std::pair<const ReportBand*, LaidBand>> laid;
    double height = 0;
    for (const auto& band : report_.pageFooters) {
      if (!pageMatches(band.pages, firstPage(), last) || !bandShown(band)) continue;
      laid.emplace_back(&band, bands_.layout(band));
      height += laid.back().second.height;
    }
    double y = pageBottom_ - height;
    for (auto& [band, part] : laid) {
      append(part, y, readerBand(*band));
      y += part.height;
    }
  }

  void newPage() {
    finishPage(false);
    startPage();
  }

  void finishReport() {
    // Footers of the last page may need more room than the others.
    const double lastFooters = marginBandsHeight(report_.pageFooters, firstPage(), true);
    if (y_ > pageBottom_ - lastFooters + kEpsilon && hasBody()) {
      repeats_ = std::make_shared<const Repeats>();
      newPage();
    }
    finishPage(true);
  }

  // Puts a laid-out band's items on the current page with its top at y.
  size_t append(LaidBand& band, double top, PreparedBand reader) {
    auto& items = page().items;
    const size_t first = items.size();
    ++bandIndex_;
    reader.index = bandIndex_;
    reader.top = top;
    reader.bottom = top + band.height;
    page().bands.push_back(std::move(reader));
    band.translate(marginLeft_, top);
    for (auto& item : band.items) {
      item.band = bandIndex_;
      items.push_back(std::move(item));
    }
    for (const auto& deferred : band.deferred)
      deferred_.push_back({result_.pages.size() - 1, first + deferred.item, deferred.object, pageNumber_,
                           context_.line(), totals_.isEmpty() ? ReportTotals::Snapshot() : totals_.snapshot()});
    return first;
  }

  // Places a band at the current position and remembers it.
  void record(LaidBand laid, Role role, bool keepWithNext, ReportTotals::Snapshot before, const Origin& origin) {
    Record entry;
    entry.origin = origin;
    entry.firstBand = page().bands.size();
    entry.top = y_;
    entry.height = laid.height;
    entry.role = role;
    entry.keepWithNext = keepWithNext;
    entry.totalsBefore = std::move(before);
    entry.repeats = repeats_;
    entry.firstItem = append(laid, y_, origin.reader);
    y_ += entry.height;
    records_.push_back(std::move(entry));
  }

  // Whether the page holds anything of the body besides repeated headers.
  bool hasBody(size_t upTo) const {
    for (size_t i = 0; i < upTo && i < records_.size(); ++i)
      if (records_[i].role == Role::Row || records_[i].role == Role::Other) return true;
    return false;
  }
  bool hasBody() const { return hasBody(records_.size()); }

  // The first of the bands at the end of the page that keep with the next band, as long as
  // something of the body stays on the page.
  size_t keepChainStart(size_t from) const {
    while (from > 0 && records_[from - 1].keepWithNext && records_[from - 1].role != Role::RepeatedHeader &&
           hasBody(from - 1))
      --from;
    return from;
  }

  // The index moved back over the headings right before it, as long as something of the
  // body stays on the page: a table's heading goes with its rows.
  size_t withHeadings(size_t from) const {
    while (from > 0 && from <= records_.size() && records_[from - 1].role == Role::Header && hasBody(from - 1)) --from;
    return from;
  }

  // Takes the bands from the index on off the page, with their items, page totals and
  // deferred texts.
  std::vector<Moved> takeBack(size_t from) {
    std::vector<Moved> moved;
    if (from >= records_.size()) return moved;
    auto& items = page().items;
    ReportTotals::Snapshot after = totals_.snapshot();
    for (size_t i = records_.size(); i-- > from;) {
      const Record& r = records_[i];
      Moved m;
      m.origin = r.origin;
      m.role = r.role;
      m.keepWithNext = r.keepWithNext;
      m.before = r.totalsBefore;
      m.after = after;
      after = r.totalsBefore;
      m.band.height = r.height;
      const size_t end = i + 1 < records_.size() ? records_[i + 1].firstItem : items.size();
      for (size_t k = r.firstItem; k < end; ++k) {
        PreparedItem item = std::move(items[k]);
        item.rect.translate(-marginLeft_, -r.top);
        item.line.translate(-marginLeft_, -r.top);
        m.band.items.push_back(std::move(item));
      }
      const size_t pageIndex = result_.pages.size() - 1;
      for (auto it = deferred_.begin(); it != deferred_.end();) {
        if (it->page == pageIndex && it->item >= r.firstItem && it->item < end) {
          m.band.deferred.push_back({it->item - r.firstItem, it->object});
          it = deferred_.erase(it);
        } else {
          ++it;
        }
      }
      moved.push_back(std::move(m));
    }
    std::reverse(moved.begin(), moved.end());
    items.resize(records_[from].firstItem);
    page().bands.resize(records_[from].firstBand);
    totals_.restore(records_[from].totalsBefore);
    y_ = records_[from].top;
    records_.resize(from);
    return moved;
  }

  // Moves the bands from the index on to a new page. Rows that move bring the headers that
  // repeated while they printed, also when their table is done.
  void moveEndOfPage(size_t from) {
    const auto moving = from < records_.size() && hasRow(from) ? records_[from].repeats : repeats_;
    std::vector<Moved> moved = takeBack(from);
    const auto current = repeats_;
    repeats_ = moving;
    moveToNextPage(std::move(moved));
    repeats_ = current;
  }

  // Starts a new page (repeating the current headers) and puts the moved bands on it.
  void moveToNextPage(std::vector<Moved> moved) {
    newPage();
    for (auto& m : moved) {
      ReportTotals::Snapshot before = totals_.snapshot();
      totals_.addDifference(m.before, m.after);
      record(std::move(m.band), m.role, m.keepWithNext, std::move(before), m.origin);
    }
  }

  // Breaks the page before a band whose row values (added after start) are already in the
  // totals: the row's values, and the bands at the page's end that keep with it, go to the
  // next page.
  void breakBefore(ReportTotals::Snapshot& start, bool withKeepChain = true) {
    const ReportTotals::Snapshot rowBefore = start;
    const ReportTotals::Snapshot rowAfter = totals_.snapshot();
    totals_.restore(start);
    moveEndOfPage(withKeepChain ? withHeadings(keepChainStart(records_.size())) : records_.size());
    start = totals_.snapshot();
    totals_.addDifference(rowBefore, rowAfter);
  }

  // The height a continuation page offers to the body below its repeated headers.
  double continuationHeight(const Repeats& repeats) {
    const int current = pageNumber_;
    context_.setPage(current + 1, std::max(current + 1, knownPageCount_));
    double height = pageBottom_ - marginBandsHeight(report_.pageFooters, false, false) - marginTop_ -
                    marginBandsHeight(report_.pageHeaders, false, false);
    for (const ReportBand* band : repeats)
      if (bandShown(*band)) height -= bands_.layout(*band).height;
    context_.setPage(current, std::max(current, knownPageCount_));
    return height;
  }

  // A page break that a band before asked for (break-after).
  void takePendingBreak(ReportTotals::Snapshot& start) {
    if (!breakPending_) return;
    breakPending_ = false;
    if (!hasBody()) return;
    page().endsOnRequest = true;
    breakBefore(start, false);
  }

  void placeBand(const ReportBand& band, Role role, const ReportTotals::Snapshot* before, double lookahead = 0,
                 bool keepWithNext = false) {
    if (!bandShown(band)) return;
    placeLaid(band, bands_.layout(band), role, before, lookahead, keepWithNext);
  }

  // Places a laid-out body band, breaking the page first when it does not fit. A row's
  // values (before: the totals before it was added) go with it to the next page. While a
  // keep-together group is gathered, the band is only collected.
  void placeLaid(const ReportBand& band, LaidBand laid, Role role, const ReportTotals::Snapshot* before,
                 double lookahead = 0, bool keepWithNext = false) {
    const bool keep = keepWithNext || band.keepWithNext;
    if (collecting_) {
      collect(band, std::move(laid), role, keep);
      return;
    }
    ReportTotals::Snapshot start = before ? *before : totals_.snapshot();
    takePendingBreak(start);
    const Origin origin = originOf(band);
    if (y_ + laid.height + lookahead <= bottom_ + kEpsilon) {
      record(std::move(laid), role, keep, std::move(start), origin);
    } else if (band.split || laid.height > continuationHeight(*repeats_) + kEpsilon) {
      placeSplit(laid, role, keep, std::move(start), origin);
    } else {
      if (hasBody()) {
        breakBefore(start);
        // A band laid out before the break may print the page number: lay it out again.
        laid = bands_.layout(band);
      }
      record(std::move(laid), role, keep, std::move(start), origin);
    }
    if (band.breakAfter) breakPending_ = true;
  }

  // A band broken between lines over as many pages as it needs.
  void placeSplit(LaidBand& laid, Role role, bool keepWithNext, ReportTotals::Snapshot start, Origin origin) {
    origin.split = true;
    while (y_ + laid.height > bottom_ + kEpsilon) {
      LaidBand part = takeTop(laid, bottom_ - y_);
      if (part.height <= kEpsilon) {
        if (!hasBody()) break;  // not even one line fits on an empty page: it overflows
        breakBefore(start);
        continue;
      }
      record(std::move(part), role, false, std::move(start), origin);
      newPage();
      start = totals_.snapshot();
    }
    record(std::move(laid), role, keepWithNext, std::move(start), origin);
  }

  // One section of the body: a band, or a master with its rows. A band marked repeat is a
  // heading that prints again on every page the band after it continues on.
  void placeSection(size_t index, int keepLastRows) {
    section_ = static_cast<int>(index);
    const ReportSection& section = report_.body[index];
    const ReportBand* heading = std::exchange(heading_, nullptr);
    if (section.kind == SectionKind::Master) {
      runMaster(section, keepLastRows);
      return;
    }
    const ReportBand& band = section.bands.front();
    if (heading) {
      setRepeats({heading});
      placeBand(band, Role::Other, nullptr);
      setRepeats({});
      return;
    }
    placeBand(band, band.repeat ? Role::Header : Role::Other, nullptr);
    if (band.repeat && bandShown(band)) heading_ = &band;
  }

  void collect(const ReportBand& band, LaidBand laid, Role role, bool keepWithNext) {
    Collected entry;
    entry.band = &band;
    entry.laid = std::move(laid);
    entry.role = role;
    entry.keepWithNext = keepWithNext;
    entry.section = section_;
    entry.line = context_.line();
    // Everything since the band before (a group's totals starting again) belongs to it.
    entry.before = collecting_->empty() ? collectStart_ : collecting_->back().after;
    entry.after = totals_.snapshot();
    entry.repeats = repeats_;
    collecting_->push_back(std::move(entry));
  }

  // The bands of a keep-together group laid out in order, masters row by row, without
  // placing them; the totals are as before.
  std::vector<Collected> collectGroup(size_t first, size_t end) {
    std::vector<Collected> group;
    const auto repeats = repeats_;
    const ReportBand* heading = heading_;
    collectStart_ = totals_.snapshot();
    collecting_ = &group;
    for (size_t s = first; s < end; ++s) placeSection(s, 0);
    collecting_ = nullptr;
    repeats_ = repeats;
    heading_ = heading;
    totals_.restore(collectStart_);
    return group;
  }

  void recordCollected(Collected& entry) {
    ReportTotals::Snapshot before = totals_.snapshot();
    totals_.addDifference(entry.before, entry.after);
    context_.setLine(entry.line);
    // Rows that a later group takes along bring their table's headers.
    repeats_ = entry.repeats;
    record(std::move(entry.laid), entry.role, entry.keepWithNext, std::move(before),
           {readerBand(*entry.band), entry.section, entry.band->split});
  }

  // A keep-together group prints on one page. When it does not fit, it moves to the next
  // page with the last rows of the master right before it; when it is taller than a page,
  // or moving it would leave this page nearly empty, it prints band by band.
  void placeKeepTogether(size_t first, size_t end) {
    std::vector<Collected> group = collectGroup(first, end);
    if (group.empty()) return;
    double height = 0;
    for (const auto& entry : group) height += entry.laid.height;
    ReportTotals::Snapshot start = totals_.snapshot();
    takePendingBreak(start);
    if (y_ + height > bottom_ + kEpsilon) {
      const bool moved = hasBody() && height <= continuationHeight(Repeats()) + kEpsilon &&
                         moveToNextPageWith(report_.body[first].keepRows, first, height);
      if (!moved) {
        for (size_t s = first; s < end; ++s) placeSection(s, 0);
        return;
      }
      // Laid out again on its new page: the group may print the page number.
      group = collectGroup(first, end);
    }
    const int line = context_.line();
    const auto repeats = repeats_;
    for (auto& entry : group) recordCollected(entry);
    repeats_ = repeats;
    context_.setLine(line);
    for (const auto& entry : group)
      if (entry.band->breakAfter) breakPending_ = true;
  }

  // Moves the end of the page to the next one to make room for a group of the given
  // height: the bands that keep with the next one and the last rows (keepRows) of the
  // master right before the group, with what that master printed after them. Nothing of
  // another block goes along. False, with the page as it was, when what would stay does
  // not reach below the page's upper third.
  bool moveToNextPageWith(int keepRows, size_t first, double height) {
    size_t from = keepChainStart(records_.size());
    if (keepRows > 0 && first > 0 && report_.body[first - 1].kind == SectionKind::Master) {
      const int master = static_cast<int>(first) - 1;
      size_t index = records_.size();
      int rows = 0;
      while (index > 0 && rows < keepRows && records_[index - 1].origin.section == master &&
             records_[index - 1].role != Role::RepeatedHeader) {
        --index;
        if (records_[index].role == Role::Row) ++rows;
      }
      if (rows > 0) from = std::min(from, index);
    }
    // A heading never ends a page; something of the body stays, and what moves fits on the
    // next page.
    from = withHeadings(from);
    // A table that starts on this page stays where it is: the group takes some of its rows,
    // never the whole table.
    for (size_t i = from; i < records_.size(); ++i)
      if (records_[i].role == Role::Header && records_[i].origin.section == static_cast<int>(first) - 1) return false;
    while (from < records_.size() && !hasBody(from)) ++from;
    while (from < records_.size() &&
           movedHeight(from) + height > continuationHeight(*records_[from].repeats) + kEpsilon)
      ++from;
    // With nothing else to take, a text broken between lines right before the group gives
    // it its last lines.
    const double tailHead = from == records_.size() ? tailCut(height) : -1;
    const double stays =
        tailHead >= 0 ? records_.back().top + tailHead : (from < records_.size() ? records_[from].top : y_);
    if (stays < marginTop_ + (pageBottom_ - marginTop_) / 3) return false;
    if (tailHead >= 0) from = cutTail();
    moveEndOfPage(from);
    return true;
  }

  // The last lines of a text that may break between lines: about three lines of it.
  static constexpr double kTailHeight = 12;

  // The items of a placed band, relative to its top left corner (copied).
  LaidBand laidOf(size_t index) const {
    const Record& r = records_[index];
    const auto& items = result_.pages.back().items;
    const size_t end = index + 1 < records_.size() ? records_[index + 1].firstItem : items.size();
    LaidBand band;
    band.height = r.height;
    for (size_t k = r.firstItem; k < end; ++k) {
      PreparedItem item = items[k];
      item.rect.translate(-marginLeft_, -r.top);
      item.line.translate(-marginLeft_, -r.top);
      band.items.push_back(std::move(item));
    }
    return band;
  }

  // When the page ends with a text that may break between lines and is longer than its
  // last lines, and those lines fit on the next page with a group of the given height: the
  // height of what stays of the text. -1 otherwise.
  double tailCut(double groupHeight) {
    if (records_.empty()) return -1;
    const Record& r = records_.back();
    if (!r.origin.split || r.role != Role::Other || r.height <= kTailHeight + kEpsilon || !hasBody(records_.size() - 1))
      return -1;
    LaidBand tail = laidOf(records_.size() - 1);
    const LaidBand head = takeTop(tail, r.height - kTailHeight);
    if (head.height <= kEpsilon || tail.height + groupHeight > continuationHeight(Repeats()) + kEpsilon) return -1;
    return head.height;
  }

  // Cuts the last band of the page (see tailCut) into what stays and its last lines, each a
  // band of its own; the index of the last lines.
  size_t cutTail() {
    std::vector<Moved> back = takeBack(records_.size() - 1);
    Moved& text = back.front();
    LaidBand head = takeTop(text.band, text.band.height - kTailHeight);
    record(std::move(head), text.role, false, totals_.snapshot(), text.origin);
    record(std::move(text.band), text.role, text.keepWithNext, totals_.snapshot(), text.origin);
    return records_.size() - 1;
  }

  bool hasRow(size_t from) const {
    for (size_t i = from; i < records_.size(); ++i)
      if (records_[i].role == Role::Row) return true;
    return false;
  }

  double movedHeight(size_t from) const { return from < records_.size() ? y_ - records_[from].top : 0.0; }

  void setRepeats(Repeats repeats) { repeats_ = std::make_shared<const Repeats>(std::move(repeats)); }

  // The bands of a master by their part.
  struct MasterBands {
    const ReportBand* header = nullptr;
    const ReportBand* data = nullptr;
    const ReportBand* footer = nullptr;
    std::vector<const ReportBand*> groupHeaders;
    std::vector<const ReportBand*> groupFooters;
  };

  static MasterBands bandsOf(const ReportSection& section) {
    MasterBands bands;
    bands.groupHeaders.assign(section.groups.size(), nullptr);
    bands.groupFooters.assign(section.groups.size(), nullptr);
    for (const auto& band : section.bands) {
      if (band.kind == BandKind::Header) bands.header = &band;
      else if (band.kind == BandKind::Data) bands.data = &band;
      else if (band.kind == BandKind::Footer) bands.footer = &band;
      else if (band.kind == BandKind::GroupHeader) bands.groupHeaders[static_cast<size_t>(band.group)] = &band;
      else if (band.kind == BandKind::GroupFooter) bands.groupFooters[static_cast<size_t>(band.group)] = &band;
    }
    return bands;
  }

  // keepLastRows: the last rows print on one page (the keep-together group after the
  // master takes them along).
  void runMaster(const ReportSection& section, int keepLastRows) {
    ReportDataAdapter* adapter = context_.dataset(section.dataset);
    if (!adapter) throw ReportError(QStringLiteral("Nieznany zbiór danych \"%1\"").arg(section.dataset));
    const MasterBands bands = bandsOf(section);
    if (!adapter->first()) return;

    // The group keys of every row, so that a group's footer prints before the next row.
    std::vector<QStringList> keys;
    if (!section.groups.empty()) {
      for (bool more = true; more; more = adapter->next()) {
        QStringList row;
        for (const auto& group : section.groups) row.push_back(displayText(group.key.evaluate(context_)));
        keys.push_back(row);
      }
      adapter->first();
    }

    // The footer sums up the rows: it never opens a page without the last of them.
    const bool footerShown = bands.footer && bandShown(*bands.footer);
    size_t rowCount = keys.size();
    if ((keepLastRows > 0 || footerShown) && section.groups.empty()) {
      for (bool more = true; more; more = adapter->next()) ++rowCount;
      adapter->first();
    }
    size_t keepFrom = std::numeric_limits<size_t>::max();
    if (keepLastRows > 0)
      keepFrom = rowCount > static_cast<size_t>(keepLastRows) ? rowCount - static_cast<size_t>(keepLastRows) : 0;
    if (footerShown) keepFrom = std::min(keepFrom, rowCount - 1);

    context_.setLine(1);
    if (bands.header) {
      // The header stays with the first row (and the first row's group headers).
      double lookahead = rowHeight(bands);
      for (const ReportBand* groupHeader : bands.groupHeaders)
        if (groupHeader && bandShown(*groupHeader)) lookahead += bands_.layout(*groupHeader).height;
      placeBand(*bands.header, Role::Header, nullptr, lookahead);
    }
    {
      const IterationGuard walking(context_, adapter);
      walkRows(section, bands, adapter, keys, keepFrom);
    }
    // Placed while the headers still repeat: a footer that moves on takes the last row and
    // the table's heading along.
    if (bands.footer) placeBand(*bands.footer, Role::Other, nullptr);
    setRepeats({});
    context_.setLine(0);
  }

  double rowHeight(const MasterBands& bands) {
    return bands.data && bandShown(*bands.data) ? bands_.layout(*bands.data).height : 0.0;
  }

  // The rows of a master with their group headers and footers; the headers marked repeat
  // print again on every page the rows continue on. The rows from keepFrom on, and the
  // last row before a group footer, keep with the next band.
  void walkRows(const ReportSection& section, const MasterBands& bands, ReportDataAdapter* adapter,
                const std::vector<QStringList>& keys, size_t keepFrom) {
    const size_t groups = section.groups.size();
    // The outermost group whose key differs from the previous row's (groups: none does).
    const auto changeLevel = [&](size_t row) -> size_t {
      if (row == 0) return 0;
      for (size_t g = 0; g < groups; ++g)
        if (keys[row][static_cast<int>(g)] != keys[row - 1][static_cast<int>(g)]) return g;
      return groups;
    };
    std::vector<const ReportBand*> groupRepeats(groups, nullptr);
    const auto updateRepeats = [&] {
      Repeats current;
      if (bands.header && bands.header->repeat) current.push_back(bands.header);
      for (const ReportBand* band : groupRepeats)
        if (band) current.push_back(band);
      setRepeats(std::move(current));
    };
    updateRepeats();

    size_t row = 0;
    do {
      context_.setLine(static_cast<int>(row) + 1);
      for (size_t g = groups > 0 ? changeLevel(row) : 0; g < groups; ++g) {
        totals_.resetGroup(section.groups[g].name);
        if (!bands.groupHeaders[g]) continue;
        placeBand(*bands.groupHeaders[g], Role::Header, nullptr, rowHeight(bands));
        groupRepeats[g] = bands.groupHeaders[g]->repeat ? bands.groupHeaders[g] : nullptr;
        updateRepeats();
      }
      const size_t next = groups > 0 && row + 1 < keys.size() ? changeLevel(row + 1) : 0;
      bool closesGroup = false;
      for (size_t g = next; g < groups; ++g)
        if (bands.groupFooters[g] && bandShown(*bands.groupFooters[g])) closesGroup = true;
      const ReportTotals::Snapshot before = totals_.snapshot();
      totals_.addRow(section.dataset, context_);
      if (bands.data) placeBand(*bands.data, Role::Row, &before, 0, row >= keepFrom || closesGroup);
      if (groups > 0) {
        for (size_t g = groups; g-- > next;) {
          if (bands.groupFooters[g]) placeBand(*bands.groupFooters[g], Role::Other, nullptr);
          groupRepeats[g] = nullptr;
        }
        updateRepeats();
      }
      ++row;
    } while (adapter->next());
  }

  void fillDeferred() {
    if (knownPageCount_ > 0) return;  // the page total was known while laying out
    const int total = static_cast<int>(result_.pages.size());
    for (const auto& d : deferred_) {
      context_.setPage(d.pageNumber, total);
      context_.setLine(d.line);
      if (!d.totals.empty()) totals_.restore(d.totals);
      bands_.fillDeferred(result_.pages[d.page].items[d.item], *d.object);
    }
  }

  const ReportTemplate& report_;
  ReportContext& context_;
  TextMeasurer measurer_;
  TableColumns columns_;
  BandLayouter bands_;
  ReportTotals totals_;
  int knownPageCount_ = 0;
  PreparedReport result_;
  std::vector<Record> records_;
  std::vector<Deferred> deferred_;
  std::shared_ptr<const Repeats> repeats_;
  QSizeF pageSize_;
  QImage background_;
  double marginLeft_ = 0;
  double marginTop_ = 0;
  double marginRight_ = 0;
  double pageBottom_ = 0;
  double bottom_ = 0;
  double y_ = 0;
  int pageNumber_ = 0;
  int bandIndex_ = 0;
  int section_ = -1;  // the body section being placed
  const ReportBand* heading_ = nullptr;  // a heading that repeats while the next band continues
  bool breakPending_ = false;
  // While a keep-together group is gathered: its bands, and the totals before it.
  std::vector<Collected>* collecting_ = nullptr;
  ReportTotals::Snapshot collectStart_;
};

// A text that prints the page total and also reads a row's field cannot wait for the end
// of the layout: such a template is laid out twice.
bool pageTotalReadsFields(const ReportTemplate& report) {
  const auto inBand = [](const ReportBand& band) {
    for (const auto& object : band.objects)
      if (object.spec().printsPageCount && object.spec().text.readsFields()) return true;
    return false;
  };
  for (const auto* bands : {&report.pageHeaders, &report.pageFooters})
    for (const auto& band : *bands)
      if (inBand(band)) return true;
  for (const auto& section : report.body)
    for (const auto& band : section.bands)
      if (inBand(band)) return true;
  return false;
}

}  // namespace

QSizeF pageSize(const ReportPageSetup& page) { return page.landscape ? page.paper.transposed() : page.paper; }

std::optional<QSizeF> paperSize(const QString& name) {
  // Portrait millimetres of A4 and of the envelope sizes of ISO 269 and DL.
  static const std::map<QString, QSizeF> sizes = {{QStringLiteral("A4"), {210, 297}},
                                                  {QStringLiteral("C4"), {229, 324}},
                                                  {QStringLiteral("C5"), {162, 229}},
                                                  {QStringLiteral("C6"), {114, 162}},
                                                  {QStringLiteral("DL"), {110, 220}}};
  const auto found = sizes.find(name);
  if (found == sizes.end()) return std::nullopt;
  return found->second;
}

PreparedReport layoutReport(const ReportTemplate& report, ReportContext& context) {
  // Numbers that do not fit their column even in the smallest font widen it: lay out again.
  QHash<QString, double> widths;
  PreparedReport result;
  for (int attempt = 0; attempt < 3; ++attempt) {
    Layouter layouter(report, context, widths, 0);
    result = layouter.run();
    bool wider = false;
    for (auto it = layouter.columnWants().cbegin(); it != layouter.columnWants().cend(); ++it) {
      if (it.value() > widths.value(it.key(), 0.0) + kEpsilon) {
        widths[it.key()] = it.value();
        wider = true;
      }
    }
    if (!wider) break;
  }
  if (result.pageCount() > 1 && pageTotalReadsFields(report))
    result = Layouter(report, context, widths, result.pageCount()).run();
  return result;
}

}  // namespace platform
