/*
 * Checks that stored filter settings reach the page's controls, and that changes to period and
 * date controls travel back into the list preferences. Each test starts from a fixed clock and an
 * ini file in a temporary home. The start-up tests write ini values, run the sorting's init and
 * sortInit, and then load the controls; the period tests wire the rows with handlers that count
 * reloads. The page's record of announced changes tells quiet setting from setting that runs
 * handlers, and the last test checks the page's layout at a fixed size.
 */
#include "StandInFilterPage.h"
#include "TempHome.h"

#include "core/app/Weakmethods.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "mainwindow/filters/PeriodFilters.h"
#include "mainwindow/filters/SortConfiguration.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/sorting/Sorting.h"

#include <QApplication>
#include <QDir>
#include <QSignalBlocker>
#include <QTest>

#include <gtest/gtest.h>

// The start-up's setting of the filter controls and the period handlers, on a stand-in page
// with the names the archive and orders pages give their controls; no database (the grids
// have no dataset, so a reload is counted by its handler's runs).
namespace {

class FilterPageTest : public ::testing::Test {
 protected:
  // The clock is fixed first because presets and default dates are worked out from the current
  // day. The column reader answers with an empty set, so the sorting needs no database to learn a
  // table's columns.
  void SetUp() override {
    setToday(QDate(2017, 3, 15));
    ini = newIniFile(home.root() + QStringLiteral("/Lumeno.ini"), getLogging());
    model.sorting = newSorting(*ini);
    model.sorting->setTableColumnsReader([](const QString&) { return QSet<QString>(); });
  }
  // The clock override outlives the fixture object, so it is lifted here; otherwise the next test
  // would still see the day set by this one.
  void TearDown() override { setCurrentDateTime(std::nullopt); }

  static void setToday(const QDate& day) { setCurrentDateTime(QDateTime(day, QTime(10, 0))); }

