// The panels of the archive's sub-pages over the shipped database: moving and refreshing,
// the Delete key, the filter switches and boxes, the search groups, the paid boxes and the
// cash receipts' filter.
#include "ArchivePageFixture.h"

#include "core/app/Weakmethods.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/columns/GridColumns.h"
#include "platform/widgets/RadioGroup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

class ArchivePagePanelsTest : public ArchivePageFixture {
 protected:
  QTableView* basicGrid() const { return control<QTableView>("dbgrdLumeno0"); }
  QString currentNumber() const { return rowsOf(basicGrid()).asString(QStringLiteral("NR_LUMENO")); }
  QStringList listed() const {
    platform::Dataset& rows = rowsOf(basicGrid());
    QStringList numbers;
    for (int row = 0; row < rows.recordCount(); ++row)
      numbers << rows.valueAt(row, rows.fieldIndex(QStringLiteral("NR_LUMENO"))).toString();
    numbers.sort();
    return numbers;
  }
  int paidMark(const QString& number) {
    return value(QStringLiteral("SELECT ZAPLACONA FROM LUMENO WHERE NR_LUMENO = ?"), {number}).toInt();
  }
  // Three unpaid invoices on the shown basic list.
  void threeInvoices() {
    for (int n = 1; n <= 3; ++n) document(QStringLiteral("FV/%1/2017").arg(n));
    exec(QStringLiteral("UPDATE LUMENO SET ZAPLACONA = 1"));
    openArchive();
    showSubTab(archivetab::Basic);
  }
};

TEST_F(ArchivePagePanelsTest, NavigationMovesAndSelectsOneRowAndRefreshKeepsTheDocument) {
  threeInvoices();
  platform::DataGrid* grid = gridOf(basicGrid());
  const std::pair<const char*, const char*> steps[] = {
      {"btnLumenoPFirst", "FV/1/2017"}, {"btnLumenoPNext", "FV/2/2017"}, {"btnLumenoPLast", "FV/3/2017"},
      {"btnLumenoPPrior", "FV/2/2017"}};
  for (const auto& [button, number] : steps) {
    control<QAbstractButton>(button)->click();
    EXPECT_EQ(currentNumber(), QLatin1String(number)) << button;
    EXPECT_EQ(grid->selectedCount(), 1) << button;
  }
  // A document added meanwhile shows up; the one the user was on stays current.
  document(QStringLiteral("FV/4/2017"));
  control<QAbstractButton>("btnLumenoPRefresh")->click();
  EXPECT_EQ(listed().size(), 4);
  EXPECT_EQ(currentNumber(), QStringLiteral("FV/2/2017"));
  EXPECT_EQ(grid->selectedCount(), 1);
  // Every panel has its refresh button, and every list its reload, refresh and delete (the
  // RR corrections delete through their own button).
  for (const ArchiveSubTab& tab : archive::subTabs()) {
    const QString refresh = QLatin1String(tab.view.navigation) + QStringLiteral("Refresh");
    EXPECT_NE(archive->findChild<QAbstractButton*>(refresh), nullptr) << refresh.toStdString();
    EXPECT_TRUE(commands.has(ListCommand::Reload, tab.index)) << tab.index;
    EXPECT_TRUE(commands.has(ListCommand::Refresh, tab.index)) << tab.index;
    EXPECT_EQ(commands.has(ListCommand::Delete, tab.index), tab.index != archivetab::RrCorrections) << tab.index;
  }
}

TEST_F(ArchivePagePanelsTest, TheDeleteKeyMarksTheCurrentRowAndRunsTheSubPagesDelete) {
  threeInvoices();
  QStringList deleted;
  commands.set(ListCommand::Delete, archivetab::Basic, [&] { deleted = archive->selectedNumbers(archivetab::Basic); });
  selectNumbers(basicGrid(), {}, QStringLiteral("FV/2/2017"));
  basicGrid()->setFocus();
  QTest::keyClick(basicGrid(), Qt::Key_Delete);
  EXPECT_EQ(deleted, QStringList{QStringLiteral("FV/2/2017")});
}

