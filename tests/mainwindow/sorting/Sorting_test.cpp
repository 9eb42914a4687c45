/*
 * Checks that list filter and sort settings survive a round trip through an ini file, and that an
 * order is accepted only when it names a permitted column. The document lists are held by a model
 * that init() fills from the ini and save() writes back. The cash list has its own functions,
 * sortInit() and sortSave(), which work on one shared settings object. Each test gets a fresh ini
 * in a temporary home and a fixed clock, because the default end date depends on the current day.
 */
#include "mainwindow/sorting/Sorting.h"

#include "TempHome.h"

#include "core/app/Weakmethods.h"
#include "core/errors/Errors.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"

#include <gtest/gtest.h>

namespace {

class SortingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setCurrentDateTime(QDateTime(QDate(2017, 3, 15), QTime(10, 0)));
    ini = newIniFile(home.root() + QStringLiteral("/Lumeno.ini"), getLogging());
  }
  // The fixed time is held outside the fixture, so it has to be cleared here or it would carry
  // over into tests that run later.
  void TearDown() override { setCurrentDateTime(std::nullopt); }

  // A model whose "FKT.*" lists know the columns of their tables without a database.
  std::unique_ptr<Sorting> sorting() {
    auto s = newSorting(*ini);
    // The reader is set before any caller runs init(), which already needs the column names to
    // judge a stored order.
    s->setTableColumnsReader([](const QString& table) {
      QSet<QString> columns = {QStringLiteral("DATA_WYST"), QStringLiteral("BRUTTO")};
      if (table == QLatin1String("LUMENO_KORYG") || table == QLatin1String("LUMENO_KORYG_RR"))
        columns.insert(QStringLiteral("NR_F_KORYG"));
      else
        columns.insert(QStringLiteral("NR_LUMENO"));
      // Only this table gets the seller column, so the same stored order can be accepted for list
      // 3 and refused for list 2.
      if (table == QLatin1String("ZAKUPOWE")) columns.insert(QStringLiteral("ID_SPRZEDAWCY"));
      return columns;
    });
    return s;
  }

  // Members are destroyed in reverse order, so the ini object is released before the home folder
  // that holds its file.
  TempHome home;
  ReleasePtr<IIniFile> ini;
};

TEST_F(SortingTest, AFreshFileGivesTheFirstSettings) {
  auto s = sorting();
  s->init();
  for (int list = 0; list < 10; ++list) {
    const FilterPreferences& p = s->getPreferences(list);
    EXPECT_FALSE(p.getFilterOn()) << list;
    EXPECT_EQ(p.getDateFrom(), QDate(2000, 1, 1)) << list;
    // One year after the fixed date: 2017-03-15 gives 2018-03-15.
    EXPECT_EQ(p.getDateTo(), QDate(2018, 3, 15)) << list;
    EXPECT_EQ(p.getPeriod(), 10) << list;
    EXPECT_TRUE(p.getSeller().isEmpty() && p.getBuyer().isEmpty()) << list;
  }
  EXPECT_EQ(s->getPreferences(0).getOrder(), QStringLiteral("NR_LUMENO"));
  // A list whose table has no NR_LUMENO is ordered by its own number column.
  EXPECT_EQ(s->getPreferences(4).getOrder(), QStringLiteral("NR_F_KORYG"));
  EXPECT_EQ(s->getPreferences(0).getKind(), 255);
  EXPECT_FALSE(s->getPreferences(0).getSellerFilter());
  EXPECT_TRUE(s->getPreferences(3).getSellerFilter());

  sortInit(*ini);
  const sortKasa& kasa = getSortKasa();
  EXPECT_EQ(kasa.period, 5);
  EXPECT_EQ(kasa.comparison, 2);
  EXPECT_EQ(kasa.getAmountText(), QStringLiteral("0"));
  EXPECT_EQ(kasa.getOrder(), QStringLiteral("ID"));
  EXPECT_EQ(kasa.dateTo, QDate(2018, 3, 15));
}

TEST_F(SortingTest, SaveThenInitGivesTheSameSettings) {
  auto first = sorting();
  first->init();
  FilterPreferences& basic = first->getPreferences(0);
  basic.setFilterOn(true);
  // Written in lower case on purpose: the name is matched in any case and comes back as BRUTTO.
  basic.setOrder(QStringLiteral("brutto"));
  basic.setDateFrom(QDate(2016, 2, 1));
  basic.setDateTo(QDate(2016, 2, 29));
  basic.setPeriod(7);
  basic.setSeller(QStringLiteral("FIRMA"));
  basic.setBuyer(QStringLiteral("Kowalski"));
  basic.setTransferOnly(true);
  basic.setUnpaidOnly(true);
  basic.setOverdueOnly(true);
  basic.setBySaleDate(true);
  basic.setKind(8);
  basic.setKindFilter(true);
  basic.setSellerFilter(true);
  basic.setSearchText(QStringLiteral("not stored"));
  first->getPreferences(5).setFinalOnly(true);
  first->getPreferences(3).setOrder(QStringLiteral("ID_SPRZEDAWCY"));
  first->getPreferences(9).setPeriod(0);
  first->save();

  // A new model on the same ini object shares nothing else with the first, so its values can only
  // come from what save() wrote.
  auto second = sorting();
  second->init();
  const FilterPreferences& back = second->getPreferences(0);
  EXPECT_TRUE(back.getFilterOn());
  EXPECT_EQ(back.getOrder(), QStringLiteral("BRUTTO"));
  EXPECT_EQ(back.getDateFrom(), QDate(2016, 2, 1));
  EXPECT_EQ(back.getDateTo(), QDate(2016, 2, 29));
  EXPECT_EQ(back.getPeriod(), 7);
  EXPECT_EQ(back.getSeller(), QStringLiteral("FIRMA"));
  EXPECT_EQ(back.getBuyer(), QStringLiteral("Kowalski"));
  EXPECT_TRUE(back.getTransferOnly() && back.getUnpaidOnly() && back.getOverdueOnly() && back.getBySaleDate());
  EXPECT_EQ(back.getKind(), 8);
  EXPECT_TRUE(back.getKindFilter());
  EXPECT_TRUE(back.getSellerFilter());
  EXPECT_FALSE(back.getBuyerFilter());
  EXPECT_TRUE(back.getSearchText().isEmpty());
  EXPECT_TRUE(second->getPreferences(5).getFinalOnly());
  EXPECT_EQ(second->getPreferences(3).getOrder(), QStringLiteral("ID_SPRZEDAWCY"));
  // A custom range comes back as "Wszystkie".
  EXPECT_EQ(second->getPreferences(9).getPeriod(), 10);
}

