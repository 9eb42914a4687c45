/*
 * Checks the printed form of bank accounts and the rules for renaming and removing them. The
 * format tests need no database. The others start from two stored accounts, PKO and ING, add
 * sellers and purchasers that refer to them, and then look at three things: the result of the
 * call, the message boxes the fixture recorded, and the references left in the tables. The
 * recorder answers questions with Yes, so a removal runs past its confirmation.
 */
#include "RecordsFixture.h"

#include "records/banks/Bank.h"

namespace {

struct GroupingCase {
  const char* typed;
  const char* printed;
};

TEST(BankFormatTest, AccountNumbersPrintInGroups) {
  // Typed spaces are dropped before grouping. A number that starts with digits gets a first group
  // of two, then fours: 26 digits make 2 + 6 x 4, and 123 becomes "12 3". One that starts with a
  // country code is split in fours from the start. PL and 26 digits, 28 characters, are still
  // grouped; 29 digits are returned as typed, with or without spaces.
  const GroupingCase cases[] = {
      {"61 1090 1014 0000 0712 1981 2874", "61 1090 1014 0000 0712 1981 2874"},
      {"61109010140000071219812874", "61 1090 1014 0000 0712 1981 2874"},
      {"6110 9010  1400 00071219 812874", "61 1090 1014 0000 0712 1981 2874"},
      {"PL61109010140000071219812874", "PL61 1090 1014 0000 0712 1981 2874"},
      {"DE89370400440532013000", "DE89 3704 0044 0532 0130 00"},
      {"12345678901234567890123456789", "12345678901234567890123456789"},
      {"1234 5678 9012 3456 7890 1234 5678 9", "1234 5678 9012 3456 7890 1234 5678 9"},
      {"7", "7"},
      {"", ""},
      {"123", "12 3"},
  };
  for (const GroupingCase& c : cases)
    EXPECT_EQ(Bank::formatAccountNumber(QString::fromUtf8(c.typed)), QString::fromUtf8(c.printed)) << c.typed;
}

struct DetailsCase {
  const char* name;
  const char* number;
  const char* swift;
  const char* address;
  bool withSwift;
  const char* block;
};

TEST(BankFormatTest, TheDetailsBlockSeparatesWhatSharesALine) {
  // A name of up to 16 characters shares its line with the account number, and a longer one pushes
  // the number to the next line. SWIFT and address share a line in the same way. An empty part
  // leaves neither a bullet nor a blank line.
  const DetailsCase cases[] = {
      // 16 characters, then 17.
      {"Bank Polski SA16", "61109010140000071219812874", "", "", false,
       "Bank Polski SA16 \u2022 61 1090 1014 0000 0712 1981 2874"},
      {"Bank Polski SA 17", "61109010140000071219812874", "", "", false,
       "Bank Polski SA 17\r\n61 1090 1014 0000 0712 1981 2874"},
      {"", "61109010140000071219812874", "", "", false, "61 1090 1014 0000 0712 1981 2874"},
      {"Bank", "123", "BPKOPLPW", "Warszawa", true, "Bank \u2022 12 3\r\nBPKOPLPW \u2022 Warszawa"},
      {"Bank", "123", "BPKOPLPW", "Warszawa", false, "Bank \u2022 12 3\r\nWarszawa"},
      {"Bank", "", "", "", true, "Bank"},
  };
  for (const DetailsCase& c : cases) {
    const Bank bank(QStringLiteral("id"), QString::fromUtf8(c.name), QString::fromUtf8(c.number),
                    QString::fromUtf8(c.swift), QString::fromUtf8(c.address), QString());
    EXPECT_EQ(bank.detailsBlock(c.withSwift), QString::fromUtf8(c.block)) << c.name;
  }
  // Name and number are joined by one space and only the ends are trimmed: " PKO " and "12" keep
  // two spaces between them.
  EXPECT_EQ(Bank(QStringLiteral("id"), QStringLiteral(" PKO "), QStringLiteral("12"), {}, {}, {}).getDescription(),
            QStringLiteral("PKO  12"));
  // With both parts empty the joining space is trimmed away too.
  EXPECT_EQ(Bank().getDescription(), QString());
}

class BankTest : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    exec(QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU, NAZWA, NUMER) VALUES ('PKO', 'PKO BP', '1234')"));
    exec(QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU, NAZWA) VALUES ('ING', 'ING')"));
  }
  // main goes to ID_BANK_POD and foreign to ID_BANK_ZAG; visible 0 makes the row a hidden version.
  void seller(const QString& ident, const QString& main, const QString& foreign, int visible = 1) {
    exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_BANK_POD, ID_BANK_ZAG, WIDOCZNY) VALUES (?, ?, ?, ?)"),
         {ident, main, foreign, visible});
  }
  // Counts columns, not rows: a seller that names the account in both columns counts twice.
  int references(const QString& id) {
    return count(QStringLiteral("SPRZEDAWCY WHERE ID_BANK_POD = ?"), {id}) +
           count(QStringLiteral("SPRZEDAWCY WHERE ID_BANK_ZAG = ?"), {id}) +
           count(QStringLiteral("KONTRAHENCI WHERE DOMYSLNE_KONTO = ?"), {id});
  }
};

