#include "mainwindow/output/ArchiveOutputRun.h"

#include "database/TFormDatabase.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"

namespace {

// Money is shown with two decimals again once the stored documents are out of the tab.
constexpr int kDefaultPrecision = 2;

bool* itemEventsSwitch() { return FormDatabase ? FormDatabase->itemChangeSwitch() : nullptr; }

}  // namespace

ArchiveOutputRun::ArchiveOutputRun(MainWindowModel& model, Kind kind) : model_(model), kind_(kind) {
  if (const bool* itemEvents = itemEventsSwitch()) itemEventsWereOn_ = *itemEvents;
  // A stored document already on the tab had the tab's own settings put aside when it was
  // loaded; its controls are not the user's.
  const bool holdsStoredDocument = model_.wystawItems && model_.wystawItems->isFromArchive();
  if (model_.issueTab && !holdsStoredDocument) model_.issueTab->keepWystawSettings();
  if (model_.wystawItems) model_.wystawItems->setFromArchive(true);
  model_.interactiveMode = false;
}

ArchiveOutputRun::~ArchiveOutputRun() {
  try {
    putBack();
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "loadArchiveDocument", __LINE__, e);
  } catch (...) {
  }
  // Whatever failed above, the tab is the user's again.
  model_.interactiveMode = true;
  if (model_.wystawItems) model_.wystawItems->setFromArchive(false);
  if (bool* itemEvents = itemEventsSwitch()) *itemEvents = itemEventsWereOn_;
}

void ArchiveOutputRun::putBack() {
  IIssueTab* tab = model_.issueTab;
  if (!tab) return;
  const bool withCurrencyTicks = kind_ == Kind::Documents;
  // "Nowy" would put back every kept setting while the mark is set, the currency ticks too.
  if (!withCurrencyTicks && model_.wystawItems) model_.wystawItems->setFromArchive(false);
  tab->btnNowaClick();
  model_.interactiveMode = true;
  if (model_.wystawItems) model_.wystawItems->setFromArchive(false);
  tab->writeBackWystawSettings(withCurrencyTicks);
  tab->setPrecision(kDefaultPrecision);
  if (withCurrencyTicks) tab->btnNowaClick();
}
