// The seller as a record: load with its pictures, accounts and PESEL, save with hidden
// versions and renames carried to every table, removal, lists and combo boxes.

#include "RecordsFixture.h"
#include "VendorFields.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>

namespace {

QString latin(const char* text) { return QString::fromLatin1(text); }

// Encodes a small picture as BMP in memory. The buffer must be open for writing before save can
// use it, and it writes straight into the returned byte array.
QByteArray bitmap() {
  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  return bytes;
}

// The tables whose column names a seller, with the key column of their rows.
struct Reference {
  const char* table;
  const char* key;
  const char* column;
};

// The removal test takes entry 0 as an ordinary document, and the edit test looks entries up by
// table name, so both depend on this list. NOTYKSG is the one table that names the seller in
// WYSTAWCA.
const Reference kReferences[] = {
    {"LUMENO", "NR_LUMENO", "ID_SPRZEDAWCY"},         {"ZLECENIA", "NR_LUMENO", "ID_SPRZEDAWCY"},
    {"LUMENO_PROFORMA", "NR_F_PROFORMA", "ID_SPRZEDAWCY"}, {"NOTYKSG", "NR_NK", "WYSTAWCA"},
    {"ZAKUPOWE", "NR_LUMENO", "ID_SPRZEDAWCY"},       {"KSIEGA", "NR_KSIEGA", "ID_SPRZEDAWCY"},
    {"ZBIORCZE", "NR_LUMENO", "ID_SPRZEDAWCY"},       {"LUMENO_EXPO", "NR_F_EXPO", "ID_SPRZEDAWCY"},
    {"LUMENO_ZAL", "NR_F_ZAL", "ID_SPRZEDAWCY"},      {"LUMENO_KORYG", "NR_F_KORYG", "ID_SPRZEDAWCY"},
    {"LUMENO_KORYG_RR", "NR_F_KORYG", "ID_SPRZEDAWCY"}, {"LUMENO_ZAGR", "NR_LUMENO", "ID_SPRZEDAWCY"},
};

class VendorTest : public RecordsFixture {
 protected:
  // The sort column belongs to the class and not to an object, so a column chosen by one test
  // would carry over into the next. Each test therefore starts with IDENT.
  void SetUp() override {
    RecordsFixture::SetUp();
    Vendor::setSortColumn(QStringLiteral("IDENT"));
  }
  // The default ident is shared by the whole class as well, and would otherwise preselect a seller
  // in the combo boxes of later tests.
  void TearDown() override {
    Vendor::setDefaultIdent(QString());
    RecordsFixture::TearDown();
  }
  // Writes the row by SQL rather than through save, which makes it possible to start with removed
  // or hidden sellers. The phone number 1 matters: the edit test recognises the old data in a kept
  // version by it.
  void vendor(const QString& ident, int removed = 0, int visible = 1) {
    exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, NIP, FIRMA, NAZWISKO, MIEJSCOWOSC, TELEFON, "
                        "MNADAWCA, USUNIETY, WIDOCZNY) VALUES (?, 'standard', '111', ?, 'Jan', 'Opole', '1', 'Jan', ?, ?)"),
         {ident, QStringLiteral("Firma ") + ident, removed, visible});
  }
  // Table and column names cannot be bound as SQL parameters, so they are put into the text, while
  // the two values are bound.
  void reference(const Reference& r, const QString& rowKey, const QString& ident) {
    exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(latin(r.table), latin(r.key), latin(r.column)),
         {rowKey, ident});
  }
  int committedCount(const QString& where) {
    return otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM ") + where).toInt();
  }
  // The check is an EXPECT because gtest's ASSERT macros need a function that returns void. After
  // a failed load the test goes on with the seller as load left it.
  Vendor loaded(const QString& ident) {
    Vendor v;
    EXPECT_EQ(v.load(ident, false), 1) << ident.toStdString();
    return v;
  }
  // Follows the path of an edit: load, change the fields, let compare find the mode, save with
  // that mode. The stored ident is taken before the change is applied, so a change of ident
  // arrives in save as a rename. The save runs on a copy because the compared seller is const.
  bool saveEdit(const QString& ident, const std::function<void(VendorFields&)>& change) {
    const Vendor before = loaded(ident);
    const Vendor after = VendorFields::of(before).with(change).make();
    Vendor saving = after;
    return saving.save(before.compare(after));
  }
  // Walks the shared list in its present order, so Vendor::sort must have run before. Afterwards
  // the list stands at its end and no longer on a seller.
  QStringList listed() {
    platform::Dataset* list = module->getQuery(DatasetKind::Sprzedawcy);
    QStringList idents;
    for (list->first(); !list->eof(); list->next()) idents << list->asString(QStringLiteral("IDENT"));
    return idents;
  }
};

