/*
 * Lets the user tick the entries of an option list and gives the marks back on OK. The list itself
 * fills the widget and later reads it, so the dialog keeps no copy of the entries, and Cancel ends
 * it without a save.
 */
#include "core/forms/TFormCheckListBox.h"

#include "ui_TFormCheckListBox.h"

#include "core/optionlists/ConfigurableList.h"

TFormCheckListBox::TFormCheckListBox(QWidget* owner, IConfigurableList& list)
    : QDialog(owner), ui(std::make_unique<Ui::TFormCheckListBox>()), list_(list) {
  ui->setupUi(this);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  list_.fillCheckList(ui->listBox);
  setWindowTitle(list_.getTitle());
  if (ui->listBox->count() > 0) ui->listBox->setCurrentRow(0);
  ui->listBox->setFocus();
  connect(ui->btnOK, &QPushButton::clicked, this, &TFormCheckListBox::btnOKClick);
  connect(ui->btnAnuluj, &QPushButton::clicked, this, &TFormCheckListBox::btnAnulujClick);
}

TFormCheckListBox::~TFormCheckListBox() = default;

void TFormCheckListBox::btnOKClick() {
  // Saving comes before accept, so the caller gets true only after saveFromCheckList has returned.
  list_.saveFromCheckList(ui->listBox);
  accept();
}

void TFormCheckListBox::btnAnulujClick() { reject(); }

bool showFormCheckListBox(QWidget* owner, IConfigurableList& list) {
  TFormCheckListBox form(owner, list);
  return form.exec() == QDialog::Accepted;
}
