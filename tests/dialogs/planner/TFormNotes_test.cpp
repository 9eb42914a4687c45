// The weekly planner: the week of today Monday to Sunday, notes stored when left, when the
// week changes and when the window closes (also with Escape), back to this week when the
// window is activated, a failed store that keeps the text, and today's note at start-up.

#include "DialogTestSupport.h"
#include "ModalAnswerer.h"
#include "RecordsFixture.h"

#include "core/errors/Errors.h"
#include "dialogs/planner/IPlannerModel.h"
#include "dialogs/planner/TFormNotes.h"

#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// The stored notes, with stores that can be made to fail.
class FailingPlannerModel final : public IPlannerModel {
 public:
  // Reading is passed on even while failing is set, so a test can break the saving of a week that
  // opened normally.
  std::optional<PlannerNotes::WeekNotes> openWeek(const PlannerWeek& week) override { return real.openWeek(week); }
  // While failing is set the real model isn't called at all, so nothing is written and the planner
  // sees just the false.
  bool saveWeek(const PlannerWeek& week, const PlannerNotes::WeekNotes& notes) override {
    return !failing && real.saveWeek(week, notes);
  }
  PlannerModel real;
  bool failing = false;
};

// Runs the planner window over the model that can fail. The form is declared after the model, and
// TearDown destroys it before the base fixture goes.
class PlannerTest : public RecordsFixture {
 protected:
  void TearDown() override {
    form.reset();
    RecordsFixture::TearDown();
  }
  TFormNotes& open(const QDate& today) {
    // The clock is set before the form is built, because the window opens on the week of the
    // current date.
    setCurrentDateTime(QDateTime(today, QTime(9, 0)));
    form = std::make_unique<TFormNotes>(nullptr, model);
    form->show();
    QApplication::processEvents();
    return *form;
  }
  QString label(const char* name) { return child<QLabel>(form.get(), name)->text(); }
  QPlainTextEdit* memo(const char* name) { return child<QPlainTextEdit>(form.get(), name); }
  // Sends each character as the text of a key event, because Polish letters have no key code of
  // their own to click. The focus is set first, so that moving it later counts as leaving the
  // note.
  void type(QPlainTextEdit* memo, const QString& text) {
    memo->setFocus();
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  // A week is one row, dated with its Sunday, with a column for each day. The column name is put
  // into the text because SQL can't bind names; the date is bound.
  QString stored(const char* column, const QDate& sunday) {
    return value(QStringLiteral("SELECT %1 FROM NOTES WHERE DATA = ?").arg(QLatin1String(column)), {sunday}).toString();
  }

  FailingPlannerModel model;
  std::unique_ptr<TFormNotes> form;
};

TEST_F(PlannerTest, TheWeekOfTodayRunsMondayToSunday) {
  // The two ends of one week: Sunday 19 March must still belong to the week begun on the 13th and
  // not to the one starting on the 20th.
  const struct {
    QDate today;
    const char* monday;
    const char* sunday;
    const char* title;
  } cases[] = {{{2017, 3, 19}, "2017-03-13", "2017-03-19", "Niedziela, 19 Marca"},
               {{2017, 3, 13}, "2017-03-13", "2017-03-19", "Poniedziałek, 13 Marca"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    open(c.today);
    EXPECT_EQ(label("Pn"), QLatin1String(c.monday));
    EXPECT_EQ(label("Nd"), QLatin1String(c.sunday));
    EXPECT_EQ(label("lblTytul"), QString::fromUtf8(c.title));
    EXPECT_EQ(form->shownWeek().sunday(), QDate::fromString(QLatin1String(c.sunday), Qt::ISODate));
    // Still 1 after the second opening, so showing a week again doesn't add another row for it.
    EXPECT_EQ(count(QStringLiteral("NOTES WHERE DATA = ?"), {QDate(2017, 3, 19)}), 1);
  }
  EXPECT_TRUE(keepPictures(form.get(), QStringLiteral("TFormNotes")));
}

TEST_F(PlannerTest, NotesAreStoredWhenLeftWhenTheWeekChangesAndWhenEscapeCloses) {
  TFormNotes& planner = open(QDate(2017, 3, 15));
  type(memo("dbMemoSroda"), QStringLiteral("Odebrać części"));
  memo("dbMemoCzwartek")->setFocus();  // leaving Wednesday stores it
  EXPECT_EQ(stored("SR", QDate(2017, 3, 19)), QStringLiteral("Odebrać części"));

  // Two steps forward from Monday 13 March lead to the 27th, a week whose Sunday is already in
  // April.
  clickButton(&planner, "btnNext");
  clickButton(&planner, "btnNext");
  EXPECT_EQ(label("Pn"), QStringLiteral("2017-03-27"));
  type(memo("dbMemoPiatek"), QStringLiteral("Inwentaryzacja"));
  clickButton(&planner, "btnPrev");  // another week: the note goes with its week
  // Friday is 31 March, but the row is found under 2 April, the Sunday that ends its week.
  EXPECT_EQ(stored("PT", QDate(2017, 4, 2)), QStringLiteral("Inwentaryzacja"));
  EXPECT_TRUE(memo("dbMemoPiatek")->toPlainText().isEmpty());

  // Coming back to the window shows this week again.
  planner.FormActivate();
  EXPECT_EQ(label("Pn"), QStringLiteral("2017-03-13"));
  EXPECT_EQ(memo("dbMemoSroda")->toPlainText(), QStringLiteral("Odebrać części"));

  // The focus is still in this note when Escape is pressed, so it is the closing that has to store
  // it.
  type(memo("dbMemoNiedziela"), QStringLiteral("Rodzinny obiad"));
  QTest::keyClick(memo("dbMemoNiedziela"), Qt::Key_Escape);
  EXPECT_FALSE(planner.isVisible());
  EXPECT_EQ(stored("ND", QDate(2017, 3, 19)), QStringLiteral("Rodzinny obiad"));
}

TEST_F(PlannerTest, ANoteThatCannotBeStoredIsToldAndStaysWithItsWeek) {
  TFormNotes& planner = open(QDate(2017, 3, 15));
  model.failing = true;
  type(memo("dbMemoWtorek"), QStringLiteral("Ważne"));
  shown.clear();
  clickButton(&planner, "btnNext");
  ASSERT_EQ(shownTexts().size(), 1);
  EXPECT_TRUE(shownTexts().first().startsWith(QStringLiteral("Nie udało się zapisać notatek")));
  // The failed save also calls off the change of week; otherwise the text would be lost or end up
  // under the wrong days.
  EXPECT_EQ(label("Pn"), QStringLiteral("2017-03-13"));
  EXPECT_EQ(memo("dbMemoWtorek")->toPlainText(), QStringLiteral("Ważne"));

  // Closing asks; No keeps the window and the text.
  answer = MessageBoxRequest::Answer::No;
  planner.reject();
  EXPECT_TRUE(planner.isVisible());
  model.failing = false;
  // The answer is still No, which kept the window open a moment ago. It closes now because the
  // save succeeds.
  planner.reject();
  EXPECT_FALSE(planner.isVisible());
  EXPECT_EQ(stored("WT", QDate(2017, 3, 19)), QStringLiteral("Ważne"));
}

class TodayNoteTest : public RecordsFixture {
 protected:
  // The error level is shared by the whole program, so it is reset here to keep a raised level
  // from silencing the next test.
  void TearDown() override {
    resetErrorLevel();
    RecordsFixture::TearDown();
  }
};

class TodayNoteInvoicingTest : public TodayNoteTest {
 protected:
  // Runs the start-up note in edition 0, which shows it. TodayNoteTest keeps the fixture's own
  // edition, where it doesn't appear.
  int edition() const override { return 0; }
};

TEST_F(TodayNoteInvoicingTest, AWednesdayShowsTheWednesdayNoteOfTheComingSunday) {
  // Thursday is filled in as well, to prove that only the column of the current day is read.
  exec(QStringLiteral("INSERT INTO NOTES (DATA, SR, CZ) VALUES ('2017-03-19', 'Przegląd kasy fiskalnej', 'czwartek')"));
  resetErrorLevel();
  shown.clear();
  showTodayNote();
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Przegląd kasy fiskalnej")});
  // An empty note, or a start-up that failed, shows nothing.
  setCurrentDateTime(QDateTime(QDate(2017, 3, 17), QTime(8, 0)));
  shown.clear();
  showTodayNote();
  EXPECT_TRUE(shownTexts().isEmpty());
  // Back to the Wednesday that does have a note, so only the raised error level can explain the
  // silence.
  setCurrentDateTime(QDateTime(QDate(2017, 3, 15), QTime(8, 0)));
  raiseErrorLevel(3, 0);
  showTodayNote();
  EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(TodayNoteTest, TheServiceEditionNeverShowsTheNote) {
  // The note and the reset error level match the test that shows it, which leaves the edition as
  // the reason nothing appears.
  exec(QStringLiteral("INSERT INTO NOTES (DATA, SR) VALUES ('2017-03-19', 'Przegląd kasy fiskalnej')"));
  resetErrorLevel();
  shown.clear();
  showTodayNote();
  EXPECT_TRUE(shownTexts().isEmpty());
}

}  // namespace

namespace {

TEST_F(PlannerTest, TheOpenerShowsThisWeek) {
  // The clock is set here directly because open() isn't used: the opener builds its own window and
  // takes only a parent, so the failing model plays no part.
  setCurrentDateTime(QDateTime(QDate(2017, 3, 15), QTime(9, 0)));
  QString monday;
  ModalAnswerer<TFormNotes> planner([&](TFormNotes* dialog) {
    monday = child<QLabel>(dialog, "Pn")->text();
    dialog->reject();
  });
  showFormNotes(nullptr);
  EXPECT_EQ(monday, QStringLiteral("2017-03-13"));
}

}  // namespace
