// Which list keeps its rows' notes where, and which lists reopen
// documents on Enter and on a double click.
#include "mainwindow/grids/ListNotes.h"

#include <gtest/gtest.h>

namespace {

TEST(ListNotesTest, EachListKeepsItsNotesUnderItsKindAndKeyWithItsOwnMessage) {
  struct Case {
    const char* grid;
    int kind;
    const char* key;
    int message;
  };
  const Case cases[] = {
      {"dbgrdLumeno0", 0, "NR_LUMENO", 89},      {"dbgrdWZ", 0, "NR_LUMENO", 89},
      {"dbgrdLumeno1", 0, "NR_F_PROFORMA", 89},  {"dbgrdLumeno7", 0, "NR_LUMENO", 89},
      {"dbgrdLumeno4", 0, "NR_F_KORYG", 89},     {"dbgrdLumeno3", 0, "NR_F_ZAL", 89},
      {"dbgrdLumeno2", 0, "NR_F_EXPO", 89},      {"dbgrdArchiwumNoty", 0, "NR_NOTY", 89},
      {"dbgrdLumeno6", 0, "ID", 89},             {"dbgrdLumenoZagraniczne", 0, "NR_LUMENO", 89},
      {"dbgrdKorygujaceRR", 0, "NR_F_KORYG", 89}, {"DBGrid_Sprzedawcy", 1, "IDENT", 116},
      {"DBGrid_Kontrahenci", 2, "IDENT", 116},   {"DBGrid_Towary", 3, "IDENT", 39},
      {"dbgrdArchiwum20", 0, "NR_LUMENO", 147},
  };
  for (const Case& c : cases) {
    const std::optional<ListNote> note = listNoteOf(QLatin1String(c.grid));
    ASSERT_TRUE(note) << c.grid;
    EXPECT_EQ(note->kind, c.kind) << c.grid;
    EXPECT_EQ(note->keyColumn, QLatin1String(c.key)) << c.grid;
    EXPECT_EQ(note->noSelectionMessage, c.message) << c.grid;
  }
  // The ledger, the devices, the vehicles, the order histories and the items have no notes.
  for (const char* grid : {"dbgrdPKPiR", "dbgridRepair", "dbgridVehicle", "dbgridVehicleArchives", "DBGrid_Pozycje", ""})
    EXPECT_FALSE(listNoteOf(QLatin1String(grid))) << grid;
}

TEST(ListNotesTest, TheArchiveDocumentListsReopenOnEnterAndDoubleClickTheCashReceiptsOnEnterOnly) {
  for (const char* grid : {"dbgrdLumeno0", "dbgrdWZ", "dbgrdLumeno1", "dbgrdLumeno7", "dbgrdLumeno3", "dbgrdLumeno2",
                           "dbgrdLumenoZagraniczne", "dbgrdLumeno4", "dbgrdArchiwumNoty", "dbgrdKorygujaceRR"}) {
    EXPECT_TRUE(reopensOnEnter(QLatin1String(grid))) << grid;
    EXPECT_TRUE(reopensOnDoubleClick(QLatin1String(grid))) << grid;
  }
  EXPECT_TRUE(reopensOnEnter(QStringLiteral("dbgrdLumeno6")));
  EXPECT_FALSE(reopensOnDoubleClick(QStringLiteral("dbgrdLumeno6")));
  // The registers and the orders list have their own Enter and double click.
  for (const char* grid : {"DBGrid_Kontrahenci", "DBGrid_Towary", "dbgrdArchiwum20", "dbgrdPKPiR"}) {
    EXPECT_FALSE(reopensOnEnter(QLatin1String(grid))) << grid;
    EXPECT_FALSE(reopensOnDoubleClick(QLatin1String(grid))) << grid;
  }
}

}  // namespace
