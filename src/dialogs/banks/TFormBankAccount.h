#pragma once

#include "records/banks/Bank.h"

#include <QDialog>

#include <memory>

class IBankAccountStore;

namespace Ui {
class TFormBankAccount;
}

// "Konto bankowe": adds a bank account to the shared table or edits one. "Zapisz" saves
// through the store and hands the saved id back; an unchanged account closes as cancelled.
// A refused save keeps the window open with everything typed.
class TFormBankAccount : public QDialog {
  Q_OBJECT

 public:
  TFormBankAccount(QWidget* owner, IBankAccountStore& store, QString& idRef);
  ~TFormBankAccount() override;

  // The account to edit: its texts into the fields, its id as the stored id.
  void setBank(const Bank& account);

  void btnOKClick();
  void btnCancelClick();

 private:
  std::unique_ptr<Ui::TFormBankAccount> ui;
  IBankAccountStore& store_;
  QString& idRef_;
  Bank openedBank_;
};

// A new account; true when it was saved, its id then in id.
bool showFormBankAccountAdd(QWidget* owner, QString& id);
// The account for editing; true when it was saved, its (possibly new) id then in id.
bool showFormBankAccountEdit(QWidget* owner, const Bank& account, QString& id);
