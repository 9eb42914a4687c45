// The archive's lists and its items grid under their design-time columns, over the shipped
// database: Polish titles on the fields each list's statement selects.
#include "archive/ArchivePageFixture.h"
#include "columns/ShownTitles.h"

#include "mainwindow/archive/ArchiveSubTabs.h"

#include <QTableView>

namespace {

class ArchiveColumnsTest : public ArchivePageFixture {};

TEST_F(ArchiveColumnsTest, EveryListShowsItsFieldsUnderPolishTitles) {
  document(QStringLiteral("100000/12/2016"));
  openArchive();
  for (const ArchiveSubTab& tab : archive::subTabs()) {
    showSubTab(tab.index);
    expectPolishTitles(archive->gridOf(tab.index), QLatin1String(tab.numberColumn));
  }
}

TEST_F(ArchiveColumnsTest, TheItemsOfTheSelectedDocumentShowUnderPolishTitles) {
  document(QStringLiteral("100000/12/2016"));
  exec(
      QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, "
                     "BRUTTO) VALUES ('100000/12/2016', 1, 'Usługa', 1, '23', 'szt', 100, 100, 23, 123)"));
  openArchive();
  showAndSelect(archivetab::Basic, {QStringLiteral("100000/12/2016")});
  expectPolishTitles(control<QTableView>("dbgrdWystawionePozycje"));
}

}  // namespace
