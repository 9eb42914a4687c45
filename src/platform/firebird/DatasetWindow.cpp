// Windowed reading: the dataset holds a window of consecutive rows around its current row
// and reads the rows next to the window by the list's ordering (the rows after or before a
// row, each part a range of an index on the ordering columns), so that reading on from a
// row costs the same wherever the row stands. A grid that looks at rows away from the
// window gets them in pages read the same way from the nearest row whose place is known,
// or, when none is near, by counting rows from the nearer end of the list on the server.

#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/FbError.h"
#include "platform/util/ScopeExit.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Pages a grid keeps (rows away from the window, by page number).
constexpr size_t kPages = 8;
// Prepared reading statements a dataset keeps.
constexpr size_t kStatements = 64;

}  // namespace

Statement& Dataset::cachedStatement(std::map<QString, std::unique_ptr<Statement>>& cache, const QString& sql) const {
  auto it = cache.find(sql);
  if (it == cache.end()) {
    // Searches for texts of many lengths make statements of as many texts: the reading
    // statements start afresh now and then (none of them is in use between two readings).
    if (&cache == &readStatements_ && cache.size() >= kStatements) cache.clear();
    auto st = std::make_unique<Statement>(requireConnection(), &transaction());
    st->prepare(sql);
    it = cache.emplace(sql, std::move(st)).first;
  } else if (it->second->isCursorOpen()) {
    it->second->closeCursor();
  }
  return *it->second;
}

void Dataset::resetWindow() {
  closeForward();
  windowed_ = false;
  order_.reset();
  base_ = 0;
  windowAtStart_ = windowAtEnd_ = false;
  forwardStatements_.clear();
  readStatements_.clear();
  total_.reset();
  placeGuessed_ = totalGuessed_ = totalFollowsPlace_ = countComing_ = false;
  renumberPending_ = false;
  pendingShift_ = 0;
  ends_.reset();
  forgetPages();
}

void Dataset::setKnownRowCount(int rows) {
  if (isOpen()) {
    if (windowed_) takeCount(rows + unwrittenRows());
  } else {
    knownRows_ = rows;
    comingRows_.reset();
  }
}

void Dataset::setRowCountComing(int rows) {
  if (isOpen()) return;
  comingRows_ = rows;
  knownRows_.reset();
}

bool Dataset::openWindowed() {
  const std::optional<int> known = std::exchange(knownRows_, std::nullopt);
  const std::optional<int> coming = std::exchange(comingRows_, std::nullopt);
  if (windowRows_ <= 0 || cached_ || keyIndexes_.empty() || !keyIsUnique()) return false;
  const OrderedSql parts = splitOrderBy(sql_);
  std::vector<OrderKey> keys;
  if (!parts.items.isEmpty()) {
    const std::optional<std::vector<OrderKey>> plain = plainOrdering(parts, columns_);
    if (!plain) return false;
    keys = *plain;
  } else if (table_.isEmpty()) {
    // A query without an ordering keeps the order the server gives.
    return false;
  }
  // The key ends the ordering, so that every row has one place in it.
  for (int column : keyIndexes_)
    if (std::none_of(keys.begin(), keys.end(), [column](const OrderKey& k) { return k.column == column; }))
      keys.push_back({column, false});
  auto order = std::make_unique<ListOrder>(parts.body, keys, columns_);
  try {
    // The server must take the statement as a derived table giving the same columns.
    const Statement& probe = cachedStatement(forwardStatements_, order->select({}, false, false));
    if (probe.columns().size() != columns_.size()) {
      forwardStatements_.clear();
      return false;
    }
  } catch (const DatabaseError&) {
    forwardStatements_.clear();
    return false;
  }
  statement_.reset();
  order_ = std::move(order);
  windowed_ = true;
  if (known) {
    total_ = *known;
  } else if (coming) {
    total_ = *coming;
    totalGuessed_ = true;
    countComing_ = true;
  } else {
    takePlaceHints();
  }
  placeWindow({}, 0, Place::Exact, true, false);
  if (openAtLast_) {
    // Its first rows would be read only to be left at once.
    lastWindowed();
  } else {
    openForward(true);
    fetchForwardBlock();
  }
  return true;
}

