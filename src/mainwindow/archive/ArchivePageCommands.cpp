// Commands of the archive that reuse stored documents: issuing the selected invoices again as
// new documents, copying an invoice's key data, the accounting notes of an invoice, and the
// items of a service order added to the issue tab.
#include "mainwindow/archive/ArchivePage.h"

#include "core/messages/Messages.h"
#include "database/TFormDatabase.h"
#include "documents/archive/ArchiveTabs.h"
#include "documents/archive/InvoiceKeyData.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/archive/IArchiveDialogs.h"
#include "mainwindow/archive/LoadedParties.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/util/ScopeExit.h"
#include "platform/widgets/DataGrid.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// The answers of the question how the selected documents are issued again.
enum NewDocumentAnswer { kSavePrint = 1, kSavePdf = 2, kSaveMail = 3, kSave = 4, kLoad = 6 };

bool issuesAgain(int subTab) {
  return subTab == archivetab::Basic || subTab == archivetab::Purchase || subTab == archivetab::Export;
}

}  // namespace

// The archive's commands: its buttons, its lists' menus, the other pages and the start-up run
// them; the lists' own reload, refresh and delete are bound per sub-page.
void ArchivePage::bindCommands() {
  static constexpr CommandBinding<ArchivePage> kBindings[] = {
      {Command::btnWystawNowa, &ArchivePage::btnWystawNowaClick},
      {Command::btnWczytajFakture, &ArchivePage::reopenSelectedDocument},
      {Command::btnWystawFakture, &ArchivePage::btnWystawFaktureClick},
      {Command::btnNotaKorygujaca, &ArchivePage::btnNotaKorygujacaClick},
      {Command::btnDuplicate, &ArchivePage::btnDuplicateClick},
      {Command::btnShowArchiveDocument, &ArchivePage::btnShowArchiveDocumentClick},
      {Command::btnPrintArchiveDocument, &ArchivePage::btnPrintArchiveDocumentClick},
      {Command::btnPDFArchiveDocument, &ArchivePage::btnPDFArchiveDocumentClick},
      {Command::btnEmailArchiveDocument, &ArchivePage::btnEmailArchiveDocumentClick},
      {Command::sendPaymentConfirmation, &ArchivePage::sendPaymentConfirmation},
      {Command::Wylijprzypomnienieoupywajcymterminiepatnoci1,
       &ArchivePage::Wylijprzypomnienieoupywajcymterminiepatnoci1Click},
      {Command::sendInfoExpiredPaymentDate, &ArchivePage::sendInfoExpiredPaymentDate},
      {Command::btnZestawienieFaktur, &ArchivePage::btnZestawienieFakturClick},
      {Command::btnRejestr, &ArchivePage::btnRejestrClick},
      {Command::btnWykresy, &ArchivePage::btnWykresyClick},
      {Command::btnZestawienieZakupow, &ArchivePage::btnZestawienieZakupowClick},
      {Command::btnRejestrZakopow, &ArchivePage::btnRejestrZakopowClick},
      {Command::printEnvelopes1, &ArchivePage::printEnvelopes1Click},
      {Command::btnFakturaKorygujaca, &ArchivePage::btnFakturaKorygujacaClick},
      {Command::btnKorektaZaliczkowa, &ArchivePage::btnKorektaZaliczkowaClick},
      {Command::btnNotaKsiegowa, &ArchivePage::btnNotaKsiegowaClick},
      {Command::nowa1, &ArchivePage::nowa1Click},
      {Command::archiwum3, &ArchivePage::archiwum3Click},
      {Command::btnWydanie, &ArchivePage::btnWydanieClick},
      {Command::btnWydanieZaliczkowa, &ArchivePage::btnWydanieZaliczkowaClick},
      {Command::btnKasa, &ArchivePage::btnKasaClick},
      {Command::btnWezwanie, &ArchivePage::btnWezwanieClick},
      {Command::Panel6, &ArchivePage::Panel6Click},
      {Command::Kopiujdanedobuforapamici1, &ArchivePage::Kopiujdanedobuforapamici1Click},
      {Command::WczytajtowarydozakadkiWystaw1, &ArchivePage::WczytajtowarydozakadkiWystaw1Click},
      {Command::loadArchiveNote, &ArchivePage::loadArchiveNote},
  };
  static_assert(commands::bindsEveryCommandOf(CommandOwner::Archive, kBindings),
                "every command of the archive has one handler");
  commands_.bind(this, kBindings);
  bindListCommands();
}

void ArchivePage::reopenSelectedDocument() { btnWczytajFaktureClick(); }

// ---------------------------------------------------------------- issuing again