TEST_F(ArchivePagePanelsTest, TheFilterSwitchEnablesItsControlsAndEachBoxStoresItsSetting) {
  threeInvoices();
  FilterPreferences& basic = model.sorting->getPreferences(0);
  auto* filter = control<QCheckBox>("checkFiltruj0");
  if (filter->isChecked()) filter->click();
  for (const char* name : {"checkNiezaplacone0", "checkRodzaj0", "cbbRodzaj0", "cbbSprzedawca0", "sortDateOd0", "cbbOkres0"})
    EXPECT_FALSE(control<QWidget>(name)->isEnabled()) << name;
  filter->click();
  EXPECT_TRUE(basic.getFilterOn());
  for (const char* name : {"checkNiezaplacone0", "checkRodzaj0", "cbbRodzaj0", "cbbSprzedawca0", "sortDateOd0", "cbbOkres0"})
    EXPECT_TRUE(control<QWidget>(name)->isEnabled()) << name;

  struct Case {
    const char* box;
    int list;
    bool (FilterPreferences::*get)() const;
  };
  const Case cases[] = {
      {"checkPrzelewowe0", 0, &FilterPreferences::getTransferOnly},
      {"checkNiezaplacone0", 0, &FilterPreferences::getUnpaidOnly},
      {"checkTerminMinal0", 0, &FilterPreferences::getOverdueOnly},
      {"checkDataSprzedazy0", 0, &FilterPreferences::getBySaleDate},
      {"checkSprzedawca0", 0, &FilterPreferences::getSellerFilter},
      {"checkNabywca0", 0, &FilterPreferences::getBuyerFilter},
      {"checkRodzaj0", 0, &FilterPreferences::getKindFilter},
      {"checkKoncowa5", 5, &FilterPreferences::getFinalOnly},
      {"checkNiezaplacone10", 7, &FilterPreferences::getUnpaidOnly},
  };
  for (const Case& c : cases) {
    auto* box = control<QCheckBox>(c.box);
    box->setEnabled(true);
    const bool before = (model.sorting->getPreferences(c.list).*c.get)();
    box->click();
    EXPECT_NE((model.sorting->getPreferences(c.list).*c.get)(), before) << c.box;
  }

  // The kind box stores the document type of its text.
  auto* kind = control<QComboBox>("cbbRodzaj0");
  ASSERT_EQ(kind->count(), 7);
  kind->setCurrentIndex(kind->findText(QStringLiteral("rachunek")));
  emit kind->activated(kind->currentIndex());
  EXPECT_EQ(basic.getKind(), 4);
  // A typed purchaser text is stored as typed.
  auto* buyer = control<QComboBox>("cbbNabywca0");
  buyer->lineEdit()->clear();
  QTest::keyClicks(buyer->lineEdit(), QStringLiteral("NAB"));
  EXPECT_EQ(basic.getBuyer(), QStringLiteral("NAB"));
}

TEST_F(ArchivePagePanelsTest, TheSearchFiltersOnEveryKeyAndClearingShowsAll) {
  threeInvoices();
  auto* edit = control<QLineEdit>("edtWantedInvoice");
  QTest::keyClicks(edit, QStringLiteral("2/20"));
  EXPECT_EQ(listed(), QStringList{QStringLiteral("FV/2/2017")});
  EXPECT_EQ(model.sorting->getPreferences(0).getSearchMode(), 0);

  control<QRadioButton>("rbPurchaser")->click();
  EXPECT_EQ(model.sorting->getPreferences(0).getSearchMode(), 1);
  EXPECT_TRUE(listed().isEmpty());

  control<QAbstractButton>("btnClearSearchInvoices")->click();
  EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_EQ(listed().size(), 3);
  // The corrections have no purchaser search: the items radio or the number.
  control<QRadioButton>("rbItemKoryg")->click();
  EXPECT_EQ(model.sorting->getPreferences(4).getSearchMode(), 2);
  control<QRadioButton>("rbNumberKoryg")->click();
  EXPECT_EQ(model.sorting->getPreferences(4).getSearchMode(), 0);
}

