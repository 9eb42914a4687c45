#pragma once

#include <QDialog>

#include <memory>

class IAdvanceChooserModel;

namespace Ui {
class TFormZaliczkowa;
}

// The chooser of the earlier advance invoice that a continuation or final advance invoice
// continues. On OK the chosen invoice is taken over into the issue tab and its number lands
// in the caller's target; Cancel leaves the target as the caller set it.
class TFormZaliczkowa : public QDialog {
  Q_OBJECT

 public:
  TFormZaliczkowa(QWidget* owner, IAdvanceChooserModel& model, QString& target, bool final);
  ~TFormZaliczkowa() override;

  void fillList();
  void showInvoiceInfo(int index);

 public slots:
  void btnOkClick();
  void btnAnulujClick();
  void chkFiltrujClick();
  void cbbOkresZaliczkoweChange();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TFormZaliczkowa> ui;
  IAdvanceChooserModel& model_;
  QString& target_;
};
