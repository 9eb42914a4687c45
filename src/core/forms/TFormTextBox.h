#pragma once

#include <QDialog>

#include <memory>

class ITextBox;

namespace Ui {
class TFormTextBox;
}

// Asks for one line of text on behalf of a model: the model gives the captions and the
// length limit, says whether the text is masked, and decides whether the text is taken.
class TFormTextBox : public QDialog {
  Q_OBJECT

 public:
  TFormTextBox(QWidget* owner, ITextBox& model, const QString& initialText);
  ~TFormTextBox() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void btnOkClick();
  void btnCloseClick();
  void btnShowClick();

 private:
  std::unique_ptr<Ui::TFormTextBox> ui;
  ITextBox& model_;
};

// Shows the dialog modally over the model; true when it closed with OK (the model took the
// text). The model stays the caller's.
bool showFormTextBox(QWidget* owner, ITextBox& model, const QString& initialText);