// A changed id moves every reference, hidden seller versions included, with the account.
TEST_F(BankTest, ChangingTheIdMovesEveryReference) {
  seller(QStringLiteral("S"), QStringLiteral("PKO"), QStringLiteral("ING"));
  seller(QStringLiteral("S#1"), QStringLiteral("ING"), QStringLiteral("PKO"), 0);
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, DOMYSLNE_KONTO) VALUES ('K', 'PKO')"));
  Bank bank;
  ASSERT_TRUE(bank.load(QStringLiteral("PKO"), true));
  // Changes the object alone. The id it was loaded under is still needed by save to find the
  // stored row and the references to move.
  bank.setId(QStringLiteral("PKO-2"));
  bank.setSwift(QStringLiteral("BPKOPLPW"));
  ASSERT_TRUE(bank.save());
  // PKO began with three references: S in the first column, S#1 in the second and K. All three
  // must move, and the two to ING must stay.
  EXPECT_EQ(references(QStringLiteral("PKO")), 0);
  EXPECT_EQ(references(QStringLiteral("PKO-2")), 3);
  EXPECT_EQ(references(QStringLiteral("ING")), 2);
  // Read through another connection, which sees the change only once it is committed.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT SWIFT FROM KONTO_BANKOWE WHERE ID_BANKU = 'PKO-2'")).toString(),
            QStringLiteral("BPKOPLPW"));
  // The last argument is the id the account is stored under, so this asks to rename PKO-2 to ING.
  // That id is taken, and the save is refused with message 67.
  Bank other(QStringLiteral("ING"), {}, {}, {}, {}, QStringLiteral("PKO-2"));
  EXPECT_FALSE(other.save());
  EXPECT_EQ(shownTexts(), QStringList{message(67)});
}

// An id the reference columns cannot hold fails in the middle: nothing changes.
TEST_F(BankTest, AFailedChangeLeavesEveryReference) {
  seller(QStringLiteral("S"), QStringLiteral("PKO"), QString());
  Bank bank;
  ASSERT_TRUE(bank.load(QStringLiteral("PKO"), false));
  bank.setId(QString(25, QLatin1Char('P')));
  EXPECT_FALSE(bank.save());
  // No account is stored under the old id given here, so there is nothing to change; it must not
  // be added as a new one either.
  Bank gone(QStringLiteral("MBANK"), {}, {}, {}, {}, QStringLiteral("NIE MA"));
  EXPECT_FALSE(gone.save());
  EXPECT_EQ(shownTexts(), QStringList({message(68), message(68)}));
  EXPECT_EQ(references(QStringLiteral("PKO")), 1);
  // Still the two accounts of SetUp, so neither failed save left a row behind.
  EXPECT_EQ(count(QStringLiteral("KONTO_BANKOWE")), 2);
}

struct RemovalCase {
  const char* name;
  const char* setup;
  QString shownMessage;
  bool removed;
};

TEST_F(BankTest, RemovalIsGuardedByEveryOtherUser) {
  // A hidden version blocks the removal with message 65, another seller or a purchaser with 66.
  // The seller passed to remove does not block it, even when it names the account in both columns.
  const RemovalCase cases[] = {
      {"hidden version", "INSERT INTO SPRZEDAWCY (IDENT, ID_BANK_ZAG, WIDOCZNY) VALUES ('S#1', 'PKO', 0)", message(65), false},
      {"other seller", "INSERT INTO SPRZEDAWCY (IDENT, ID_BANK_POD, WIDOCZNY) VALUES ('T', 'PKO', 1)", message(66), false},
      {"purchaser", "INSERT INTO KONTRAHENCI (IDENT, DOMYSLNE_KONTO) VALUES ('K', 'PKO')", message(66), false},
      {"the edited seller", "INSERT INTO SPRZEDAWCY (IDENT, ID_BANK_POD, ID_BANK_ZAG, WIDOCZNY) VALUES ('S', 'PKO', 'PKO', 1)",
       QString(), true},
  };
  for (const RemovalCase& c : cases) {
    exec(QStringLiteral("DELETE FROM SPRZEDAWCY"));
    exec(QStringLiteral("DELETE FROM KONTRAHENCI"));
    // Puts the account back if an earlier case removed it, so the cases do not depend on their
    // order.
    exec(QStringLiteral("UPDATE OR INSERT INTO KONTO_BANKOWE (ID_BANKU) VALUES ('PKO') MATCHING (ID_BANKU)"));
    exec(QLatin1String(c.setup));
    shown.clear();
    Bank bank;
    ASSERT_TRUE(bank.load(QStringLiteral("PKO"), false));
    EXPECT_EQ(bank.remove(QStringLiteral("S")), c.removed) << c.name;
    // The first box is the confirmation, answered Yes; a refusal adds a second one with the
    // reason.
    EXPECT_EQ(shownTexts().size(), c.shownMessage.isEmpty() ? 1 : 2) << c.name;
    if (!c.shownMessage.isEmpty()) EXPECT_EQ(shownTexts().last(), c.shownMessage) << c.name;
    EXPECT_EQ(count(QStringLiteral("KONTO_BANKOWE WHERE ID_BANKU = 'PKO'")), c.removed ? 0 : 1) << c.name;
  }
  // The edited seller no longer names the removed account.
  EXPECT_EQ(references(QStringLiteral("PKO")), 0);
  // Holds because the case that removes the account comes last; the loop would restore it for a
  // further case.
  EXPECT_FALSE(Bank::exists(QStringLiteral("PKO"), false));
}

}  // namespace
