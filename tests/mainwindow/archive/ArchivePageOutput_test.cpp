// The archive's output of stored documents with the issue tab and the mail service stood in
// for: one question for a batch, each document reopened and put out by the tab, the tab put
// back on every path, the mailing of one seller's documents to the right recipients, and the
// overdue-payment notice.
#include "ArchivePageFixture.h"

#include "FakeMailService.h"

#include "core/app/Weakmethods.h"
#include "core/messages/Messages.h"
#include "database/TFormDatabase.h"
#include "mainwindow/archive/ArchiveSubTabs.h"

#include <QDate>
#include <QDir>
#include <QLabel>

#include <stdexcept>

namespace {

const QStringList kPutBack = {QStringLiteral("btnNowaClick"), QStringLiteral("writeBackWystawSettings(1)"),
                              QStringLiteral("btnNowaClick")};

QString message(int id) { return getMessage(id).text; }

class ArchivePageOutputTest : public ArchivePageFixture {
 protected:
  void SetUp() override {
    ArchivePageFixture::SetUp();
    model.mailService = &mail;
    seller(QStringLiteral("DRUGI"));
    exec(QStringLiteral("UPDATE KONTRAHENCI SET EMAIL2 = LOWER(IDENT) || '@firma.pl'"));
    // The tab builds the document it last reopened.
    issueTab.buildDocument = [this] {
      const QStringList reopened = issueTab.argumentsOf(QStringLiteral("reopenStoredDocument"));
      return std::make_unique<NumberedDocument>(reopened.isEmpty() ? QString() : reopened.last().section(u' ', 1, 1));
    };
  }

  void correction(const QString& number, const QString& corrected, const QString& purchaserIdent,
                  const QString& sellerIdent) {
    document(number, purchaserIdent, sellerIdent, "LUMENO_KORYG", "NR_F_KORYG");
    exec(QStringLiteral("UPDATE LUMENO_KORYG SET NR_LUMENO = ? WHERE NR_F_KORYG = ?"), {corrected, number});
  }

  void selectOn(int subTab, const QStringList& numbers, const QString& current) {
    showSubTab(subTab);
    selectNumbers(archive->gridOf(subTab), numbers, current, QLatin1String(archive::subTab(subTab)->numberColumn));
    issueTab.calls.clear();
    shown.clear();
    archiveDialogs.opened.clear();
    mail.sentDocuments.clear();
  }

  // The numbers of the selected rows in the order the list gives them.
  QStringList selectionOrder(int subTab) {
    platform::Dataset& rows = rowsOf(archive->gridOf(subTab));
    QStringList numbers;
    const int column = rows.fieldIndex(QLatin1String(archive::subTab(subTab)->numberColumn));
    for (const int row : rows.selectedRows()) numbers << rows.valueAt(row, column).toString().trimmed();
    return numbers;
  }

  QStringList sent() const {
    QStringList lines;
    for (const auto& document : mail.sentDocuments)
      lines << QStringLiteral("%1>%2/%3/%4").arg(document.number, document.address, document.ident).arg(document.attach);
    lines.sort();
    return lines;
  }

