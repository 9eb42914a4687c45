#pragma once

#include <QDialog>

#include <memory>

class IConfigurableList;

namespace Ui {
class TFormCheckListBox;
}

// Edits an option list as a check list of all its entries: checked entries are offered.
class TFormCheckListBox : public QDialog {
  Q_OBJECT

 public:
  TFormCheckListBox(QWidget* owner, IConfigurableList& list);
  ~TFormCheckListBox() override;

 private slots:
  void btnOKClick();
  void btnAnulujClick();

 private:
  std::unique_ptr<Ui::TFormCheckListBox> ui;
  IConfigurableList& list_;
};

// Shows the dialog modally; true when it ended with OK (the list took the marks and wrote
// its file). The list stays the caller's.
bool showFormCheckListBox(QWidget* owner, IConfigurableList& list);
