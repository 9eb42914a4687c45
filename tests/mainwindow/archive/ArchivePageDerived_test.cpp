// The archive's documents made of stored ones, with the issue tab stood in for: the
// corrections of a sales invoice and of a final advance invoice, the accounting-note menu,
// and the VAT invoice of goods-release notes or pro forma invoices.
#include "ArchivePageFixture.h"

#include "mainwindow/archive/ArchiveSubTabs.h"

#include <QAction>
#include <QMenu>

namespace {

const QString kNotSelected = QStringLiteral("Dokument nie został wybrany.");

class ArchivePageDerivedTest : public ArchivePageFixture {
 protected:
  void advance(const QString& number, int koncowa) {
    document(number, QStringLiteral("NABYWCA"), QStringLiteral("SPRZEDAWCA"), "LUMENO_ZAL", "NR_F_ZAL");
    exec(QStringLiteral("UPDATE LUMENO_ZAL SET KONCOWA = ? WHERE NR_F_ZAL = ?"), {koncowa, number});
  }
  // A goods-release note with one line of the ware at that net unit price.
  void releaseNote(const QString& number, const QString& purchaserIdent, const QString& ware = QStringLiteral("Śruba"),
                   double netUnit = 10) {
    document(number, purchaserIdent, QStringLiteral("SPRZEDAWCA"), "ZBIORCZE", "NR_LUMENO");
    exec(QStringLiteral("INSERT INTO POZYCJE_ZBIORCZE (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO_JEDN, BRUTTO) "
                        "VALUES (?, 1, ?, 2, '23', 'szt.', ?, 24.6)"),
         {number, ware, netUnit});
  }
};

// A correction reopens the selected invoice and turns it into a correction of its stored
// kind; nothing is turned when the reopening failed; an advance invoice that is not final
// is refused before anything is reopened.
TEST_F(ArchivePageDerivedTest, CorrectionsReopenTheInvoiceAndTurnItIntoACorrection) {
  document(QStringLiteral("FV/1"));
  exec(QStringLiteral("UPDATE LUMENO SET RODZAJ = 9 WHERE NR_LUMENO = 'FV/1'"));
  advance(QStringLiteral("FZ/1"), 0);
  advance(QStringLiteral("FZ/2"), 1);
  openArchive();
  struct Case {
    const char* name;
    int subTab;
    const char* number;
    Command handler;
    bool reopens;
    QStringList calls;
    QStringList messages;
  };
  const Case cases[] = {
      {"invoice of the fund",
       0,
       "FV/1",
       Command::btnFakturaKorygujaca,
       true,
       {"reopenStoredDocument(0 FV/1 1)", "turnIntoCorrection(FV/1 1 9)"},
       {}},
      {"invoice not reopened", 0, "FV/1", Command::btnFakturaKorygujaca, false, {"reopenStoredDocument(0 FV/1 1)"}, {}},
      {"final advance",
       5,
       "FZ/2",
       Command::btnKorektaZaliczkowa,
       true,
       {"reopenStoredDocument(5 FZ/2 1)", "turnIntoCorrection(FZ/2 2 6)"},
       {}},
      {"advance not final",
       5,
       "FZ/1",
       Command::btnKorektaZaliczkowa,
       true,
       {},
       {"Faktura korygująca, może być wystawiona jedynie do faktury zaliczkowej - końcowej."}},
      {"nothing selected", 0, nullptr, Command::btnFakturaKorygujaca, true, {}, {kNotSelected}},
  };
  for (const Case& c : cases) {
    showAndSelect(c.subTab, c.number ? QStringList{QLatin1String(c.number)} : QStringList());
    issueTab.reopens = c.reopens;
    commands.run(c.handler);
    EXPECT_EQ(issueTab.calls, c.calls) << c.name;
    EXPECT_EQ(shown, c.messages) << c.name;
  }
  // The basic list's menu offers the same correction.
  showAndSelect(0, {QStringLiteral("FV/1")});
  issueTab.reopens = true;
  auto* entry = archive->findChild<QAction*>(QStringLiteral("pm1FakturaKoryg"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), QStringLiteral("Wystaw fakturę korygującą"));
  ASSERT_TRUE(entry->isEnabled());
  entry->trigger();
  EXPECT_EQ(issueTab.argumentsOf(QStringLiteral("turnIntoCorrection")), QStringList{QStringLiteral("FV/1 1 9")});
}

// "Nota księgowa" opens its menu of a new note and the notes archive, each entry running
// its command.
TEST_F(ArchivePageDerivedTest, TheAccountingNoteButtonOpensItsMenu) {
  openArchive();
  commands.run(Command::btnNotaKsiegowa);
  auto* menu = archive->findChild<QMenu*>(QStringLiteral("pop_nt"));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  const QList<QAction*> entries = menu->actions();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0]->text(), QStringLiteral("nowa"));
  EXPECT_EQ(entries[1]->text(), QStringLiteral("archiwum"));
  EXPECT_TRUE(entries[0]->isEnabled());
  EXPECT_TRUE(entries[1]->isEnabled());
  entries[1]->trigger();
  EXPECT_EQ(archiveDialogs.opened, QStringList{QStringLiteral("notesArchive")});
  menu->hide();
}