struct PeselCase {
  const char* typed;
  // A null pointer stands for a column that is expected to be empty in the database.
  const char* stored;
  const char* loaded;
};

TEST_F(VendorTest, APeselKeepsItsLeadingZerosAndAPeselThatIsNoNumberIsNotSaved) {
  // The column keeps the PESEL as a number, so 02270803628 is stored as 2270803628 and loading
  // pads it back to eleven digits. An empty PESEL must stay empty and not turn into a row of
  // zeros.
  const PeselCase cases[] = {
      {"02270803628", "2270803628", "02270803628"},
      {"85010112345", "85010112345", "85010112345"},
      {"", nullptr, ""},
  };
  int n = 0;
  for (const PeselCase& c : cases) {
    // Each case saves under a key of its own, P1 to P3, since a taken ident would be refused.
    const QString ident = QStringLiteral("P%1").arg(++n);
    Vendor fresh = VendorFields().with([&](VendorFields& f) {
      f.ident = ident;
      f.pesel = latin(c.typed);
    }).make();
    ASSERT_TRUE(fresh.save(1)) << c.typed;
    const QVariant stored = otherConnectionValue(QStringLiteral("SELECT PESEL FROM SPRZEDAWCY WHERE IDENT = '%1'").arg(ident));
    // A missing value on either side becomes an empty string, so the case without a PESEL compares
    // empty with empty.
    EXPECT_EQ(stored.isValid() ? stored.toString() : QString(), c.stored ? latin(c.stored) : QString()) << c.typed;
    const Vendor back = loaded(ident);
    EXPECT_EQ(back.getPesel(), latin(c.loaded)) << c.typed;
    // A seller rebuilt from its own loaded fields must compare as unchanged, or opening and
    // closing an edit would already count as a change.
    EXPECT_EQ(back.compare(VendorFields::of(back).make()), 0) << c.typed;
  }
  Vendor wrong = VendorFields().with([](VendorFields& f) {
    f.ident = QStringLiteral("WRONG");
    f.pesel = QStringLiteral("abc");
  }).make();
  EXPECT_FALSE(wrong.save(1));
  EXPECT_EQ(shownTexts(), QStringList{message(68)});
  EXPECT_EQ(committedCount(QStringLiteral("SPRZEDAWCY WHERE IDENT = 'WRONG'")), 0);
  EXPECT_FALSE(Vendor::exists(QStringLiteral("WRONG"), false));
}

// A picture that cannot be decoded is left out of the loaded seller with message 27; the
// stored picture stays as it is.
TEST_F(VendorTest, APictureThatCannotBeDecodedStaysStored) {
  vendor(QStringLiteral("S"));
  const QByteArray logo = bitmap();
  // The bytes begin with BM like a real bitmap, but what follows is no bitmap header, so decoding
  // fails.
  const QByteArray broken("BMnot a picture at all");
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET LOGO = ?, PODPIS = ? WHERE IDENT = 'S'"), {logo, broken});
  Vendor s;
  // The load still counts as successful, because one unreadable picture costs only that picture
  // and the logo beside it is kept.
  EXPECT_EQ(s.load(QStringLiteral("S"), true), 1);
  EXPECT_EQ(s.getLogo(), logo);
  EXPECT_TRUE(s.getSignature().isEmpty());
  EXPECT_EQ(shownTexts(), QStringList{message(27)});
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT PODPIS FROM SPRZEDAWCY WHERE IDENT = 'S'")).toByteArray(), broken);
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT LOGO FROM SPRZEDAWCY WHERE IDENT = 'S'")).toByteArray(), logo);
  // clear keeps the pictures; a new load replaces them.
  s.clear();
  EXPECT_EQ(s.getLogo(), logo);
  EXPECT_EQ(s.getIdent(), QString());
}

