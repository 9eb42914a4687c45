// Which row is which: the key of a row (its key fields' values, or its position where the
// dataset has no key fields), going to a row by its key, and the selection, which keeps
// keys so that it stays with its rows when a windowed dataset moves its window.

#include "platform/firebird/Dataset.h"

#include "platform/firebird/FbError.h"

#include <algorithm>

namespace platform {

namespace {

// One value of a key as text that tells apart what the server tells apart.
QString keyText(const QVariant& v) {
  if (!v.isValid()) return QStringLiteral("~");
  switch (v.typeId()) {
    case QMetaType::QDate:
      return QStringLiteral("d") + v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
      return QStringLiteral("t") + v.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::Double:
      return QStringLiteral("f") + QString::number(v.toDouble(), 'g', 17);
    case QMetaType::QByteArray:
      return QStringLiteral("b") + QString::fromLatin1(v.toByteArray().toHex());
    default:
      return QStringLiteral("s") + v.toString();
  }
}

}  // namespace

void Dataset::findKeyColumns() {
  keyIndexes_.clear();
  const QStringList& fields = keyFields_.isEmpty() ? keyColumns_ : keyFields_;
  for (const QString& field : fields) {
    const int column = uniqueColumn(columns_, field.trimmed());
    if (column < 0 || columns_[size_t(column)].isBlob()) {
      keyIndexes_.clear();
      return;
    }
    keyIndexes_.push_back(column);
  }
}

RowKey Dataset::keyOfRow(const Row& row, int position) const {
  RowKey key;
  if (keyIndexes_.empty()) {
    key.position_ = position;
    if (position >= 0) key.text_ = QLatin1Char('#') + QString::number(position);
    return key;
  }
  QStringList parts;
  for (int column : keyIndexes_) {
    const QVariant& v = row.at(size_t(column));
    key.values_ << v;
    parts << keyText(v);
  }
  key.text_ = parts.join(QChar(0x1f));
  return key;
}

int Dataset::heldRowOfKey(const RowKey& key) const {
  if (!key.isValid()) return -1;
  if (key.position_ >= 0) {
    const int local = windowed_ && base_ ? key.position_ - *base_ : key.position_;
    return local >= 0 && local < int(rows_.size()) ? local : -1;
  }
  for (int i = 0; i < int(rows_.size()); ++i)
    if (keyOfRow(rows_[size_t(i)], -1) == key) return i;
  return -1;
}

RowKey Dataset::currentKey() const {
  if (!hasCurrentRow()) return {};
  return keyOfRow(rows_[size_t(current_)], keyIndexes_.empty() ? recNo() : -1);
}

RowKey Dataset::keyAt(int row) const {
  if (keyIndexes_.empty() && !windowed_) return keyOfRow({}, row);
  const Row* values = rowForDisplay(row);
  return values ? keyOfRow(*values, row) : RowKey();
}

bool Dataset::gotoKey(const RowKey& key) {
  if (!isOpen() || !key.isValid()) return false;
  if (key.position_ >= 0) {
    if (!bookmarkValid(key.position_)) return false;
    moveTo(key.position_);
    return true;
  }
  int held = heldRowOfKey(key);
  if (held == current_ && held >= 0) return true;
  checkBrowse();
  if (held < 0 && windowed_) {
    std::optional<Row> row = readByKey(key.values_);
    if (!row) return false;
    jumpToRow(std::move(*row));
    held = current_;
  } else if (held < 0) {
    // Sequential: the row may come with the rows not read yet.
    const int from = int(rows_.size());
    while (held < 0 && fetchMore())
      for (int i = from; i < int(rows_.size()) && held < 0; ++i)
        if (keyOfRow(rows_[size_t(i)], -1) == key) held = i;
    if (held < 0) return false;
  }
  current_ = held;
  bof_ = isFirstRow(held);
  eof_ = false;
  scrolled();
  return true;
}

// ---- selection ------------------------------------------------------------------------

void Dataset::setSelected(int row, bool selected) {
  const RowKey key = keyAt(row);
  if (key.isValid()) setKeySelected(key, selected, row);
}

void Dataset::setKeySelected(const RowKey& key, bool selected, int position) {
  if (!key.isValid()) return;
  if (selected)
    selected_.insert(key.text_, Selected{key, position >= 0 ? position : key.position_});
  else
    selected_.remove(key.text_);
}

bool Dataset::isSelected(int row) const {
  if (selected_.isEmpty()) return false;
  const RowKey key = keyAt(row);
  return key.isValid() && selected_.contains(key.text_);
}

void Dataset::selectRange(int from, int to) {
  int first = std::max(0, std::min(from, to));
  const int last = std::min(std::max(from, to), displayRowCount() - 1);
  if (first > last) return;
  if (!windowed_) {
    for (int row = first; row <= last; ++row) setSelected(row, true);
    return;
  }
  // The rows of a long range come from the server in chunks after the first one; only
  // their keys are kept.
  const Row* start = rowForDisplay(first);
  if (!start) return;
  Row anchor = *start;
  setKeySelected(keyOfRow(anchor, first), true, first);
  constexpr int kChunk = 1000;
  while (first < last) {
    std::vector<Row> rows = readNear(order_->valuesOf(anchor), false, 0, std::min(kChunk, last - first));
    if (rows.empty()) break;
    for (Row& row : rows) {
      ++first;
      setKeySelected(keyOfRow(row, first), true, first);
    }
    anchor = std::move(rows.back());
  }
}

QList<RowKey> Dataset::selectedKeys() const {
  std::vector<const Selected*> entries;
  for (const Selected& s : selected_) entries.push_back(&s);
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Selected* a, const Selected* b) { return a->position < b->position; });
  QList<RowKey> keys;
  for (const Selected* s : entries) keys << s->key;
  return keys;
}

QList<int> Dataset::selectedRows() const {
  QList<int> rows;
  for (const Selected& s : selected_) rows << s.position;
  std::sort(rows.begin(), rows.end());
  return rows;
}

}  // namespace platform
