// The purchaser as a record: load, save with hidden versions and snapshots, key renames
// carried to every table as one unit, removal and comparison.

#include "RecordsFixture.h"

#include "records/purchasers/Purchaser.h"

namespace {

// A table's column that names a purchaser, with the key column of the table's rows.
struct Reference {
  const char* table;
  const char* key;
  const char* column;
};

// Every column that names a purchaser in the service edition.
const Reference kReferences[] = {
    {"LUMENO", "NR_LUMENO", "ID_KONTRAHENTA"},       {"LUMENO", "NR_LUMENO", "ID_ODBIORCY"},
    {"ZLECENIA", "NR_LUMENO", "ID_KONTRAHENTA"},     {"ZLECENIA", "NR_LUMENO", "ID_ODBIORCY"},
    {"LUMENO_PROFORMA", "NR_F_PROFORMA", "ID_KONTRAHENTA"}, {"LUMENO_PROFORMA", "NR_F_PROFORMA", "ID_ODBIORCY"},
    {"LUMENO_ZAGR", "NR_LUMENO", "ID_KONTRAHENTA"},  {"ZAKUPOWE", "NR_LUMENO", "ID_KONTRAHENTA"},
    {"KSIEGA", "NR_KSIEGA", "ID_KONTRAHENTA"},       {"ZBIORCZE", "NR_LUMENO", "ID_KONTRAHENTA"},
    {"ZBIORCZE", "NR_LUMENO", "ID_ODBIORCY"},        {"LUMENO_EXPO", "NR_F_EXPO", "ID_KONTRAHENTA"},
    {"LUMENO_EXPO", "NR_F_EXPO", "ID_ODBIORCY"},     {"LUMENO_ZAL", "NR_F_ZAL", "ID_KONTRAHENTA"},
    {"LUMENO_ZAL", "NR_F_ZAL", "ID_ODBIORCY"},       {"GRUPY_KONTR", "ID_GRUPY", "ID_KONTRAHENTA"},
    {"NOTYKSG", "NR_NK", "ODBIORCA"},                {"LUMENO_KORYG", "NR_F_KORYG", "ID_KONTRAHENTA"},
    {"LUMENO_KORYG_RR", "NR_F_KORYG", "ID_KONTRAHENTA"}, {"TOCARRA", "NR", "ID_KONTRAHENTA"},
    {"KONTRAHENCI", "IDENT", "ODBIORCA"},
};

// The case tables hold plain char literals; this turns them into the QString that arg() and the
// bound values take.
QString latin(const char* text) { return QString::fromLatin1(text); }

// Rows are set up with plain SQL and checked with plain SQL, so a mistake shared by load and save
// cannot hide itself. The edits in between go through Purchaser.
class PurchaserTest : public RecordsFixture {
 protected:
  // Each row gets a city and a discount of 5 besides its key, so an emptied address or a lost
  // discount shows up as a difference in compare. The defaults give a visible row that is not
  // removed.
  void purchaser(const QString& ident, const QString& nip = {}, int removed = 0, int visible = 1) {
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, NIP, FIRMA, MIEJSCOWOSC, USUNIETY, WIDOCZNY, RABAT) "
                        "VALUES (?, ?, ?, 'Warszawa', ?, ?, 5)"),
         {ident, nip, QStringLiteral("Firma ") + ident, removed, visible});
  }
  // A row of the table whose column names the purchaser.
  void reference(const Reference& r, const QString& rowKey, const QString& ident) {
    // Table and column names cannot be bound as parameters, so they are written into the text, and
    // only the two values are bound. For KONTRAHENCI this inserts one more purchaser, with rowKey
    // as its key and ident as its receiver.
    exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(latin(r.table), latin(r.key), latin(r.column)),
         {rowKey, ident});
  }
  // Without a snapshot argument the column stays NULL, which is the state a save with a version
  // fills in.
  void invoice(const QString& number, const QString& buyer, const QVariant& snapshot = {}) {
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_KONTRAHENTA, ID_KONTRAHENTA2) VALUES (?, ?, ?)"),
         {number, buyer, snapshot});
  }
  QVariant invoiceValue(const char* column, const QString& number) {
    // The number is placed between quotes in the text, so it must not contain an apostrophe.
    return otherConnectionValue(QStringLiteral("SELECT %1 FROM LUMENO WHERE NR_LUMENO = '%2'").arg(latin(column), number));
  }
  // The argument is everything after FROM: a bare table name counts the whole table, and a WHERE
  // part narrows it.
  int committedCount(const QString& where) {
    return otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM ") + where).toInt();
  }
  Purchaser loaded(const QString& ident) {
    Purchaser p;
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one. After a failed load the test goes on with whatever p then holds.
    EXPECT_TRUE(p.load(ident, false)) << ident.toStdString();
    return p;
  }
  // The loaded purchaser with one field changed, as the editor builds it.
  static Purchaser edited(const Purchaser& p, const QString& ident, const QString& nip, const QString& note) {
    // The stored key stays that of p while the first argument may differ; this pair is what makes
    // a save a rename. Built from an empty Purchaser the stored key is empty too, and the save
    // inserts a new row. The arguments go by position, and the removed and visible flags are not
    // among them.
    return Purchaser(ident, p.getStoredIdent(), nip, p.getName(), p.getCompany(), p.getPhone(), p.getFax(),
                     p.getEmail(), p.getRegon(), p.getWww(), p.getPesel(), note, p.getComments(),
                     p.getRegistrationNumber(), p.getDefaultPaymentMethod(), p.getDefaultDateOfPayment(),
                     p.getDefaultDocumentType(), p.getDefaultCurrency(), p.getContactEmail(),
                     p.getDefaultBankAccount(), p.getDefaultReceiver(), p.getAddress(), p.getIdentityCard(),
                     p.getBank(), p.getAccountNumber(), p.getSwift(), p.getBankAddress(), p.getDiscount());
  }
  // Saves the edit with the mode the editor takes from compare.
  bool saveEdit(const QString& ident, const QString& newIdent, const QString& nip, const QString& note) {
    // Loaded anew on each call, so several edits in a row each start from what the previous one
    // stored.
    const Purchaser before = loaded(ident);
    Purchaser after = edited(before, newIdent, nip, note);
    // compare yields 0 for no difference, 1 when the key or printed data differ and 2 when only
    // other fields do; save takes that number as its mode.
    return after.save(before.compare(after));
  }
};