TEST_F(ArchivePagePanelsTest, ThePaidBoxWritesTheSelectedRowsOnTheUsersToggleOnly) {
  threeInvoices();
  auto* paid = control<QCheckBox>("checkZaplacona0");
  selectNumbers(basicGrid(), {QStringLiteral("FV/1/2017"), QStringLiteral("FV/3/2017")}, QStringLiteral("FV/3/2017"));

  // Shown from the list: nothing written.
  paid->setChecked(true);
  EXPECT_EQ(paidMark(QStringLiteral("FV/1/2017")), 1);
  paid->setChecked(false);

  // The user's click (mouse or space bar: the button's click).
  paid->click();
  EXPECT_TRUE(paid->isChecked());
  for (const char* number : {"FV/1/2017", "FV/3/2017"}) EXPECT_EQ(paidMark(QLatin1String(number)), 0) << number;
  EXPECT_EQ(paidMark(QStringLiteral("FV/2/2017")), 1);
  // The user's place and selection are kept.
  EXPECT_EQ(currentNumber(), QStringLiteral("FV/3/2017"));
  EXPECT_EQ(gridOf(basicGrid())->selectedCount(), 2);

  // Toggled back; a click on an unselected list writes nothing.
  paid->click();
  EXPECT_FALSE(paid->isChecked());
  for (const char* number : {"FV/1/2017", "FV/3/2017"}) EXPECT_EQ(paidMark(QLatin1String(number)), 1) << number;
  gridOf(basicGrid())->clearSelection();
  paid->click();
  for (const char* number : {"FV/1/2017", "FV/2/2017", "FV/3/2017"}) EXPECT_EQ(paidMark(QLatin1String(number)), 1);
}

TEST_F(ArchivePagePanelsTest, TheCashFilterStoresPeriodComparisonAndAmount) {
  openArchive();
  showSubTab(archivetab::CashReceipts);
  sortKasa& cash = getSortKasa();
  auto* filter = control<QCheckBox>("checkFiltruj8");
  if (!filter->isChecked()) filter->click();
  EXPECT_TRUE(cash.filterOn);
  EXPECT_TRUE(control<QWidget>("edtKwotaKasa")->isEnabled());

  auto* period = control<QComboBox>("cbbOkres8");
  period->setCurrentIndex(5);
  emit period->activated(5);
  EXPECT_EQ(cash.period, 5);
  EXPECT_EQ(cash.dateFrom, QDate(currentDate().year(), 1, 1));

  control<RadioGroup>("rgSortKwota8")->setItemIndex(2);
  EXPECT_EQ(cash.comparison, 2);

  auto* amount = control<QLineEdit>("edtKwotaKasa");
  amount->setText(QStringLiteral("12,50"));
  QTest::keyClick(amount, Qt::Key_Return);
  EXPECT_EQ(cash.getAmountText(), QStringLiteral("12,50"));
  amount->clear();
  QTest::keyClick(amount, Qt::Key_Return);
  EXPECT_EQ(amount->text(), QStringLiteral("0"));
  EXPECT_EQ(cash.getAmountText(), QStringLiteral("0"));
  // No amount: said so; the stored one and the typed text stay.
  amount->setText(QStringLiteral("abc"));
  QTest::keyClick(amount, Qt::Key_Return);
  EXPECT_EQ(cash.getAmountText(), QStringLiteral("0"));
  EXPECT_EQ(amount->text(), QStringLiteral("abc"));
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_TRUE(shown.last().contains(QStringLiteral("abc")));

  // A from-date after the to-date becomes the day before it.
  auto* from = control<QDateEdit>("sortDateOd8");
  auto* to = control<QDateEdit>("sortDateDo8");
  to->setDate(QDate(2017, 3, 10));
  from->setDate(QDate(2017, 4, 1));
  emit from->userDateChanged(from->date());
  EXPECT_EQ(from->date(), QDate(2017, 3, 9));
  EXPECT_EQ(cash.dateFrom, QDate(2017, 3, 9));
}

// The room the page gets inside the window at 1280x800 and at 1024x700 (the window's side bar,
// its tabs and margins taken off); the test's host adds its own tab bar around the page.
const QSize kPageAt1280x800(1140, 764);
const QSize kPageAt1024x700(884, 664);

// Whether the control shows whole on its sub-page: inside the visible part of the side panel's
// scroll area when it sits there, else inside the sub-page.
bool showsWhole(QWidget* control, QWidget* subPage) {
  if (!control->isVisibleTo(subPage)) return false;
  QWidget* clip = subPage;
  for (QWidget* above = control->parentWidget(); above && above != subPage; above = above->parentWidget())
    if (qobject_cast<QScrollArea*>(above->parentWidget())) {
      clip = above;  // the scroll area's viewport
      break;
    }
  return clip->rect().contains(QRect(control->mapTo(clip, QPoint(0, 0)), control->size()));
}

