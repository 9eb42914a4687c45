// Output of the selected correcting notes straight through their document class: preview,
// print, PDF, e-mail, and the note's own editor for the reopen command of its sub-page.
#include "mainwindow/archive/ArchivePage.h"

#include "core/messages/Messages.h"
#include "documents/archive/ArchiveTabs.h"
#include "documents/notes/CorrectingNote.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/archive/IArchiveDialogs.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/output/StoredReportOutput.h"
#include "platform/firebird/Dataset.h"

namespace {

constexpr int kNoRecord = 116;
// Notes of several sellers go out all the same: the user is only warned.
constexpr int kOneSellerWarning = 129;

}  // namespace

std::optional<QString> ArchivePage::currentCorrectingNote(const QStringList& selected) {
  platform::Dataset* rows = currentRowOf(archivetab::CorrectingNotes);
  if (selected.isEmpty() || !rows) {
    showMessageById(kNoRecord);
    return std::nullopt;
  }
  return rows->asString(QStringLiteral("NR_NOTY")).trimmed();
}

// The reopen command of the notes' sub-page edits the note instead of putting it out.
void ArchivePage::loadArchiveNote() {
  const std::optional<QString> current = currentCorrectingNote(selectedNumbers(archivetab::CorrectingNotes));
  if (!current) return;
  CorrectingNote note(model_.documentPrintSettings);
  if (!note.load(*current, true)) return;
  dialogs().correctingNote(note);
  refreshSubTab(archivetab::CorrectingNotes);
}

void ArchivePage::outputCorrectingNotes(OutputMode mode) {
  const QStringList selected = selectedNumbers(archivetab::CorrectingNotes);
  const std::optional<QString> current = currentCorrectingNote(selected);
  if (!current) return;
  LumenoPrintSettings* printSettings = model_.documentPrintSettings;
  const StoredReportLoader load = [printSettings](const QString& number) {
    auto note = std::make_unique<CorrectingNote>(printSettings);
    if (!note->load(number.trimmed(), true)) return StoredReport{};
    Vendor* seller = note->getVendor();
    Purchaser* purchaser = note->getPurchaser();
    return StoredReport{std::move(note), seller, purchaser};
  };

  if (mode == OutputMode::Mail) {
    if (selected.size() > 1) showMessageById(kOneSellerWarning);
    mailStoredReports(window(), model_, mailSettingsDialog(), selected, selected.size() > 1, load);
  } else {
    prepareStoredReports(mode, *current, selected, load);
  }
}