TEST_F(VendorTest, LoadReadsAccountsAndHiddenVersionsAndClearsOnAMissingIdent) {
  exec(QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU, NAZWA, NUMER) VALUES ('pko', 'PKO', '1111')"));
  vendor(QStringLiteral("Abc"));
  // A hidden version is keyed by the seller's ident with a date and time appended directly.
  vendor(QStringLiteral("Abc2017-01-01 10:00:00"), 0, 0);
  // Without a WHERE clause this changes both the seller and its hidden version. The account gone
  // has no row.
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET ID_BANK_POD = 'pko', ID_BANK_ZAG = 'gone', KONTOW = 1, D_TLO = 1"));
  const Vendor abc = loaded(QStringLiteral("Abc"));
  EXPECT_EQ(abc.getMainBank().getBankName(), QStringLiteral("PKO"));
  // An account id that leads to no row gives an empty account, and no message appears for it.
  EXPECT_EQ(abc.getForeignBank().getId(), QString());
  EXPECT_TRUE(abc.usesForeignBankForCurrency());
  EXPECT_TRUE(abc.printsBackground());
  // Loading leaves the stored ident empty, so whoever edits a loaded seller must set it before
  // saving.
  EXPECT_EQ(abc.getStoredIdent(), QString());
  const Vendor hidden = loaded(QStringLiteral("Abc2017-01-01 10:00:00"));
  EXPECT_FALSE(hidden.isVisible());
  EXPECT_TRUE(shownTexts().isEmpty());

  // The exact key counts here: ABC does not find Abc. The locate call below is looser and finds
  // Abc from the lower-case beginning ab.
  EXPECT_FALSE(Vendor::exists(QStringLiteral("ABC"), false));
  EXPECT_FALSE(Vendor::exists(QString(), true));
  // The object starts as a full copy of a loaded seller, so its empty company afterwards proves
  // that a failed load clears the old data.
  Vendor missing = abc;
  EXPECT_EQ(missing.load(QStringLiteral("ABC"), true), 0);
  EXPECT_EQ(missing.getCompany(), QString());
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
  // The result is the number of sellers listed. Two rows are stored, but the hidden version is
  // left out.
  EXPECT_EQ(Vendor::sort(QString()), 1);
  EXPECT_TRUE(Vendor::locate(QStringLiteral("ab"), false));
  EXPECT_EQ(module->getQuery(DatasetKind::Sprzedawcy)->asString(QStringLiteral("IDENT")), QStringLiteral("Abc"));
}

TEST_F(VendorTest, SaveRefusesMissingFieldsAndTakenIdents) {
  vendor(QStringLiteral("A"));
  // A hidden row blocks its ident too: neither a new seller nor a rename may take B.
  vendor(QStringLiteral("B"), 0, 0);
  Vendor noIdent = VendorFields().with([](VendorFields& f) { f.ident.clear(); }).make();
  Vendor noScheme = VendorFields().with([](VendorFields& f) { f.numerationId.clear(); }).make();
  Vendor onHidden = VendorFields().with([](VendorFields& f) { f.ident = QStringLiteral("B"); }).make();
  // A loaded seller has no stored ident: saving it is an insert of a taken ident.
  Vendor loadedAgain = loaded(QStringLiteral("A"));
  EXPECT_FALSE(noIdent.save(1));
  EXPECT_FALSE(noScheme.save(1));
  EXPECT_FALSE(onHidden.save(1));
  EXPECT_FALSE(loadedAgain.save(2));
  EXPECT_FALSE(saveEdit(QStringLiteral("A"), [](VendorFields& f) { f.ident = QStringLiteral("B"); }));
  // The messages stand in the order of the calls: 44 for the missing ident, 52 for the missing
  // numbering scheme, and 72 for each of the three taken idents.
  EXPECT_EQ(shownTexts(), QStringList({message(44), message(52), message(72), message(72), message(72)}));
  EXPECT_EQ(committedCount(QStringLiteral("SPRZEDAWCY")), 2);
}