  FakeMailService mail;
};

// Print and PDF ask once with the count and reopen and put out each selected document;
// whatever happens on the way (an exception, a refused question, a document that does not
// reopen, a failed PDF), the tab is put back, driven by the user again, with its item
// events as they were.
TEST_F(ArchivePageOutputTest, ABatchAsksOnceAndPutsTheTabBackOnEveryPath) {
  for (const char* number : {"FV/1", "FV/2", "FV/3"}) document(QLatin1String(number));
  openArchive();
  struct Case {
    const char* name;
    Command handler;
    std::deque<bool> answers;
    int failing;   // the position in the selection whose output fails (-1 none)
    int throwing;  // the position whose output throws
    int refused;   // the position that does not reopen
    // The positions put out, in order.
    std::vector<int> output;
    bool stopQuestion;
  };
  const Case cases[] = {
      {"print all", Command::btnPrintArchiveDocument, {}, -1, -1, -1, {0, 1, 2}, false},
      {"exception in the second", Command::btnPrintArchiveDocument, {}, -1, 1, -1, {0, 1}, false},
      {"second not reopened", Command::btnPrintArchiveDocument, {}, -1, -1, 1, {0, 2}, false},
      {"print refused", Command::btnPrintArchiveDocument, {false}, -1, -1, -1, {}, false},
      {"pdf fails, stop", Command::btnPDFArchiveDocument, {true, true}, 0, -1, -1, {0}, true},
      {"pdf fails, go on", Command::btnPDFArchiveDocument, {true, false}, 0, -1, -1, {0, 1, 2}, true},
      {"last pdf fails", Command::btnPDFArchiveDocument, {}, 2, -1, -1, {0, 1, 2}, false},
  };
  bool* itemEvents = FormDatabase->itemChangeSwitch();
  for (const Case& c : cases) {
    selectOn(0, {QStringLiteral("FV/1"), QStringLiteral("FV/2"), QStringLiteral("FV/3")}, QStringLiteral("FV/1"));
    const QStringList order = selectionOrder(0);
    ASSERT_EQ(order.size(), 3);
    const bool pdf = c.handler == Command::btnPDFArchiveDocument;
    answers.assign(c.answers.begin(), c.answers.end());
    issueTab.reopens = true;
    issueTab.refusedNumbers = c.refused >= 0 ? QStringList{order[c.refused]} : QStringList();
    *itemEvents = false;
    bool drivenByBatch = true;
    int outputs = 0;
    issueTab.output = [&](std::optional<OutputMode>) {
      const int position = c.refused >= 0 && outputs >= c.refused ? outputs + 1 : outputs;
      ++outputs;
      drivenByBatch = drivenByBatch && !model.interactiveMode;
      *itemEvents = true;  // as a reopening leaves it
      if (position == c.throwing) throw std::runtime_error("drukarka niedostępna");
      return position != c.failing;
    };
    commands.run(c.handler);

    QStringList expectedCalls{QStringLiteral("keepWystawSettings")};
    for (int position = 0; position < 3; ++position) {
      const bool putOut = std::find(c.output.begin(), c.output.end(), position) != c.output.end();
      const bool reached = putOut || (position == c.refused && !c.output.empty());
      if (reached) expectedCalls << QStringLiteral("reopenStoredDocument(0 %1 0)").arg(order[position]);
      if (putOut) expectedCalls << (pdf ? QStringLiteral("DrukujWystaw(pdf)") : QStringLiteral("DrukujWystaw(print)"));
    }
    expectedCalls << kPutBack;
    EXPECT_EQ(issueTab.calls, expectedCalls) << c.name;
    QStringList expectedShown{(pdf ? QStringLiteral("Czy zapisać ") : QStringLiteral("Czy wydrukować ")) +
                              QStringLiteral("3 wybrane pozycje?")};
    if (c.stopQuestion) expectedShown << QStringLiteral("Czy chcesz przerwać zapis dla reszty dokumentów?");
    if (c.throwing >= 0) expectedShown << QStringLiteral("drukarka niedostępna");
    EXPECT_EQ(shown, expectedShown) << c.name;
    EXPECT_TRUE(drivenByBatch) << c.name;
    EXPECT_TRUE(model.interactiveMode) << c.name;
    EXPECT_FALSE(*itemEvents) << c.name;
    EXPECT_EQ(issueTab.precision, 2) << c.name;
  }
  issueTab.output = nullptr;
}

// The preview shows the list's current document alone, without a question; with nothing
// selected nothing is reopened and the tab is left alone.
TEST_F(ArchivePageOutputTest, ThePreviewShowsTheCurrentDocumentOnly) {
  for (const char* number : {"FV/1", "FV/2", "FV/3"}) document(QLatin1String(number));
  openArchive();
  issueTab.reopens = true;
  selectOn(0, {QStringLiteral("FV/1"), QStringLiteral("FV/2"), QStringLiteral("FV/3")}, QStringLiteral("FV/2"));
  commands.run(Command::btnShowArchiveDocument);
  EXPECT_EQ(issueTab.calls, QStringList({QStringLiteral("keepWystawSettings"),
                                         QStringLiteral("reopenStoredDocument(0 FV/2 0)"),
                                         QStringLiteral("DrukujWystaw(preview)")}) +
                                kPutBack);
  EXPECT_TRUE(shown.isEmpty());

  // A document that does not reopen is not previewed in place of the one asked for.
  issueTab.reopens = false;
  selectOn(0, {QStringLiteral("FV/3")}, QStringLiteral("FV/3"));
  commands.run(Command::btnShowArchiveDocument);
  EXPECT_EQ(issueTab.argumentsOf(QStringLiteral("DrukujWystaw")), QStringList());

  selectOn(0, {}, QStringLiteral("FV/1"));
  gridOf(archive->gridOf(0))->clearSelection();
  commands.run(Command::btnShowArchiveDocument);
  EXPECT_TRUE(issueTab.calls.isEmpty());
  EXPECT_EQ(shown, QStringList{message(89)});
}

// The mailing: several sellers send nothing (143); several purchasers hide the dialog's
// recipient panel and each document goes to its purchaser's contact address; one document
// goes to the dialog's recipients; only the document mail carries the PDF; a correction is
// its corrected invoice's (its own when that invoice is gone); a document the tab refuses
// is not sent.
TEST_F(ArchivePageOutputTest, TheMailGoesToOneSellersPurchasers) {
  document(QStringLiteral("FV/1"), QStringLiteral("NABYWCA"));
  document(QStringLiteral("FV/2"), QStringLiteral("INNY"));
  document(QStringLiteral("FV/3"), QStringLiteral("NABYWCA"), QStringLiteral("DRUGI"));
  document(QStringLiteral("FV/4"), QStringLiteral("INNY"), QStringLiteral("DRUGI"));
  correction(QStringLiteral("KOR/1"), QStringLiteral("FV/3"), QStringLiteral("INNY"), QStringLiteral("SPRZEDAWCA"));
  correction(QStringLiteral("KOR/2"), QStringLiteral("FV/9"), QStringLiteral("INNY"), QStringLiteral("SPRZEDAWCA"));
  correction(QStringLiteral("KOR/3"), QStringLiteral("FV/4"), QStringLiteral("NABYWCA"), QStringLiteral("DRUGI"));
  openArchive();
  const QString askTwo = QStringLiteral("Czy wysłać 2 wybrane pozycje?");
  const QString askOne = QStringLiteral("Czy wysłać wybraną pozycję?");
  struct Case {
    const char* name;
    int subTab;
    Command handler;
    QStringList selected;
    bool valid;
    bool dialogOk;
    QStringList dialogs;
    QStringList sent;
    QStringList messages;
  };
  const Case cases[] = {
      {"two sellers",
       0,
       Command::btnEmailArchiveDocument,
       {"FV/1", "FV/3"},
       true,
       true,
       {},
       {},
       {askTwo, message(143)}},
      {"two purchasers",
       0,
       Command::btnEmailArchiveDocument,
       {"FV/1", "FV/2"},
       true,
       true,
       {"mailSettings(1,nabywca@firma.pl)"},
       {"FV/1>nabywca@firma.pl/NABYWCA/1", "FV/2>inny@firma.pl/INNY/1"},
       {askTwo}},
      {"one document",
       0,
       Command::btnEmailArchiveDocument,
       {"FV/2"},
       true,
       true,
       {"mailSettings(0,inny@firma.pl)"},
       {"FV/2>//1"},
       {askOne}},
      {"payment confirmation",
       0,
       Command::sendPaymentConfirmation,
       {"FV/1", "FV/2"},
       true,
       true,
       {"mailSettings(1,nabywca@firma.pl)"},
       {"FV/1>nabywca@firma.pl/NABYWCA/0", "FV/2>inny@firma.pl/INNY/0"},
       {askTwo}},
      {"dialog cancelled",
       0,
       Command::btnEmailArchiveDocument,
       {"FV/2"},
       true,
       false,
       {"mailSettings(0,inny@firma.pl)"},
       {},
       {askOne}},
      {"refused by the tab",
       0,
       Command::btnEmailArchiveDocument,
       {"FV/2"},
       false,
       true,
       {"mailSettings(0,inny@firma.pl)"},
       {},
       {askOne}},
      // KOR/1 stands for FV/3 (DRUGI, NABYWCA), KOR/2 for itself (SPRZEDAWCA, INNY).
      {"corrections of two sellers",
       4,
       Command::btnEmailArchiveDocument,
       {"KOR/1", "KOR/2"},
       true,
       true,
       {},
       {},
       {askTwo, message(143)}},
      // KOR/1 and KOR/3 both stand for invoices of DRUGI, to NABYWCA and INNY.
      {"corrections of one seller",
       4,
       Command::btnEmailArchiveDocument,
       {"KOR/1", "KOR/3"},
       true,
       true,
       {"mailSettings(1,nabywca@firma.pl)"},
       {"KOR/1>nabywca@firma.pl/NABYWCA/1", "KOR/3>inny@firma.pl/INNY/1"},
       {askTwo}},
  };
  issueTab.reopens = true;
  for (const Case& c : cases) {
    selectOn(c.subTab, c.selected, c.selected.front());
    issueTab.valid = c.valid;
    archiveDialogs.mailAccepted = c.dialogOk;
    const int disconnects = mail.disconnects;
    commands.run(c.handler);
    EXPECT_EQ(archiveDialogs.opened, c.dialogs) << c.name;
    EXPECT_EQ(sent(), c.sent) << c.name;
    EXPECT_EQ(shown, c.messages) << c.name;
    EXPECT_EQ(mail.disconnects - disconnects, c.dialogOk && !c.dialogs.isEmpty() ? 1 : 0) << c.name;
    EXPECT_TRUE(issueTab.calls.endsWith(kPutBack.back())) << c.name;
    EXPECT_TRUE(model.interactiveMode) << c.name;
  }
}

// The overdue-payment notice: sent (without the PDF) for an unpaid invoice due today, refused
// for one due tomorrow (145) or paid (146), 89 on an empty list; on a list without payment
// dates the list menu's notice does nothing.
TEST_F(ArchivePageOutputTest, TheOverdueNoticeGoesOnlyForAnUnpaidInvoiceDue) {
  openArchive();
  showSubTab(0);
  shown.clear();
  commands.run(Command::Wylijprzypomnienieoupywajcymterminiepatnoci1);
  EXPECT_EQ(shown, QStringList{message(89)});

  document(QStringLiteral("FV/1"));
  issueTab.reopens = true;
  const QDate today = currentDate();
  struct Case {
    const char* name;
    Command handler;
    QDate due;
    int paidMark;
    QStringList sent;
    QStringList messages;
  };
  const Case cases[] = {
      {"due today",
       Command::Wylijprzypomnienieoupywajcymterminiepatnoci1,
       today,
       1,
       {"FV/1>//0"},
       {QStringLiteral("Czy wysłać wybraną pozycję?")}},
      {"due yesterday, list menu",
       Command::sendInfoExpiredPaymentDate,
       today.addDays(-1),
       1,
       {"FV/1>//0"},
       {QStringLiteral("Czy wysłać wybraną pozycję?")}},
      {"due tomorrow", Command::Wylijprzypomnienieoupywajcymterminiepatnoci1, today.addDays(1), 1, {}, {message(145)}},
      {"paid", Command::sendInfoExpiredPaymentDate, today.addDays(-5), 0, {}, {message(146)}},
  };
  for (const Case& c : cases) {
    exec(QStringLiteral("UPDATE LUMENO SET DATA_PL = ?, ZAPLACONA = ?"), {c.due, c.paidMark});
    selectOn(0, {QStringLiteral("FV/1")}, QStringLiteral("FV/1"));
    commands.run(c.handler);
    EXPECT_EQ(sent(), c.sent) << c.name;
    EXPECT_EQ(shown, c.messages) << c.name;
  }

  document(QStringLiteral("WZ/1"), QStringLiteral("NABYWCA"), QStringLiteral("SPRZEDAWCA"), "ZBIORCZE", "NR_LUMENO");
  selectOn(1, {QStringLiteral("WZ/1")}, QStringLiteral("WZ/1"));
  commands.run(Command::sendInfoExpiredPaymentDate);
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_TRUE(issueTab.calls.isEmpty());
}

// "wyślij potwierdzenie" stands beside the paid box of every sub-page that has one and mails
// the payment confirmation (no PDF) of the selected documents.
TEST_F(ArchivePageOutputTest, TheConfirmationLabelBesideAPaidBoxMailsTheConfirmation) {
  document(QStringLiteral("FV/1"));
  openArchive();
  issueTab.reopens = true;
  for (const char* paidSubTab : {"0", "1", "2", "3", "5", "6", "10"}) {
    auto* label = control<QLabel>(qPrintable(QStringLiteral("lblSendConfirmation") + QLatin1String(paidSubTab)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().contains(QStringLiteral("wyślij potwierdzenie")), true) << paidSubTab;
    EXPECT_EQ(label->parentWidget(), control<QCheckBox>(qPrintable(QStringLiteral("checkZaplacona") +
                                                                    QLatin1String(paidSubTab)))->parentWidget())
        << paidSubTab;
  }
  // The panel of the basic list with its paid box, to look at.
  showSubTab(0);
  const QString picture = QDir::tempPath() + QStringLiteral("/tocarra-archive-confirmation-label.png");
  EXPECT_TRUE(control<QLabel>("lblSendConfirmation0")->parentWidget()->grab().save(picture));
  selectOn(0, {QStringLiteral("FV/1")}, QStringLiteral("FV/1"));
  emit control<QLabel>("lblSendConfirmation0")->linkActivated(QStringLiteral("#"));
  EXPECT_EQ(archiveDialogs.opened, QStringList{QStringLiteral("mailSettings(0,nabywca@firma.pl)")});
  EXPECT_EQ(sent(), QStringList{QStringLiteral("FV/1>//0")});
}

}  // namespace
