// The report buttons of the archive page: the list printouts made for each click over the
// list's own filter settings, the sales chart, the two VAT registers and the envelopes of the
// selected sales invoices, with the printouts and windows stood in for.
#include "ArchivePageFixture.h"

#include "documents/archive/ArchiveTabs.h"
#include "documents/lists/DocumentLists.h"
#include "documents/lists/SalesChart.h"
#include "mainwindow/archive/IArchiveReports.h"

namespace {

// The printouts and registers asked for, written down by kind.
class RecordingArchiveReports final : public IArchiveReports {
 public:
  QStringList opened;

  void preview(IBasicReport& report) override {
    if (dynamic_cast<InvoicesList*>(&report)) opened << QStringLiteral("InvoicesList");
    else if (dynamic_cast<PurchaseInvoicesList*>(&report)) opened << QStringLiteral("PurchaseInvoicesList");
    else if (dynamic_cast<lumenoWykresy*>(&report)) opened << QStringLiteral("lumenoWykresy");
    else opened << QStringLiteral("other");
  }
  void vatRegister(int mode) override { opened << QStringLiteral("TFormRejestr(%1)").arg(mode); }
};

class ArchivePageReportsTest : public ArchivePageFixture {
 protected:
  RecordingArchiveReports reports;
};

TEST_F(ArchivePageReportsTest, EachButtonOpensItsPrintoutOrRegister) {
  openArchive().setReports(&reports);
  const std::pair<Command, const char*> cases[] = {
      {Command::btnZestawienieFaktur, "InvoicesList"}, {Command::btnRejestr, "TFormRejestr(0)"},
      {Command::btnWykresy, "lumenoWykresy"},          {Command::btnZestawienieZakupow, "PurchaseInvoicesList"},
      {Command::btnRejestrZakopow, "TFormRejestr(1)"},
  };
  for (const auto& [command, opened] : cases) {
    reports.opened.clear();
    commands.run(command);
    EXPECT_EQ(reports.opened, QStringList{QLatin1String(opened)}) << commands::nameOf(command);
  }
  EXPECT_TRUE(shown.isEmpty());
}

// "Drukuj koperty" of the sales list's menu prints the sales list's selection, whichever
// sub-page is shown; with nothing selected it says so.
TEST_F(ArchivePageReportsTest, EnvelopesOfTheSelectedSalesInvoices) {
  document(QStringLiteral("FV/1"));
  document(QStringLiteral("FV/2"), QStringLiteral("INNY"));
  openArchive().setReports(&reports);
  showSubTab(archivetab::Basic);
  QTableView* grid = archive->gridOf(archivetab::Basic);
  selectNumbers(grid, {QStringLiteral("FV/2")}, QStringLiteral("FV/2"));
  showSubTab(archivetab::Purchase);
  commands.run(Command::printEnvelopes1);
  EXPECT_EQ(archiveDialogs.opened, QStringList{QStringLiteral("envelope(SPRZEDAWCA,INNY,-- wszyscy --)")});

  gridOf(grid)->clearSelection();
  commands.run(Command::printEnvelopes1);
  EXPECT_EQ(shown, QStringList{QStringLiteral("Dokument nie został wybrany.")});
  EXPECT_TRUE(reports.opened.isEmpty());
}

}  // namespace
