#pragma once

#include "records/purchasers/Purchaser.h"

#include <QDialog>

#include <memory>

class IPurchaserEditor;
class PartyFields;
class QLineEdit;

namespace Ui {
class TFormPurchaser;
}

// "Nabywca": adds a purchaser or edits a stored one. It shows every field of the record,
// takes a company over from the register, checks PESEL and the e-mail addresses as the user
// leaves them, and on OK builds the purchaser anew and saves it in the mode its comparison
// with the loaded one gives: in place, or keeping the former row as a hidden version when
// printed data of a purchaser used by documents changed. The window writes nothing itself.
class TFormPurchaser : public QDialog {
  Q_OBJECT

 public:
  // identRef: in, the ident (and NIP) of a new purchaser; out, the ident saved.
  TFormPurchaser(QWidget* owner, IPurchaserEditor& editor, QString& identRef, bool addToCurrentGroup);
  ~TFormPurchaser() override;

  // Reads the stored purchaser into the fields; false when it cannot be read.
  bool loadPurchaser(const QString& ident);

  void btnOkClick();
  void btnCancelClick();
  void btnGusClick();
  void edtPostalCodeExit();
  void edtPeselExit();
  void edtMailPrintableExit();
  void edtMailSendingExit();
  void edtDiscountExit();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void fillComboBoxes();
  void connectHandlers();
  void checkEmail(QLineEdit* edit);
  Purchaser purchaserFromControls() const;

  std::unique_ptr<Ui::TFormPurchaser> ui;
  IPurchaserEditor& editor_;
  QString& identRef_;
  bool addToCurrentGroup_;
  Purchaser loadedPurchaser_;
  std::unique_ptr<PartyFields> party_;
};
