#pragma once

#include <QDialog>

#include <memory>

class GroupI;
class IGroupStore;
class QListWidget;

namespace Ui {
class TFormGroupAssign;
}

// "Grupy": chooses a group of one kind, creates, renames and removes groups, moves records
// into and out of the chosen group and previews the list of its members. Every change is
// written at once; closing undoes nothing.
class TFormGroupAssign : public QDialog {
  Q_OBJECT

 public:
  TFormGroupAssign(QWidget* owner, IGroupStore& store);
  ~TFormGroupAssign() override;

  void cbbGroupChange();
  void btnAddToGroupClick();
  void btnRemoveFromGroupClick();
  void btnAddGroupClick();
  void btnEditGroupClick();
  void btnRemoveGroupClick();
  void btnPreviewClick();

 private:
  void refillGroups(const QString& select);
  void showGroup(bool showMessage);
  // Moves the selected entries of one list to the other, last first, writing each change.
  void moveSelected(QListWidget* from, QListWidget* to, bool join);
  bool openGroupData(bool isNew, QString& ident);

  std::unique_ptr<Ui::TFormGroupAssign> ui;
  IGroupStore& store_;
  std::unique_ptr<GroupI> group_;
  bool groupShown_ = false;
};
