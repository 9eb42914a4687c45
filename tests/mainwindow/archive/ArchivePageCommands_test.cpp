// The archive's commands that reuse stored documents, with the issue tab and the windows
// stood in for: issuing the selected invoices again, the key data on the clipboard, the
// accounting notes and the items of a service order.
#include "ArchivePageFixture.h"

#include "database/TFormDatabase.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/model/MainWindowModel.h"

#include <QClipboard>
#include <QGuiApplication>

#include <stdexcept>

namespace {

const QString kNotSelected = QStringLiteral("Dokument nie został wybrany.");

class ArchivePageCommandsTest : public ArchivePageFixture {
 protected:
  void SetUp() override {
    ArchivePageFixture::SetUp();
    for (const char* number : {"FV/1", "FV/2", "FV/3"}) document(QLatin1String(number));
    openArchive();
    // Each loading is written down with the list's current document and the mode it ran in.
    issueTab.onReissue = [this] {
      issueTab.calls << QStringLiteral("row %1 interactive %2").arg(currentNumber()).arg(int(model.interactiveMode));
      return !failingRows.contains(currentNumber());
    };
  }
  void showAndSelect(int subTab, const QStringList& numbers, const QString& current = {}) {
    showSubTab(subTab);
    if (numbers.isEmpty())
      gridOf(archive->gridOf(subTab))->clearSelection();
    else
      selectNumbers(archive->gridOf(subTab), numbers, current.isEmpty() ? numbers.front() : current,
                    QLatin1String(archive::subTab(subTab)->numberColumn));
    issueTab.calls.clear();
    archiveDialogs.opened.clear();
    shown.clear();
  }
  QString currentNumber() const {
    const int subTab = archive->shownSubTab();
    return rowsOf(archive->gridOf(subTab)).asString(QLatin1String(archive::subTab(subTab)->numberColumn)).trimmed();
  }
  QStringList listed(int subTab) const {
    platform::Dataset& rows = rowsOf(archive->gridOf(subTab));
    QStringList numbers;
    const int column = rows.fieldIndex(QLatin1String(archive::subTab(subTab)->numberColumn));
    for (int row = 0; row < rows.recordCount(); ++row) numbers << rows.valueAt(row, column).toString().trimmed();
    return numbers;
  }
  QStringList failingRows;
};

// The question is asked only on the basic, purchase and export lists and only with a
// selection; every answer but a load issues the selected documents one by one, with the
// tab driven (not interactive) and a new document after each; the tab is the user's again
// at the end, whatever the answer.
TEST_F(ArchivePageCommandsTest, IssuingAgainFollowsTheAnswer) {
  const auto issued = [](std::initializer_list<const char*> numbers, QStringList work) {
    QStringList calls;
    for (const char* number : numbers)
      calls << QStringLiteral("reissueArchiveRow") << QStringLiteral("row %1 interactive 0").arg(QLatin1String(number))
            << work << QStringLiteral("btnNowaClick");
    return calls;
  };
  struct Case {
    const char* name;
    int subTab;
    QStringList selected;
    int answer;
    QStringList failing;
    QStringList opened;
    QStringList calls;
    QStringList messages;
  };
  const QString choice3 = QStringLiteral("newDocumentChoice(3,0)");
  const QStringList all{QStringLiteral("FV/1"), QStringLiteral("FV/2"), QStringLiteral("FV/3")};
  const Case cases[] = {
      {"pro forma list: nothing", 2, {}, 4, {}, {}, {}, {}},
      {"corrections list: nothing", 4, {}, 4, {}, {}, {}, {}},
      {"nothing selected", 0, {}, 4, {}, {}, {}, {kNotSelected}},
      {"cancelled", 0, all, 7, {}, {choice3}, {}, {}},
      {"save", 0, all, 4, {}, {choice3}, issued({"FV/1", "FV/2", "FV/3"}, {"ZapiszWystaw(1)"}), {}},
      {"save and print", 0, all, 1, {}, {choice3},
       issued({"FV/1", "FV/2", "FV/3"}, {"ZapiszWystaw(1)", "DrukujWystaw(print)"}), {}},
      {"save and PDF", 0, all, 2, {}, {choice3},
       issued({"FV/1", "FV/2", "FV/3"}, {"ZapiszWystaw(1)", "DrukujWystaw(pdf)"}),
       {}},
      {"save and e-mail", 0, all, 3, {}, {choice3}, issued({"FV/1", "FV/2", "FV/3"}, {"sbtnMailClick"}), {}},
      {"a row that does not load is skipped", 0, all, 2, {QStringLiteral("FV/2")}, {choice3},
       issued({"FV/1"}, {"ZapiszWystaw(1)", "DrukujWystaw(pdf)"}) +
           QStringList{"reissueArchiveRow", "row FV/2 interactive 0"} +
           issued({"FV/3"}, {"ZapiszWystaw(1)", "DrukujWystaw(pdf)"}),
       {}},
      {"load: the current one of several, interactively", 0, all, 6, {}, {choice3},
       {"reissueArchiveRow", "row FV/2 interactive 1"}, {}},
  };
  for (const Case& c : cases) {
    showAndSelect(c.subTab, c.selected, c.selected.size() > 1 ? c.selected[1] : QString());
    archiveDialogs.newDocumentAnswer = c.answer;
    failingRows = c.failing;
    commands.run(Command::btnWystawNowa);
    EXPECT_EQ(archiveDialogs.opened, c.opened) << c.name;
    EXPECT_EQ(issueTab.calls, c.calls) << c.name;
    EXPECT_EQ(shown, c.messages) << c.name;
    EXPECT_TRUE(model.interactiveMode) << c.name;
  }
  // The loaded document is the only one left selected.
  EXPECT_EQ(gridOf(archive->gridOf(0))->selectedCount(), 1);
}

// A failed save is not printed; the purchase list asks with its restricted answers.
TEST_F(ArchivePageCommandsTest, AFailedSaveIsNotOutputAndPurchasesAskRestricted) {
  showAndSelect(0, {QStringLiteral("FV/3")});
  archiveDialogs.newDocumentAnswer = 1;
  issueTab.saves = false;
  commands.run(Command::btnWystawNowa);
  EXPECT_EQ(issueTab.calls, (QStringList{"reissueArchiveRow", "row FV/3 interactive 0", "ZapiszWystaw(1)",
                                         "btnNowaClick"}));
  document(QStringLiteral("FZ/1"), QStringLiteral("NABYWCA"), QStringLiteral("SPRZEDAWCA"), "ZAKUPOWE");
  showAndSelect(3, {QStringLiteral("FZ/1")});
  archiveDialogs.newDocumentAnswer = 7;
  commands.run(Command::btnWystawNowa);
  EXPECT_EQ(archiveDialogs.opened, QStringList{QStringLiteral("newDocumentChoice(1,1)")});
}

// A failure during the run is logged and shown, ends the run, and still gives the tab back
// to the user and reads the list again, so that the documents stored so far show.
TEST_F(ArchivePageCommandsTest, AFailureEndsTheRunButTheTabAndTheListComeBack) {
  showAndSelect(0, {QStringLiteral("FV/1"), QStringLiteral("FV/2")});
  archiveDialogs.newDocumentAnswer = 4;
  issueTab.onReissue = [this]() -> bool {
    issueTab.calls << currentNumber();
    // The first document's save stands for a stored new document.
    if (currentNumber() == QStringLiteral("FV/1")) {
      document(QStringLiteral("FV/4"));
      return true;
    }
    throw std::runtime_error("zerwane połączenie");
  };
  commands.run(Command::btnWystawNowa);
  EXPECT_EQ(issueTab.calls, (QStringList{"reissueArchiveRow", "FV/1", "ZapiszWystaw(1)", "btnNowaClick",
                                         "reissueArchiveRow", "FV/2"}));
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown.front().contains(QStringLiteral("zerwane połączenie"))) << shown.front().toStdString();
  EXPECT_TRUE(model.interactiveMode);
  EXPECT_TRUE(listed(0).contains(QStringLiteral("FV/4")));
}

