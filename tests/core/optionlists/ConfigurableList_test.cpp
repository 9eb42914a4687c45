/*
 * Checks the lists of payment forms, payment terms and VAT rates, whose entries are built in and
 * whose XML files only say which of them are switched on. A list is made for a kind and a folder,
 * fills a check list for editing and writes it back with saveFromCheckList. After that,
 * fillStrings and fillComboBox offer the entries still on, and a new list object learns the choice
 * from the file. Each test has its own temporary home, so no choice leaks into the next.
 */
#include "core/log/Logging.h"
#include "core/optionlists/ConfigurableList.h"
#include "core/settings/XmlParser.h"

#include "MessageBoxRecorder.h"
#include "TempHome.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// The entry "old" is there to be lost: fillStrings must replace what the caller had, or the counts
// below would be one too high.
QStringList offered(const IConfigurableList& list) {
  QStringList strings{QStringLiteral("old")};
  list.fillStrings(strings);
  return strings;
}

void uncheck(QListWidget& box, const QStringList& texts) {
  for (int row = 0; row < box.count(); ++row)
    if (texts.contains(box.item(row)->text())) box.item(row)->setCheckState(Qt::Unchecked);
}

class ConfigurableListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initLogging(home.root() + QStringLiteral("/logs"), 1, 0);
    // Tests that put a file into the folder before any save need it to exist already.
    QDir().mkpath(folder);
  }

  void writeFormFile(const XmlParser::records& records) {
    ASSERT_TRUE(XmlParser::saveToFile(folder + QStringLiteral("PaymentForm.xml"), records));
  }

  TempHome home;
  MessageBoxRecorder boxes;
  // The folder ends in a slash because file names are appended to it directly. It is built from
  // home, so home must stay declared above it.
  QString folder = home.root() + QStringLiteral("/Settings/");
};

TEST_F(ConfigurableListTest, WithoutFilesEveryBuiltInEntryIsOfferedInOrder) {
  const struct {
    int kind;
    int count;
    const char* first;
    const char* last;
    const char* title;
  } cases[] = {
      {0, 15, "akredytywą", "zapłacono przelewem", "Konfiguracja form płatności"},
      {1, 12, "Wybierz datę", "Zgodnie z umową", "Konfiguracja terminów płatności"},
      {2, 15, "0", "zw.", "Konfiguracja stawek VAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    auto list = newConfigurableList(c.kind, folder);
    ASSERT_TRUE(list);
    const QStringList strings = offered(*list);
    EXPECT_EQ(strings.size(), c.count);
    EXPECT_EQ(strings.first(), QString::fromUtf8(c.first));
    EXPECT_EQ(strings.last(), QString::fromUtf8(c.last));
    EXPECT_EQ(list->getTitle(), QString::fromUtf8(c.title));
  }
  auto vat = newConfigurableList(2, folder);
  EXPECT_EQ(offered(*vat), QStringList({"0", "4,8", "5", "5,2", "6,5", "7", "8", "9", "13,5", "19", "20", "23", "nd.",
                                        "np.", "zw."}));
  EXPECT_FALSE(newConfigurableList(3, folder));
  EXPECT_FALSE(newConfigurableList(-1, folder));
}

TEST_F(ConfigurableListTest, UncheckingWritesEveryEntryAndANewListOffersTheRest) {
  {
    auto list = newConfigurableList(0, folder);
    QListWidget box;
    list->fillCheckList(&box);
    ASSERT_EQ(box.count(), 15);
    uncheck(box, {"PayPal", "PayU"});
    list->saveFromCheckList(&box);
    EXPECT_EQ(offered(*list).size(), 13);  // the same object shows the new choice at once
  }
  XmlParser::records records;
  ASSERT_TRUE(XmlParser::loadFromFile(folder + "PaymentForm.xml", records));
  ASSERT_EQ(records.size(), 15u);
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_TRUE(records[i].key.isEmpty());
    // PayPal and PayU are the built-in entries 7 and 8. Entries switched off are written too, with
    // a false flag, and the built-in order is kept, so the index identifies the entry.
    EXPECT_EQ(records[i].flag, i != 7 && i != 8) << i;
  }
  EXPECT_EQ(records[7].text, "PayPal");
  // A second object has only the file to go by, so this shows the choice was stored and not just
  // remembered.
  auto again = newConfigurableList(0, folder);
  EXPECT_FALSE(offered(*again).contains("PayPal"));
  EXPECT_EQ(offered(*again).size(), 13);
}

