#pragma once

#include <QDialog>

#include <memory>

class GroupI;
class IGroupStore;

namespace Ui {
class TFormGroupData;
}

// "Grupa": the identifier and description of one group. OK saves a changed group (a renamed
// one takes its members along) and hands its ident back; nothing changed closes as
// cancelled; a refused save keeps the window open.
class TFormGroupData : public QDialog {
  Q_OBJECT

 public:
  TFormGroupData(QWidget* owner, IGroupStore& store, QString& identRef);
  ~TFormGroupData() override;

  // Reads the stored group (message 61 when there is none).
  bool loadGroup(const QString& ident);

  void btnOkClick();
  void btnCancelClick();

 private:
  std::unique_ptr<Ui::TFormGroupData> ui;
  IGroupStore& store_;
  QString& identRef_;
  std::unique_ptr<GroupI> loadedGroup_;
};
