#pragma once

#include <QDialog>

#include <memory>

class IMemoBox;

namespace Ui {
class TFormMemoBox;
}

// Edits the note of a list row through its model; "Skasuj" stores an empty note.
class TFormMemoBox : public QDialog {
  Q_OBJECT

 public:
  TFormMemoBox(QWidget* owner, IMemoBox& model);
  ~TFormMemoBox() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void btnOkClick();
  void btnDeleteClick();

 private:
  std::unique_ptr<Ui::TFormMemoBox> ui;
  IMemoBox& model_;
  int maxLength_;
};

// Shows the note editor modally; true when it closed with OK (the model stored the text).
bool showFormMemoBox(QWidget* owner, IMemoBox& model);
