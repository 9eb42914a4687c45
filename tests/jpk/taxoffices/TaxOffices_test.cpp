// The table of tax offices: the published list whole, its lookups and the office box.

#include "jpk/taxoffices/TaxOffices.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <map>

namespace {

ReleasePtr<ITaxOffices> offices() { return newTaxOffices(); }
// The cast is unchecked: it holds while newTaxOffices() makes a TaxOffices. The tests keep the
// pointer in a local of their own, so the table outlives the reference taken from it.
const TaxOffices& table(const ReleasePtr<ITaxOffices>& t) { return static_cast<const TaxOffices&>(*t); }

}  // namespace

TEST(TaxOffices, TheTableHoldsTheFourHundredOfficesOfTheSixteenProvinces) {
  const auto t = offices();
  const auto& all = table(t).offices();
  // An assertion that stops the test, because begin() and rbegin() below may not be read on an
  // empty table.
  ASSERT_EQ(all.size(), 400u);
  EXPECT_EQ(all.begin()->first, QStringLiteral("0202"));
  EXPECT_EQ(all.rbegin()->first, QStringLiteral("3271"));

  std::map<QString, int> perProvince;
  QStringList names;
  for (const auto& [code, name] : all) {
    EXPECT_EQ(code.size(), 4) << code.toStdString();
    // toInt() gives 0 for text that is not a number, so this turns down letters as well as "0000";
    // "0202" reads as 202.
    EXPECT_TRUE(code.toInt() > 0) << code.toStdString();
    EXPECT_EQ(name, name.toUpper()) << name.toStdString();
    ++perProvince[code.left(2)];
    names << name;
  }
  // The count stays at 400 only if no two offices share a name, which codeOf() needs to give one
  // code for a name.
  names.removeDuplicates();
  EXPECT_EQ(names.size(), 400);
  // Offices by the first two digits of their code; the counts add up to 400. Comparing whole maps
  // also catches a prefix that is not expected here.
  const std::map<QString, int> expected = {{"02", 34}, {"04", 23}, {"06", 22}, {"08", 14}, {"10", 29}, {"12", 28},
                                           {"14", 51}, {"16", 13}, {"18", 23}, {"20", 15}, {"22", 21}, {"24", 37},
                                           {"26", 15}, {"28", 16}, {"30", 39}, {"32", 20}};
  EXPECT_EQ(perProvince, expected);
}

TEST(TaxOffices, TellingRowsAndExactLookups) {
  const auto t = offices();
  const struct {
    const char* name;
    const char* code;
  } cases[] = {
      {"URZĄD SKARBOWY W BOLESŁAWCU", "0202"},
      {"URZĄD SKARBOWY W BYSTRZYCY KŁODZKIEJ", "0203"},
      {"DOLNOŚLĄSKI URZĄD SKARBOWY WE WROCŁAWIU", "0271"},
      {"PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "1435"},
      {"TRZECI URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "1449"},
      {"PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE", "1471"},
      {"TRZECI MAZOWIECKI URZĄD SKARBOWY W RADOMIU", "1473"},
      {"URZĄD SKARBOWY W WAŁCZU", "3220"},
      {"ZACHODNIOPOMORSKI URZĄD SKARBOWY W SZCZECINIE", "3271"},
      // Only the exact name counts.
      {"urząd skarbowy w bolesławcu", "0000"},
      {"URZĄD SKARBOWY W BOLESŁAWCU ", "0000"},
      {"URZAD SKARBOWY W BOLESLAWCU", "0000"},
      {"", "0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(t->codeOf(QString::fromUtf8(c.name)), QString::fromLatin1(c.code)) << c.name;

  EXPECT_TRUE(t->isListed(QStringLiteral("1449")));
  // "0000" is what codeOf() answers for an unknown name, so it must not pass as an office itself.
  EXPECT_FALSE(t->isListed(QStringLiteral("0000")));
  EXPECT_FALSE(t->isListed(QStringLiteral("0201")));
  // Codes are compared as text: "202" has the number of "0202" but lacks its leading zero.
  EXPECT_FALSE(t->isListed(QStringLiteral("202")));
}

TEST(TaxOffices, TheBoxListsEveryOfficeAndKeepsAListedChoice) {
  const auto t = offices();
  QComboBox box;
  t->fillComboBox(&box);
  ASSERT_EQ(box.count(), 400);
  EXPECT_EQ(box.itemText(0), QStringLiteral("URZĄD SKARBOWY W BOLESŁAWCU"));
  EXPECT_EQ(box.itemText(399), QStringLiteral("ZACHODNIOPOMORSKI URZĄD SKARBOWY W SZCZECINIE"));
  EXPECT_EQ(box.currentIndex(), 0);

  box.setCurrentText(QStringLiteral("URZĄD SKARBOWY W WAŁCZU"));
  // Filling a box again must replace its rows, not add 400 more, and must bring back the chosen
  // name.
  t->fillComboBox(&box);
  EXPECT_EQ(box.count(), 400);
  EXPECT_EQ(box.currentText(), QStringLiteral("URZĄD SKARBOWY W WAŁCZU"));

  QComboBox editable;
  editable.setEditable(true);
  editable.setEditText(QStringLiteral("NIEISTNIEJĄCY URZĄD"));
  // An editable box can hold a text that is in no row; filling it drops that text for the first
  // office.
  t->fillComboBox(&editable);
  EXPECT_EQ(editable.currentText(), QStringLiteral("URZĄD SKARBOWY W BOLESŁAWCU"));
}