void ArchivePage::btnWystawNowaClick() {
  const int subTab = shownSubTab();
  if (!issuesAgain(subTab) || !model_.issueTab) return;
  if (!checkGridSelection(false)) return;
  platform::DataGrid* helper = platform::DataGrid::of(gridOf(subTab));
  platform::Dataset* rows = helper ? helper->dataset() : nullptr;
  if (!rows || !rows->isOpen()) return;
  const int answer = dialogs_->newDocumentChoice(helper->selectedCount(), subTab == archivetab::Purchase);
  if (answer != kLoad && answer != kSave && answer != kSavePrint && answer != kSavePdf && answer != kSaveMail) return;
  // However the run ends, the user drives the issue tab again.
  const platform::ScopeExit interactiveBack([this] { model_.interactiveMode = true; });
  try {
    if (answer == kLoad) {
      // One document is loaded for the user to finish: the one under the cursor.
      model_.interactiveMode = true;
      if (helper->selectedCount() > 1) {
        helper->clearSelection();
        helper->selectCurrentRow();
      }
      model_.issueTab->reissueArchiveRow();
      return;
    }
    reissueSelected(subTab, answer);
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "btnWystawNowaClick", __LINE__, e);
    showMessageBox(MessageType::Error,
                   QStringLiteral("Nie udało się wystawić dokumentów:\n") + QString::fromUtf8(e.what()));
  }
  // The list is read again as the user's list, with the tab back in the user's hands.
  model_.interactiveMode = true;
  // The new documents appear in the list.
  filterSwitchClick(subTab);
}

void ArchivePage::reissueSelected(int subTab, int answer) {
  // The save stores what the tab shows and the stored parties win; printing does not save
  // the document a second time.
  model_.interactiveMode = false;
  IIssueTab& issueTab = *model_.issueTab;
  // The numbers first: every save reads the list again, which moves its rows.
  const QStringList numbers = selectedNumbers(subTab);
  const QString numberColumn = QLatin1String(archive::subTab(subTab)->numberColumn);
  for (const QString& number : numbers) {
    platform::DataGrid* helper = platform::DataGrid::of(gridOf(subTab));
    platform::Dataset* rows = helper ? helper->dataset() : nullptr;
    if (number.isEmpty() || !rows || !rows->isOpen() || !rows->locate(numberColumn, number)) continue;
    // A document that could not be loaded is skipped: the tab holds nothing of it to store.
    if (!issueTab.reissueArchiveRow()) continue;
    if (answer == kSaveMail) {
      issueTab.sbtnMailClick();
    } else if (issueTab.ZapiszWystaw(true) && answer != kSave) {
      issueTab.DrukujWystaw(answer == kSavePrint ? OutputMode::Print : OutputMode::Pdf);
    }
    issueTab.btnNowaClick();
  }
}

// ---------------------------------------------------------------- key data

void ArchivePage::Kopiujdanedobuforapamici1Click() {
  platform::Dataset* rows = currentRowOf(archivetab::Basic);
  if (!rows) {
    showMessageById(89);
    return;
  }
  const InvoiceKeyData invoice{rows->asString(QStringLiteral("NR_LUMENO")),
                               rows->asDateTime(QStringLiteral("DATA_WYST")).date(),
                               rows->asString(QStringLiteral("ID_SPRZEDAWCY")),
                               rows->asString(QStringLiteral("ID_KONTRAHENTA")),
                               rows->asDouble(QStringLiteral("NETTO")),
                               rows->asDouble(QStringLiteral("WARTOSCVAT")),
                               rows->asDouble(QStringLiteral("BRUTTO"))};
  QGuiApplication::clipboard()->setText(invoiceKeyDataText(invoice));
}

// ---------------------------------------------------------------- accounting notes

void ArchivePage::nowa1Click() {
  platform::Dataset* rows = currentRowOf(archivetab::Basic);
  if (!rows) {
    showMessageById(89);
    return;
  }
  // Each record shows its own message when it cannot be loaded.
  if (const std::optional<LoadedParties> parties = loadRowParties(*rows))
    dialogs_->accountingNoteNew(*parties->seller, *parties->purchaser);
}

void ArchivePage::archiwum3Click() { dialogs_->notesArchive(); }

// ---------------------------------------------------------------- service-order items

void ArchivePage::WczytajtowarydozakadkiWystaw1Click() {
  platform::Dataset* order = FormDatabase ? FormDatabase->dataset(QStringLiteral("Q_Zlecenia")) : nullptr;
  const QString number =
      order && order->isOpen() && order->hasCurrentRow() ? order->asString(QStringLiteral("NR_LUMENO")).trimmed() : QString();
  if (number.isEmpty()) {
    showMessageById(89);
    return;
  }
  if (!model_.issueTab) return;
  try {
    model_.issueTab->appendServiceOrderItems(number);
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "WczytajtowarydozakadkiWystaw1Click", __LINE__, e);
    showMessageBox(MessageType::Error,
                   QStringLiteral("Nie udało się wczytać pozycji zlecenia:\n") + QString::fromUtf8(e.what()));
  }
}
