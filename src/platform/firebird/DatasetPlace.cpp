// Where a windowed list stands without counting it: a grid shows the whole list, so it needs
// the list's size and the current row's position, and counting either on the server reads
// every row before it (a second and more on a list of a million rows). What the dataset has
// not counted it estimates (the place and size a list had before it was read again; a row
// found by its key counted from the nearer end when it is near one, else placed between the
// first and last row as its ordering value lies between theirs) and corrects the estimate
// where counting is cheap or unavoidable: near either end of the list, where a grid reads
// far from every row of known place, and when recNo or recordCount must be exact. Every
// correction moves the positions of all rows by one shift, which the grids hear of.

#include "platform/firebird/Dataset.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// A row found by its key this near an end of the list has its place counted; farther away
// it is estimated (counting a few hundred rows costs about as much as reading a page).
constexpr int kCountedPlace = 500;

bool sameOrderValue(const QVariant& a, const QVariant& b) {
  if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
  return a == b;
}

// A date, a time or a number as one number that keeps their order.
std::optional<double> scalarOf(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::QDate:
      return double(v.toDate().toJulianDay());
    case QMetaType::QDateTime:
      return double(v.toDateTime().toMSecsSinceEpoch());
    case QMetaType::QTime:
      return double(v.toTime().msecsSinceStartOfDay());
    case QMetaType::QString:
    case QMetaType::QByteArray:
      return std::nullopt;
    default: {
      bool ok = false;
      const double d = v.toDouble(&ok);
      return ok ? std::optional<double>(d) : std::nullopt;
    }
  }
}

// The characters of texts after their common prefix as numbers that keep their order, as
// far as six characters tell, in the base of the range of characters the texts use there
// (so that a month "06" lies about half way between "01" and "12").
std::array<double, 3> textScalars(const std::array<QString, 3>& texts, qsizetype prefix) {
  constexpr qsizetype kChars = 6;
  char16_t low = 0xffff;
  char16_t high = 0;
  for (const QString& text : texts)
    for (qsizetype i = prefix; i < std::min(text.size(), prefix + kChars); ++i) {
      low = std::min(low, text[i].unicode());
      high = std::max(high, text[i].unicode());
    }
  if (low > high) return {0, 0, 0};
  // A missing character stands before every other.
  const double base = double(high - low) + 2;
  std::array<double, 3> values{};
  for (size_t t = 0; t < texts.size(); ++t)
    for (qsizetype i = prefix; i < prefix + kChars; ++i)
      values[t] = values[t] * base + (i < texts[t].size() ? double(texts[t][i].unicode() - low) + 1 : 0.0);
  return values;
}

// Where v lies between a and b (0 at a, 1 at b), for values of one ordering column.
double fractionBetween(const QVariant& a, const QVariant& b, const QVariant& v) {
  // NULLs stand first in an ascending ordering and last in a descending one.
  if (!v.isValid()) return a.isValid() ? 1.0 : 0.0;
  if (!a.isValid() || !b.isValid()) return 0.5;
  double x = 0;
  double y = 0;
  double z = 0;
  const std::optional<double> sa = scalarOf(a);
  const std::optional<double> sb = scalarOf(b);
  const std::optional<double> sv = scalarOf(v);
  if (sa && sb && sv) {
    x = *sa;
    y = *sb;
    z = *sv;
  } else {
    const std::array<QString, 3> texts{a.toString(), b.toString(), v.toString()};
    qsizetype prefix = 0;
    while (prefix < texts[0].size() && prefix < texts[1].size() && texts[0][prefix] == texts[1][prefix]) ++prefix;
    const std::array<double, 3> values = textScalars(texts, prefix);
    x = values[0];
    y = values[1];
    z = values[2];
  }
  if (y == x) return 0.5;
  return std::clamp((z - x) / (y - x), 0.0, 1.0);
}

}  // namespace

bool Dataset::totalExact() const { return total_ && !totalGuessed_ && !totalFollowsPlace_; }

int Dataset::displayRecNo() const {
  if (!windowed_ || current_ < 0) return current_;
  ensurePlace();
  return base_ ? *base_ + current_ : recNo();
}

void Dataset::countPlace() const {
  const int first = firstWrittenIndex();
  if (windowAtStart_ || first >= int(rows_.size())) {
    if (!base_) base_ = 0;
    placeGuessed_ = false;
    return;
  }
  const int exact = countBefore(order_->valuesOf(rows_[size_t(first)])) - first;
  if (base_) {
    settleStart(*base_ - exact);
  } else {
    base_ = exact;
    placeGuessed_ = false;
  }
}

void Dataset::ensurePlace() const {
  if (!windowed_ || base_ || !hasCurrentRow()) return;
  const int first = firstWrittenIndex();
  if (windowAtStart_ || first >= int(rows_.size())) {
    base_ = 0;
    placeGuessed_ = false;
    return;
  }
  // Near the list's start the rows before it are counted, a few thousand at most.
  const QVariantList values = order_->valuesOf(rows_[size_t(first)]);
  if (const std::optional<int> before = countNear(values, true, kCountedPlace)) {
    base_ = *before - first;
    placeGuessed_ = false;
    return;
  }
  const int total = displayRowCount();
  // Near its end, the rows after it: its place is then as exact as the list's size.
  const Row* last = lastWrittenRow();
  const int lastIndex = int(last - rows_.data());
  if (const std::optional<int> after = countNear(order_->valuesOf(*last), false, kCountedPlace)) {
    base_ = std::max(0, total - 1 - *after - lastIndex);
    placeGuessed_ = !totalExact();
    if (placeGuessed_) {
      totalGuessed_ = false;
      totalFollowsPlace_ = true;
    }
    return;
  }
  // Elsewhere between the first and the last row, as its ordering values lie between theirs,
  // and at least as far from either end as the counts above tell.
  const int span = std::max(0, total - 1);
  const int low = std::min(kCountedPlace, span);
  const int high = std::max(low, span - kCountedPlace);
  const int at = std::clamp(int(std::lround(fractionOf(values) * span)), low, high);
  base_ = std::max(0, at - first);
  placeGuessed_ = true;
}