// "Wystaw fakturę" starts a new document, then converts one selected document or merges
// the lines of several of one purchaser; the numbers of the notes taken in replace those
// of an earlier merge.
TEST_F(ArchivePageDerivedTest, TheInvoiceOfSelectedDocumentsConvertsOneOrMergesSeveral) {
  releaseNote(QStringLiteral("WZ/1"), QStringLiteral("NABYWCA"));
  releaseNote(QStringLiteral("WZ/2"), QStringLiteral("NABYWCA"));
  releaseNote(QStringLiteral("WZ/3"), QStringLiteral("NABYWCA"), QStringLiteral("Śruba"), 12);
  releaseNote(QStringLiteral("WZ/4"), QStringLiteral("INNY"));
  openArchive();
  issueTab.reopens = true;
  struct Case {
    const char* name;
    QStringList selected;
    QStringList calls;
    QStringList messages;
    QStringList merged;
  };
  const Case cases[] = {
      {"same ware and price",
       {"WZ/1", "WZ/2"},
       {"btnNowaClick", "turnIntoInvoice(SPRZEDAWCA NABYWCA 1 [Śrubax4])"},
       {},
       {"WZ/1", "WZ/2"}},
      {"another price",
       {"WZ/1", "WZ/3"},
       {"btnNowaClick", "turnIntoInvoice(SPRZEDAWCA NABYWCA 1 [Śrubax2,Śrubax2])"},
       {},
       {"WZ/1", "WZ/3"}},
      {"one note", {"WZ/2"}, {"btnNowaClick", "reopenStoredDocument(1 WZ/2 1)", "turnIntoInvoice(  1 [])"}, {}, {"WZ/2"}},
      {"two purchasers", {"WZ/1", "WZ/4"}, {"btnNowaClick"}, {"Wybrano dokumenty różnych nabywców!"}, {"OLD"}},
      {"nothing selected", {}, {"btnNowaClick"}, {kNotSelected}, {"OLD"}},
  };
  for (const Case& c : cases) {
    model.mergedNumbers = QStringList{QStringLiteral("OLD")};
    showAndSelect(1, c.selected);
    commands.run(Command::btnWystawFakture);
    EXPECT_EQ(issueTab.calls, c.calls) << c.name;
    EXPECT_EQ(shown, c.messages) << c.name;
    EXPECT_EQ(model.mergedNumbers, c.merged) << c.name;
  }
  // On another sub-page only the new document is started.
  document(QStringLiteral("FV/1"));
  showAndSelect(0, {QStringLiteral("FV/1")});
  commands.run(Command::btnWystawFakture);
  EXPECT_EQ(issueTab.calls, QStringList{QStringLiteral("btnNowaClick")});
}

}  // namespace
