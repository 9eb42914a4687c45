// "Wystaw fakturę": the goods-release notes or pro forma invoices selected on their sub-page
// become one new VAT invoice on the issue tab, which the user finishes and saves there.
#include "mainwindow/archive/ArchivePage.h"

#include "core/messages/Messages.h"
#include "documents/archive/ArchiveTabs.h"
#include "documents/archive/ItemMerge.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"

void ArchivePage::btnWystawFaktureClick() {
  if (!model_.issueTab) return;
  try {
    model_.issueTab->btnNowaClick();
    const int subTab = shownSubTab();
    if (subTab != archivetab::Release && subTab != archivetab::ProForma) return;
    const ArchiveSubTab* tab = archive::subTab(subTab);
    platform::DataGrid* helper = platform::DataGrid::of(gridOf(subTab));
    platform::Dataset* rows = helper ? helper->dataset() : nullptr;
    QStringList numbers;
    if (tab && rows && rows->isOpen())
      for (const int row : helper->selectedRows()) {
        rows->moveTo(row);
        numbers << rows->asString(QLatin1String(tab->numberColumn)).trimmed();
      }
    const MergePlan plan = planMerge(subTab, numbers);
    if (plan.refusal != 0) {
      showMessageById(plan.refusal);
      return;
    }
    if (plan.convertOne) {
      if (!model_.issueTab->reopenStoredDocument(subTab, numbers.front(), model_.interactiveMode)) return;
      // The reopened document's own parties are applied again.
      model_.mergedNumbers = plan.mergedNumbers;
      model_.issueTab->turnIntoInvoice(QString(), QString(), plan.skipStock, {});
      return;
    }
    // Numbers of an earlier merge that was never saved are no part of this invoice.
    model_.mergedNumbers = plan.mergedNumbers;
    model_.issueTab->turnIntoInvoice(plan.seller, plan.purchaser, plan.skipStock, plan.items);
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "btnWystawFaktureClick", __LINE__, e);
  }
}
