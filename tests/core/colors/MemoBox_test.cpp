// The note editor's model over a real grid: a table dataset shown by a dataset model.

#include "MessageBoxRecorder.h"
#include "TestDatabase.h"

#include "core/colors/MemoBox.h"
#include "core/log/Logging.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"

#include <QTableView>

#include <gtest/gtest.h>

namespace {

class MemoBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initLogging(home.home().root() + QStringLiteral("/logs"), 1, 0);
    db = home.createDatabase(QStringLiteral("notes.fdb"));
    // A short note column, so that a too long note is refused by the server at post.
    db->execute(QStringLiteral("CREATE TABLE KONTRAHENCI (IDENT VARCHAR(100) NOT NULL PRIMARY KEY, "
                               "NOTATKA VARCHAR(20))"));
    db->defaultTransaction().commit();
    db->execute(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT) VALUES ('Kowalski')"));
    db->execute(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, NOTATKA) VALUES ('Nowak', 'stara notatka')"));
    db->defaultTransaction().commit();
    purchasers.setConnection(db.get());
    purchasers.setTableName(QStringLiteral("KONTRAHENCI"));
    // As the data module's tables do: every post is committed.
    purchasers.afterPost = [this](platform::Dataset&) { db->defaultTransaction().commitRetaining(); };
    purchasers.open();
    model.setDataset(&purchasers);
    grid.setModel(&model);
    model.bindSelection(grid.selectionModel());
  }

  // The note as stored, read by a connection of its own.
  QString storedNote(const QString& ident) {
    auto reader = home.openDatabase(QStringLiteral("notes.fdb"));
    return reader->selectValue(QStringLiteral("SELECT NOTATKA FROM KONTRAHENCI WHERE IDENT = ?"), {ident}).toString();
  }

  TestDatabaseHome home;
  std::unique_ptr<platform::Connection> db;
  platform::Dataset purchasers{QStringLiteral("Kontrahenci"), nullptr};
  platform::DatasetModel model;
  QTableView grid;
};

TEST_F(MemoBoxTest, TheNoteOfTheCurrentRowIsStoredThroughTheDataset) {
  grid.setCurrentIndex(model.index(1, 0));
  auto note = newMemoBox(&grid, 2, QStringLiteral("IDENT"));
  EXPECT_EQ(note->getCaption(), QStringLiteral("Notatka dla nabywcy: Nowak"));
  EXPECT_EQ(note->getText(), QStringLiteral("stara notatka"));

  MessageBoxRecorder boxes;
  EXPECT_TRUE(note->accept(QStringLiteral("zadzwonić\r\nw piątek")));
  EXPECT_EQ(storedNote(QStringLiteral("Nowak")), QStringLiteral("zadzwonić\r\nw piątek"));
  EXPECT_EQ(storedNote(QStringLiteral("Kowalski")), QString());
  EXPECT_EQ(note->getText(), QStringLiteral("zadzwonić\r\nw piątek"));
  // "Skasuj" stores an empty note.
  EXPECT_TRUE(note->accept(QString()));
  EXPECT_EQ(storedNote(QStringLiteral("Nowak")), QString());
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(MemoBoxTest, ANoteThatCannotBeSavedIsReportedAndTheRowKeepsItsNote) {
  grid.setCurrentIndex(model.index(1, 0));
  auto note = newMemoBox(&grid, 2, QStringLiteral("IDENT"));
  MessageBoxRecorder boxes;
  EXPECT_FALSE(note->accept(QString(30, QLatin1Char('x'))));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_TRUE(boxes.boxes().at(0).text.startsWith(QStringLiteral("Wystąpił błąd podczas zapisywania.")));
  EXPECT_EQ(purchasers.state(), platform::DatasetState::Browse);
  EXPECT_EQ(note->getText(), QStringLiteral("stara notatka"));
  EXPECT_EQ(storedNote(QStringLiteral("Nowak")), QStringLiteral("stara notatka"));
  // The dataset goes on working: the next note is stored.
  EXPECT_TRUE(note->accept(QStringLiteral("krótka")));
  EXPECT_EQ(storedNote(QStringLiteral("Nowak")), QStringLiteral("krótka"));
}

TEST_F(MemoBoxTest, CaptionWordsByKindAndAGridWithoutRows) {
  grid.setCurrentIndex(model.index(0, 0));
  const char16_t* const words[] = {u"dokumentu", u"sprzedawcy", u"nabywcy", u"towaru", u"osoby", u"pojazdu"};
  for (int kind = 0; kind < 6; ++kind)
    EXPECT_EQ(newMemoBox(&grid, kind, QStringLiteral("ident"))->getCaption(),
              QStringLiteral("Notatka dla ") + QString::fromUtf16(words[kind]) + QStringLiteral(": Kowalski"));
  EXPECT_EQ(newMemoBox(&grid, 9, QStringLiteral("IDENT"))->getCaption(), QStringLiteral("Notatka dla : Kowalski"));

  // No rows: nothing to read and nothing stored, and the editor closes.
  db->execute(QStringLiteral("DELETE FROM KONTRAHENCI"));
  db->defaultTransaction().commitRetaining();
  purchasers.refresh();
  auto empty = newMemoBox(&grid, 2, QStringLiteral("IDENT"));
  EXPECT_EQ(empty->getText(), QString());
  EXPECT_TRUE(empty->accept(QStringLiteral("x")));
}

}  // namespace