TEST_F(PurchaserTest, LoadReadsTheRowAndAMissingKeyLeavesItCleared) {
  // The blanks around the company name and the discount of 100 are deliberate: the name is read
  // trimmed, and 100 is read as 0.
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, RABAT, WIDOCZNY, USUNIETY, EMAIL2, ODBIORCA, NR_DOWODU) "
                      "VALUES ('A', '  Firma A  ', 100, 1, 0, 'a@b.pl', 'B', 'ABC1')"));
  // 99.99 is just under the 100 that is dropped above, so it must come back unchanged.
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, RABAT, WIDOCZNY, USUNIETY) VALUES ('B', 99.99, 0, 0)"));
  const Purchaser a = loaded(QStringLiteral("A"));
  EXPECT_EQ(a.getCompany(), QStringLiteral("Firma A"));
  EXPECT_EQ(a.getDiscount(), 0.0);
  EXPECT_EQ(a.getContactEmail(), QStringLiteral("a@b.pl"));
  EXPECT_EQ(a.getDefaultReceiver(), QStringLiteral("B"));
  EXPECT_EQ(a.getIdentityCard().getNumber(), QStringLiteral("ABC1"));
  EXPECT_EQ(a.getStoredIdent(), QStringLiteral("A"));
  const Purchaser b = loaded(QStringLiteral("B"));
  EXPECT_DOUBLE_EQ(b.getDiscount(), 99.99);
  EXPECT_FALSE(b.isVisible());

  // Starts as a copy of a filled record, so the check below proves that a failed load clears the
  // old fields instead of leaving them.
  Purchaser missing = a;
  // The key differs from the stored 'A' only in letter case, and load does not accept it.
  EXPECT_FALSE(missing.load(QStringLiteral("a"), true));
  EXPECT_FALSE(missing.hasIdent());
  EXPECT_EQ(missing.getCompany(), QString());
  // One message in all: the loads made by loaded() pass false and show none, while the failing one
  // passes true.
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
  // With true as its last argument exists finds 'A' for 'a', unlike the load above.
  EXPECT_TRUE(Purchaser::exists(QStringLiteral("a"), false, true));
  EXPECT_FALSE(Purchaser::exists(QString(), true));
  // Still the one message from load: asking for an empty key adds none, even with true as the
  // second argument.
  EXPECT_EQ(shownTexts().size(), 1);
}

TEST_F(PurchaserTest, SaveRefusesAnEmptyKeyAndKeysHeldByAnyRow) {
  purchaser(QStringLiteral("A"));
  purchaser(QStringLiteral("HIDDEN"), {}, 0, 0);
  Purchaser empty;
  EXPECT_FALSE(empty.save(1));
  // A new record, not an edit: its stored key is empty, so the clash is with a row that is hidden
  // from view.
  Purchaser onHidden = edited(Purchaser(), QStringLiteral("HIDDEN"), QString(), QString());
  EXPECT_FALSE(onHidden.save(1));
  // The same clash reached by a rename. A hidden row still occupies its key.
  EXPECT_FALSE(saveEdit(QStringLiteral("A"), QStringLiteral("HIDDEN"), QString(), QString()));
  // In the order of the calls: 44 for the empty key, then 74 for the new record and 74 for the
  // rename.
  EXPECT_EQ(shownTexts(), QStringList({message(44), message(74), message(74)}));
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI")), 2);

  // The blanks around the key are cut before it is stored, and the new row gets its flags from the
  // save, since edited passes none.
  Purchaser fresh = edited(Purchaser(), QStringLiteral(" NEW "), QStringLiteral("111"), QString());
  EXPECT_TRUE(fresh.save(1));
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = 'NEW' AND USUNIETY = 0 AND WIDOCZNY = 1")), 1);
}

