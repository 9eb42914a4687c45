/*
 * Reads and writes the note of the row on which a grid's dataset currently stands. getCaption,
 * getText and accept look the record up afresh through currentRecord, so they follow the dataset
 * when its row changes. Without a usable row the reads give empty text and accept reports success.
 */
#include "core/colors/MemoBox.h"

#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/text/ErrorText.h"

#include <QAbstractItemView>

namespace {

const QString kNoteField = QStringLiteral("Notatka");

}  // namespace

MemoBox::MemoBox(QAbstractItemView* grid, int kind, QString keyField)
    : grid_(grid), kind_(kind), keyField_(std::move(keyField)) {}

void MemoBox::release() { delete this; }

QString MemoBox::getCaption() const {
  static const char16_t* const kWords[] = {u"dokumentu", u"sprzedawcy", u"nabywcy", u"towaru", u"osoby", u"pojazdu"};
  // Kind 2 gives "Notatka dla nabywcy: " and then the key field's value; a kind outside 0 to 5
  // leaves the word out.
  const QString word = kind_ >= 0 && kind_ < 6 ? QString::fromUtf16(kWords[kind_]) : QString();
  return QStringLiteral("Notatka dla ") + word + QStringLiteral(": ") + fieldOfCurrentRow(keyField_);
}

QString MemoBox::getText() const { return fieldOfCurrentRow(kNoteField); }

int MemoBox::getMaxLength() const { return kMaxLength; }

bool MemoBox::accept(const QString& text) {
  platform::Dataset* record = currentRecord();
  if (!record) return true;  // no record: nothing to store
  try {
    record->edit();
    record->setValue(kNoteField, text);
    record->post();
    return true;
  } catch (const std::exception& e) {
    getLogging().error(QStringLiteral("CommonCode\\class\\MemoBox MemoBox::accept ") + platform::errorText(e));
  }
  // The row keeps its stored note; the editor stays open with the text typed.
  try {
    // Ends the edit that the failed write may have left open. It has its own try, so a failing
    // cancel is logged too and the user still gets the message.
    record->cancel();
  } catch (const std::exception& e) {
    getLogging().error(QStringLiteral("CommonCode\\class\\MemoBox MemoBox::accept ") + platform::errorText(e));
  }
  showMessageById(68);
  return false;
}

platform::Dataset* MemoBox::currentRecord() const {
  // A missing grid, a missing model and a model of another type all end as a null dataset here.
  const auto* model = grid_ ? qobject_cast<const platform::DatasetModel*>(grid_->model()) : nullptr;
  platform::Dataset* dataset = model ? model->dataset() : nullptr;
  if (!dataset || !dataset->isOpen() || dataset->isEmpty()) return nullptr;
  return dataset;
}

QString MemoBox::fieldOfCurrentRow(const QString& field) const {
  const platform::Dataset* record = currentRecord();
  if (!record || !record->hasField(field)) return {};
  return record->asString(field);
}

ReleasePtr<IMemoBox> newMemoBox(QAbstractItemView* grid, int kind, const QString& keyField) {
  return ReleasePtr<IMemoBox>(new MemoBox(grid, kind, keyField));
}