bool Dataset::keyIsUnique() {
  if (keyUnique_ && !keyFields_.isEmpty()) return true;
  if (!table_.isEmpty() && keyFields_.isEmpty()) return true;
  return columnsAreUnique(keyIndexes_);
}

bool Dataset::columnsAreUnique(const std::vector<int>& columns) {
  QString relation;
  QSet<QString> fields;
  for (int column : columns) {
    const ColumnInfo& c = columns_[size_t(column)];
    if (c.relation.isEmpty() || c.field.isEmpty() || (!relation.isEmpty() && c.relation != relation)) return false;
    relation = c.relation;
    fields.insert(c.field);
  }
  auto known = uniqueKeys_.constFind(relation);
  if (known == uniqueKeys_.constEnd()) {
    Statement st(requireConnection(), &transaction());
    st.prepare(QStringLiteral(
        "SELECT TRIM(c.RDB$INDEX_NAME), TRIM(s.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS c "
        "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
        "WHERE c.RDB$RELATION_NAME = ? AND c.RDB$CONSTRAINT_TYPE IN ('PRIMARY KEY', 'UNIQUE')"));
    st.open({relation});
    QHash<QString, QSet<QString>> byIndex;
    for (Row row; st.fetch(row);) byIndex[row[0].toString()].insert(row[1].toString());
    known = uniqueKeys_.insert(relation, byIndex.values());
  }
  return std::any_of(known->begin(), known->end(),
                     [&fields](const QSet<QString>& unique) { return !unique.isEmpty() && fields.contains(unique); });
}

int Dataset::positionOf(int local) const {
  if (local < 0) return -1;
  if (!windowed_) return local;
  return base_ ? *base_ + local : -1;
}

int Dataset::unwrittenRows() const {
  return int(std::count_if(meta_.begin(), meta_.end(), [](const RowMeta& m) { return m.status == RowStatus::Inserted; }));
}

int Dataset::firstWrittenIndex() const {
  int first = 0;
  while (first < int(rows_.size()) && meta_[size_t(first)].status == RowStatus::Inserted) ++first;
  return first;
}

const Row* Dataset::lastWrittenRow() const {
  for (int i = int(rows_.size()) - 1; i >= 0; --i)
    if (meta_[size_t(i)].status != RowStatus::Inserted) return &rows_[size_t(i)];
  return nullptr;
}

int Dataset::recordCount() const {
  if (!windowed_) return int(rows_.size());
  if (!totalExact()) {
    if (windowAtStart_ && windowAtEnd_)
      takeCount(int(rows_.size()));
    else
      takeCount(countRows({}, {}) + unwrittenRows());
  }
  return *total_;
}

int Dataset::displayRowCount() const {
  if (windowed_ && total_) return *total_;
  return recordCount();
}

int Dataset::countRows(const QString& condition, const QVariantList& params) const {
  const int n = readCount(order_->count(condition), params);
  ++statistics_.counts;
  return n;
}

int Dataset::readCount(const QString& countSql, const QVariantList& params) const {
  Statement& st = cachedStatement(readStatements_, countSql);
  st.open(params_ + params);
  ++statistics_.readStatements;
  Row row;
  const int n = st.fetch(row) ? int(row.at(0).toLongLong()) : 0;
  st.closeCursor();
  return n;
}

int Dataset::countBefore(const QVariantList& values) const {
  int n = 0;
  for (const KeysetPart& part : order_->before(values)) n += countRows(part.condition, part.params);
  return n;
}

// ---- the window ----------------------------------------------------------------------------

void Dataset::closeForward() {
  if (forward_ && forward_->isCursorOpen()) forward_->closeCursor();
  forward_ = nullptr;
  forwardParts_.clear();
  forwardReady_ = false;
}

void Dataset::placeWindow(std::vector<Row> rows, std::optional<int> base, Place place, bool atStart, bool atEnd) {
  closeForward();
  rows_ = std::move(rows);
  meta_.assign(rows_.size(), RowMeta{});
  windowAtStart_ = atStart;
  windowAtEnd_ = atEnd;
  if (atStart) {
    base = 0;
    place = Place::Exact;
  }
  if (!base || place != Place::Known) {
    // Positions found anew: the pages read in the former ones go, and a size read at the
    // list's end in estimated positions becomes an estimate of its own.
    forgetPages();
    if (totalFollowsPlace_) {
      totalFollowsPlace_ = false;
      totalGuessed_ = true;
    }
  }
  base_ = base;
  if (!base || place == Place::Exact)
    placeGuessed_ = false;
  else if (place == Place::Guessed)
    placeGuessed_ = true;
  if (atEnd && base_) settleEnd(*base_ + int(rows_.size()));
}