// One edit of a purchaser whose NIP is 111: used says whether invoices name it, mode is what
// compare must return, and version whether a hidden row must appear.
struct EditCase {
  const char* what;
  bool used;
  const char* nip;
  const char* note;
  int mode;
  bool version;
};

// Editing printed data of a used purchaser keeps the former row as a hidden version that
// the documents without a snapshot now name; anything else is written in place.
TEST_F(PurchaserTest, EditsOfPrintedDataKeepAVersionOnlyWhenUsed) {
  // The second case keeps NIP 111, so only the note differs. The first and third make the same
  // edit and differ only in use, which shows that mode 1 alone does not create a version.
  const EditCase cases[] = {
      {"NIP of a used purchaser", true, "999", "", 1, true},
      {"note of a used purchaser", true, "111", "nowa", 2, false},
      {"NIP of an unused purchaser", false, "999", "", 1, false},
  };
  int n = 0;
  for (const EditCase& c : cases) {
    // Each case has a purchaser of its own, P1 to P3, so rows left by one case cannot satisfy the
    // checks of another.
    const QString ident = QStringLiteral("P%1").arg(++n);
    purchaser(ident, QStringLiteral("111"));
    const QString first = ident + QStringLiteral("/1");
    const QString second = ident + QStringLiteral("/2");
    if (c.used) {
      invoice(first, ident);
      // This invoice already has a snapshot, which a later version must not replace.
      invoice(second, ident, QStringLiteral("OLDER"));
    }
    const Purchaser before = loaded(ident);
    const Purchaser after = edited(before, ident, latin(c.nip), latin(c.note));
    // Checked apart from the save, because saveEdit works out the mode again from its own load.
    EXPECT_EQ(before.compare(after), c.mode) << c.what;
    ASSERT_TRUE(saveEdit(ident, ident, latin(c.nip), latin(c.note))) << c.what;

    // A version's key is the former key followed directly by the moment of the save: P1 gives
    // P12017-03-15 12:00:00.
    const QString version = ident + QStringLiteral("2017-03-15 12:00:00");
    // The hidden row holds the NIP from before the edit, 111, while the visible row below holds
    // the new one.
    EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = '%1' AND WIDOCZNY = 0 AND NIP = '111'").arg(version)),
              c.version ? 1 : 0)
        << c.what;
    EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = '%1' AND WIDOCZNY = 1 AND NIP = '%2'")
                                 .arg(ident, latin(c.nip))),
              1)
        << c.what;
    if (c.used) {
      // Only the snapshot column moves to the version; where no version is made it stays NULL.
      EXPECT_EQ(invoiceValue("ID_KONTRAHENTA2", first), c.version ? QVariant(version) : QVariant()) << c.what;
      EXPECT_EQ(invoiceValue("ID_KONTRAHENTA2", second), QVariant(QStringLiteral("OLDER"))) << c.what;
      // The main column goes on naming the live purchaser, so the invoice still belongs to it.
      EXPECT_EQ(invoiceValue("ID_KONTRAHENTA", first), QVariant(ident)) << c.what;
    }
    EXPECT_EQ(loaded(ident).getNote(), latin(c.note)) << c.what;
  }
  EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(PurchaserTest, VersionsKeepTheRemovedFlagAndNeverCollideWithinASecond) {
  // A key this long leaves no room for the moment, so the version key has to shorten it.
  const QString longKey = QString(100, QLatin1Char('K'));
  purchaser(longKey, QStringLiteral("1"), 1);
  // Without a document naming it the purchaser would be unused, and the saves below would leave no
  // versions.
  invoice(QStringLiteral("F/1"), longKey);
  // Three saves at one unchanged moment: the first takes the plain version key, the next two need
  // a suffix.
  ASSERT_TRUE(saveEdit(longKey, longKey, QStringLiteral("2"), QString()));
  ASSERT_TRUE(saveEdit(longKey, longKey, QStringLiteral("3"), QString()));
  ASSERT_TRUE(saveEdit(longKey, longKey, QStringLiteral("4"), QString()));
  const QString moment = QStringLiteral("2017-03-15 12:00:00");
  // The moment has 19 characters. The first key is 80 + 19 = 99 long; the suffixed ones cut two
  // more letters to make room, 78 + 19 + 2 = 99. The suffix counts from _2.
  const QStringList versions = {QString(80, QLatin1Char('K')) + moment, QString(78, QLatin1Char('K')) + moment + "_2",
                                QString(78, QLatin1Char('K')) + moment + "_3"};
  // Version i holds the NIP that the save replaced: the first save turned 1 into 2, so versions[0]
  // holds 1, and the last turned 3 into 4, so versions[2] holds 3.
  for (int i = 0; i < versions.size(); ++i) {
    EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT NIP FROM KONTRAHENCI WHERE IDENT = '%1' AND WIDOCZNY = 0")
                                       .arg(versions[i]))
                  .toString(),
              QString::number(i + 1))
        << i;
  }
  // The invoice was tied by the first save; the two later versions find its snapshot filled and
  // leave it alone.
  EXPECT_EQ(invoiceValue("ID_KONTRAHENTA2", QStringLiteral("F/1")), QVariant(versions[0]));
  // The live row stays marked as removed through the edits, although the edited object does not
  // carry that flag.
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = '%1' AND NIP = '4' AND USUNIETY = 1").arg(longKey)), 1);

  // At exactly midnight the moment has no time.
  setCurrentDateTime(QDateTime(QDate(2017, 3, 16), QTime(0, 0)));
  // The live row held NIP 4 until now, so that is the value the new version must hold.
  ASSERT_TRUE(saveEdit(longKey, longKey, QStringLiteral("5"), QString()));
  // The key is still cut to 80 letters, though the date alone takes 10 characters. No suffix is
  // needed, as no earlier version has this moment.
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = '%1' AND NIP = '4'")
                               .arg(QString(80, QLatin1Char('K')) + QStringLiteral("2017-03-16"))),
            1);
}

