// The devices page of the service edition and the vehicles page of the car-service edition
// over the shipped database: saving with its checks, the filters, sorting by a column title
// and the refresh back to the current record.
#include "RegisterPagesFixture.h"

#include "mainwindow/devices/DevicesPage.h"
#include "mainwindow/devices/VehiclesPage.h"
#include "records/devices/Repair.h"
#include "records/devices/Vehicle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

namespace {

QStringList numbersOf(QTableView* view, const char* column) {
  platform::Dataset& rows = *platform::DataGrid::of(view)->dataset();
  QStringList numbers;
  for (int row = 0; row < rows.recordCount(); ++row)
    numbers << rows.valueAt(row, rows.fieldIndex(QLatin1String(column))).toString();
  return numbers;
}

class DevicesPageTest : public RegisterPagesFixture {
 protected:
  void SetUp() override {
    RegisterPagesFixture::SetUp();
    purchaser(QStringLiteral("KOWALSKI"));
    purchaser(QStringLiteral("NOWAK"));
  }
  void TearDown() override {
    Repair::setSortColumn(0);
    RegisterPagesFixture::TearDown();
  }
  void device(const char* number, const char* owner, const char* name) {
    exec(QStringLiteral("INSERT INTO TOCARRA (NR, ID_KONTRAHENTA, NAZWA) VALUES (?, ?, ?)"),
         {QLatin1String(number), QLatin1String(owner), QString::fromUtf8(name)});
  }
  void fill(const char* number, const char* owner, const char* name) {
    control<QLineEdit>("edtRepairRegistrationNumber")->setText(QLatin1String(number));
    control<QComboBox>("cbbRepairOwner")->setEditText(QLatin1String(owner));
    control<QLineEdit>("edtRepairName")->setText(QString::fromUtf8(name));
  }
  void save() { QTest::mouseClick(control<QAbstractButton>("btnRepairSave"), Qt::LeftButton); }
  QString nameOf(const char* number) {
    return value(QStringLiteral("SELECT NAZWA FROM TOCARRA WHERE NR = ?"), {QLatin1String(number)}).toString();
  }
};

// Save checks the number, the owner and that the owner is a purchaser (the letters' case
// counts); a stored number is replaced only after question 7. The entry stays as typed.
TEST_F(DevicesPageTest, SavingChecksTheEntryAndAsksBeforeReplacing) {
  device("SN-1", "KOWALSKI", "Pralka");
  open<DevicesPage>();
  struct Case {
    const char* number;
    const char* owner;
    std::deque<bool> answers;
    QStringList messages;
    const char* storedName;
  };
  const Case cases[] = {
      {"", "KOWALSKI", {}, {message(43)}, ""},
      {"SN-2", " ", {}, {message(42)}, ""},
      {"SN-2", "kowalski", {}, {message(117)}, ""},
      {"SN-1", "NOWAK", {false}, {}, "Pralka"},
      {"SN-1", "NOWAK", {true}, {}, "Zmywarka"},
      {"SN-2", "NOWAK", {}, {}, "Zmywarka"},
  };
  for (const Case& c : cases) {
    fill(c.number, c.owner, "Zmywarka");
    answers = c.answers;
    shown.clear();
    save();
    if (!c.answers.empty()) {
      ASSERT_EQ(shown.size(), 1);
      EXPECT_EQ(shown.first(), QStringLiteral("Rekord o podanym identyfikatorze już istnieje, czy chcesz go zastąpić?"));
    } else {
      EXPECT_EQ(shown, c.messages) << c.number << "/" << c.owner;
    }
    if (*c.storedName) EXPECT_EQ(nameOf(c.number), QString::fromUtf8(c.storedName)) << c.number;
    EXPECT_EQ(control<QLineEdit>("edtRepairRegistrationNumber")->text(), QLatin1String(c.number));
  }
  EXPECT_EQ(count(QStringLiteral("TOCARRA")), 2);
  EXPECT_EQ(numbersOf(control<QTableView>("dbgridRepair"), "NR"), QStringList({"SN-1", "SN-2"}));
}

// The number filter keeps the numbers that contain the text in any case; the owner filter
// counts only while its switch is ticked, and an empty owner box then shows every owner.
TEST_F(DevicesPageTest, TheFiltersNarrowTheList) {
  device("ab-1", "KOWALSKI", "A");
  device("XAB9", "NOWAK", "B");
  device("cd-2", "NOWAK", "C");
  open<DevicesPage>();
  QTableView* grid = control<QTableView>("dbgridRepair");
  auto* filter = control<QLineEdit>("edtRepairNrFilter");
  auto* byOwner = control<QCheckBox>("CheckBox5");
  auto* owner = control<QComboBox>("cbbRepairOwnerFilter");
  QTest::keyClicks(filter, QStringLiteral("AB"));
  EXPECT_EQ(numbersOf(grid, "NR"), QStringList({"XAB9", "ab-1"}));
  filter->clear();
  QTest::keyClick(filter, Qt::Key_Backspace);
  byOwner->setChecked(true);
  EXPECT_EQ(numbersOf(grid, "NR").size(), 3);
  owner->setCurrentIndex(owner->findText(QStringLiteral("NOWAK")));
  emit owner->activated(owner->currentIndex());
  EXPECT_EQ(numbersOf(grid, "NR"), QStringList({"XAB9", "cd-2"}));
  byOwner->setChecked(false);
  EXPECT_EQ(numbersOf(grid, "NR").size(), 3);
}

// A click on the third title orders the list by the name's sort key; a refresh keeps that
// order and comes back to the device that was current. Loading fills the entry.
TEST_F(DevicesPageTest, TheTitleOrderOutlivesARefresh) {
  device("N1", "KOWALSKI", "Odkurzacz");
  device("N2", "NOWAK", "TV");
  device("N3", "NOWAK", "Pralka");
  open<DevicesPage>();
  QTableView* grid = control<QTableView>("dbgridRepair");
  grid->horizontalHeader()->sectionClicked(2);
  EXPECT_EQ(numbersOf(grid, "NR"), QStringList({"N2", "N3", "N1"}));
  platform::Dataset& rows = *platform::DataGrid::of(grid)->dataset();
  rows.moveTo(1);
  QTest::mouseClick(control<QAbstractButton>("btnRepairRefresh"), Qt::LeftButton);
  EXPECT_EQ(numbersOf(grid, "NR"), QStringList({"N2", "N3", "N1"}));
  EXPECT_EQ(rows.asString(QStringLiteral("NR")), QStringLiteral("N3"));
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(control<QLineEdit>("edtRepairRegistrationNumber")->text(), QStringLiteral("N3"));
  EXPECT_EQ(control<QComboBox>("cbbRepairOwner")->currentText(), QStringLiteral("NOWAK"));
  EXPECT_EQ(control<QLineEdit>("edtRepairName")->text(), QStringLiteral("Pralka"));
  QTest::mouseClick(control<QAbstractButton>("btnRepairNew"), Qt::LeftButton);
  EXPECT_EQ(control<QLineEdit>("edtRepairRegistrationNumber")->text(), QString());
  EXPECT_EQ(control<QComboBox>("cbbRepairOwner")->currentText(), QString());
}

class VehiclesPageTest : public RegisterPagesFixture {
 protected:
  int edition() const override { return 1; }
};

// The car-service edition takes any owner text for a vehicle.
TEST_F(VehiclesPageTest, AVehicleOwnerNeedNotBeAPurchaser) {
  open<VehiclesPage>();
  control<QLineEdit>("edtVehicleNumber")->setText(QStringLiteral("KR 12345"));
  control<QComboBox>("cbbVehicleOwner")->setEditText(QStringLiteral("Jan spoza bazy"));
  control<QLineEdit>("edtVehicleCourse")->setText(QStringLiteral("120000"));
  shown.clear();
  QTest::mouseClick(control<QAbstractButton>("btnVehicleSave"), Qt::LeftButton);
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_EQ(value(QStringLiteral("SELECT PRZEBIEG FROM SAMOCHODY WHERE NR_REJ = 'KR 12345'")).toString(),
            QStringLiteral("120000"));
  EXPECT_EQ(numbersOf(control<QTableView>("dbgridVehicle"), "NR_REJ"), QStringList({"KR 12345"}));
  control<QLineEdit>("edtVehicleNumber")->clear();
  QTest::mouseClick(control<QAbstractButton>("btnVehicleSave"), Qt::LeftButton);
  EXPECT_EQ(shown, QStringList({message(41)}));
}

}  // namespace
