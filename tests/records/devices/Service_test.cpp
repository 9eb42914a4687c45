/*
 * Saves, loads, filters, sorts and locates device and vehicle records, then checks the rows and
 * the lists built from them. Records go in through save() or straight by SQL; the class-wide
 * setSortColumn() and sort() then shape a list that the tests read through the module's shared
 * dataset. Questions put to the user are answered by the fixture's answer, set before the call
 * that may ask. The vehicle tests reuse the device fixture under another edition.
 */
#include "RecordsFixture.h"

#include "records/devices/Repair.h"
#include "records/devices/Vehicle.h"

#include <QCoreApplication>

namespace {

class DevicesTest : public RecordsFixture {
 protected:
  // Writes the row by SQL, past Repair::save(), so no question can be asked. Number and owner are
  // read as Latin-1 and only the name as UTF-8, so keep the first two plain ASCII.
  void device(const char* number, const char* owner, const char* name) {
    exec(QStringLiteral("INSERT INTO TOCARRA (NR, ID_KONTRAHENTA, NAZWA) VALUES (?, ?, ?)"),
         {QLatin1String(number), QLatin1String(owner), QString::fromUtf8(name)});
  }
  // Returns the values in list order, so one comparison checks both filter and sort. The walk
  // moves the shared dataset's current row and leaves it at the end.
  QStringList listed(DatasetKind kind, const char* column) {
    platform::Dataset* list = module->getQuery(kind);
    QStringList values;
    for (list->first(); !list->eof(); list->next()) values << list->asString(QLatin1String(column));
    return values;
  }
};

TEST_F(DevicesTest, SavingAnExistingNumberAsksBeforeReplacingTheRow) {
  Repair first(QStringLiteral("D1"), QStringLiteral("K"), QStringLiteral("Pralka"), QStringLiteral("Amica"),
               QStringLiteral("X1"), QStringLiteral("SN-1"), QStringLiteral("2015"));
  ASSERT_TRUE(first.save());
  EXPECT_TRUE(shownTexts().isEmpty());
  // Same number, other owner, and empty fields after the name: the empty producer read back later
  // proves that the whole row was replaced, not merged.
  Repair second(QStringLiteral("D1"), QStringLiteral("L"), QStringLiteral("Lodówka"), {}, {}, {}, {});
  answer = MessageBoxRequest::Answer::No;
  // Answering No still returns true, so true does not mean that the row was written; the load
  // below finds the old one.
  EXPECT_TRUE(second.save());
  Repair loaded;
  ASSERT_TRUE(loaded.load(QStringLiteral("D1")));
  EXPECT_EQ(loaded.getName(), QStringLiteral("Pralka"));
  EXPECT_EQ(loaded.getSerialNumber(), QStringLiteral("SN-1"));
  answer = MessageBoxRequest::Answer::Yes;
  EXPECT_TRUE(second.save());
  ASSERT_TRUE(loaded.load(QStringLiteral("D1")));
  EXPECT_EQ(loaded.getOwnerId(), QStringLiteral("L"));
  EXPECT_EQ(loaded.getProducer(), QString());
  // One question for each of the two second.save() calls; the first save met no stored row and
  // asked nothing.
  EXPECT_EQ(shownTexts().size(), 2);
  EXPECT_FALSE(loaded.load(QStringLiteral("d1")));
  // A number longer than its column is a database error: logged, false, nothing written.
  EXPECT_FALSE(Repair(QString(30, QLatin1Char('N')), {}, {}, {}, {}, {}, {}).save());
  EXPECT_EQ(count(QStringLiteral("TOCARRA")), 1);
}

TEST_F(DevicesTest, TheListFiltersByNumberAndOwnerAndSortsByTheClickedColumn) {
  device("AB-1", "K1", "Odkurzacz");
  device("xab-2", "K2", "Tv");
  device("C-3", "K1", "Pralka");
  Repair::setSortColumn(0);
  // The filter ignores case and matches inside the number: "ab" finds both AB-1 and xab-2.
  Repair::sort(QStringLiteral("ab"), QString());
  EXPECT_EQ(listed(DatasetKind::Tocarra, "NR"), QStringList({"AB-1", "xab-2"}));
  Repair::sort(QString(), QStringLiteral("K1"));
  EXPECT_EQ(listed(DatasetKind::Tocarra, "NR"), QStringList({"AB-1", "C-3"}));
  // Column 2 gives the names in descending order here, while column 0 gave the numbers ascending.
  Repair::setSortColumn(2);
  Repair::sort(QString(), QString());
  EXPECT_EQ(listed(DatasetKind::Tocarra, "NAZWA"), QStringList({"Tv", "Pralka", "Odkurzacz"}));
  for (int index : {7, 12}) {
    Repair::setSortColumn(index);
    Repair::sort(QString(), QString());
    EXPECT_EQ(listed(DatasetKind::Tocarra, "NR"), QStringList({"AB-1", "C-3", "xab-2"})) << index;
  }
  Repair::setSortColumn(0);
  // Unlike the filter, locate() needs the exact case.
  EXPECT_TRUE(Repair::locate(QStringLiteral("C-3")));
  EXPECT_FALSE(Repair::locate(QStringLiteral("c-3")));
  // A filter longer than the number column, or holding control characters only, lists
  // nothing; a NUL inside is dropped.
  Repair::setSortColumn(0);
  // Twenty '%' used as wildcards would match all three devices; the empty result shows they do not
  // act as such.
  const std::pair<QString, QStringList> filters[] = {{QString(21, QLatin1Char('a')), {}},
                                                      {QString(20, QLatin1Char('%')), {}},
                                                      {QString(QChar(0)), {}},
                                                      {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), {"AB-1", "xab-2"}}};
  for (const auto& [filter, found] : filters) {
    Repair::sort(filter, QString());
    // The size names the failing case (21, 20, 1 or 3), since some filters cannot be printed.
    EXPECT_EQ(listed(DatasetKind::Tocarra, "NR"), found) << filter.size();
  }
}