// A new key reaches every column that names the purchaser, also when the row is written in
// place (mode 2); with a version (mode 1) the documents without a snapshot name it.
TEST_F(PurchaserTest, ARenameReachesEveryTable) {
  // The mode is handed to save directly, because compare returns 1 for any changed key and would
  // never lead to a rename in mode 2. The keys S2, T2 and S1, T1 keep the two passes apart.
  for (const int mode : {2, 1}) {
    const bool version = mode == 1;
    const QString from = QStringLiteral("S%1").arg(mode);
    const QString to = QStringLiteral("T%1").arg(mode);
    purchaser(from, QStringLiteral("111"));
    int row = 0;
    // A table listed with two columns gets two rows, each naming the purchaser in one column only.
    // That is why each count below is exactly 1.
    for (const Reference& r : kReferences) reference(r, from + QStringLiteral("-%1").arg(++row), from);
    // The NIP is unchanged, so in mode 1 the version comes from the new key alone.
    Purchaser renamed = edited(loaded(from), to, QStringLiteral("111"), QString());
    ASSERT_TRUE(renamed.save(mode)) << mode;
    for (const Reference& r : kReferences) {
      const std::string column = std::string(r.table) + "." + r.column;
      EXPECT_EQ(committedCount(QStringLiteral("%1 WHERE %2 = '%3'").arg(latin(r.table), latin(r.column), to)), 1)
          << mode << " " << column;
      EXPECT_EQ(committedCount(QStringLiteral("%1 WHERE %2 = '%3'").arg(latin(r.table), latin(r.column), from)), 0)
          << mode << " " << column;
    }
    // Built from the former key, not the new one: S1 becomes S12017-03-15 12:00:00.
    const QString versionKey = from + QStringLiteral("2017-03-15 12:00:00");
    // One row, the one that names the purchaser as buyer; the row that names it as receiver is
    // counted by the next check through its own snapshot column.
    EXPECT_EQ(committedCount(QStringLiteral("LUMENO WHERE ID_KONTRAHENTA2 = '%1'").arg(versionKey)), version ? 1 : 0);
    EXPECT_EQ(committedCount(QStringLiteral("LUMENO WHERE ID_ODBIORCY2 = '%1'").arg(versionKey)), version ? 1 : 0);
    EXPECT_EQ(committedCount(QStringLiteral("LUMENO_KORYG_RR WHERE ID_KONTRAHENTA2 = '%1'").arg(versionKey)),
              version ? 1 : 0);
    EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = '%1' AND WIDOCZNY = 0").arg(versionKey)),
              version ? 1 : 0);
    // The live row is moved, not copied: under the new key there is one visible row in both modes.
    EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = '%1' AND WIDOCZNY = 1").arg(to)), 1);
  }
  // The ledger keeps no snapshot.
  EXPECT_EQ(committedCount(QStringLiteral("KSIEGA WHERE ID_KONTRAHENTA2 IS NOT NULL")), 0);
  EXPECT_TRUE(shownTexts().isEmpty());
}

