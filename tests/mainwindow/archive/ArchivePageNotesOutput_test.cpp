// Output of the correcting notes of the archive, through the notes' own printout and the mail
// service stand-in: nothing selected is refused, the reopen command edits the current note and
// shows the list anew, several notes are confirmed once and each one output (a note that does
// not load skipped), and a mailing of notes of several sellers is only warned about.
#include "ArchiveOutputFixture.h"

#include "documents/archive/ArchiveTabs.h"

namespace {

const QString kNoRecord = QStringLiteral("Rekord nie został wybrany.");
const QString kSellersWarning = QStringLiteral(
    "Przed kontyowaniem wysyłania upewnij się, że wybrane dokumenty należą do jednego sprzedawcy. W innym "
    "wypadku wysyłanie nie powiedzie się");

class ArchivePageNotesOutputTest : public ArchiveOutputFixture {
 protected:
  void SetUp() override {
    ArchiveOutputFixture::SetUp();
    document(QStringLiteral("FV/1"));
    document(QStringLiteral("FV/2"), QStringLiteral("INNY"), QStringLiteral("DRUGI"));
    note(QStringLiteral("NK/1"), QStringLiteral("FV/1"));
    note(QStringLiteral("NK/2"), QStringLiteral("FV/2"));
    note(QStringLiteral("NK/3"), QStringLiteral("FV/1"));
    openArchive();
  }
  void note(const QString& number, const QString& invoice) {
    exec(QStringLiteral("INSERT INTO LUMENO_NOTY (NR_NOTY, NR_LUMENO, DATA_WYST, TRESCPRZED, TRESCPO, TYP) "
                        "VALUES (?, ?, '2017-03-12', 'było', 'jest', 0)"),
         {number, invoice});
  }
  QStringList listedNotes() const {
    platform::Dataset& rows = rowsOf(archive->gridOf(archivetab::CorrectingNotes));
    QStringList numbers;
    for (int row = 0; row < rows.recordCount(); ++row)
      numbers << rows.valueAt(row, rows.fieldIndex(QStringLiteral("NR_NOTY"))).toString().trimmed();
    numbers.sort();
    return numbers;
  }
};

TEST_F(ArchivePageNotesOutputTest, NothingSelectedIsRefusedInEveryMode) {
  const std::pair<const char*, std::function<void()>> attempts[] = {
      {"preview", [this] { archive->outputCorrectingNotes(OutputMode::Preview); }},
      {"print", [this] { archive->outputCorrectingNotes(OutputMode::Print); }},
      {"pdf", [this] { archive->outputCorrectingNotes(OutputMode::Pdf); }},
      {"mail", [this] { archive->outputCorrectingNotes(OutputMode::Mail); }},
      {"edit", [this] { commands.run(Command::loadArchiveNote); }},
  };
  for (const auto& [name, command] : attempts) {
    showSelected(archivetab::CorrectingNotes, {});
    command();
    EXPECT_EQ(shown, QStringList{kNoRecord}) << name;
  }
  EXPECT_TRUE(archiveDialogs.opened.isEmpty());
  EXPECT_TRUE(pdfs().isEmpty());
  EXPECT_TRUE(mail->sent.isEmpty());
}

// The reopen command of the sub-page opens the current note in its editor and then shows the
// list as stored (a note written meanwhile appears); a note whose invoice is gone opens nothing.
TEST_F(ArchivePageNotesOutputTest, TheReopenCommandEditsTheCurrentNoteAndRefreshesTheList) {
  showSelected(archivetab::CorrectingNotes, {QStringLiteral("NK/2")});
  note(QStringLiteral("NK/4"), QStringLiteral("FV/1"));
  ASSERT_FALSE(listedNotes().contains(QStringLiteral("NK/4")));
  archive->btnWczytajFaktureClick();
  EXPECT_EQ(archiveDialogs.opened, QStringList{QStringLiteral("correctingNote(FV/2,0,INNY)")});
  EXPECT_TRUE(listedNotes().contains(QStringLiteral("NK/4")));
  EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();

  archiveDialogs.opened.clear();
  exec(QStringLiteral("UPDATE LUMENO_NOTY SET NR_LUMENO = 'FV/404' WHERE NR_NOTY = 'NK/1'"));
  showSelected(archivetab::CorrectingNotes, {QStringLiteral("NK/1")});
  commands.run(Command::loadArchiveNote);
  EXPECT_TRUE(archiveDialogs.opened.isEmpty());
  EXPECT_EQ(shown.size(), 1);
}

// Several notes: one question with their count, then every note that loads is written as PDF;
// a refusal writes none. A preview shows the current note alone, unasked.
TEST_F(ArchivePageNotesOutputTest, SeveralNotesAreConfirmedOnceAndEachOneThatLoadsIsOutput) {
  note(QStringLiteral("NK/9"), QStringLiteral("FV/1"));
  struct Case {
    const char* name;
    bool answer;
    int files;
  };
  const Case cases[] = {{"refused", false, 0}, {"confirmed", true, 3}};
  for (const Case& c : cases) {
    showSelected(archivetab::CorrectingNotes,
                 {QStringLiteral("NK/1"), QStringLiteral("NK/2"), QStringLiteral("NK/3"), QStringLiteral("NK/9")});
    // The fourth note's invoice is gone by the time it is output.
    exec(QStringLiteral("UPDATE LUMENO_NOTY SET NR_LUMENO = 'FV/404' WHERE NR_NOTY = 'NK/9'"));
    answers = {c.answer};
    archive->outputCorrectingNotes(OutputMode::Pdf);
    ASSERT_FALSE(shown.isEmpty()) << c.name;
    EXPECT_EQ(shown.front(), QStringLiteral("Czy zapisać 4 wybrane pozycje?")) << c.name;
    EXPECT_EQ(shown.size(), c.answer ? 2 : 1) << c.name;  // the note that does not load is told
    const QStringList files = pdfs();
    EXPECT_EQ(files.size(), c.files) << c.name << files.join(u' ').toStdString();
    for (const QString& file : files) EXPECT_TRUE(file.startsWith(QStringLiteral("Nota_korygująca_NK_"))) << c.name;
    exec(QStringLiteral("UPDATE LUMENO_NOTY SET NR_LUMENO = 'FV/1' WHERE NR_NOTY = 'NK/9'"));
  }

  showSelected(archivetab::CorrectingNotes, {QStringLiteral("NK/2"), QStringLiteral("NK/3")});
  const auto closed = previews("numer");
  archive->outputCorrectingNotes(OutputMode::Preview);
  EXPECT_EQ(closed->answered(), 1);
  EXPECT_EQ(previewedNumbers, QStringList{QStringLiteral("NK/2")});
  EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
}

// Notes of two sellers: warned, and each still goes to its own purchaser's contact address
// with the dialog's recipient panel hidden; one note goes to the recipient of the dialog; a
// cancelled dialog sends nothing.
TEST_F(ArchivePageNotesOutputTest, MailingNotesOfSeveralSellersIsWarnedAboutAndGoesOn) {
  struct Case {
    const char* name;
    QStringList selected;
    bool accepted;
    QStringList messages;
    QString dialog;
    QStringList sent;
    int disconnects;
  };
  const Case cases[] = {
      {"two sellers", {"NK/1", "NK/2"}, true, {kSellersWarning}, "mailSettings(1,nabywca@example.pl)",
       {"nabywca@example.pl|NABYWCA|1", "inny@example.pl|INNY|1"}, 1},
      {"one note", {"NK/2"}, true, {}, "mailSettings(0,inny@example.pl)", {"||1"}, 1},
      {"cancelled", {"NK/2"}, false, {}, "mailSettings(0,inny@example.pl)", {}, 0},
  };
  for (const Case& c : cases) {
    showSelected(archivetab::CorrectingNotes, c.selected);
    mail->sent.clear();
    mail->disconnects = 0;
    archiveDialogs.mailAccepted = c.accepted;
    archive->outputCorrectingNotes(OutputMode::Mail);
    EXPECT_EQ(shown, c.messages) << c.name;
    EXPECT_EQ(archiveDialogs.opened, QStringList{c.dialog}) << c.name;
    EXPECT_EQ(mail->sent, c.sent) << c.name;
    EXPECT_EQ(mail->disconnects, c.disconnects) << c.name;
  }
}

}  // namespace