void Dataset::openForward(bool fromStart) {
  closeForward();
  const Row* last = fromStart ? nullptr : lastWrittenRow();
  if (last)
    forwardParts_ = order_->after(order_->valuesOf(*last));
  else
    forwardParts_ = {KeysetPart{}};
  forwardReady_ = true;
}

bool Dataset::fetchForwardRow(Row& row) {
  for (;;) {
    if (forward_ && forward_->isCursorOpen() && forward_->fetch(row)) {
      ++statistics_.rowsFetched;
      return true;
    }
    forward_ = nullptr;
    if (forwardParts_.empty()) return false;
    const KeysetPart part = std::move(forwardParts_.front());
    forwardParts_.erase(forwardParts_.begin());
    forward_ = &cachedStatement(forwardStatements_, order_->select(part.condition, false, false));
    forward_->open(params_ + part.params);
    ++statistics_.readStatements;
  }
}

bool Dataset::fetchForwardBlock() {
  if (!windowed_ || windowAtEnd_) return false;
  if (!forwardReady_) openForward(rows_.empty() && windowAtStart_);
  int got = 0;
  Row row;
  while (got < blockSize_ && fetchForwardRow(row)) {
    rows_.push_back(std::move(row));
    meta_.emplace_back();
    ++got;
  }
  if (got < blockSize_) {
    windowAtEnd_ = true;
    closeForward();
    if (base_) settleEnd(*base_ + int(rows_.size()));
  }
  if (got > 0) trimWindow(true);
  return got > 0;
}