// The same purchaser renamed again later: every row that names it, among many rows of other
// purchasers, moves to the newest key; the rows tied to the first version keep it, and only
// a document stored between the two renames is tied to the second.
TEST_F(PurchaserTest, ARenamedPurchaserRenamedAgainMovesEveryRowAndKeepsEachVersionsDocuments) {
  purchaser(QStringLiteral("S"), QStringLiteral("111"));
  purchaser(QStringLiteral("INNY"), QStringLiteral("999"));
  int row = 0;
  for (const Reference& r : kReferences) {
    reference(r, QStringLiteral("S-%1").arg(++row), QStringLiteral("S"));
    // A twin row of another purchaser in each table and column, to catch an update that reaches
    // too far.
    reference(r, QStringLiteral("I-%1").arg(row), QStringLiteral("INNY"));
  }
  ASSERT_TRUE(saveEdit(QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("222"), QString()));
  // Stored after the first rename and without a snapshot, so it is the one document the second
  // version can be tied to.
  invoice(QStringLiteral("BETWEEN/1"), QStringLiteral("T"));
  // The clock moves on, so the second version carries another moment than the first.
  setCurrentDateTime(QDateTime(QDate(2017, 3, 16), QTime(9, 30)));
  ASSERT_TRUE(saveEdit(QStringLiteral("T"), QStringLiteral("U"), QStringLiteral("333"), QString()));
  for (const Reference& r : kReferences) {
    const std::string column = std::string(r.table) + "." + r.column;
    // Both former keys must be gone; T would remain if the second rename missed a row that the
    // first had already moved.
    for (const char* former : {"S", "T"})
      EXPECT_EQ(committedCount(QStringLiteral("%1 WHERE %2 = '%3'").arg(latin(r.table), latin(r.column), latin(former))), 0)
          << column << " " << former;
    EXPECT_EQ(committedCount(QStringLiteral("%1 WHERE %2 = 'INNY'").arg(latin(r.table), latin(r.column))), 1) << column;
  }
  // S-1 and BETWEEN/1. The other LUMENO row of this purchaser, S-2, names it only as receiver.
  EXPECT_EQ(committedCount(QStringLiteral("LUMENO WHERE ID_KONTRAHENTA = 'U'")), 2);
  const QString first = QStringLiteral("S2017-03-15 12:00:00");
  const QString second = QStringLiteral("T2017-03-16 09:30:00");
  // S-1 keeps its first snapshot although its main column has moved on to U.
  EXPECT_EQ(invoiceValue("ID_KONTRAHENTA2", QStringLiteral("S-1")).toString(), first);
  EXPECT_EQ(invoiceValue("ID_KONTRAHENTA2", QStringLiteral("BETWEEN/1")).toString(), second);
  EXPECT_EQ(committedCount(QStringLiteral("LUMENO WHERE ID_KONTRAHENTA2 = '%1'").arg(second)), 1);
  EXPECT_EQ(committedCount(QStringLiteral("LUMENO WHERE ID_KONTRAHENTA = 'INNY' AND ID_KONTRAHENTA2 IS NOT NULL")), 0);
  // Both hidden rows remain, since documents still name each of them.
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT IN ('%1', '%2') AND WIDOCZNY = 0").arg(first, second)),
            2);
  EXPECT_TRUE(shownTexts().isEmpty());
}

