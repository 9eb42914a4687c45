/*
 * Shows one group's identifier and description in a modal dialog, blank for a new group or filled
 * from the store. loadedGroup_ is the baseline: OK builds a second group from the fields, compares
 * it with the baseline and saves it only when they differ. The caller's ident string is held by
 * reference, so it must outlive the dialog.
 */
#include "dialogs/groups/TFormGroupData.h"

#include "ui_TFormGroupData.h"

#include "core/convert/Converter.h"
#include "core/forms/FormSupport.h"
#include "core/forms/StorableInputs.h"
#include "core/utils/Vclmethods.h"
#include "dialogs/groups/GroupDialogs.h"
#include "dialogs/groups/GroupStore.h"
#include "records/groups/Group.h"


TFormGroupData::TFormGroupData(QWidget* owner, IGroupStore& store, QString& identRef)
    : QDialog(owner), ui(std::make_unique<Ui::TFormGroupData>()), store_(store), identRef_(identRef),
      loadedGroup_(store.makeGroup()) {
  ui->setupUi(this);
  connect(ui->btnOk, &QPushButton::clicked, this, &TFormGroupData::btnOkClick);
  connect(ui->btnCancel, &QPushButton::clicked, this, &TFormGroupData::btnCancelClick);
  for (QWidget* field : {ui->edtIdent, ui->edtInfo}) forms::onEnter(field, [this] { btnOkClick(); });
}

TFormGroupData::~TFormGroupData() = default;

bool TFormGroupData::loadGroup(const QString& ident) {
  if (!loadedGroup_->load(ident, true)) return false;
  ui->edtIdent->setText(loadedGroup_->getIdent());
  ui->edtInfo->setText(loadedGroup_->getDescription());
  return true;
}

void TFormGroupData::btnOkClick() {
  if (!forms::confirmStorableInputs(this)) return;
  ui->edtIdent->setText(trimText(ui->edtIdent->text()));
  if (!requireEditText(ui->edtIdent, 44)) return;
  // Both idents go in, the typed one first and the loaded one last: renaming A to B builds the
  // group from B and A.
  std::unique_ptr<GroupI> edited = store_.makeGroup(ui->edtIdent->text(), ui->edtInfo->text(), loadedGroup_->getIdent());
  if (edited->equals(*loadedGroup_)) {
    reject();
    return;
  }
  if (!edited->save()) {
    focusControl(ui->edtIdent);
    return;
  }
  // Written only after the save succeeded, so a cancelled or refused edit leaves the caller's
  // ident as it was.
  identRef_ = ui->edtIdent->text();
  accept();
}

void TFormGroupData::btnCancelClick() { reject(); }

bool showFormGroupDataAdd(QWidget* owner, IColors*, int kind, QString& ident) {
  GroupStore store(kind, nullptr);
  TFormGroupData form(owner, store, ident);
  return form.exec() == QDialog::Accepted;
}

bool showFormGroupDataEdit(QWidget* owner, IColors*, int kind, QString& ident) {
  GroupStore store(kind, nullptr);
  TFormGroupData form(owner, store, ident);
  // Filled before the window opens: a group that cannot be read returns false without showing it.
  if (!form.loadGroup(ident)) return false;
  return form.exec() == QDialog::Accepted;
}