struct CompareCase {
  const char* what;
  std::function<void(VendorFields&)> change;
  // 0 means no change, 1 a change to printed data and 2 a change to other data only. With mode 1 a
  // used seller's old state is kept as a version.
  int mode;
};

TEST_F(VendorTest, CompareTellsPrintedFieldsFromOthers) {
  const VendorFields base;
  const CompareCase cases[] = {
      {"nothing", [](VendorFields&) {}, 0},
      {"company with blanks around it", [](VendorFields& f) { f.company = QStringLiteral(" Firma Jana "); }, 0},
      {"phone", [](VendorFields& f) { f.phone = QStringLiteral("9"); }, 1},
      {"e-mail (printed)", [](VendorFields& f) { f.email = QStringLiteral("x@y.pl"); }, 1},
      {"an issuer name (printed)", [](VendorFields& f) { f.name3 = QStringLiteral("Anna"); }, 1},
      {"the logo flag", [](VendorFields& f) { f.printsLogo = true; }, 1},
      {"the main account", [](VendorFields& f) { f.mainBank.setBankName(QStringLiteral("PKO")); }, 1},
      {"two accounts", [](VendorFields& f) { f.twoAccounts = true; }, 1},
      {"sender name", [](VendorFields& f) { f.sender = QStringLiteral("Biuro"); }, 2},
      {"a mail body", [](VendorFields& f) { f.contents[3] = QStringLiteral("x"); }, 2},
      {"the background flag", [](VendorFields& f) { f.printsBackground = true; }, 2},
      {"the alternative place of issue",
       [](VendorFields& f) {
         // The address repeats the default one except for the last two values, so the mode comes
         // from the alternative place alone.
         f.address = Address(QStringLiteral("Długa"), QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("00-950"),
                             QStringLiteral("Warszawa"), {}, {}, {}, QStringLiteral("POLSKA"), QStringLiteral("PL"), true,
                             QStringLiteral("Wola"));
       },
       2},
      {"numbering and note", [](VendorFields& f) {
         f.numerationId = QStringLiteral("inna");
         f.note = QStringLiteral("n");
       },
       2},
  };
  for (const CompareCase& c : cases) EXPECT_EQ(base.make().compare(base.with(c.change).make()), c.mode) << c.what;
}

struct EditCase {
  const char* what;
  bool used;
  int removed;
  std::function<void(VendorFields&)> change;
  bool version;
};

