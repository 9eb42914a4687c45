// Output of the selected correcting notes straight through their document class: preview,
// print, PDF, e-mail, and the note's own editor for the reopen command of its sub-page.
#include "mainwindow/archive/ArchivePage.h"

#include "core/messages/Messages.h"
#include "documents/archive/ArchiveTabs.h"
#include "documents/notes/CorrectingNote.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/archive/IArchiveDialogs.h"
#include "mainwindow/archive/StoredReportOutput.h"
#include "mainwindow/issue/OutputModes.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"

namespace {

using namespace outputmode;

constexpr int kNoRecord = 116;
// Notes of several sellers go out all the same: the user is only warned.
constexpr int kOneSellerWarning = 129;

}  // namespace

// The reopen command of the notes' sub-page edits the note instead.
void ArchivePage::loadArchiveNote() { outputCorrectingNotes(kEdit); }

void ArchivePage::outputCorrectingNotes(int mode) {
  const QStringList selected = selectedNumbers(archivetab::CorrectingNotes);
  platform::Dataset* rows = currentRowOf(archivetab::CorrectingNotes);
  if (selected.isEmpty() || !rows) {
    showMessageById(kNoRecord);
    return;
  }
  const QString current = rows->asString(QStringLiteral("NR_NOTY")).trimmed();
  LumenoPrintSettings* printSettings = model_.documentPrintSettings;
  const StoredReportLoader load = [printSettings](const QString& number) {
    auto note = std::make_unique<CorrectingNote>(printSettings);
    if (!note->load(number.trimmed(), true)) return StoredReport{};
    Vendor* seller = note->getVendor();
    Purchaser* purchaser = note->getPurchaser();
    return StoredReport{std::move(note), seller, purchaser};
  };

  if (mode == kEdit) {
    CorrectingNote note(printSettings);
    if (!note.load(current, true)) return;
    dialogs().correctingNote(note);
    refreshSubTab(archivetab::CorrectingNotes);
  } else if (mode == kMail) {
    if (selected.size() > 1) showMessageById(kOneSellerWarning);
    mailStoredReports(window(), model_, mailSettingsDialog(), selected, selected.size() > 1, load);
  } else {
    prepareStoredReports(mode, current, selected, load);
  }
}
