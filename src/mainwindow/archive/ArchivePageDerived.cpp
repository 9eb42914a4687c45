// Documents made of the selected stored invoice: a correction of a sales invoice or of a
// final advance invoice, prepared on the issue tab for the user to finish, and the menu of
// accounting notes.
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "core/messages/Messages.h"
#include "documents/archive/ArchiveTabs.h"
#include "documents/archive/DerivedDocuments.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"

#include <QMenu>

namespace {

constexpr int kInvoiceCorrection = 1;
constexpr int kAdvanceCorrection = 2;
constexpr int kAdvanceKind = 6;
// Where the accounting-note menu opens: right of the panel's left edge, down the window.
constexpr int kNoteMenuRight = 104;
constexpr int kNoteMenuDown = 300;

}  // namespace

platform::Dataset* ArchivePage::currentRowOf(int subTab) const {
  platform::DataGrid* helper = platform::DataGrid::of(gridOf(subTab));
  platform::Dataset* rows = helper ? helper->dataset() : nullptr;
  return rows && rows->isOpen() && rows->hasCurrentRow() ? rows : nullptr;
}

bool ArchivePage::reopenForCorrection(int subTab, QString& number) {
  const ArchiveSubTab* tab = archive::subTab(subTab);
  if (!tab || !model_.issueTab || !selectedDocumentNumber(*tab, number)) return false;
  // Nothing reopened (the reason was shown): no correction of a document the tab does not hold.
  return model_.issueTab->reopenStoredDocument(subTab, number, model_.interactiveMode);
}

void ArchivePage::btnFakturaKorygujacaClick() {
  platform::Dataset* rows = currentRowOf(archivetab::Basic);
  const int storedKind = rows ? int(rows->asInteger(QStringLiteral("RODZAJ"))) : 0;
  QString number;
  if (!reopenForCorrection(archivetab::Basic, number)) return;
  model_.issueTab->turnIntoCorrection(number, kInvoiceCorrection, storedKind);
}

void ArchivePage::btnKorektaZaliczkowaClick() {
  platform::Dataset* rows = currentRowOf(archivetab::Advance);
  if (!rows) {
    showMessageById(89);
    return;
  }
  if (const int refusal = advanceCorrectionRefusal(int(rows->asInteger(QStringLiteral("KONCOWA"))))) {
    showMessageById(refusal);
    return;
  }
  QString number;
  if (!reopenForCorrection(archivetab::Advance, number)) return;
  model_.issueTab->turnIntoCorrection(number, kAdvanceCorrection, kAdvanceKind);
}

void ArchivePage::btnNotaKsiegowaClick() {
  auto* menu = findChild<QMenu*>(QStringLiteral("pop_nt"));
  if (!menu) {
    menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pop_nt"));
    // A new note for the selected invoice's parties, and the notes archive.
    const std::tuple<const char*, const char*, Command> entries[] = {{"nowa", "nowa1", Command::nowa1},
                                                                     {"archiwum", "archiwum3", Command::archiwum3}};
    for (const auto& [text, name, command] : entries) {
      QAction* action = menu->addAction(QLatin1String(text));
      action->setObjectName(QLatin1String(name));
      commands_.connect(action, command);
    }
  }
  auto* panel = findChild<QWidget*>(QStringLiteral("Panel13"));
  const int left = panel ? panel->mapTo(window(), QPoint(0, 0)).x() : 0;
  menu->popup(window()->mapToGlobal(QPoint(left + kNoteMenuRight, kNoteMenuDown)));
}