TEST_F(ArchivePagePanelsTest, SidePanelsFitTheScreenWithThePaidBoxAndButtonsInSight) {
  struct Case {
    int subTab;
    std::vector<const char*> inSightAt1024;  // the paid box, the amounts and the buttons
  };
  const std::vector<Case> cases = {
      {archivetab::Basic,
       {"checkZaplacona0", "edtWplacono", "edtPozostalo", "btnNotaKorygujaca", "btnDuplicate", "sbtnNotatka1",
        "btnWykresy", "btnWezwanie", "edtWantedInvoice"}},
      {archivetab::Release, {"checkZaplacona1", "sbtnNotatka2", "edtWantedWZ"}},
      {archivetab::ProForma, {"checkZaplacona2", "sbtnNotatka3", "edtWantedProForma"}},
      {archivetab::Purchase,
       {"checkZaplacona3", "sbtnNotatka4", "edtWantedZakupowe", "btnZestawienieZakupow", "btnRejestrZakopow"}},
      {archivetab::Corrections, {"sbtnNotatka5", "edtWantedKoryg", "cbbPeriod4"}},
      {archivetab::Advance,
       {"checkZaplacona5", "sbtnNotatka6", "edtWantedZal", "btnKorektaZaliczkowa", "btnWydanieZaliczkowa"}},
      {archivetab::Export, {"checkZaplacona6", "sbtnNotatka7", "edtWantedExpo"}},
      {archivetab::CorrectingNotes, {"sbtnNotatka8"}},
      {archivetab::CashReceipts, {"sbtnNotatka9", "Panel6"}},
      {archivetab::Foreign, {"checkZaplacona10", "sbtnNotatka10", "edtWantedZagraniczne"}},
      {archivetab::RrCorrections, {"btnKorygujaceRRNotatka", "edtWantedKorygRR"}},
  };
  openArchive();
  const auto givePageRoom = [this](const QSize& room) {
    host->resize(room + host->size() - archive->size());
    QApplication::processEvents();
    ASSERT_EQ(archive->size(), room);
  };
  givePageRoom(kPageAt1280x800);
  for (const Case& c : cases) {
    showSubTab(c.subTab);
    auto* panel = subTabs->widget(c.subTab)->findChild<QScrollArea*>();
    ASSERT_NE(panel, nullptr) << c.subTab;
    EXPECT_EQ(panel->verticalScrollBar()->maximum(), 0) << "sub-page " << c.subTab << " scrolls at 1280x800";
    EXPECT_EQ(panel->widget()->width(), panel->viewport()->width()) << "sub-page " << c.subTab << " is cut";
    for (const char* name : c.inSightAt1024)
      EXPECT_TRUE(showsWhole(control<QWidget>(name), subTabs->widget(c.subTab))) << name << " at 1280x800";
  }
  givePageRoom(kPageAt1024x700);
  for (const Case& c : cases) {
    showSubTab(c.subTab);
    for (const char* name : c.inSightAt1024)
      EXPECT_TRUE(showsWhole(control<QWidget>(name), subTabs->widget(c.subTab)))
          << name << " is out of sight at 1024x700 on sub-page " << c.subTab;
  }
  // The items of the chosen document keep room for several rows under the splitter.
  EXPECT_GE(control<QTableView>("dbgrdWystawionePozycje")->height(), 140);
}

TEST_F(ArchivePagePanelsTest, PicturesOfEverySubPage) {
  const QString folder = QDir::tempPath() + QStringLiteral("/tocarra-archive-panels");
  QDir().mkpath(folder);
  // Ten rows on the basic list, the other lists empty.
  for (int n = 1; n <= 10; ++n) document(QStringLiteral("FV/%1/2017/DLUGI/NR").arg(n));
  openArchive();
  for (const QSize size : {QSize(1024, 700), QSize(1280, 800)}) {
    host->resize(size);
    for (const ArchiveSubTab& tab : archive::subTabs()) {
      showSubTab(tab.index);
      const QString file = folder + QStringLiteral("/%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(tab.index);
      EXPECT_TRUE(host->grab().save(file)) << file.toStdString();
    }
  }
}

}  // namespace
