// The economic events of the tax ledger over the table ZDARZENIA: a row appended for the
// grid, a row deleted only after the question, a refresh, and the combo box of events.

#include "DocumentsFixture.h"

#include "documents/parts/EconomicEvents.h"

#include <QComboBox>

namespace {

// Runs the economic event functions against the real ZDARZENIA table and looks at the result from
// two sides. The functions work on the data module's shared dataset, kept here as `table`, while
// stored() asks the database through a query of its own. SetUp empties the table before each test,
// so the tests can expect exact rows and counts. The message box is scripted through `answer` and
// recorded in `shown`.
class EconomicEventsTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    exec(QStringLiteral("DELETE FROM ZDARZENIA"));
    table = module->getTable(DatasetKind::Zdarzenia);
    ASSERT_NE(table, nullptr);
    // An open dataset would still show the rows read before the delete.
    if (table->isOpen()) table->refresh();
  }
  // Reads with a separate dataset, so a row that is only being edited in `table` and not yet
  // posted doesn't appear here. The order by IDENT makes the list comparable.
  QStringList stored() {
    QStringList events;
    platform::Dataset q(QStringLiteral("check"), &module->MainDatabase);
    q.setSql(QStringLiteral("SELECT IDENT FROM ZDARZENIA ORDER BY IDENT"));
    q.open();
    for (q.first(); !q.eof(); q.next()) events << q.asString(QStringLiteral("IDENT"));
    return events;
  }
  platform::Dataset* table = nullptr;
};

TEST_F(EconomicEventsTest, AnAppendedRowIsStoredWhenTheGridPostsIt) {
  appendEconomicEvent();
  ASSERT_TRUE(table->isOpen());
  EXPECT_EQ(table->state(), platform::DatasetState::Insert);
  table->setValue(QStringLiteral("IDENT"), QStringLiteral("Sprzedaż towarów"));
  table->post();
  EXPECT_EQ(stored(), QStringList{QStringLiteral("Sprzedaż towarów")});
  // Another connection sees only committed rows, so a count of 1 shows that posting also
  // committed.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA")).toInt(), 1);
}

TEST_F(EconomicEventsTest, ARowIsDeletedOnlyWhenTheQuestionIsAnsweredYes) {
  exec(QStringLiteral("INSERT INTO ZDARZENIA (IDENT) VALUES ('Zakup materiałów')"));
  refreshEconomicEvents();
  ASSERT_EQ(table->recordCount(), 1);
  struct Case {
    MessageBoxRequest::Answer reply;
    bool deleted;
    QStringList left;
  };
  // No comes first because it leaves the row for Yes to delete; the other way round the second
  // case would find an empty table.
  for (const Case& c : {Case{MessageBoxRequest::Answer::No, false, {QStringLiteral("Zakup materiałów")}},
                        Case{MessageBoxRequest::Answer::Yes, true, {}}}) {
    shown.clear();
    answer = c.reply;
    table->first();
    EXPECT_EQ(deleteEconomicEvent(), c.deleted);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Czy na pewno usunąć wybrany rekord?")});
    EXPECT_EQ(stored(), c.left);
  }
  // Nothing left to delete: no question at all.
  shown.clear();
  EXPECT_FALSE(deleteEconomicEvent());
  EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(EconomicEventsTest, ARefreshShowsRowsWrittenElsewhere) {
  refreshEconomicEvents();
  EXPECT_EQ(table->recordCount(), 0);
  exec(QStringLiteral("INSERT INTO ZDARZENIA (IDENT) VALUES ('Amortyzacja')"));
  refreshEconomicEvents();
  EXPECT_EQ(table->recordCount(), 1);
  // Read without moving the cursor: after the refresh it already stands on the row.
  EXPECT_EQ(table->asString(QStringLiteral("IDENT")), QStringLiteral("Amortyzacja"));
}

TEST_F(EconomicEventsTest, TheComboListsTheEventsAlphabeticallyAndKeepsItsText) {
  // The lower-case "amortyzacja" has to come first, which an order by character code would not
  // give, and the row of three blanks has to be left out.
  for (const char* event : {"Zakup towarów", "amortyzacja", "Sprzedaż usług", "   "})
    exec(QStringLiteral("INSERT INTO ZDARZENIA (IDENT) VALUES (?)"), {QString::fromUtf8(event)});
  QComboBox combo;
  combo.setEditable(true);
  combo.addItems({QStringLiteral("stare")});
  // A text that is in neither the old nor the new list, so only keeping the edit text itself can
  // preserve it.
  combo.setEditText(QStringLiteral("Wpisane ręcznie"));
  fillEconomicEventCombo(&combo);
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
  EXPECT_EQ(items, (QStringList{"amortyzacja", "Sprzedaż usług", "Zakup towarów"}));
  EXPECT_EQ(combo.currentText(), QStringLiteral("Wpisane ręcznie"));
  // A null combo is accepted; the call only has to return.
  fillEconomicEventCombo(nullptr);
}

TEST_F(EconomicEventsTest, TheDefaultEventsAreTextsOfTheRun) {
  EXPECT_EQ(getDefaultSalesEvent(), QString());
  setDefaultSalesEvent(QStringLiteral("Sprzedaż"));
  setDefaultPurchaseEvent(QStringLiteral("Zakup"));
  EXPECT_EQ(getDefaultSalesEvent(), QStringLiteral("Sprzedaż"));
  EXPECT_EQ(getDefaultPurchaseEvent(), QStringLiteral("Zakup"));
  // The defaults outlive the test, and its first expectation needs an empty sales event, so both
  // are emptied again.
  setDefaultSalesEvent({});
  setDefaultPurchaseEvent({});
}

}  // namespace