// The orders grid follows the device list's current row.
TEST_F(DevicesTest, TheOrdersOfTheCurrentDeviceAreShown) {
  device("D1", "K", "Pralka");
  device("D2", "K", "Tv");
  // SP_WYSYLKI holds the device number here: Z/1 and Z/2 belong to D1, Z/3 to D2.
  exec(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, SP_WYSYLKI) VALUES ('Z/1', 'D1')"));
  exec(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, SP_WYSYLKI) VALUES ('Z/2', 'D1')"));
  exec(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, SP_WYSYLKI) VALUES ('Z/3', 'D2')"));
  Service::followListsWithOrders();
  Repair::sort(QString(), QString());
  platform::Dataset* list = module->getQuery(DatasetKind::Tocarra);
  // The list's handler runs once control is back in the event loop.
  list->first();
  QCoreApplication::processEvents();
  // This walks the orders dataset, not the device list, so D1 stays current and next() below moves
  // to D2.
  EXPECT_EQ(listed(DatasetKind::ZleceniaArchive, "NR_LUMENO"), QStringList({"Z/1", "Z/2"}));
  list->next();
  QCoreApplication::processEvents();
  EXPECT_EQ(listed(DatasetKind::ZleceniaArchive, "NR_LUMENO"), QStringList({"Z/3"}));
}

class VehiclesTest : public DevicesTest {
 protected:
  int edition() const override { return 1; }
};

TEST_F(VehiclesTest, VehiclesAreKeptInTheCarServiceEdition) {
  Vehicle car(QStringLiteral("WA 12345"), QStringLiteral("K"), QStringLiteral("Skoda"), QStringLiteral("2010"),
              QStringLiteral("E1"), QStringLiteral("VIN1"), QStringLiteral("1.9"), QStringLiteral("200000"));
  ASSERT_TRUE(car.save());
  ASSERT_TRUE(Vehicle(QStringLiteral("KR 1"), QStringLiteral("L"), QStringLiteral("Fiat"), {}, {}, {}, {}, {}).save());
  Vehicle loaded;
  ASSERT_TRUE(loaded.load(QStringLiteral("WA 12345")));
  EXPECT_EQ(loaded.getMark(), QStringLiteral("Skoda"));
  EXPECT_EQ(loaded.getChassisNumber(), QStringLiteral("VIN1"));
  EXPECT_EQ(loaded.getMileage(), QStringLiteral("200000"));
  EXPECT_TRUE(Vehicle::exists(QStringLiteral("KR 1")));
  // Skoda is saved before Fiat, so the Fiat, Skoda order further down comes from sorting on MARKA.
  Vehicle::setSortColumn(2);
  Vehicle::sort(QStringLiteral("wa"), QString());
  EXPECT_EQ(listed(DatasetKind::Pojazd, "NR_REJ"), QStringList({"WA 12345"}));
  Vehicle::sort(QString(), QString());
  EXPECT_EQ(listed(DatasetKind::Pojazd, "MARKA"), QStringList({"Fiat", "Skoda"}));
  // The column is set on the class, not on an object, so 0 is put back instead of leaving 2
  // behind.
  Vehicle::setSortColumn(0);
}

}  // namespace
