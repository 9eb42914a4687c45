#pragma once

#include "documents/base/OutputMode.h"

#include <QDialog>
#include <QString>

#include <memory>

class IKasaModel;

namespace Ui {
class TFormKasa;
}

// A cash receipt (KP): a payment towards the invoice, with what stays due and the change,
// saved with the seller's next KP number; or a receipt not tied to an invoice, only
// printed. The dialog ends with OK when a saved receipt left nothing to pay.
class TFormKasa : public QDialog {
  Q_OBJECT

 public:
  TFormKasa(QWidget* owner, IKasaModel& model);
  ~TFormKasa() override;

  bool outputReceipt(OutputMode mode);

 public slots:
  void PageControl1Change();
  void btnZapiszClick();
  void btnPodgladClick();
  void btnDrukujClick();
  void btnPDFClick();
  void btnCalkowitaWartoscLumenoClick();
  void btnKwotaDoZaplatyClick();
  void edtWplata0Exit();
  void edtWplata1Exit();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void printAndSave(OutputMode mode);

  std::unique_ptr<Ui::TFormKasa> ui;
  IKasaModel& model_;
  bool shown_ = false;
};

// The cash receipt for the stored sales invoice of the number. Nothing is shown when the
// invoice is not stored, or its seller or purchaser cannot be loaded (their message). Gives
// the number of the invoice a saved receipt settled (nothing left to pay); empty otherwise.
QString showFormKasa(QWidget* owner, const QString& invoiceNumber);
