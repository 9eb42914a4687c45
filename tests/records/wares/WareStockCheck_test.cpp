// A quantity typed into a working item meets the stock of its ware through the data
// module's item event, as the program wires it.

#include "RecordingMainWindow.h"
#include "RecordsFixture.h"

#include "records/wares/Ware.h"
#include "records/wares/WareStockCheck.h"

namespace {

class WareStockCheckTest : public RecordsFixture {
 protected:
  // The base SetUp must run first, since exec and module are used right after it. The hook
  // supplies the stock check and the window receives the module's events. T-1 holds 3, T-2 is
  // tracked but empty, and U-1 has minimum -1, so its stock is not tracked.
  void SetUp() override {
    RecordsFixture::SetUp();
    databaseHooks().checkItemStock = checkItemStockOfWare;
    module->setEvents(&window);
    window.takeStock = true;
    exec(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, VAT, ZESTAW, IDENT2, USUNIETY, MINIMUM, MAGAZYN) "
                        "VALUES ('T-1', 'Toner HP 85A', '23', 1, 'T-1', 0, 0, 3)"));
    exec(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, VAT, ZESTAW, IDENT2, USUNIETY, MINIMUM, MAGAZYN) "
                        "VALUES ('T-2', 'Bęben', '23', 1, 'T-2', 0, 0, 0)"));
    exec(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, VAT, ZESTAW, IDENT2, USUNIETY, MINIMUM, MAGAZYN) "
                        "VALUES ('U-1', 'Usługa serwisowa', '23', 1, 'U-1', 0, -1, 0)"));
  }
  // The module was given a pointer to window, so it is detached here, while window still exists.
  void TearDown() override {
    Ware::setWarehouseMode(false);
    module->setEvents(nullptr);
    RecordsFixture::TearDown();
  }

  RecordingMainWindow window;
};

}  // namespace

TEST_F(WareStockCheckTest, ATypedQuantityMeetsTheStockOfItsWare) {
  struct Case {
    const char* name;
    bool warehouse;
    const char* ident;
    const char* wareName;
    double typed;
    double kept;
    QString message;
  };
  // A quantity above the stock is cut to what is there: 5 becomes 3 with message 102, and 1
  // becomes 0 with message 101 when nothing is left.
  const Case cases[] = {
      {"above the stock", true, "T-1", "", 5, 3, message(102, QStringLiteral("3,00"))},
      {"within the stock", true, "T-1", "", 2, 2, QString()},
      {"found by name", true, "", "toner hp 85a", 4, 3, message(102, QStringLiteral("3,00"))},
      {"nothing in stock", true, "T-2", "", 1, 0, message(101, QStringLiteral("Bęben"))},
      {"stock not tracked", true, "U-1", "", 9, 9, QString()},
      {"no such ware", true, "X-9", "", 9, 9, QString()},
      {"warehouse mode off", false, "T-1", "", 5, 5, QString()},
  };
  platform::Dataset& items = *module->dataset(QStringLiteral("pozycje"));
  for (const Case& c : cases) {
    Ware::setWarehouseMode(c.warehouse);
    items.append();
    *module->itemChangeSwitch() = false;
    // The switch is off while the ware is filled in and on again before ILOSC is set, so the
    // quantity is the change under test.
    items.setValue(QStringLiteral("IDENT"), QString::fromUtf8(c.ident));
    items.setValue(QStringLiteral("NAZWA"), QString::fromUtf8(c.wareName));
    *module->itemChangeSwitch() = true;
    shown.clear();
    window.recalculations = 0;
    items.setValue(QStringLiteral("ILOSC"), c.typed);
    EXPECT_DOUBLE_EQ(items.asDouble(QStringLiteral("ILOSC")), c.kept) << c.name;
    EXPECT_EQ(shownTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
    // One recalculation is expected even when 5 is cut to 3, so writing the kept quantity back
    // must not count as a second change.
    EXPECT_EQ(window.recalculations, 1) << c.name;
    // Drops the appended row, so the next case starts without it.
    items.cancel();
  }
}