TEST_F(VendorTest, EditsOfPrintedDataKeepAVersionOnlyWhenUsed) {
  // A version is kept only if the seller is used and the change touches printed data. The sender
  // name fails the second condition and the unused seller the first. Being marked as removed makes
  // no difference.
  const EditCase cases[] = {
      {"phone of a used seller", true, 0, [](VendorFields& f) { f.phone = QStringLiteral("9"); }, true},
      {"e-mail of a used seller", true, 0, [](VendorFields& f) { f.email = QStringLiteral("x@y.pl"); }, true},
      {"sender name of a used seller", true, 0, [](VendorFields& f) { f.sender = QStringLiteral("Biuro"); }, false},
      {"phone of an unused seller", false, 0, [](VendorFields& f) { f.phone = QStringLiteral("9"); }, false},
      {"phone of a removed used seller", true, 1, [](VendorFields& f) { f.phone = QStringLiteral("9"); }, true},
  };
  int n = 0;
  for (const EditCase& c : cases) {
    const QString ident = QStringLiteral("S%1").arg(++n);
    vendor(ident, c.removed);
    if (c.used) {
      int row = 0;
      // These are the tables of kReferences without NOTYKSG. Each name must have an entry there,
      // because the search result is used without a check for a miss.
      for (const char* table : {"LUMENO", "ZLECENIA", "LUMENO_PROFORMA", "ZAKUPOWE", "ZBIORCZE", "LUMENO_EXPO",
                                "LUMENO_ZAL", "LUMENO_ZAGR", "LUMENO_KORYG", "LUMENO_KORYG_RR", "KSIEGA"}) {
        const Reference* r = std::find_if(std::begin(kReferences), std::end(kReferences),
                                          [&](const Reference& x) { return std::string(x.table) == table; });
        reference(*r, ident + QStringLiteral("-%1").arg(++row), ident);
      }
    }
    ASSERT_TRUE(saveEdit(ident, c.change)) << c.what;
    // The version's key is the ident plus the time of the save, so S1 gives S12017-03-15 12:00:00.
    const QString version = ident + QStringLiteral("2017-03-15 12:00:00");
    // The phone number 1 is the one from before the edit. Finding it in the hidden row shows that
    // the version holds the old data and not the new.
    EXPECT_EQ(committedCount(QStringLiteral("SPRZEDAWCY WHERE IDENT = '%1' AND WIDOCZNY = 0 AND TELEFON = '1'").arg(version)),
              c.version ? 1 : 0)
        << c.what;
    // The edited row keeps its ident, stays visible and keeps its removal mark, so editing a
    // removed seller does not bring it back.
    EXPECT_EQ(committedCount(QStringLiteral("SPRZEDAWCY WHERE IDENT = '%1' AND WIDOCZNY = 1 AND USUNIETY = %2")
                                 .arg(ident)
                                 .arg(c.removed)),
              1)
        << c.what;
    if (c.used) {
      // Every document table ties its snapshot to the version; the ledger keeps its own.
      for (const Reference& r : kReferences) {
        if (std::string(r.table) == "NOTYKSG") continue;
        const bool ledger = std::string(r.table) == "KSIEGA";
        // Each table got one row for this seller, so a kept version is found exactly once in every
        // document table. An edit without a version leaves the second column alone.
        EXPECT_EQ(committedCount(QStringLiteral("%1 WHERE ID_SPRZEDAWCY2 = '%2'").arg(latin(r.table), version)),
                  c.version && !ledger ? 1 : 0)
            << c.what << " " << r.table;
      }
    }
  }
  EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(VendorTest, ARenameReachesEveryTableAndCorrectionsAndNotesCountAsUse) {
  vendor(QStringLiteral("N"));
  EXPECT_FALSE(Vendor::isUsed(QStringLiteral("N")));
  reference({"NOTYKSG", "NR_NK", "WYSTAWCA"}, QStringLiteral("NK/1"), QStringLiteral("N"));
  EXPECT_TRUE(Vendor::isUsed(QStringLiteral("N")));
  // Here the name stands in the second seller column, where documents are tied to a version. That
  // alone counts as use, although no seller K is stored at all.
  reference({"LUMENO_KORYG", "NR_F_KORYG", "ID_SPRZEDAWCY2"}, QStringLiteral("K/1"), QStringLiteral("K"));
  EXPECT_TRUE(Vendor::isUsed(QStringLiteral("K")));

  vendor(QStringLiteral("S"));
  int row = 0;
  // Every table gets one row naming S, with keys S-1, S-2 and so on, so that a table missed by the
  // rename shows up below.
  for (const Reference& r : kReferences) reference(r, QStringLiteral("S-%1").arg(++row), QStringLiteral("S"));
  ASSERT_TRUE(saveEdit(QStringLiteral("S"), [](VendorFields& f) { f.ident = QStringLiteral("T"); }));
  for (const Reference& r : kReferences) {
    // Both counts are needed: the first shows that the new ident arrived, the second that no row
    // still names the old one.
    EXPECT_EQ(committedCount(QStringLiteral("%1 WHERE %2 = 'T'").arg(latin(r.table), latin(r.column))), 1) << r.table;
    EXPECT_EQ(committedCount(QStringLiteral("%1 WHERE %2 = 'S'").arg(latin(r.table), latin(r.column))), 0) << r.table;
  }
  // A rename counts as a change of printed data, so the used seller leaves a version under its old
  // ident. The document now names T as its seller and the version of S beside it.
  EXPECT_EQ(committedCount(QStringLiteral("LUMENO WHERE ID_SPRZEDAWCY2 = 'S2017-03-15 12:00:00'")), 1);
  EXPECT_EQ(committedCount(QStringLiteral("SPRZEDAWCY WHERE IDENT = 'S2017-03-15 12:00:00' AND WIDOCZNY = 0")), 1);
}

TEST_F(VendorTest, RemovalDeletesAnUnusedSellerAndMarksAUsedOne) {
  platform::Dataset* list = module->getQuery(DatasetKind::Sprzedawcy);
  EXPECT_EQ(Vendor::sort(QString()), 0);
  // Removing from an empty list does nothing and still reports success.
  EXPECT_TRUE(Vendor::remove(list));
  vendor(QStringLiteral("FREE"));
  vendor(QStringLiteral("USED"));
  reference(kReferences[0], QStringLiteral("F/1"), QStringLiteral("USED"));
  ASSERT_EQ(Vendor::sort(QString()), 2);
  // Removal acts on the list's current row, so the seller has to be located first.
  ASSERT_TRUE(Vendor::locate(QStringLiteral("USED"), false));
  EXPECT_TRUE(Vendor::remove(list));
  // Only the used seller has brought up a message so far; the call on the empty list was silent.
  EXPECT_EQ(shownTexts(), QStringList{message(114)});
  EXPECT_EQ(committedCount(QStringLiteral("SPRZEDAWCY WHERE IDENT = 'USED' AND USUNIETY = 1")), 1);
  ASSERT_TRUE(Vendor::locate(QStringLiteral("FREE"), false));
  EXPECT_TRUE(Vendor::remove(list));
  EXPECT_EQ(committedCount(QStringLiteral("SPRZEDAWCY WHERE IDENT = 'FREE'")), 0);
  // The removed seller is still listed, not offered.
  EXPECT_EQ(Vendor::sort(QString()), 1);
  QComboBox combo;
  Vendor::fillComboBox(&combo, true);
  // The one item is the empty one that true asks for. USED is marked as removed and FREE is
  // deleted, so no seller is offered.
  EXPECT_EQ(combo.count(), 1);
}

TEST_F(VendorTest, ComboBoxesOfferSellersInUseAndTheIssuerNames) {
  vendor(QStringLiteral("b"));
  vendor(QStringLiteral("A"));
  vendor(QStringLiteral("gone"), 1);
  vendor(QStringLiteral("A2017-01-01 10:00:00"), 0, 0);
  QComboBox combo;
  Vendor::fillComboBox(&combo, false);
  // Of the four rows two are left, since the removed seller and the hidden version are not
  // offered. They come sorted, though b was inserted first.
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.itemText(0), QStringLiteral("A"));
  EXPECT_EQ(combo.currentText(), QStringLiteral("A"));
  combo.setCurrentIndex(1);
  // Refilling keeps the choice by its text and not by its index: the empty item moves b from place
  // 1 to place 2, and b stays selected.
  Vendor::fillComboBox(&combo, true);
  EXPECT_EQ(combo.currentText(), QStringLiteral("b"));
  // A remembered text that is no seller in use: the first item (the empty one here).
  combo.setEditable(true);
  combo.setEditText(QStringLiteral("gone"));
  Vendor::fillComboBox(&combo, true);
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_EQ(combo.currentText(), QString());
  Vendor::setDefaultIdent(QStringLiteral("B"));
  // The default ident applies only when the box holds no text. It is matched without regard to
  // case, so B selects b.
  combo.setEditText(QString());
  Vendor::fillComboBox(&combo, true);
  EXPECT_EQ(combo.currentText(), QStringLiteral("b"));

  const Vendor names = VendorFields().with([](VendorFields& f) {
    f.name2 = QStringLiteral("Anna");
    f.name4 = QStringLiteral("Ewa");
  }).make();
  QComboBox people;
  people.setEditable(true);
  people.setEditText(QStringLiteral("anna"));
  names.fillNamesComboBox(&people);
  // Three of the four names are filled in, and the empty third one makes no item.
  ASSERT_EQ(people.count(), 3);
  EXPECT_EQ(people.currentText(), QStringLiteral("Anna"));
  // A name that is not in the list falls back to the first one, while anna above found Anna
  // despite the different case.
  people.setEditText(QStringLiteral("Nikt"));
  names.fillNamesComboBox(&people);
  EXPECT_EQ(people.currentText(), QStringLiteral("Jan Kowalski"));
}

