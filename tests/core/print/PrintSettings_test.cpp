/*
 * Checks the print settings holder and the filling of a combo with printers. The holder starts
 * with defaults, works out the margin and footer from a value and a switch, and is reached
 * elsewhere through a pointer set for the run. LocalPrinters::load asks its current source for the
 * names and selects the stored index. Most printer tests set a function of their own as the
 * source, and TearDown sets it back to null, with which the last test gets the system's list.
 */
#include "core/log/Logging.h"
#include "core/print/LocalPrinters.h"
#include "core/print/PrintSettings.h"

#include "LocalPrintServer.h"
#include "TempHome.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(PrintSettingsTest, AFreshHolderHasTheDefaults) {
  const LumenoPrintSettings holder;
  EXPECT_EQ(holder.getPrinter(), QString());
  EXPECT_EQ(holder.getProgramLine(), QString());
  EXPECT_EQ(holder.getPdfFolder(), QString());
  EXPECT_EQ(holder.getFooter(), QString());
  EXPECT_FLOAT_EQ(holder.getPaperMargin(), 10.0F);
  EXPECT_EQ(holder.getCopies(), 1);
  EXPECT_EQ(holder.getFontSize(), 9);
  EXPECT_FALSE(holder.getAutoPdf());
  EXPECT_EQ(holder.getMeasureCaption(), QStringLiteral("Miara"));
  EXPECT_EQ(holder.getPkwiuCaption(), QStringLiteral("PKWiU"));
  EXPECT_TRUE(holder.getGradient());
  EXPECT_FALSE(holder.getHeaderStyle());
  EXPECT_FALSE(holder.getPrintSwift());
  EXPECT_FALSE(holder.getPrintWareDescription());
  EXPECT_FALSE(holder.getPrintNetBeforeDiscount());
  EXPECT_FALSE(holder.getPrintBalance());
  EXPECT_FALSE(holder.getPaymentTermDate());
}

TEST(PrintSettingsTest, TheMarginIsTenOnPlainPaperAndTheLetterheadTimesTen) {
  LumenoPrintSettings holder;
  const struct {
    float value;
    bool letterhead;
    float margin;
  } cases[] = {{2.5F, true, 25.0F}, {2.5F, false, 10.0F}, {2.0F, true, 20.0F}, {0.0F, true, 0.0F}, {7.0F, false, 10.0F}};
  // On letterhead the value is multiplied by ten, so 2.5 gives 25, and a value of 0 stays 0
  // instead of becoming the default. Without letterhead the margin is 10 whatever the value. One
  // holder serves all cases, so going back to plain paper must also undo the letterhead margin.
  for (const auto& c : cases) {
    holder.setPaperMargin(c.value, c.letterhead);
    EXPECT_FLOAT_EQ(holder.getPaperMargin(), c.margin) << c.value << " " << c.letterhead;
  }
}

TEST(PrintSettingsTest, TheFooterIsPrintedOnlyWhileSwitchedOnAndKeptMeanwhile) {
  LumenoPrintSettings holder;
  holder.setFooter(QStringLiteral("Dziękujemy za zakupy"));
  EXPECT_EQ(holder.getFooter(), QString());
  // The text was set while the footer was off, and switching it on brings it out without setting
  // it again.
  holder.setFooterEnabled(true);
  EXPECT_EQ(holder.getFooter(), QStringLiteral("Dziękujemy za zakupy"));
  holder.setFooterEnabled(false);
  EXPECT_EQ(holder.getFooter(), QString());
}

TEST(PrintSettingsTest, TheHolderOfTheRunIsReachedThroughItsAccessor) {
  // Holds only while no earlier test in the same process leaves a holder set.
  EXPECT_EQ(getPrintSettings(), nullptr);
  LumenoPrintSettings holder;
  setPrintSettings(&holder);
  EXPECT_EQ(getPrintSettings(), &holder);
  // The holder is a local variable, so the pointer is cleared before it would outlive the object.
  setPrintSettings(nullptr);
}

QStringList threePrinters() { return {QStringLiteral("HP"), QStringLiteral("Brother"), QStringLiteral("PDF")}; }
QStringList noPrinters() { return {}; }
// Throws as a failing print system might, so the test can see what load does with an exception.
QStringList brokenPrinters() { throw std::runtime_error("cups is down"); }

class LocalPrintersTest : public ::testing::Test {
 protected:
  void SetUp() override { initLogging(home.root() + QStringLiteral("/logs"), 1, 0); }
  void TearDown() override { LocalPrinters::setSource(nullptr); }

  TempHome home;
  QComboBox combo;
};

TEST_F(LocalPrintersTest, FillsThePrintersAndSelectsTheStoredIndex) {
  LocalPrinters::setSource(&threePrinters);
  // The old entry must be gone after the first load, and the count of 3 after each later one shows
  // that loading replaces the names instead of adding to them.
  combo.addItem(QStringLiteral("old"));
  const struct {
    int index;
    const char* selected;
  } cases[] = {{1, "Brother"}, {0, "HP"}, {2, "PDF"}, {3, "HP"}, {-1, "HP"}, {99, "HP"}};
  // With three printers the indexes 0 to 2 are valid; 3, -1 and 99 fall back to the first, as when
  // a printer has been removed since the index was stored.
  for (const auto& c : cases) {
    LocalPrinters::load(&combo, c.index);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentText(), QString::fromLatin1(c.selected)) << c.index;
  }
}

TEST_F(LocalPrintersTest, NoPrintersLeaveTheComboEmpty) {
  LocalPrinters::setSource(&noPrinters);
  combo.addItem(QStringLiteral("old"));
  LocalPrinters::load(&combo, 0);
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(LocalPrintersTest, AFailureIsLoggedAndNotRaised) {
  LocalPrinters::setSource(&brokenPrinters);
  // load catches the exception itself, so the caller just gets an empty combo and the reason goes
  // to the log.
  EXPECT_NO_THROW(LocalPrinters::load(&combo, 0));
  EXPECT_EQ(combo.count(), 0);
  EXPECT_TRUE(readFile(home.root() + "/logs").contains("CommonCode\\code\\LocalPrinters load cups is down"));
}

// The real list, from the machine's print system, here a stand-in print server: its queues
// in the system's order (by name), the stored index selected.
TEST_F(LocalPrintersTest, TheSystemListGivesThePrintServersQueues) {
  // The queues are given out of alphabetical order, so the sorted names below show that the order
  // comes from the system and not from this list. The server must be running before load asks for
  // them.
  LocalPrintServer server({QStringLiteral("Zebra_GK420"), QStringLiteral("HP_LaserJet_Biuro"),
                           QStringLiteral("Brother_HL_L2350")});
  LocalPrinters::load(&combo, 1);
  QStringList names;
  for (int i = 0; i < combo.count(); ++i) names << combo.itemText(i);
  EXPECT_EQ(names, QStringList({QStringLiteral("Brother_HL_L2350"), QStringLiteral("HP_LaserJet_Biuro"),
                                QStringLiteral("Zebra_GK420")}));
  // Index 1 counts in the order shown in the combo, starting from 0.
  EXPECT_EQ(combo.currentText(), QStringLiteral("HP_LaserJet_Biuro"));
}

}  // namespace