// A rename with a version, row by row: every column of a row that names the purchaser moves
// to the new key, and each snapshot still empty is tied to the version, whichever of the
// row's columns name it; nothing else of the row changes.
TEST_F(PurchaserTest, EachColumnOfARowFollowsTheRenameOnItsOwn) {
  // A null pointer stands for NULL, both in what is inserted and in what is expected.
  struct RowCase {
    const char* number;
    const char* buyer;
    const char* buyerSnapshot;
    const char* receiver;
    const char* expectedBuyer;
    const char* expectedBuyerSnapshot;
    const char* expectedReceiver;
    const char* expectedReceiverSnapshot;
  };
  const char* version = "S2017-03-15 12:00:00";
  // Z/1 names S twice and both pairs move. In Z/2 the key moves while the filled snapshot stays.
  // Z/3 is the receiver alone, Z/4 must not change at all, and Z/5 has no receiver.
  const RowCase cases[] = {
      {"Z/1", "S", nullptr, "S", "T", version, "T", version},
      {"Z/2", "S", "OLDER", "X", "T", "OLDER", "X", nullptr},
      {"Z/3", "X", nullptr, "S", "X", nullptr, "T", version},
      {"Z/4", "X", nullptr, "Y", "X", nullptr, "Y", nullptr},
      {"Z/5", "S", "", nullptr, "T", version, nullptr, nullptr},
  };
  purchaser(QStringLiteral("S"), QStringLiteral("111"));
  // A null pointer becomes an invalid QVariant, so the same helper serves for binding NULL and for
  // comparing with a NULL read back.
  auto text = [](const char* value) { return value ? QVariant(latin(value)) : QVariant(); };
  for (const RowCase& c : cases)
    exec(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, ID_KONTRAHENTA, ID_KONTRAHENTA2, ID_ODBIORCY) VALUES (?, ?, ?, ?)"),
         {latin(c.number), text(c.buyer), text(c.buyerSnapshot), text(c.receiver)});
  ASSERT_TRUE(saveEdit(QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("222"), QString()));
  for (const RowCase& c : cases) {
    auto value = [&](const char* column) {
      return otherConnectionValue(
          QStringLiteral("SELECT %1 FROM ZLECENIA WHERE NR_LUMENO = '%2'").arg(latin(column), latin(c.number)));
    };
    EXPECT_EQ(value("ID_KONTRAHENTA"), text(c.expectedBuyer)) << c.number;
    EXPECT_EQ(value("ID_KONTRAHENTA2"), text(c.expectedBuyerSnapshot)) << c.number;
    EXPECT_EQ(value("ID_ODBIORCY"), text(c.expectedReceiver)) << c.number;
    EXPECT_EQ(value("ID_ODBIORCY2"), text(c.expectedReceiverSnapshot)) << c.number;
  }
}

TEST_F(PurchaserTest, AFailureAnywhereInARenameChangesNothing) {
  purchaser(QStringLiteral("S"), QStringLiteral("111"));
  int row = 0;
  for (const Reference& r : kReferences) reference(r, QStringLiteral("S-%1").arg(++row), QStringLiteral("S"));
  // Run after each failed save. The two KONTRAHENCI rows are S itself and the one added by the
  // reference that names S as its receiver; a third would be a leftover version.
  auto unchanged = [&](const char* what) {
    for (const Reference& r : kReferences)
      EXPECT_EQ(committedCount(QStringLiteral("%1 WHERE %2 = 'S'").arg(latin(r.table), latin(r.column))), 1)
          << what << " " << r.table << "." << r.column;
    EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = 'S' AND NIP = '111' AND WIDOCZNY = 1")), 1) << what;
    EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI")), 2) << what;
    // Checked because the snapshots are filled in the same unit of work and have to go back with
    // the keys.
    EXPECT_EQ(committedCount(QStringLiteral("LUMENO WHERE ID_KONTRAHENTA2 IS NOT NULL OR ID_ODBIORCY2 IS NOT NULL")), 0)
        << what;
  };
  // A statement late in the chain fails: the corrections refuse the change.
  exec(QStringLiteral("CREATE EXCEPTION E_REFUSED 'refused'"));
  // The trigger fires for each updated row, and the reference row that names S in LUMENO_KORYG
  // makes sure there is one.
  exec(QStringLiteral("CREATE TRIGGER T_REFUSE FOR LUMENO_KORYG BEFORE UPDATE AS BEGIN EXCEPTION E_REFUSED; END"));
  EXPECT_FALSE(saveEdit(QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("222"), QString()));
  unchanged("a failing statement");
  // Dropped before the next attempt, which must get past the references and fail at the
  // purchaser's own row instead.
  exec(QStringLiteral("DROP TRIGGER T_REFUSE"));
  // The new row itself cannot be written (the NIP holds 30 characters): the version, the
  // references and the snapshots go back too.
  EXPECT_FALSE(saveEdit(QStringLiteral("S"), QStringLiteral("T"), QString(31, QLatin1Char('9')), QString()));
  unchanged("a failing post");
  // Each failed save shows message 68 once, whichever step failed.
  EXPECT_EQ(shownTexts(), QStringList({message(68), message(68)}));
  // Afterwards the same rename goes through.
  EXPECT_TRUE(saveEdit(QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("222"), QString()));
  // The same table that refused the change earlier now names T, so the failures left nothing
  // behind that blocks a later save.
  EXPECT_EQ(committedCount(QStringLiteral("LUMENO_KORYG WHERE ID_KONTRAHENTA = 'T'")), 1);
}

