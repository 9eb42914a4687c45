// The VAT register dialog: the period's dates, the labels of the purchase register, the
// period kept when the dialog is closed with "Anuluj" or Escape, and the register's own
// checks of its input.

#include "DialogTestSupport.h"
#include "DocumentsFixture.h"
#include "ModalAnswerer.h"

#include "dialogs/vatregister/IRegisterModel.h"
#include "dialogs/vatregister/TFormRejestr.h"
#include "documents/reportform/TFormReports.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

namespace {

// Opens a TFormRejestr on the fixture's ini and works it through its own controls: tests pick an
// index in the period box, read the two date edits and close the window in different ways. The ini
// outlives each window, so what one window writes on closing is what the next one opens with. The
// dates depend on the current day, so tests that expect exact dates under a changed clock set it
// before choosing a period.
class RegisterDialogTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    reports.init(&options, configuration.get());
  }
  // The window is destroyed before the base fixture is torn down, because it was constructed on
  // the fixture's ini.
  void TearDown() override {
    form.reset();
    DocumentsFixture::TearDown();
  }
  // Mode 0 opens the sales register and mode 1 the purchase register. Each call replaces the
  // previous window, so a reference returned by an earlier call dangles; after a second open() go
  // through form instead.
  TFormRejestr& open(int mode) {
    form = std::make_unique<TFormRejestr>(nullptr, model, mode, *ini);
    form->show();
    QApplication::processEvents();
    return *form;
  }
  QDate from() { return child<QDateEdit>(form.get(), "DTP_OdKiedy")->date(); }
  QDate to() { return child<QDateEdit>(form.get(), "DTP_DoKiedy")->date(); }
  QComboBox* period() { return child<QComboBox>(form.get(), "cbbOkresRejestr"); }

  TFormReports reports;
  RegisterModel model;
  // Declared after the model it is constructed with, so that it is also destroyed before it.
  std::unique_ptr<TFormRejestr> form;
};

TEST_F(RegisterDialogTest, ThePeriodSetsTheDatesAndIsKeptOnlyWhenClosedWithAnulujOrEscape) {
  TFormRejestr& dialog = open(0);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rejestr sprzedaży"));
  EXPECT_EQ(period()->currentText(), QStringLiteral("Wszystkie"));
  EXPECT_EQ(from(), QDate(2000, 1, 1));
  // The end of "Wszystkie" lies a year past 15 March 2017, the day this test later sets the clock
  // back to.
  EXPECT_EQ(to(), QDate(2018, 3, 15));
  EXPECT_TRUE(child<QComboBox>(&dialog, "cbbSprzedawca")->currentText().isEmpty());
  EXPECT_TRUE(keepPictures(&dialog, QStringLiteral("TFormRejestr")));

  // Each row gives today, the index in the period box and the range expected. The last one is a
  // week from Monday to Sunday: 15 March 2017 is a Wednesday, so it runs from the 13th to the
  // 19th.
  const struct {
    QDate today;
    int period;
    QDate from, to;
  } cases[] = {{{2017, 8, 10}, 4, {2017, 7, 1}, {2017, 9, 30}},     // this quarter in August
               {{2017, 1, 10}, 7, {2016, 12, 1}, {2016, 12, 31}},   // last month in January
               {{2017, 2, 10}, 8, {2016, 10, 1}, {2016, 12, 31}},   // last quarter in February
               {{2017, 3, 15}, 2, {2017, 3, 13}, {2017, 3, 19}}};
  for (const auto& c : cases) {
    setCurrentDateTime(QDateTime(c.today, QTime(10, 0)));
    // QComboBox signals only a real change of index, so passing through 0 makes sure the dates are
    // worked out again under the new clock.
    period()->setCurrentIndex(0);
    period()->setCurrentIndex(c.period);
    EXPECT_EQ(from(), c.from) << c.period;
    EXPECT_EQ(to(), c.to) << c.period;
  }
  setCurrentDateTime(QDateTime(QDate(2017, 3, 15), QTime(10, 0)));

  // Closed with the title bar: not kept.
  dialog.close();
  // -1 is the default handed to getInt, so getting it back means that no period was written.
  EXPECT_EQ(ini->getInt(QStringLiteral("Register"), QStringLiteral("Period"), -1), -1);
  open(0);
  period()->setCurrentIndex(7);
  clickButton(form.get(), "btnZamknij");
  EXPECT_EQ(ini->getInt(QStringLiteral("Register"), QStringLiteral("Period"), -1), 7);
  open(0);
  EXPECT_EQ(period()->currentIndex(), 7);
  // The kept index is turned into dates afresh on opening: with today at 15 March 2017, last month
  // begins on 1 February.
  EXPECT_EQ(from(), QDate(2017, 2, 1));
  // The ini still holds 7 here, so finding 0 after the next open proves that Escape wrote it.
  period()->setCurrentIndex(0);
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  // "Inne" keeps no dates: it opens at this month.
  open(0);
  EXPECT_EQ(period()->currentIndex(), 0);
  EXPECT_EQ(from(), QDate(2017, 3, 1));
  EXPECT_EQ(to(), QDate(2017, 3, 31));
}

TEST_F(RegisterDialogTest, DatesNeverCrossAndThePurchaseRegisterTradesItsLabels) {
  TFormRejestr& dialog = open(1);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rejestr zakupów"));
  EXPECT_EQ(child<QLabel>(&dialog, "lblSprzedawca")->text(), QStringLiteral("Nabywca"));
  EXPECT_EQ(child<QLabel>(&dialog, "lblKontrahent")->text(), QStringLiteral("Sprzedawca"));
  period()->setCurrentIndex(3);
  // A start moved past the end takes the end along to 10 April; below, an end moved back to 1
  // April takes the start with it.
  child<QDateEdit>(&dialog, "DTP_OdKiedy")->setDate(QDate(2017, 4, 10));
  EXPECT_EQ(to(), QDate(2017, 4, 10));
  child<QDateEdit>(&dialog, "DTP_DoKiedy")->setDate(QDate(2017, 4, 1));
  EXPECT_EQ(from(), QDate(2017, 4, 1));
}

TEST_F(RegisterDialogTest, TheRegisterTellsWhatIsMissing) {
  TFormRejestr& dialog = open(0);
  // Clearing first makes the comparison cover only what this click shows: 116 for an empty seller,
  // 117 for a name that is not known.
  shown.clear();
  clickButton(&dialog, "btnRejestr");
  EXPECT_EQ(shownTexts(), QStringList{message(116)});
  child<QComboBox>(&dialog, "cbbSprzedawca")->setCurrentText(QStringLiteral("NIKT"));
  shown.clear();
  clickButton(&dialog, "btnRejestr");
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
  EXPECT_TRUE(dialog.isVisible());
}

}  // namespace

namespace {

TEST_F(RegisterDialogTest, TheOpenerShowsTheRegisterOfTheMode) {
  QString title;
  // The answerer must exist before the opener is called, since the call returns only once the
  // modal window is closed. The title is copied out because the window is gone by then.
  ModalAnswerer<TFormRejestr> dialog([&](TFormRejestr* window) {
    title = window->windowTitle();
    clickButton(window, "btnZamknij");
  });
  showFormRejestr(nullptr, 1, *ini);
  EXPECT_EQ(title, QStringLiteral("Rejestr zakupów"));
  // The period was not touched, so 10 is the index the window opened with, written by the closing
  // button.
  EXPECT_EQ(ini->getInt(QStringLiteral("Register"), QStringLiteral("Period"), -1), 10);
}

}  // namespace
