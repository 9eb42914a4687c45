// The bank account window over the business database: save, rename carried to sellers and
// purchasers, an unchanged account, and refusals that keep the window with its input.

#include "DialogFixture.h"
#include "ModalAnswerer.h"

#include "dialogs/banks/IBankAccountStore.h"
#include "dialogs/banks/TFormBankAccount.h"
#include "records/banks/Bank.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Works the bank account window against the store and a copy of the template database, then reads
// the rows back to see what was really saved. Two tests go through the modal show functions, with
// a ModalAnswerer prepared beforehand to fill in the window and press OK; the third builds the
// form directly, so it can look at the window between attempts. Message boxes are recorded by the
// base fixture and compared with the program's numbered messages.
class TFormBankAccountTest : public DialogFixture {
 protected:
  // A failed load is reported but does not stop the test, because ASSERT cannot be used in a
  // function that returns a value; the account is returned even then.
  Bank stored(const QString& id) {
    Bank account;
    EXPECT_TRUE(account.load(id, false)) << id.toStdString();
    return account;
  }
  BankAccountStore store;
};

TEST_F(TFormBankAccountTest, ANewAccountIsSavedTrimmedAndItsIdHandedBack) {
  // Starts with another text, so the check for MBANK proves that the id was handed back.
  QString id = QStringLiteral("nic");
  // Must exist before the show function is called, as that call returns only when the window has
  // closed.
  ModalAnswerer<TFormBankAccount> answer([](TFormBankAccount* form) {
    child<QLineEdit>(form, "edtID")->setText(QStringLiteral("  MBANK "));
    child<QLineEdit>(form, "edtBankName")->setText(QStringLiteral("mBank S.A."));
    child<QPlainTextEdit>(form, "edtAccountNumber")->setPlainText(QStringLiteral("PL12 3456\n7890"));
    child<QLineEdit>(form, "edtSwift")->setText(QStringLiteral("BREXPLPW"));
    child<QLineEdit>(form, "edtAddress")->setText(QStringLiteral("Senatorska 18, Warszawa"));
    // Taken with the fields filled, so the check for cut text covers real contents.
    look(form, QStringLiteral("TFormBankAccount"));
    QTest::mouseClick(child<QPushButton>(form, "btnOK"), Qt::LeftButton);
  });
  EXPECT_TRUE(showFormBankAccountAdd(nullptr, id));
  EXPECT_EQ(id, QStringLiteral("MBANK"));
  const Bank account = stored(QStringLiteral("MBANK"));
  EXPECT_EQ(account.getBankName(), QStringLiteral("mBank S.A."));
  EXPECT_EQ(account.getAccountNumber(), QStringLiteral("PL12 3456\r\n7890"));  // kept as typed, lines as stored
  EXPECT_EQ(account.getSwift(), QStringLiteral("BREXPLPW"));
  EXPECT_TRUE(shownTexts().isEmpty());
}

// A taken id (67) and an empty one (44) keep the window open with everything typed; the
// user can then correct the id and save.
TEST_F(TFormBankAccountTest, ARefusedSaveKeepsTheWindowAndTheInput) {
  bank(QStringLiteral("PKO"));
  QString id;
  TFormBankAccount form(nullptr, store, id);
  form.show();
  child<QLineEdit>(&form, "edtID")->setText(QStringLiteral("PKO"));
  child<QLineEdit>(&form, "edtBankName")->setText(QStringLiteral("Inny bank"));
  // Calls the handler directly; the window is not modal here, so control returns to the test after
  // a refusal.
  form.btnOKClick();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(shownTexts(), QStringList{message(67)});
  EXPECT_EQ(child<QLineEdit>(&form, "edtBankName")->text(), QStringLiteral("Inny bank"));
  // Blanks alone count as empty, in keeping with the trimming of the id on saving.
  child<QLineEdit>(&form, "edtID")->setText(QStringLiteral("   "));
  form.btnOKClick();
  EXPECT_TRUE(form.isVisible());
  // The message about the taken id is still in the record, so only the newest one is compared.
  EXPECT_EQ(shownTexts().last(), message(44));
  child<QLineEdit>(&form, "edtID")->setText(QStringLiteral("INNY"));
  form.btnOKClick();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(id, QStringLiteral("INNY"));
  // The refused attempt had typed another name under PKO; the row still has the name that bank()
  // gave it.
  EXPECT_EQ(stored(QStringLiteral("PKO")).getBankName(), QStringLiteral("Bank"));
  EXPECT_EQ(stored(QStringLiteral("INNY")).getBankName(), QStringLiteral("Inny bank"));
}

TEST_F(TFormBankAccountTest, ARenameIsCarriedToSellersAndPurchasersAndNoChangeSavesNothing) {
  bank(QStringLiteral("STARY"));
  seller(QStringLiteral("S1"));
  purchaser(QStringLiteral("K1"));
  // The helpers leave these columns unset, so the links to STARY are made here: two in the
  // seller's row and one in the purchaser's. The rename has to carry over all three.
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET ID_BANK_POD = 'STARY', ID_BANK_ZAG = 'STARY'"));
  exec(QStringLiteral("UPDATE KONTRAHENCI SET DOMYSLNE_KONTO = 'STARY'"));

  QString id = QStringLiteral("STARY");
  {
    ModalAnswerer<TFormBankAccount> answer([](TFormBankAccount* form) {
      EXPECT_EQ(child<QLineEdit>(form, "edtID")->text(), QStringLiteral("STARY"));
      EXPECT_EQ(child<QPlainTextEdit>(form, "edtAccountNumber")->toPlainText(), QStringLiteral("12 3456"));
      QTest::mouseClick(child<QPushButton>(form, "btnOK"), Qt::LeftButton);
    });
    // OK with nothing changed returns false, which tells the caller that nothing was saved. The
    // braces end this answerer before the next one is made.
    EXPECT_FALSE(showFormBankAccountEdit(nullptr, stored(id), id));
  }
  EXPECT_EQ(id, QStringLiteral("STARY"));

  ModalAnswerer<TFormBankAccount> rename([](TFormBankAccount* form) {
    child<QLineEdit>(form, "edtID")->setText(QStringLiteral("NOWY"));
    QTest::mouseClick(child<QPushButton>(form, "btnOK"), Qt::LeftButton);
  });
  // The account is loaded while id still says STARY; the same variable then receives the new id.
  EXPECT_TRUE(showFormBankAccountEdit(nullptr, stored(id), id));
  EXPECT_EQ(id, QStringLiteral("NOWY"));
  // The old row must be gone: a rename that inserted NOWY beside STARY would pass the other
  // checks.
  EXPECT_EQ(count(QStringLiteral("KONTO_BANKOWE WHERE ID_BANKU = 'STARY'")), 0);
  EXPECT_EQ(text(QStringLiteral("SELECT ID_BANK_POD FROM SPRZEDAWCY WHERE IDENT = 'S1'")), QStringLiteral("NOWY"));
  EXPECT_EQ(text(QStringLiteral("SELECT ID_BANK_ZAG FROM SPRZEDAWCY WHERE IDENT = 'S1'")), QStringLiteral("NOWY"));
  EXPECT_EQ(text(QStringLiteral("SELECT DOMYSLNE_KONTO FROM KONTRAHENCI WHERE IDENT = 'K1'")), QStringLiteral("NOWY"));
}