// A key is checked against the narrowest column that must take it before anything is
// written: an accounting note of a database whose receiver column is still 30 wide.
TEST_F(PurchaserTest, AKeyTooLongForAColumnThatNamesThePurchaserIsRefusedFirst) {
  // The column is made narrow again; its list index goes first and is made anew on it.
  exec(QStringLiteral("DROP INDEX IX_NOTYKSG_RECEIVER"));
  // Dropped and added again because Firebird does not shorten a VARCHAR column in place. This runs
  // before any note is inserted, so no value is lost.
  exec(QStringLiteral("ALTER TABLE NOTYKSG DROP ODBIORCA"));
  exec(QStringLiteral("ALTER TABLE NOTYKSG ADD ODBIORCA VARCHAR(30)"));
  exec(QStringLiteral("CREATE INDEX IX_NOTYKSG_RECEIVER ON NOTYKSG (ODBIORCA)"));
  purchaser(QStringLiteral("S"));
  purchaser(QStringLiteral("U"));
  invoice(QStringLiteral("F/1"), QStringLiteral("S"));
  // This note makes the narrow column matter: S cannot take a key that the note could not hold.
  exec(QStringLiteral("INSERT INTO NOTYKSG (NR_NK, ODBIORCA) VALUES ('N/1', 'S')"));
  // 31 characters, one more than the narrowed column takes.
  const QString longKey = QString(31, QLatin1Char('T'));
  EXPECT_FALSE(saveEdit(QStringLiteral("S"), longKey, QStringLiteral("2"), QString()));
  EXPECT_EQ(shownTexts(), QStringList{message(68)});
  // The invoice has neither the new key nor a snapshot, although its own columns would have taken
  // the long key.
  EXPECT_EQ(committedCount(QStringLiteral("LUMENO WHERE ID_KONTRAHENTA = 'S' AND ID_KONTRAHENTA2 IS NULL")), 1);
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = 'S' AND WIDOCZNY = 1")), 1);
  // Only S and U: no version was left by the refused save.
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI")), 2);
  // No note names U: the long key fits everything U must reach.
  EXPECT_TRUE(saveEdit(QStringLiteral("U"), longKey, QString(), QString())) << logLines().join("\n").toStdString();
  // U is unused, so its row is moved in place and the long key appears once.
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = '%1'").arg(longKey)), 1);
}

// A place where a purchaser can be named, and whether being named there counts as use.
struct UseCase {
  const char* table;
  const char* key;
  const char* column;
  bool used;
};

TEST_F(PurchaserTest, IsUsedAsksEveryTableThatNamesAPurchaser) {
  // The snapshot columns ending in 2 count as well. Being another purchaser's receiver does not;
  // that is asked through isReceiverOfOthers.
  const UseCase cases[] = {
      {"LUMENO", "NR_LUMENO", "ID_KONTRAHENTA", true},
      {"LUMENO", "NR_LUMENO", "ID_ODBIORCY2", true},
      {"ZBIORCZE", "NR_LUMENO", "ID_ODBIORCY", true},
      {"ZAKUPOWE", "NR_LUMENO", "ID_KONTRAHENTA2", true},
      {"KSIEGA", "NR_KSIEGA", "ID_KONTRAHENTA2", true},
      {"LUMENO_KORYG", "NR_F_KORYG", "ID_KONTRAHENTA", true},
      {"LUMENO_KORYG_RR", "NR_F_KORYG", "ID_KONTRAHENTA2", true},
      {"NOTYKSG", "NR_NK", "ODBIORCA", true},
      {"GRUPY_KONTR", "ID_GRUPY", "ID_KONTRAHENTA", true},
      {"TOCARRA", "NR", "ID_KONTRAHENTA", true},
      {"KONTRAHENCI", "IDENT", "ODBIORCA", false},
  };
  int n = 0;
  for (const UseCase& c : cases) {
    // These keys have no purchaser row of their own; isUsed needs only the key.
    const QString ident = QStringLiteral("U%1").arg(++n);
    // Asked before and after the single insert, so the change of answer can come only from the
    // column under test.
    EXPECT_FALSE(Purchaser::isUsed(ident)) << c.table;
    reference({c.table, c.key, c.column}, QStringLiteral("R%1").arg(n), ident);
    EXPECT_EQ(Purchaser::isUsed(ident), c.used) << c.table << "." << c.column;
  }
  // After the loop n is the number of the last case, so the KONTRAHENCI case has to stay last in
  // the list.
  EXPECT_TRUE(Purchaser::isReceiverOfOthers(QStringLiteral("U%1").arg(n)));
  EXPECT_FALSE(Purchaser::isReceiverOfOthers(QStringLiteral("U1")));
}