struct OrderCase {
  const char* column;
  const char* order;
};

TEST_F(VendorTest, TheListIsOrderedByTheClickedColumnAndFilteredByNip) {
  exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, NIP, FIRMA, ULICA, WIDOCZNY, USUNIETY) VALUES "
                      "('x', '123-456-78-90', 'beta', 'Zielna', 1, 0)"));
  exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, NIP, FIRMA, ULICA, WIDOCZNY, USUNIETY) VALUES "
                      "('Y', '123-45-67-890', 'Alfa', 'akacjowa', 1, 0)"));
  exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, NIP, FIRMA, ULICA, WIDOCZNY, USUNIETY) VALUES "
                      "('Z', '999', 'Gamma', 'Boczna', 1, 1)"));
  // Company and street are sorted without regard to case: Alfa, beta, Gamma gives Y, x, Z. Idents
  // are sorted with capitals first, so x comes last. A name that is not exactly one of the
  // sortable columns, such as the lower-case firma, gives the ident order.
  const OrderCase cases[] = {{"FIRMA", "Y,x,Z"}, {"firma", "Y,Z,x"}, {"ULICA", "Y,Z,x"}, {"NIP", "Y,x,Z"},
                             {"IDENT", "Y,Z,x"}, {"USUNIETY; --", "Y,Z,x"}};
  for (const OrderCase& c : cases) {
    Vendor::setSortColumn(latin(c.column));
    // All three rows are counted, as the list also shows the removed seller Z.
    EXPECT_EQ(Vendor::sort(QString()), 3) << c.column;
    EXPECT_EQ(listed().join(QLatin1Char(',')), latin(c.order)) << c.column;
  }
  Vendor::setSortColumn(QStringLiteral("IDENT"));
  // Digits alone match a NIP however its dashes are set, so both x and Y are found. With dashes,
  // as in the next search, only the NIP written in just that way matches.
  EXPECT_EQ(Vendor::sort(QStringLiteral("1234567890")), 2);
  EXPECT_EQ(listed(), QStringList({QStringLiteral("Y"), QStringLiteral("x")}));
  EXPECT_EQ(Vendor::sort(QStringLiteral("123-45-67-890")), 1);
  // The filter also looks at other columns: this one finds Y by the beginning of its street
  // akacjowa, whatever the case.
  EXPECT_EQ(Vendor::sort(QStringLiteral("AKACJ")), 1);
}

