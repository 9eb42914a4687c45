// Goods-release notes merged into an invoice: the invoice's save settles them in its own
// unit of work (deleted, or kept and linked), and whichever of the linked documents is
// deleted first gives back no stock the other still holds.

#include "DocumentsFixture.h"
#include "MergeScenario.h"

#include "documents/archive/ArchiveDeletion.h"
#include "documents/archive/ArchiveTabs.h"
#include "documents/archive/MergedNotes.h"

namespace {

constexpr double kStockBeforeNotes = 100000;

class MergedNotesTest : public DatedDocumentsFixture {
 protected:
  void SetUp() override {
    DatedDocumentsFixture::SetUp();
    // Two notes of 5 cables each took 10 out of 100 000.
    ware("K1", "Kabel 1", kStockBeforeNotes - 10, 0);
    Ware::setWarehouseMode(true);
    merge_scenario::storeNotes([this](const QString& sql, const QVariantList& params) { exec(sql, params); }, 2, 1, 5);
  }
  // Saves the invoice of the two notes, settling them as the user answered.
  bool saveInvoice(bool deleteNotes) {
    const std::unique_ptr<Invoice> invoice = merge_scenario::mergedInvoice(options, kInvoice, 2, 1, 5);
    const QStringList notes = merge_scenario::notes(2);
    invoice->setAlsoInSave([&](BusinessWork& work, const QString& number) {
      settleMergedNotes(work, notes, number, deleteNotes);
    });
    return invoice->save(false);
  }
  int invoices() { return count(QStringLiteral("LUMENO WHERE NR_LUMENO = ?"), {kInvoice}); }
  int notes() { return count(QStringLiteral("ZBIORCZE")); }
  int noteItems() { return count(QStringLiteral("POZYCJE_ZBIORCZE")); }
  int links() { return count(QStringLiteral("ZBIORCZE_FAKTURY")); }

  const QString kInvoice = QStringLiteral("1/03/2017");
};

// The user's answer, then the documents deleted from the archive in either order: the
// stock moves once, whichever document holds it when it goes.
TEST_F(MergedNotesTest, TheStockMovesOnceWhicheverDocumentIsDeletedFirst) {
  struct Deletion {
    int subTab;
    double stockAfter;
  };
  struct Case {
    const char* what;
    bool deleteNotes;
    int notesAfterSave;
    int linksAfterSave;
    std::vector<Deletion> deletions;
  };
  const QStringList both = merge_scenario::notes(2);
  const Case cases[] = {
      {"Yes: the notes go with the invoice, which gives their stock back", true, 0, 0,
       {{archivetab::Basic, kStockBeforeNotes}}},
      {"No, the notes deleted first: the invoice holds their stock", false, 2, 2,
       {{archivetab::Release, kStockBeforeNotes - 10}, {archivetab::Basic, kStockBeforeNotes}}},
      {"No, the invoice deleted first: the notes hold the stock again", false, 2, 2,
       {{archivetab::Basic, kStockBeforeNotes - 10}, {archivetab::Release, kStockBeforeNotes}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(saveInvoice(c.deleteNotes));
    EXPECT_EQ(invoices(), 1);
    EXPECT_EQ(notes(), c.notesAfterSave);
    EXPECT_EQ(noteItems(), c.notesAfterSave);
    EXPECT_EQ(links(), c.linksAfterSave);
    EXPECT_EQ(stock("K1"), kStockBeforeNotes - 10) << "the merged invoice moves no stock of its own";
    for (const Deletion& d : c.deletions) {
      const DeletionOutcome outcome =
          deleteArchivedDocuments(d.subTab, d.subTab == archivetab::Basic ? QStringList{kInvoice} : both);
      EXPECT_FALSE(outcome.failed);
      EXPECT_EQ(stock("K1"), d.stockAfter) << "after sub-tab " << d.subTab;
    }
    EXPECT_EQ(links(), 0);
    // The next case starts from the notes again.
    exec(QStringLiteral("UPDATE TOWARY SET MAGAZYN = ?"), {kStockBeforeNotes - 10});
    exec(QStringLiteral("UPDATE NUMERACJE SET AKTUALNY_NUMER = 1"));
    merge_scenario::storeNotes([this](const QString& sql, const QVariantList& params) { exec(sql, params); }, 2, 1, 5);
  }
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
}

// A settlement that fails undoes the whole save: no invoice, both notes whole, no counter
// advanced.
TEST_F(MergedNotesTest, ASettlementThatFailsUndoesTheWholeSave) {
  exec(QStringLiteral("CREATE EXCEPTION E_NOTES_KEPT 'the notes are kept'"));
  exec(QStringLiteral("CREATE TRIGGER T_NOTES_KEPT FOR ZBIORCZE BEFORE DELETE AS BEGIN EXCEPTION E_NOTES_KEPT; END"));
  const int before = counter();
  EXPECT_FALSE(saveInvoice(true));
  EXPECT_EQ(invoices(), 0);
  EXPECT_EQ(count(QStringLiteral("WYST_POZYCJE")), 0);
  EXPECT_EQ(notes(), 2);
  EXPECT_EQ(noteItems(), 2);
  EXPECT_EQ(counter(), before);
  EXPECT_EQ(shownTexts(), QStringList{message(128)});
  exec(QStringLiteral("DROP TRIGGER T_NOTES_KEPT"));
  exec(QStringLiteral("DROP EXCEPTION E_NOTES_KEPT"));
}

}  // namespace
