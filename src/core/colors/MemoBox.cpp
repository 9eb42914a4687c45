#include "core/colors/MemoBox.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>

namespace {

const QString kNoteField = QStringLiteral("Notatka");

// The column whose header names the field, or -1.
int columnOf(const QAbstractItemModel* model, const QString& field) {
  for (int column = 0; column < model->columnCount(); ++column)
    if (model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().compare(field, Qt::CaseInsensitive) == 0)
      return column;
  return -1;
}

// The current row, or the first one when the grid has rows but none is current.
int currentRow(const QAbstractItemView* grid) {
  const QModelIndex current = grid->currentIndex();
  if (current.isValid()) return current.row();
  return grid->model() && grid->model()->rowCount() > 0 ? 0 : -1;
}

}  // namespace

MemoBox::MemoBox(QAbstractItemView* grid, int kind, QString keyField)
    : grid_(grid), kind_(kind), keyField_(std::move(keyField)) {}

void MemoBox::release() { delete this; }

QString MemoBox::getCaption() const {
  static const char16_t* const kWords[] = {u"dokumentu", u"sprzedawcy", u"nabywcy", u"towaru", u"osoby", u"pojazdu"};
  const QString word = kind_ >= 0 && kind_ < 6 ? QString::fromUtf16(kWords[kind_]) : QString();
  return QStringLiteral("Notatka dla ") + word + QStringLiteral(": ") + fieldOfCurrentRow(keyField_);
}

QString MemoBox::getText() const { return fieldOfCurrentRow(kNoteField); }

int MemoBox::getMaxLength() const { return kMaxLength; }

bool MemoBox::accept(const QString& text) {
  QAbstractItemModel* model = grid_ ? grid_->model() : nullptr;
  const int row = grid_ ? currentRow(grid_) : -1;
  if (!model || row < 0) return true;  // no record: nothing to store
  const int column = columnOf(model, kNoteField);
  if (column >= 0) model->setData(model->index(row, column), text, Qt::EditRole);
  return true;
}

QString MemoBox::fieldOfCurrentRow(const QString& field) const {
  const QAbstractItemModel* model = grid_ ? grid_->model() : nullptr;
  const int row = grid_ ? currentRow(grid_) : -1;
  if (!model || row < 0) return {};
  const int column = columnOf(model, field);
  if (column < 0) return {};
  return model->data(model->index(row, column), Qt::EditRole).toString();
}

ReleasePtr<IMemoBox> newMemoBox(QAbstractItemView* grid, int kind, const QString& keyField) {
  return ReleasePtr<IMemoBox>(new MemoBox(grid, kind, keyField));
}
