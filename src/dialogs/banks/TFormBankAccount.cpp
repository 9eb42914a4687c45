/*
 * Edits one bank account in a modal dialog and writes it through a store. The account as opened is
 * kept beside the fields: it decides whether anything changed and supplies the id under which the
 * row is stored. The caller's id is written only after a successful save, so a cancelled dialog
 * leaves it alone.
 */
#include "dialogs/banks/TFormBankAccount.h"

#include "ui_TFormBankAccount.h"

#include "core/convert/Converter.h"
#include "core/forms/MemoText.h"
#include "core/forms/StorableInputs.h"
#include "core/utils/Vclmethods.h"
#include "dialogs/banks/IBankAccountStore.h"

namespace {

// The account number as stored.
constexpr int kAccountNumberLength = 100;

}  // namespace

bool BankAccountStore::save(Bank& account) { return account.save(); }

TFormBankAccount::TFormBankAccount(QWidget* owner, IBankAccountStore& store, QString& idRef)
    : QDialog(owner), ui(std::make_unique<Ui::TFormBankAccount>()), store_(store), idRef_(idRef) {
  ui->setupUi(this);
  forms::limitMemo(ui->edtAccountNumber, kAccountNumberLength);
  // Tab would otherwise be typed into the multi-line field instead of moving on.
  ui->edtAccountNumber->setTabChangesFocus(true);
  connect(ui->btnOK, &QPushButton::clicked, this, &TFormBankAccount::btnOKClick);
  connect(ui->btnCancel, &QPushButton::clicked, this, &TFormBankAccount::btnCancelClick);
}

TFormBankAccount::~TFormBankAccount() = default;

void TFormBankAccount::setBank(const Bank& account) {
  openedBank_.assign(account);
  ui->edtID->setText(account.getId());
  forms::setMemoText(ui->edtAccountNumber, account.getAccountNumber());
  ui->edtBankName->setText(account.getBankName());
  ui->edtSwift->setText(account.getSwift());
  ui->edtAddress->setText(account.getAddress());
}

void TFormBankAccount::btnOKClick() {
  if (!forms::confirmStorableInputs(this)) return;
  // The trimmed id goes back into the field first, so an id of spaces alone is seen as empty by
  // the check below, and the same text is later saved and handed back.
  ui->edtID->setText(trimText(ui->edtID->text()));
  if (!requireEditText(ui->edtID, 44)) return;
  // The last argument is the id before editing. Opened as "A" and renamed to "B", the account
  // carries the id "B" and the stored id "A", so the save can find the old row.
  Bank edited(ui->edtID->text(), ui->edtBankName->text(), forms::memoText(ui->edtAccountNumber), ui->edtSwift->text(),
              ui->edtAddress->text(), openedBank_.getId());
  // Closing as rejected makes the show functions return false, so the caller does not treat an
  // untouched account as saved.
  if (edited.equals(openedBank_)) {
    reject();
    return;
  }
  if (!store_.save(edited)) {
    focusControl(ui->edtID);
    return;
  }
  idRef_ = ui->edtID->text();
  accept();
}

void TFormBankAccount::btnCancelClick() { reject(); }

// setBank is not called, so the comparison runs against a default Bank and the stored id is that
// of a default Bank.
bool showFormBankAccountAdd(QWidget* owner, QString& id) {
  BankAccountStore store;
  TFormBankAccount form(owner, store, id);
  return form.exec() == QDialog::Accepted;
}

bool showFormBankAccountEdit(QWidget* owner, const Bank& account, QString& id) {
  BankAccountStore store;
  TFormBankAccount form(owner, store, id);
  form.setBank(account);
  return form.exec() == QDialog::Accepted;
}
