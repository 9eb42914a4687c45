#pragma once

#include "documents/base/OutputMode.h"

#include <QDialog>

#include <memory>

class IWarrantyModel;

namespace Ui {
class TFormWarranty;
}

// The warranty card of one ware: the seller, dates, place, sales document, serial number,
// warranty period and remarks, previewed or printed. Nothing is stored.
class TFormWarranty : public QDialog {
  Q_OBJECT

 public:
  TFormWarranty(QWidget* owner, IWarrantyModel& model, const QString& wareName);
  ~TFormWarranty() override;

  void output(OutputMode mode);

 public slots:
  void cbbVendorChange();
  void btnPreviewClick();
  void btnPrintClick();

 private:
  std::unique_ptr<Ui::TFormWarranty> ui;
  IWarrantyModel& model_;
};

// The card of the ware of the name.
void showFormWarranty(QWidget* owner, const QString& wareName);