TEST_F(SortingTest, AnOrderComesOnlyFromTheListsOwnColumns) {
  struct Case {
    int list;
    const char* stored;
    const char* used;
  };
  const Case cases[] = {
      {0, "DATA_WYST", "DATA_WYST"},                      // a column of the list's SELECT
      {0, "wplacono_kp", "WPLACONO_KP"},                  // any letter case
      {0, "OPIS", "NR_LUMENO"},                           // a column of the table the list does not select
      {0, "NR_LUMENO; DELETE FROM LUMENO", "NR_LUMENO"},  // anything but a column name
      {0, "DATA_WYST DESC", "NR_LUMENO"},
      {8, "TYTUL", "TYTUL"},
      {8, "NETTO", "NR_LUMENO"},                          // the orders list selects no NETTO
      {3, "ID_SPRZEDAWCY", "ID_SPRZEDAWCY"},              // a column of the table of an "FKT.*" list
      {2, "ID_SPRZEDAWCY", "NR_F_PROFORMA"},              // not a column of that table
      {4, "", "NR_F_KORYG"},
  };
  for (const Case& c : cases) {
    // Each list has its own section, named by its number, so list 3 reads its order from
    // Filtruj_3.
    ini->setString(QStringLiteral("Filtruj_") + QString::number(c.list), QStringLiteral("order"), QLatin1String(c.stored));
    auto s = sorting();
    s->init();
    EXPECT_EQ(s->getPreferences(c.list).getOrder(), QLatin1String(c.used)) << c.list << " " << c.stored;
    // A grid's column title goes through the same gate.
    s->getPreferences(c.list).setOrder(QLatin1String(c.stored));
    // The order already equals the expected one after init(), so a refused name must leave it
    // there.
    EXPECT_EQ(s->getPreferences(c.list).getOrder(), QLatin1String(c.used)) << c.list << " " << c.stored;
  }
}

TEST_F(SortingTest, WithoutAUsableDatabaseAnAllColumnsListKeepsToItsNumberColumn) {
  // The error level is raised before the model exists, so init() already finds the database
  // unusable. BRUTTO is a column the fixture's reader would accept; here no column list can be
  // had, and the order falls back.
  raiseErrorLevel(3, 0);
  ini->setString(QStringLiteral("Filtruj_3"), QStringLiteral("order"), QStringLiteral("BRUTTO"));
  auto s = newSorting(*ini);  // the database reader
  s->init();
  EXPECT_EQ(s->getPreferences(3).getOrder(), QStringLiteral("NR_LUMENO"));
  // The level is shared state. EXPECT_EQ continues after a failure, so this reset is reached even
  // when the check above fails.
  resetErrorLevel();
}

TEST_F(SortingTest, TheCashListKeepsOneOfItsFourOrdersOrId) {
  // Only the first pair spells out its type; the braced ones after it take theirs from it.
  for (const auto& [stored, used] : {std::pair{"KWOTA", "KWOTA"}, {"miejsce", "MIEJSCE"}, {"DATA", "DATA"},
                                     {"FAKTURA", "FAKTURA"}, {"NOTATKA", "ID"}, {"ID; DROP TABLE KP", "ID"}}) {
    ini->setString(QStringLiteral("Filtruj_21"), QStringLiteral("order"), QLatin1String(stored));
    sortInit(*ini);
    EXPECT_EQ(getSortKasa().getOrder(), QLatin1String(used)) << stored;
  }
  sortKasa& kasa = getSortKasa();
  kasa.filterOn = true;
  kasa.period = 3;
  kasa.comparison = 0;
  ASSERT_TRUE(kasa.setAmountText(QStringLiteral("12,50")));
  kasa.dateFrom = QDate(2017, 1, 1);
  kasa.setOrder(QStringLiteral("KWOTA"));
  sortSave(*ini);
  // kasa refers to the shared settings, so this wipes them after the save. Without it the checks
  // below would pass on leftover values even if sortInit() read nothing. The saved period 3 and
  // comparison 0 also differ from the first settings, 5 and 2, so defaults cannot pass for stored
  // values.
  kasa = sortKasa();
  sortInit(*ini);
  EXPECT_TRUE(getSortKasa().filterOn);
  EXPECT_EQ(getSortKasa().period, 3);
  EXPECT_EQ(getSortKasa().comparison, 0);
  EXPECT_EQ(getSortKasa().getAmountText(), QStringLiteral("12,50"));
  EXPECT_EQ(getSortKasa().dateFrom, QDate(2017, 1, 1));
  EXPECT_EQ(getSortKasa().getOrder(), QStringLiteral("KWOTA"));
}

}  // namespace