// The key data of the current invoice go to the clipboard as one line; an empty list
// answers 89 and leaves the clipboard alone.
TEST_F(ArchivePageCommandsTest, KeyDataOfTheCurrentInvoiceGoToTheClipboard) {
  exec(QStringLiteral("UPDATE LUMENO SET NETTO = 100, WARTOSCVAT = 23, BRUTTO = 123, DATA_WYST = '2017-12-15' "
                      "WHERE NR_LUMENO = 'FV/2'"));
  showAndSelect(0, {QStringLiteral("FV/2")});
  QGuiApplication::clipboard()->setText(QStringLiteral("poprzedni"));
  commands.run(Command::Kopiujdanedobuforapamici1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("FV/2   2017-12-15   SPRZEDAWCA   NABYWCA   100,00   23,00   123,00"));
  EXPECT_TRUE(shown.isEmpty());

  exec(QStringLiteral("DELETE FROM LUMENO"));
  showAndSelect(0, {});
  QGuiApplication::clipboard()->setText(QStringLiteral("poprzedni"));
  commands.run(Command::Kopiujdanedobuforapamici1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("poprzedni"));
  EXPECT_EQ(shown, QStringList{kNotSelected});
}

// A new accounting note opens only when the invoice's seller and purchaser both load; a
// missing one stops it after its own message.
TEST_F(ArchivePageCommandsTest, ANewAccountingNoteNeedsBothParties) {
  document(QStringLiteral("FV/5"), QStringLiteral("BRAK"));
  document(QStringLiteral("FV/6"), QStringLiteral("NABYWCA"), QStringLiteral("ZNIKNIETY"));
  struct Case {
    const char* number;
    QStringList opened;
    int messages;
  } const cases[] = {
      {"FV/1", {QStringLiteral("accountingNoteNew(SPRZEDAWCA,NABYWCA)")}, 0},
      {"FV/5", {}, 1},
      {"FV/6", {}, 1},
  };
  for (const Case& c : cases) {
    showAndSelect(0, {QLatin1String(c.number)});
    commands.run(Command::nowa1);
    EXPECT_EQ(archiveDialogs.opened, c.opened) << c.number;
    EXPECT_EQ(shown.size(), c.messages) << c.number << ": " << shown.join(u'|').toStdString();
  }
}

// The orders list's entry hands the current order's number to the issue tab; without an
// order it answers 89.
TEST_F(ArchivePageCommandsTest, TheCurrentOrdersItemsGoToTheIssueTab) {
  platform::Dataset* orders = FormDatabase->dataset(QStringLiteral("Q_Zlecenia"));
  ASSERT_NE(orders, nullptr);
  orders->close();
  issueTab.calls.clear();
  commands.run(Command::WczytajtowarydozakadkiWystaw1);
  EXPECT_EQ(shown, QStringList{kNotSelected});
  EXPECT_TRUE(issueTab.calls.isEmpty());

  exec(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL) "
                      "VALUES ('ZL 1/2017', 'SPRZEDAWCA', 'NABYWCA', '2017-03-10', '2017-03-10')"));
  orders->open();
  ASSERT_TRUE(orders->locate(QStringLiteral("NR_LUMENO"), QStringLiteral("ZL 1/2017")));
  shown.clear();
  commands.run(Command::WczytajtowarydozakadkiWystaw1);
  EXPECT_EQ(issueTab.calls, QStringList{QStringLiteral("appendServiceOrderItems(ZL 1/2017)")});
  EXPECT_TRUE(shown.isEmpty());
}

}  // namespace