bool Dataset::fetchBackwardBlock() {
  if (!windowed_ || windowAtStart_) return false;
  const int firstWritten = firstWrittenIndex();
  if (firstWritten >= int(rows_.size())) return false;
  std::vector<Row> rows = readNear(order_->valuesOf(rows_[size_t(firstWritten)]), true, 0, blockSize_);
  const int n = int(rows.size());
  std::reverse(rows.begin(), rows.end());
  rows_.insert(rows_.begin(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  meta_.insert(meta_.begin(), size_t(n), RowMeta{});
  current_ += n;
  if (base_) *base_ -= n;
  if (n < blockSize_) {
    // The first row of the list is held now.
    windowAtStart_ = true;
    if (base_)
      settleStart(*base_);
    else
      base_ = 0;
    placeGuessed_ = false;
  }
  if (n > 0) trimWindow(false);
  return n > 0;
}

void Dataset::trimWindow(bool grewAtEnd) {
  const int limit = std::max(windowRows_, 3 * blockSize_);
  const int excess = int(rows_.size()) - limit;
  if (excess <= 0) return;
  if (grewAtEnd) {
    // A block before the current row stays for a step back.
    const int drop = std::min(excess, std::max(0, current_ - blockSize_));
    if (drop <= 0) return;
    rows_.erase(rows_.begin(), rows_.begin() + drop);
    meta_.erase(meta_.begin(), meta_.begin() + drop);
    current_ -= drop;
    if (base_) *base_ += drop;
    windowAtStart_ = false;
  } else {
    const int keep = current_ + blockSize_ + 1;
    const int drop = std::min(excess, std::max(0, int(rows_.size()) - keep));
    if (drop <= 0) return;
    rows_.erase(rows_.end() - drop, rows_.end());
    meta_.erase(meta_.end() - drop, meta_.end());
    windowAtEnd_ = false;
    // The forward cursor stood after the rows dropped.
    closeForward();
  }
}

std::vector<Row> Dataset::readNear(const QVariantList& anchor, bool backward, int skip, int count) const {
  std::vector<Row> out;
  if (count <= 0) return out;
  int toSkip = skip;
  for (const KeysetPart& part : backward ? order_->before(anchor) : order_->after(anchor)) {
    const int wanted = count - int(out.size());
    if (wanted <= 0) break;
    Statement& st = cachedStatement(readStatements_, order_->select(part.condition, backward, true));
    st.open(params_ + part.params + QVariantList{qint64(1), qint64(toSkip + wanted)});
    ++statistics_.readStatements;
    for (Row row; st.fetch(row);) {
      ++statistics_.rowsFetched;
      if (toSkip > 0)
        --toSkip;
      else
        out.push_back(std::move(row));
    }
  }
  return out;
}

std::vector<Row> Dataset::readAtOffset(int offset, bool fromEnd, int count) const {
  std::vector<Row> out;
  if (count <= 0) return out;
  Statement& st = cachedStatement(readStatements_, order_->select({}, fromEnd, true));
  st.open(params_ + QVariantList{qint64(offset) + 1, qint64(offset) + count});
  ++statistics_.readStatements;
  for (Row row; st.fetch(row);) {
    ++statistics_.rowsFetched;
    out.push_back(std::move(row));
  }
  if (fromEnd) std::reverse(out.begin(), out.end());
  return out;
}

std::optional<Row> Dataset::readByKey(const QVariantList& keyValues) const {
  QStringList conditions;
  QVariantList params;
  for (size_t i = 0; i < keyIndexes_.size(); ++i) {
    const QString ref = derivedColumn(columns_[size_t(keyIndexes_[i])].name);
    const QVariant& v = keyValues.value(int(i));
    if (v.isValid()) {
      conditions << ref + QStringLiteral(" = ?");
      params << v;
    } else {
      conditions << ref + QStringLiteral(" IS NULL");
    }
  }
  Statement& st = cachedStatement(readStatements_, order_->where(conditions.join(QStringLiteral(" AND "))));
  st.open(params_ + params);
  ++statistics_.readStatements;
  Row row;
  if (!st.fetch(row)) return std::nullopt;
  ++statistics_.rowsFetched;
  st.closeCursor();
  return row;
}

// ---- moving ----------------------------------------------------------------------------------

bool Dataset::nextWindowed() {
  if (current_ + 1 >= int(rows_.size())) fetchForwardBlock();
  if (current_ + 1 >= int(rows_.size())) return false;
  ++current_;
  return true;
}

bool Dataset::priorWindowed() {
  if (current_ <= 0) fetchBackwardBlock();
  if (current_ <= 0) return false;
  --current_;
  return true;
}

bool Dataset::firstWindowed() {
  if (!(windowAtStart_ && !rows_.empty())) {
    placeWindow({}, 0, Place::Exact, true, false);
    openForward(true);
    fetchForwardBlock();
  }
  return !rows_.empty();
}

bool Dataset::lastWindowed() {
  if (!windowAtEnd_) {
    std::vector<Row> rows = readAtOffset(0, true, blockSize_);
    const bool all = int(rows.size()) < blockSize_;
    std::optional<int> base;
    if (total_) base = *total_ - int(rows.size());
    placeWindow(std::move(rows), base, totalExact() ? Place::Exact : Place::Guessed, all, true);
  }
  return !rows_.empty();
}

void Dataset::moveWindowTo(int row) {
  ensurePlace();
  if (base_ && row >= *base_ && row < *base_ + int(rows_.size())) {
    current_ = row - *base_;
    return;
  }
  const int page = row / blockSize_;
  const int start = page * blockSize_;
  std::vector<Row> rows = readPage(page);
  const bool atEnd = total_ ? start + int(rows.size()) >= *total_ : int(rows.size()) < blockSize_;
  placeWindow(std::move(rows), start, Place::Known, start == 0 && !placeGuessed_, atEnd);
  current_ = std::min(row - start, int(rows_.size()) - 1);
}

void Dataset::jumpToRow(Row row) {
  const RowKey key = keyOfRow(row, -1);
  const int held = heldRowOfKey(key);
  if (held >= 0) {
    rows_[size_t(held)] = std::move(row);
    meta_[size_t(held)] = RowMeta{};
    current_ = held;
    emit rowChanged(positionOf(held));
    return;
  }
  // A page the grid read may know where the row stands; a former opening of the same list
  // knew where it stood then.
  std::optional<int> position;
  for (const auto& [page, rows] : pages_)
    for (size_t i = 0; i < rows.size() && !position; ++i)
      if (keyOfRow(rows[i], -1) == key) position = page * blockSize_ + int(i);
  Place place = Place::Known;
  if (!position && hints_) {
    const auto hint = hints_->positions.constFind(key.text_);
    if (hint != hints_->positions.constEnd() && (!total_ || *hint < *total_)) {
      position = *hint;
      place = Place::Guessed;
    }
  }
  std::vector<Row> one;
  one.push_back(std::move(row));
  placeWindow(std::move(one), position, place, position == 0 && place == Place::Known && !placeGuessed_, false);
  current_ = 0;
}

void Dataset::refillAround(const QVariantList& orderValues, std::optional<int> position) {
  std::vector<Row> after = readNear(orderValues, false, 0, blockSize_);
  if (!after.empty()) {
    const bool atEnd = int(after.size()) < blockSize_;
    placeWindow(std::move(after), position, Place::Known, position == 0, atEnd);
    current_ = 0;
    return;
  }
  std::vector<Row> before = readNear(orderValues, true, 0, blockSize_);
  if (!before.empty()) {
    std::reverse(before.begin(), before.end());
    const int n = int(before.size());
    const bool atStart = n < blockSize_;
    std::optional<int> base;
    if (position) base = *position - n;
    placeWindow(std::move(before), base, Place::Known, atStart, true);
    current_ = n - 1;
    return;
  }
  placeWindow({}, 0, Place::Exact, true, true);
  current_ = -1;
}

void Dataset::refreshWindowed() {
  forgetPages();
  ends_.reset();
  // Other statements may have deleted or inserted rows since the list was counted: the
  // count and the window's place in the list become estimates, the size and the place
  // they had, counted again when someone asks for them.
  if (total_) {
    totalGuessed_ = true;
    totalFollowsPlace_ = false;
  }
  if (!hasCurrentRow()) {
    placeWindow({}, 0, Place::Exact, true, false);
    openForward(true);
    fetchForwardBlock();
    current_ = rows_.empty() ? -1 : 0;
  } else {
    // The current row stays current, read again by its key; where it is gone, the row
    // that followed it takes its place.
    const Row old = rows_[size_t(current_)];
    const QVariantList place = order_->valuesOf(old);
    const int wasAt = positionOf(current_);
    std::optional<Row> fresh = readByKey(keyOfRow(old, -1).values());
    if (fresh) {
      // The first row stays first while no row comes before it (one row read by the index).
      const bool first = wasAt == 0 && readNear(order_->valuesOf(*fresh), true, 0, 1).empty();
      std::vector<Row> one;
      one.push_back(std::move(*fresh));
      placeWindow(std::move(one), wasAt >= 0 ? std::optional<int>(wasAt) : std::nullopt, Place::Guessed, first, false);
      current_ = 0;
    } else {
      refillAround(place, std::nullopt);
    }
  }
  bof_ = isFirstRow(current_);
  eof_ = rows_.empty();
  emit rowsReset();
  scrolled();
}

// ---- what a grid shows --------------------------------------------------------------------------

const Row* Dataset::rowForDisplay(int row) const {
  if (row < 0) return nullptr;
  if (!windowed_) return row < int(rows_.size()) ? &rows_[size_t(row)] : nullptr;
  // A correction made while a grid reads the rows it paints is one it paints already.
  ++displaying_;
  const ScopeExit done([this] { --displaying_; });
  ensurePlace();
  if (base_ && row >= *base_ && row < *base_ + int(rows_.size())) return &rows_[size_t(row - *base_)];
  if (row >= displayRowCount()) return nullptr;
  return pageRow(row);
}

const Row* Dataset::pageRow(int row) const {
  const int page = row / blockSize_;
  auto it = pages_.find(page);
  if (it == pages_.end()) {
    std::vector<Row> rows = readPage(page);
    it = pages_.emplace(page, std::move(rows)).first;
    pageUse_.push_back(page);
    while (pageUse_.size() > kPages) {
      pages_.erase(pageUse_.front());
      pageUse_.pop_front();
    }
  } else {
    pageUse_.remove(page);
    pageUse_.push_back(page);
  }
  const size_t index = size_t(row - page * blockSize_);
  return index < it->second.size() ? &it->second[index] : nullptr;
}

std::optional<std::vector<Row>> Dataset::readSpan(const Row& anchorRow, int at, int from, int to) const {
  // A copy: a correction of the positions forgets the pages the anchor may stand in.
  const QVariantList anchor = order_->valuesOf(anchorRow);
  const bool backward = at >= to;
  // Near an end of the list an estimate is counted, which costs a few rows there: the
  // positions near the start, the size near the end.
  if (placeGuessed_ && from < kNearRows) {
    settleStart(at - countBeside(anchor, true));
    return std::nullopt;
  }
  if (totalGuessed_ && !countComing_ && total_ && to > *total_ - kNearRows) {
    settleEnd(at + 1 + countBeside(anchor, false));
    return std::nullopt;
  }
  const int wanted = to - from;
  std::vector<Row> rows = readNear(anchor, backward, backward ? at - to : from - at - 1, wanted);
  const int got = int(rows.size());
  if (backward) {
    std::reverse(rows.begin(), rows.end());
    // Fewer rows than asked for: the list starts elsewhere than its positions say.
    if (got < wanted && settleStart(at - countBeside(anchor, true))) return std::nullopt;
  } else {
    const int expected = total_ ? std::clamp(*total_ - from, 0, wanted) : wanted;
    // The list ends elsewhere than its size says.
    if (got != expected && settleEnd(at + 1 + countBeside(anchor, false))) return std::nullopt;
  }
  return rows;
}

std::vector<Row> Dataset::readPage(int page) const {
  const int start = page * blockSize_;
  const int end = start + blockSize_;
  if (total_ && start >= *total_) return {};
  // The window's rows in the page, and the page's other rows read on from them.
  if (base_ && !rows_.empty() && *base_ < end && *base_ + int(rows_.size()) > start && unwrittenRows() == 0) {
    const int low = std::max(start, *base_);
    const int high = std::min(end, *base_ + int(rows_.size()));
    std::vector<Row> rows;
    if (low > start) {
      std::optional<std::vector<Row>> head = readSpan(rows_[size_t(low - *base_)], low, start, low);
      if (!head) return readPage(page);
      rows = std::move(*head);
    }
    rows.insert(rows.end(), rows_.begin() + (low - *base_), rows_.begin() + (high - *base_));
    if (high < end && !(windowAtEnd_ && high == *base_ + int(rows_.size()))) {
      std::optional<std::vector<Row>> tail = readSpan(rows_[size_t(high - 1 - *base_)], high - 1, high, end);
      if (!tail) return readPage(page);
      rows.insert(rows.end(), std::make_move_iterator(tail->begin()), std::make_move_iterator(tail->end()));
    }
    return rows;
  }
  // The nearest row whose place is known: in the window, or at the edge of a page next to it.
  struct Anchor {
    const Row* row = nullptr;
    int position = 0;
    int skip = 0;
  };
  std::optional<Anchor> best;
  const auto consider = [&](const Row* row, int position) {
    Anchor a{row, position, position < start ? start - position - 1 : position - end};
    if (!best || a.skip < best->skip) best = a;
  };
  if (base_ && !rows_.empty()) {
    const int first = *base_;
    const int last = first + int(rows_.size()) - 1;
    const int before = std::min(start - 1, last);
    if (before >= first && meta_[size_t(before - first)].status != RowStatus::Inserted)
      consider(&rows_[size_t(before - first)], before);
    const int after = std::max(end, first);
    if (after <= last && meta_[size_t(after - first)].status != RowStatus::Inserted)
      consider(&rows_[size_t(after - first)], after);
  }
  if (const auto prior = pages_.find(page - 1); prior != pages_.end() && int(prior->second.size()) == blockSize_)
    consider(&prior->second.back(), start - 1);
  if (const auto next = pages_.find(page + 1); next != pages_.end() && !next->second.empty())
    consider(&next->second.front(), end);
  if (best && best->skip <= kNearRows) {
    std::optional<std::vector<Row>> rows = readSpan(*best->row, best->position, start, end);
    return rows ? std::move(*rows) : readPage(page);
  }
  // Far from every known row: the server counts the rows from the nearer end, in exact
  // positions (the place counted first where it is estimated; from the end only with the
  // list's exact size).
  if (placeGuessed_) {
    countPlace();
    return readPage(page);
  }
  if (total_ && *total_ - end < start && totalExact()) {
    const int fromEnd = std::max(0, *total_ - end);
    return readAtOffset(fromEnd, true, std::min(blockSize_, *total_ - start));
  }
  return readAtOffset(start, false, blockSize_);
}

}  // namespace platform
