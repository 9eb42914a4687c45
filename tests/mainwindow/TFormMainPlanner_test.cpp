// The weekly planner from the main window over the shipped database: "TERMINARZ" opens it
// over the window while the database is usable, and the invoicing edition's start shows
// today's note.

#include "MainWindowRecordsFixture.h"
#include "ModalAnswerer.h"

#include "core/errors/Errors.h"
#include "dialogs/planner/TFormNotes.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

class TFormMainPlannerTest : public MainWindowRecordsFixture {
 protected:
  void TearDown() override {
    resetErrorLevel();
    MainWindowRecordsFixture::TearDown();
  }
  // The window after its start-up; this version was greeted already.
  void startGreeted() {
    ini->setString(QStringLiteral("Admin"), QStringLiteral("Powitanie2015"), configuration->getVersion());
    start();
  }
  QPushButton* plannerButton() const { return window->findChild<QPushButton*>(QStringLiteral("btnMainNotes")); }
};

TEST_F(TFormMainPlannerTest, TerminarzOpensThePlannerOverTheWindowWhileTheDatabaseIsUsable) {
  startGreeted();
  shown.clear();
  ASSERT_TRUE(plannerButton()->isEnabled());
  QWidget* owner = nullptr;
  QString title;
  ModalAnswerer<TFormNotes> planner([&](TFormNotes* dialog) {
    owner = dialog->parentWidget();
    title = dialog->findChild<QLabel*>(QStringLiteral("lblTytul"))->text();
    dialog->reject();
  });
  plannerButton()->click();
  EXPECT_EQ(planner.answered(), 1);
  EXPECT_EQ(owner, window.get());
  EXPECT_EQ(title, QStringLiteral("Środa, 15 Marca"));
  // The week's row was made in the business database.
  EXPECT_EQ(count(QStringLiteral("NOTES WHERE DATA = ?"), {QDate(2017, 3, 19)}), 1);

  // Without a usable database the button does nothing.
  raiseErrorLevel(3, 0);
  ModalAnswerer<TFormNotes> none([](TFormNotes* dialog) { dialog->reject(); });
  plannerButton()->click();
  EXPECT_EQ(none.answered(), 0);
}

// The window and the planner opened from it, on both screens the program supports: the
// planner fits the smaller one. Their pictures are kept to be looked at.
TEST_F(TFormMainPlannerTest, ThePlannerOverTheWindowFitsBothScreens) {
  startGreeted();
  const QString folder = QDir::tempPath() + QStringLiteral("/tocarra-mainwindow");
  QDir().mkpath(folder);
  for (const QSize& screen : {QSize(1024, 700), QSize(1280, 800)}) {
    SCOPED_TRACE(screen.width());
    window->resize(screen);
    window->show();
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/TFormMain_%1.png").arg(screen.width())));
    QSize planner;
    ModalAnswerer<TFormNotes> answerer([&](TFormNotes* dialog) {
      planner = dialog->frameGeometry().size();
      dialog->grab().save(folder + QStringLiteral("/TFormNotes_%1.png").arg(screen.width()));
      dialog->reject();
    });
    plannerButton()->click();
    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_LE(planner.width(), 1024);
    EXPECT_LE(planner.height(), 700);
  }
}

class TFormMainPlannerInvoicingTest : public TFormMainPlannerTest {
 protected:
  int edition() const override { return 0; }
  // Every box as it was asked for, until the fixture's end.
  std::vector<MessageBoxRequest> asked;
};

// Today is Wednesday 15 March 2017: the note of Wednesday in the row of Sunday the 19th, in a
// box captioned "Terminarz" with an OK button and no icon.
TEST_F(TFormMainPlannerInvoicingTest, TheInvoicingEditionsStartShowsTodaysNote) {
  exec(QStringLiteral("INSERT INTO NOTES (DATA, SR, CZ) VALUES ('2017-03-19', 'Przegląd kasy fiskalnej', 'czwartek')"));
  setMessageBoxPresenter([this](const MessageBoxRequest& request) {
    asked.push_back(request);
    return MessageBoxRequest::Answer::Ok;
  });
  startGreeted();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, QStringLiteral("Przegląd kasy fiskalnej"));
  EXPECT_EQ(asked[0].caption, QStringLiteral("Terminarz"));
  EXPECT_EQ(asked[0].buttons, MessageBoxRequest::Buttons::Ok);
  EXPECT_EQ(asked[0].icon, MessageBoxRequest::Icon::None);
}

TEST_F(TFormMainPlannerTest, TheServiceEditionsStartShowsNoNote) {
  exec(QStringLiteral("INSERT INTO NOTES (DATA, SR) VALUES ('2017-03-19', 'Przegląd kasy fiskalnej')"));
  startGreeted();
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
}

}  // namespace