  // The search goes through the group boxes and matches both object name and type, so a control of
  // another class counts as not found. A miss is recorded by a non-fatal check and null goes back
  // to the caller.
  template <typename T>
  T* control(const char* name) {
    T* found = page.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // Wires a row's handlers as its page does, counting the combo handler's runs (reloads).
  void wire(const PeriodRow& row) {
    auto* combo = control<QComboBox>(row.combo);
    auto* from = control<QDateEdit>(row.from);
    auto* to = control<QDateEdit>(row.to);
    auto* grid = control<QTableView>(row.grid);
    // Copied, like the control pointers, so that the handlers connected below hold nothing of the
    // row after wire returns.
    const int list = row.list;
    // One handler serves both pickers: a change of either date makes the period a free one and
    // leaves the other date to setPeriodOther.
    auto dateHandler = [this, combo, from, to] { periods.setPeriodOther(combo, from, to); };
    connectPeriodRow(
        &page, periods, row,
        [this, combo, from, to, grid, list] {
          ++reloads;
          // List 0 stores the chosen period before applying it; the other lists call applyPeriod
          // alone. The preset test expects the same preferences from both paths.
          if (list == 0) periods.storePeriod(combo, from, to, list);
          periods.applyPeriod(combo, from, to, list, grid);
        },
        dateHandler, dateHandler);
  }

  // Declaration order matters: periods is built from model, and destruction runs backwards. The
  // page goes first, while the objects its handlers use still exist, and the sorting made from the
  // ini goes before the ini and its directory.
  TempHome home;
  ReleasePtr<IIniFile> ini;
  MainWindowModel model;
  PeriodFilters periods{model};
  StandInFilterPage page;
  int reloads = 0;
};

TEST_F(FilterPageTest, StartUpSetsTheControlsInOrderAndOnlyCheckBoxesAndEditsAnnounce) {
  // The number in a section name selects the list: 0 is the basic invoices, 5 the advance ones, 9
  // the correcting RR ones and 21 the cash list, whose controls carry the suffix 8. Lists with
  // nothing stored show the defaults.
  ini->setBool(QStringLiteral("Filtruj_0"), QStringLiteral("checkFiltruj"), true);
  ini->setInt(QStringLiteral("Filtruj_0"), QStringLiteral("okres"), 3);
  ini->setDate(QStringLiteral("Filtruj_0"), QStringLiteral("dataOd"), QDate(2017, 3, 1));
  ini->setDate(QStringLiteral("Filtruj_0"), QStringLiteral("dataDo"), QDate(2017, 3, 31));
  ini->setBool(QStringLiteral("Filtruj_0"), QStringLiteral("checkTerminMinal"), true);
  ini->setString(QStringLiteral("Filtruj_0"), QStringLiteral("sprzedawca"), QStringLiteral("ZNIKNAL"));
  ini->setString(QStringLiteral("Filtruj_0"), QStringLiteral("nabywca"), QStringLiteral("KLIENT1"));
  ini->setBool(QStringLiteral("Filtruj_0"), QStringLiteral("checkNabywca"), true);
  ini->setBool(QStringLiteral("Filtruj_5"), QStringLiteral("checkKoncowa"), true);
  ini->setInt(QStringLiteral("Filtruj_9"), QStringLiteral("okres"), 7);
  ini->setBool(QStringLiteral("Filtruj_9"), QStringLiteral("checkFiltruj"), true);
  ini->setString(QStringLiteral("Filtruj_21"), QStringLiteral("kwota"), QStringLiteral("12,50"));
  ini->setInt(QStringLiteral("Filtruj_21"), QStringLiteral("kasaType"), 0);
  model.sorting->init();
  sortInit(*ini);

  // Adding the first item to an empty combo moves its index from -1 to 0, which emits a change.
  // The blocker keeps that out of the announced list, so what remains there comes from
  // loadSortControls itself. The items are captured by value because the returned function
  // outlives the argument.
  auto fill = [](const QStringList& items) {
    return [items](QComboBox* box) {
      const QSignalBlocker quiet(box);
      box->clear();
      box->addItems(items);
    };
  };
  // The first function fills the seller boxes and the second the buyer boxes. A check box emits
  // toggled only when its state changes, so the expected list names just the boxes that the ini
  // switched on.
  loadSortControls(&page, *model.sorting, getSortKasa(),
                   {fill({QString(), QStringLiteral("FIRMA1")}), fill({QString(), QStringLiteral("KLIENT1")})});

  // Combos and pickers took their values quietly; the check boxes and the cash list's edit
  // and radio group announced theirs, in the start-up's order.
  EXPECT_EQ(page.announced, (std::vector<QString>{QStringLiteral("checkFiltruj0"), QStringLiteral("checkTerminMinal0"),
                                                  QStringLiteral("checkNabywca0"), QStringLiteral("checkKoncowa5"),
                                                  QStringLiteral("rgSortKwota8"), QStringLiteral("edtKwotaKasa"),
                                                  QStringLiteral("chkFiltrujKorygujaceRR")}));
  EXPECT_EQ(control<QComboBox>("cbbOkres0")->currentIndex(), 3);
  EXPECT_EQ(control<QDateEdit>("sortDateOd0")->date(), QDate(2017, 3, 1));
  EXPECT_EQ(control<QDateEdit>("sortDateDo0")->date(), QDate(2017, 3, 31));
  // Nothing is stored for this list or for list 2 below, so they show the defaults: period 10,
  // from 2000-01-01 to one year after today, here 2018-03-15.
  EXPECT_EQ(control<QComboBox>("cbbOkres10")->currentIndex(), 10);
  EXPECT_EQ(control<QDateEdit>("sortDateOd2")->date(), QDate(2000, 1, 1));
  EXPECT_EQ(control<QDateEdit>("sortDateDo2")->date(), QDate(2018, 3, 15));
  EXPECT_EQ(control<QComboBox>("cbbPeriodKorygujaceRR")->currentIndex(), 7);
  // A seller that is gone shows no item; the model keeps its ident.
  EXPECT_EQ(control<QComboBox>("cbbSprzedawca0")->currentIndex(), -1);
  EXPECT_EQ(model.sorting->getPreferences(0).getSeller(), QStringLiteral("ZNIKNAL"));
  EXPECT_EQ(control<QComboBox>("cbbNabywca0")->currentText(), QStringLiteral("KLIENT1"));
  EXPECT_EQ(control<QComboBox>("cbbSprzedawca3")->count(), 2);  // every seller box filled
  // Kind 255 is "wszystkie", no item of the kind box.
  EXPECT_EQ(control<QComboBox>("cbbRodzaj0")->currentIndex(), -1);
  // The cash list.
  EXPECT_EQ(control<QComboBox>("cbbOkres8")->currentIndex(), 5);
  EXPECT_EQ(control<RadioGroup>("rgSortKwota8")->itemIndex(), 0);
  EXPECT_EQ(control<QLineEdit>("edtKwotaKasa")->text(), QStringLiteral("12,50"));
  // Without stored values the cash list shows period 5, yet its to-date is a year after today and
  // not 2017-12-31, the end that preset 5 would give. Loading sets the pickers from the
  // preferences and does not apply the preset.
  EXPECT_EQ(control<QDateEdit>("sortDateDo8")->date(), QDate(2018, 3, 15));
}

TEST_F(FilterPageTest, APresetSetsThePickersAndTheListsPreferencesWithoutBecomingInne) {
  struct Case {
    QDate today;
    int period;
    QDate from, to;
  };
  // Weeks run from Monday to Sunday: 2017-03-15 is a Wednesday, so period 2 gives 13 to 19 March
  // and period 6 the week before. The other days test the turn of the year: Sunday 2017-01-01
  // still belongs to the week that began on 2016-12-26, and the quarter before it lies in 2016.
  const Case cases[] = {
      {{2017, 3, 15}, 1, {2017, 3, 15}, {2017, 3, 15}},  {{2017, 3, 15}, 2, {2017, 3, 13}, {2017, 3, 19}},
      {{2017, 3, 15}, 3, {2017, 3, 1}, {2017, 3, 31}},   {{2017, 3, 15}, 4, {2017, 1, 1}, {2017, 3, 31}},
      {{2017, 3, 15}, 5, {2017, 1, 1}, {2017, 12, 31}},  {{2017, 3, 15}, 6, {2017, 3, 6}, {2017, 3, 12}},
      {{2017, 3, 15}, 7, {2017, 2, 1}, {2017, 2, 28}},   {{2017, 3, 15}, 8, {2016, 10, 1}, {2016, 12, 31}},
      {{2017, 3, 15}, 9, {2016, 1, 1}, {2016, 12, 31}},  {{2017, 3, 15}, 10, {2000, 1, 1}, {2018, 3, 15}},
      {{2017, 1, 1}, 2, {2016, 12, 26}, {2017, 1, 1}},   {{2017, 1, 1}, 7, {2016, 12, 1}, {2016, 12, 31}},
      {{2017, 1, 1}, 8, {2016, 10, 1}, {2016, 12, 31}},  {{2016, 12, 31}, 4, {2016, 10, 1}, {2016, 12, 31}},
      {{2016, 12, 31}, 6, {2016, 12, 19}, {2016, 12, 25}}, {{2016, 12, 31}, 10, {2000, 1, 1}, {2017, 12, 31}},
  };
  // The rows are wired once, before the cases; wiring inside the loop would connect the handlers
  // again and count several reloads for one choice.
  for (const PeriodRow& row : periodRows()) wire(row);
  for (const PeriodRow& row : periodRows()) {
    for (const Case& c : cases) {
      setToday(c.today);
      auto* combo = control<QComboBox>(row.combo);
      reloads = 0;
      // Setting the index from code does not emit activated, so the signal is sent by hand
      // afterwards. The handler then reads the new index. A count of one also shows that moving
      // the two pickers caused no further reload.
      combo->setCurrentIndex(c.period);
      emit combo->activated(c.period);  // the user's choice
      EXPECT_EQ(reloads, 1) << row.combo;
      EXPECT_EQ(combo->currentIndex(), c.period) << row.combo << " " << c.period;
      EXPECT_EQ(control<QDateEdit>(row.from)->date(), c.from) << row.combo << " " << c.period;
      EXPECT_EQ(control<QDateEdit>(row.to)->date(), c.to) << row.combo << " " << c.period;
      const FilterPreferences& p = model.sorting->getPreferences(row.list);
      EXPECT_EQ(p.getPeriod(), c.period);
      EXPECT_EQ(p.getDateFrom(), c.from);
      EXPECT_EQ(p.getDateTo(), c.to);
    }
  }
  // "Inne" keeps what the pickers show.
  auto* combo = control<QComboBox>("cbbPeriod3");
  // The last case left list 3 with period 10 as of 2016-12-31, so its from-date is 2000-01-01 and
  // must stay so when the period becomes 0.
  combo->setCurrentIndex(0);
  emit combo->activated(0);
  EXPECT_EQ(model.sorting->getPreferences(3).getPeriod(), 0);
  EXPECT_EQ(model.sorting->getPreferences(3).getDateFrom(), QDate(2000, 1, 1));
}

TEST_F(FilterPageTest, ATypedFromDateBecomesInneStaysBeforeTheToDateAndReloadsOnce) {
  for (const PeriodRow& row : periodRows()) wire(row);
  // A widget gets keyboard focus only in an active window. The focus matters here: with it in the
  // from-picker, the date changes below count as typing and wait for Return, while the to-picker,
  // changed without focus, reloads at once.
  page.show();
  QApplication::setActiveWindow(&page);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  auto* combo = control<QComboBox>("cbbOkres0");
  auto* from = control<QDateEdit>("sortDateOd0");
  combo->setCurrentIndex(3);
  emit combo->activated(3);  // 2017-03-01 .. 2017-03-31
  reloads = 0;
  from->setFocus();
  ASSERT_TRUE(from->hasFocus());
  // Typing a date changes it with every key.
  for (const QDate& typed : {QDate(2017, 3, 2), QDate(2017, 4, 2), QDate(2017, 4, 20)}) from->setDate(typed);
  EXPECT_EQ(reloads, 0);
  // The last typed date, 2017-04-20, lies past the to-date 2017-03-31, so 2017-03-30 is expected
  // below. Three changes and the Return together make one reload.
  QTest::keyClick(from, Qt::Key_Return);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(combo->currentText(), QStringLiteral("Inne"));
  // Past the to-date: the day before it.
  EXPECT_EQ(from->date(), QDate(2017, 3, 30));
  // Held by reference, so the check after the later to-date change reads the updated preferences
  // without fetching them again.
  const FilterPreferences& p = model.sorting->getPreferences(0);
  EXPECT_EQ(p.getPeriod(), 0);
  EXPECT_EQ(p.getDateFrom(), QDate(2017, 3, 30));
  EXPECT_EQ(&getSortConfig(0), &p);  // one holder
  // A date picked (not typed) reloads at once.
  control<QDateEdit>("sortDateDo0")->setDate(QDate(2017, 5, 31));
  EXPECT_EQ(reloads, 2);
  EXPECT_EQ(p.getDateTo(), QDate(2017, 5, 31));
}

TEST_F(FilterPageTest, TheStandInPageAt1280x800) {
  ini->setBool(QStringLiteral("Filtruj_0"), QStringLiteral("checkFiltruj"), true);
  ini->setInt(QStringLiteral("Filtruj_0"), QStringLiteral("okres"), 3);
  // The long ident is there to try the width: a combo sized by its contents would push its group,
  // and with it the page, wider.
  ini->setString(QStringLiteral("Filtruj_0"), QStringLiteral("nabywca"), QStringLiteral("PRZEDSIEBIORSTWO_HANDLOWE_1"));
  ini->setBool(QStringLiteral("Filtruj_0"), QStringLiteral("checkNabywca"), true);
  model.sorting->init();
  sortInit(*ini);
  loadSortControls(&page, *model.sorting, getSortKasa(),
                   {[](QComboBox* box) { box->addItems({QString(), QStringLiteral("FIRMA1")}); },
                    [](QComboBox* box) { box->addItems({QString(), QStringLiteral("PRZEDSIEBIORSTWO_HANDLOWE_1")}); }});
  page.resize(1280, 800);
  page.show();
  // The layout does not let a shown window be smaller than its contents need, so this fails when
  // the groups no longer fit.
  EXPECT_EQ(page.size(), QSize(1280, 800));
  // The picture goes to the working directory, not under the temporary home.
  const QString path = QDir::currentPath() + QStringLiteral("/filter_page_1280x800.png");
  ASSERT_TRUE(page.grab().save(path));
  for (QWidget* w : page.findChildren<QWidget*>()) {
    // Only visible direct children of a group box are measured. This skips the hidden grids and
    // the inner parts of compound controls; positions are mapped to the page because a child's own
    // geometry is relative to its box.
    if (!w->isVisible() || !qobject_cast<QGroupBox*>(w->parentWidget())) continue;
    EXPECT_TRUE(page.rect().contains(QRect(w->mapTo(&page, QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
  }
}

}  // namespace