TEST_F(PurchaserTest, RemovingAUsedPurchaserOnlyMarksIt) {
  purchaser(QStringLiteral("USED"));
  purchaser(QStringLiteral("FREE"));
  purchaser(QStringLiteral("OTHER"));
  invoice(QStringLiteral("F/1"), QStringLiteral("USED"));
  // FREE becomes the receiver of OTHER, which does not count as use, so it can still be deleted.
  exec(QStringLiteral("UPDATE KONTRAHENCI SET ODBIORCA = 'FREE' WHERE IDENT = 'OTHER'"));
  ASSERT_EQ(Purchaser::sort(QString()), 3);
  platform::Dataset* list = module->getQuery(DatasetKind::Kontrahenci);

  // remove is given the list and no key, so the list must stand on the right purchaser first.
  ASSERT_TRUE(Purchaser::locate(QStringLiteral("USED"), false));
  // False means the row was not deleted, even though it has just been marked as removed; it stays
  // visible.
  EXPECT_FALSE(Purchaser::remove(list));
  EXPECT_EQ(shownTexts(), QStringList{message(114)});
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = 'USED' AND USUNIETY = 1 AND WIDOCZNY = 1")), 1);

  // Drops message 114, so that the count further down covers only the questions about FREE.
  shown.clear();
  answer = MessageBoxRequest::Answer::No;
  ASSERT_TRUE(Purchaser::locate(QStringLiteral("FREE"), false));
  EXPECT_FALSE(Purchaser::remove(list));
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = 'FREE'")), 1);
  // Answering No also leaves the receiver of OTHER in place.
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE ODBIORCA = 'FREE'")), 1);

  answer = MessageBoxRequest::Answer::Yes;
  // Positioned again before the second attempt instead of relying on where the refused one left
  // the list.
  ASSERT_TRUE(Purchaser::locate(QStringLiteral("FREE"), false));
  EXPECT_TRUE(Purchaser::remove(list));
  EXPECT_EQ(shownTexts().size(), 2);  // question 5 twice
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = 'FREE'")), 0);
  // Deleting FREE also clears it as the receiver of OTHER, so no row names a purchaser that is
  // gone.
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE ODBIORCA IS NOT NULL")), 0);
}

TEST_F(PurchaserTest, CompareTellsPrintedFieldsFromOthers) {
  purchaser(QStringLiteral("A"), QStringLiteral("111"));
  const Purchaser a = loaded(QStringLiteral("A"));
  // Changes a copy through the getters that return references; a itself stays as loaded for the
  // next check.
  auto with = [&](const std::function<void(Purchaser&)>& change) {
    Purchaser copy = a;
    change(copy);
    return copy;
  };
  EXPECT_EQ(a.compare(a), 0);
  EXPECT_EQ(a.compare(edited(a, QStringLiteral("A"), QStringLiteral("111"), QStringLiteral("n"))), 2);
  EXPECT_EQ(a.compare(edited(a, QStringLiteral("B"), QStringLiteral("111"), QString())), 1);
  EXPECT_EQ(a.compare(edited(a, QStringLiteral("A"), QStringLiteral("112"), QString())), 1);
  // The fixture's row has a city, so an empty address is a real difference.
  EXPECT_EQ(a.compare(with([](Purchaser& p) { p.getAddress() = Address(); })), 1);
  EXPECT_EQ(a.compare(with([](Purchaser& p) { p.getIdentityCard() = IdentityCard(QStringLiteral("X"), {}, {}); })), 1);
  // Blanks around the company name are not a difference.
  const Purchaser padded(a.getIdent(), a.getStoredIdent(), a.getNip(), a.getName(), QStringLiteral("  ") + a.getCompany(),
                         {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, a.getAddress(), {}, {}, {}, {},
                         {}, a.getDiscount());
  // The fields passed as {} match the columns the fixture leaves unset. Address and discount are
  // copied from a because the row has a city and a discount of 5, which would otherwise count as
  // differences.
  EXPECT_EQ(a.compare(padded), 0);
}

}  // namespace

namespace {

// Only the tests declared on this class run with the changed edition; those of the base class are
// not repeated.
class CarServicePurchaserTest : public PurchaserTest {
 protected:
  int edition() const override { return 1; }
};

// The car-service edition keeps vehicles: they follow a new key and keep a purchaser in use.
TEST_F(CarServicePurchaserTest, VehiclesFollowARenameAndCountAsUse) {
  purchaser(QStringLiteral("S"));
  EXPECT_FALSE(Purchaser::isUsed(QStringLiteral("S")));
  // The vehicle is the only row that names S, so the changed answer below comes from it alone.
  exec(QStringLiteral("INSERT INTO SAMOCHODY (NR_REJ, ID_KONTRAHENTA) VALUES ('WA 1', 'S')"));
  EXPECT_TRUE(Purchaser::isUsed(QStringLiteral("S")));
  ASSERT_TRUE(saveEdit(QStringLiteral("S"), QStringLiteral("T"), QString(), QString()));
  EXPECT_EQ(committedCount(QStringLiteral("SAMOCHODY WHERE ID_KONTRAHENTA = 'T'")), 1);
  // The vehicle alone made the purchaser used, so the rename also left a hidden version under the
  // former key.
  EXPECT_EQ(committedCount(QStringLiteral("KONTRAHENCI WHERE IDENT = 'S2017-03-15 12:00:00' AND WIDOCZNY = 0")), 1);
}

}  // namespace