bool Dataset::settleStart(int firstPosition) const {
  placeGuessed_ = false;
  if (firstPosition != 0) renumber(-firstPosition);
  // A size read at the end in the estimated positions moved with them and is exact now.
  totalFollowsPlace_ = false;
  return firstPosition != 0;
}

bool Dataset::settleEnd(int size) const {
  if (totalExact() && placeGuessed_) {
    // The list's exact size places the estimated positions.
    const int shift = *total_ - size;
    placeGuessed_ = false;
    if (shift != 0) renumber(shift);
    return shift != 0;
  }
  const bool changed = !total_ || *total_ != size;
  total_ = size;
  totalGuessed_ = false;
  totalFollowsPlace_ = placeGuessed_;
  if (changed) announceRenumbered(0);
  return false;
}

void Dataset::takeCount(int counted) const {
  countComing_ = false;
  if (total_ && totalFollowsPlace_ && placeGuessed_) {
    // The positions were reckoned from the list's end: the count places them.
    const int shift = counted - *total_;
    totalFollowsPlace_ = false;
    totalGuessed_ = false;
    total_ = counted;
    placeGuessed_ = false;
    if (shift != 0) renumber(shift);
    return;
  }
  const bool changed = total_ && *total_ != counted;
  total_ = counted;
  totalGuessed_ = false;
  totalFollowsPlace_ = false;
  if (changed) announceRenumbered(0);
  // A window that holds the list's last row is placed by the count too.
  if (placeGuessed_ && windowAtEnd_ && base_) settleEnd(*base_ + int(rows_.size()));
}

void Dataset::renumber(int shift) const {
  if (base_) *base_ += shift;
  if (totalFollowsPlace_ && total_) *total_ += shift;
  // The selected rows keep the positions they have now, for the commands that go through
  // them in the list's order.
  for (Selected& s : selected_)
    if (s.key.position_ < 0 && s.position >= 0) s.position += shift;
  forgetPages();
  // The rows a grid paints while the correction is made are read in the new positions: the
  // rows it shows do not move.
  announceRenumbered(displaying_ > 0 ? 0 : shift);
}

void Dataset::announceRenumbered(int shift) const {
  pendingShift_ += shift;
  if (renumberPending_) return;
  renumberPending_ = true;
  Dataset* self = const_cast<Dataset*>(this);
  QMetaObject::invokeMethod(
      self,
      [self] {
        // A reset of the rows meanwhile told the grids everything.
        if (!self->renumberPending_) return;
        self->renumberPending_ = false;
        emit self->renumbered(std::exchange(self->pendingShift_, 0));
      },
      Qt::QueuedConnection);
}

std::optional<int> Dataset::countNear(const QVariantList& values, bool backward, int limit) const {
  int n = 0;
  for (const KeysetPart& part : backward ? order_->before(values) : order_->after(values)) {
    n += readCount(order_->countLimited(part.condition, backward), part.params + QVariantList{qint64(limit - n)});
    if (n >= limit) return std::nullopt;
  }
  return n;
}

int Dataset::countBeside(const QVariantList& values, bool backward) const {
  // Near an end there are few: counted up to a limit, so that a count where the estimate
  // was far off is the only one that reads on.
  if (const std::optional<int> n = countNear(values, backward, 3 * kNearRows)) return *n;
  if (backward) return countBefore(values);
  int n = 0;
  for (const KeysetPart& part : order_->after(values)) n += countRows(part.condition, part.params);
  return n;
}

double Dataset::fractionOf(const QVariantList& values) const {
  if (!ends_) {
    const std::vector<Row> first = readAtOffset(0, false, 1);
    const std::vector<Row> last = readAtOffset(0, true, 1);
    if (first.empty() || last.empty()) return 0.5;
    ends_ = std::make_pair(order_->valuesOf(first.front()), order_->valuesOf(last.front()));
  }
  // The first ordering column in which the first and the last row differ tells.
  for (int level = 0; level < values.size(); ++level) {
    const QVariant& a = ends_->first.at(level);
    const QVariant& b = ends_->second.at(level);
    if (!sameOrderValue(a, b)) return fractionBetween(a, b, values.at(level));
    if (!sameOrderValue(values.at(level), a)) break;
  }
  return 0.5;
}

void Dataset::keepPlaceHints() {
  hints_.reset();
  if (!windowed_ || !total_) return;
  PlaceHints hints{sql_, params_, *total_, {}};
  if (base_)
    for (size_t i = 0; i < rows_.size(); ++i)
      if (meta_[i].status != RowStatus::Inserted) hints.positions.insert(keyOfRow(rows_[i], -1).text_, *base_ + int(i));
  for (const auto& [page, rows] : pages_)
    for (size_t i = 0; i < rows.size(); ++i)
      hints.positions.insert(keyOfRow(rows[i], -1).text_, page * blockSize_ + int(i));
  hints_ = std::move(hints);
}

void Dataset::takePlaceHints() {
  if (!hints_ || hints_->sql != sql_ || hints_->params != params_) {
    hints_.reset();
    return;
  }
  // The same list read again: its former size, until counted or read to its end.
  total_ = hints_->total;
  totalGuessed_ = true;
}

}  // namespace platform
