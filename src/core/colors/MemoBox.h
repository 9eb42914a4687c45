#pragma once

#include "core/memory/Releasable.h"

#include <QString>

class QAbstractItemView;

namespace platform {
class Dataset;
}

// The model behind the note dialog TFormMemoBox: the note ("Notatka") of the current row
// of a list.
class IMemoBox {
 public:
  virtual void release() = 0;
  virtual QString getCaption() const = 0;
  virtual QString getText() const = 0;
  virtual int getMaxLength() const = 0;
  // Stores the text as the note of the current row; false (and said so) when it could not.
  virtual bool accept(const QString& text) = 0;

 protected:
  virtual ~IMemoBox() = default;
};

// What the row of a note is: the word the caption uses.
enum class NoteKind { Document = 0, Seller = 1, Purchaser = 2, Ware = 3, Person = 4, Vehicle = 5 };

// The note of the current row of a grid over a dataset (its model a platform::DatasetModel):
// read from the dataset's current row and written through the dataset (edit, set, post), so
// the dataset's after-post handler commits it. Fields are found without regard to case; the
// grid is not owned.
class MemoBox final : public IMemoBox {
 public:
  MemoBox(QAbstractItemView* grid, int kind, QString keyField);

  void release() override;
  QString getCaption() const override;
  QString getText() const override;
  int getMaxLength() const override;
  bool accept(const QString& text) override;

  // A note holds at most this many characters.
  static constexpr int kMaxLength = 250;

 private:
  // The grid's dataset when it is open and has a current row; otherwise null.
  platform::Dataset* currentRecord() const;
  QString fieldOfCurrentRow(const QString& field) const;

  QAbstractItemView* grid_;
  int kind_;
  QString keyField_;
};

ReleasePtr<IMemoBox> newMemoBox(QAbstractItemView* grid, int kind, const QString& keyField);
