#pragma once

class Bank;

// Where the bank account dialog TFormBankAccount keeps an account: inserted, or updated
// under its stored id (a new id carried to every seller and purchaser that names it).
class IBankAccountStore {
 public:
  virtual ~IBankAccountStore() = default;
  // False when the account was not written; the user has been told why.
  virtual bool save(Bank& account) = 0;
};

// The accounts of the business database (KONTO_BANKOWE).
class BankAccountStore final : public IBankAccountStore {
 public:
  bool save(Bank& account) override;
};