TEST_F(ConfigurableListTest, TheFileOnlySwitchesBuiltInEntriesOffExactly) {
  writeFormFile({{"", false, QStringLiteral("gotówką")},
                 {"", false, QStringLiteral("Przelewem")},   // another case: no entry
                 {"", false, QStringLiteral("bitcoinem")},   // not built in
                 {"", true, QStringLiteral("czekiem")}});   // omitted entries stay enabled
  auto list = newConfigurableList(0, folder);
  const QStringList strings = offered(*list);
  EXPECT_FALSE(strings.contains(QStringLiteral("gotówką")));
  EXPECT_TRUE(strings.contains(QStringLiteral("przelewem")));
  // Only "gotówką" matches a built-in entry exactly, so 15 entries less one leaves 14.
  EXPECT_EQ(strings.size(), 14);

  QListWidget box;
  list->fillCheckList(&box);
  // Saving unchanged boxes rewrites the file from the built-in entries: those it omitted are
  // added, making 15 records, and the unknown "bitcoinem" is dropped.
  list->saveFromCheckList(&box);
  XmlParser::records records;
  ASSERT_TRUE(XmlParser::loadFromFile(folder + "PaymentForm.xml", records));
  EXPECT_EQ(records.size(), 15u);
  EXPECT_TRUE(std::none_of(records.begin(), records.end(), [](const auto& r) { return r.text == "bitcoinem"; }));
}

TEST_F(ConfigurableListTest, AnUnreadableFileLeavesEveryEntryEnabledAndIsKept) {
  // The XML breaks off after an opening tag. The list then falls back to all 15 entries and shows
  // one box, and the old bytes are kept under the .bad name, apart from the file a later save
  // writes.
  writeFile(folder + "VatRate.xml", "<XML><Record>");
  auto list = newConfigurableList(2, folder);
  EXPECT_EQ(offered(*list).size(), 15);
  EXPECT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(readFile(folder + "VatRate.xml.bad"), QByteArray("<XML><Record>"));
}

TEST_F(ConfigurableListTest, TheComboKeepsItsChoiceWhenItIsStillOffered) {
  QComboBox combo;
  auto list = newConfigurableList(0, folder);
  list->fillComboBox(&combo);
  EXPECT_EQ(combo.count(), 15);
  EXPECT_EQ(combo.currentText(), "akredytywą");
  combo.setCurrentText("przelewem");

  list->fillComboBox(&combo);
  EXPECT_EQ(combo.currentText(), "przelewem");

  QListWidget box;
  list->fillCheckList(&box);
  uncheck(box, {"przelewem"});
  list->saveFromCheckList(&box);
  // The chosen entry is no longer offered, so the combo falls back to the first of the 14 left.
  list->fillComboBox(&combo);
  EXPECT_EQ(combo.currentText(), "akredytywą");
  EXPECT_EQ(combo.count(), 14);
}

TEST_F(ConfigurableListTest, TheComboFindsTheChoiceWithoutRegardToCase) {
  QComboBox combo;
  // An editable combo can hold a text that is not among its items, here while it has no items at
  // all. Filling it finds the entry and takes over the spelling of the list, whereas names in the
  // file must match exactly.
  combo.setEditable(true);
  combo.setEditText("PRZELEWEM");
  auto list = newConfigurableList(0, folder);
  list->fillComboBox(&combo);
  EXPECT_EQ(combo.currentText(), "przelewem");
}

TEST_F(ConfigurableListTest, WithEveryEntryOffTheComboAndPickListAreEmpty) {
  auto list = newConfigurableList(1, folder);
  QListWidget box;
  list->fillCheckList(&box);
  // An empty choice is valid and must not be taken for a missing file, which would switch every
  // entry on again.
  for (int row = 0; row < box.count(); ++row) box.item(row)->setCheckState(Qt::Unchecked);
  list->saveFromCheckList(&box);
  QComboBox combo;
  combo.addItem("x");
  list->fillComboBox(&combo);
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.currentIndex(), -1);
  EXPECT_TRUE(offered(*list).isEmpty());
}

TEST_F(ConfigurableListTest, SavingCreatesTheSettingsFolder) {
  // SetUp does not make this folder, so the save has to create it or the new list below would
  // still offer "zw.".
  const QString fresh = home.root() + QStringLiteral("/Fresh/");
  auto list = newConfigurableList(2, fresh);
  QListWidget box;
  list->fillCheckList(&box);
  uncheck(box, {"zw."});
  list->saveFromCheckList(&box);
  EXPECT_FALSE(offered(*newConfigurableList(2, fresh)).contains("zw."));
}

}  // namespace
