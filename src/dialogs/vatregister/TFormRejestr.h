#pragma once

#include <QDialog>

#include <memory>

class IIniFile;
class IRegisterModel;

namespace Ui {
class TFormRejestr;
}

// The parameters of the VAT register printout: the period, the own company and optionally
// one contractor, for the sales register (mode 0) or the purchase register (mode 1). The
// period chosen is kept in INI "Register"/"Period" when the dialog is closed with "Anuluj"
// or Escape.
class TFormRejestr : public QDialog {
  Q_OBJECT

 public:
  TFormRejestr(QWidget* owner, IRegisterModel& model, int mode, IIniFile& ini);
  ~TFormRejestr() override;

 public slots:
  void cbbOkresRejestrChange();
  void DTP_OdKiedyChange();
  void DTP_DoKiedyChange();
  void btnRejestrClick();
  void btnZamknijClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormShow();

  std::unique_ptr<Ui::TFormRejestr> ui;
  IRegisterModel& model_;
  int mode_;
  IIniFile& ini_;
  bool shown_ = false;
};

// The sales (0) or purchase (1) register dialog.
void showFormRejestr(QWidget* owner, int mode, IIniFile& ini);
