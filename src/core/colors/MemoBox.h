#pragma once

#include "core/memory/Releasable.h"

#include <QString>

class QAbstractItemView;

// The model behind the note dialog TFormMemoBox: the note ("Notatka") of the current row
// of a list.
class IMemoBox {
 public:
  virtual void release() = 0;
  virtual QString getCaption() const = 0;
  virtual QString getText() const = 0;
  virtual int getMaxLength() const = 0;
  // Stores the text as the note of the current row.
  virtual bool accept(const QString& text) = 0;

 protected:
  virtual ~IMemoBox() = default;
};

// What the row of a note is: the word the caption uses.
enum class NoteKind { Document = 0, Seller = 1, Purchaser = 2, Ware = 3, Person = 4, Vehicle = 5 };

// The note of the grid's current row. The grid's columns are found by the field names in
// its model's horizontal header (compared without regard to case); the grid is not owned.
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
  QString fieldOfCurrentRow(const QString& field) const;

  QAbstractItemView* grid_;
  int kind_;
  QString keyField_;
};

ReleasePtr<IMemoBox> newMemoBox(QAbstractItemView* grid, int kind, const QString& keyField);