TEST_F(VendorTest, NumberingPicturesAndTheBackgroundFile) {
  vendor(QStringLiteral("S"));
  Vendor::setNumeration(QStringLiteral("S"), QStringLiteral("roczna"));
  EXPECT_EQ(committedCount(QStringLiteral("SPRZEDAWCY WHERE ID_NUMERACJI = 'roczna'")), 1);
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET LOGO = ?"), {bitmap()});
  Vendor::clearImageColumn(QStringLiteral("S"), QStringLiteral("LOGO"));
  // NIP is not a picture column, so the call must leave it alone; the count below looks for its
  // old value 111.
  Vendor::clearImageColumn(QStringLiteral("S"), QStringLiteral("NIP"));
  EXPECT_EQ(committedCount(QStringLiteral("SPRZEDAWCY WHERE LOGO IS NULL AND NIP = '111'")), 1);

  const QString folder = configuration->getDataFolder();
  // The slashes in the ident become underscores in the file name, so S/../x gives bg_S_.._x.bmp
  // and the path stays inside the data folder.
  const VendorFields base = VendorFields().with([](VendorFields& f) { f.ident = QStringLiteral("S/../x"); });
  // The path is empty as long as no such file exists.
  EXPECT_EQ(base.make().getBackgroundImagePath(false), QString());
  QDir().mkpath(folder);
  const QString file = folder + QStringLiteral("bg_S_.._x.bmp");
  // Opening for writing creates an empty file, which is enough because the path depends on the
  // file's existence and not on a readable picture.
  QFile(file).open(QIODevice::WriteOnly);
  EXPECT_EQ(base.make().getBackgroundImagePath(false), file);
  // With true the print flag decides as well: the path is empty while the flag is off, and comes
  // in quotation marks once it is on. With false the flag is ignored and the path is bare.
  EXPECT_EQ(base.make().getBackgroundImagePath(true), QString());
  EXPECT_EQ(base.with([](VendorFields& f) { f.printsBackground = true; }).make().getBackgroundImagePath(true),
            QLatin1Char('"') + file + QLatin1Char('"'));
}

}  // namespace
