// Output of the selected service orders: each one reopened in the issue tab and put out by
// the tab's own preview, print, PDF or mail, with the tab's settings put back afterwards.
#include "mainwindow/orders/OrdersPage.h"

#include "ui_OrdersPage.h"

#include "core/messages/Messages.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/output/ArchiveOutputRun.h"
#include "mainwindow/output/OutputConfirmation.h"
#include "online/mail/TFormMailServiceConfig.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr int kDocumentMail = 0;
constexpr int kNothingSelected = 89;

}  // namespace

// popup_ has to be built before this runs, since the menu entries are looked up in it by object
// name. The button and the entry of a mode share one handler, so both act on the same grid.
void OrdersPage::wireOutputs() {
  // The buttons by name (the order history's double click runs the preview's), the list
  // menu's entries beside them.
  const struct {
    QAbstractButton* button;
    const char* menuEntry;
    OutputMode mode;
  } outputs[] = {{ui->SpeedButton99, "Podgld1", OutputMode::Preview},
                 {ui->SpeedButton100, "Drukuj1", OutputMode::Print},
                 {ui->SpeedButton101, "ZapiszdoPDF1", OutputMode::Pdf},
                 {ui->SpeedButton102, "Wylijemail1", OutputMode::Mail}};
  for (const auto& output : outputs) {
    // The mode is copied into the lambda because output is gone once the loop ends, long before a
    // click.
    const auto run = [this, mode = output.mode] { loadArchiveOrder(mode, ui->dbgrdArchiwum20); };
    output.button->setEnabled(true);
    connect(output.button, &QAbstractButton::clicked, this, run);
    // Where the menu lacks the entry, the button still works alone.
    if (auto* entry = popup_->findChild<QAction*>(QLatin1String(output.menuEntry))) {
      entry->setEnabled(true);
      connect(entry, &QAction::triggered, this, run);
    }
  }
}

// Works on the list's current row, so a loop over a selection has to move there first. Inside an
// ArchiveOutputRun interactiveMode is false and is passed on as such. Without an issue tab the
// result is false and no message is shown.
bool OrdersPage::reopenCurrentOrder() {
  const QString number = currentNumber();
  if (number.isEmpty()) {
    showMessageById(kNothingSelected);
    return false;
  }
  return model_.issueTab && model_.issueTab->reopenServiceOrder(number, model_.interactiveMode);
}

// The selection and the issue tab are checked before the run starts, so an early return leaves the
// tab untouched. A preview takes the current row even when several are selected; the other modes
// go through the selection.
void OrdersPage::loadArchiveOrder(OutputMode mode, QTableView* view) {
  platform::DataGrid* helper = platform::DataGrid::of(view);
  platform::Dataset* rows = helper ? helper->dataset() : nullptr;
  // A view without a helper, or one whose list is closed, counts as 0 and ends in the same message
  // as an empty selection.
  const int count = rows && rows->isOpen() ? helper->selectedCount() : 0;
  if (count == 0) {
    showMessageById(kNothingSelected);
    return;
  }
  platform::Dataset* orders = list();
  if (!model_.issueTab || !orders) return;
  // The run lives inside the try, so its destructor has already put the tab back when the handler
  // below shows the error.
  try {
    // Put back on every way out of the run, also when it is left by an exception.
    const ArchiveOutputRun run(model_, ArchiveOutputRun::Kind::ServiceOrders);
    const auto reopen = [this] { return reopenCurrentOrder(); };
    if (mode == OutputMode::Preview) {
      if (reopen()) model_.issueTab->DrukujWystaw(OutputMode::Preview);
    } else if (askOutputConfirmation(mode, unsigned(count))) {
      if (mode == OutputMode::Mail)
        mailOrders(*rows);
      else
        storedoutput::printSelectedRows(model_, *orders, mode, reopen);
    }
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "loadArchiveOrder", __LINE__, e);
    showMessageBox(MessageType::Error, QString::fromUtf8(e.what()));
  }
}

void OrdersPage::mailOrders(platform::Dataset& rows) {
  // The default dialog below dereferences these services, so a missing one ends the mailing here,
  // without a message.
  if (!model_.mailService || !model_.configuration || !model_.iniFile || !model_.logging) return;
  // A dialog held in mailDialog_ replaces the mail service window.
  const storedoutput::MailDialog dialog =
      mailDialog_ ? mailDialog_
                  : [this](const MailServiceSenderData& sender, bool severalRecipients, const QString& recipient) {
                      return showFormMailServiceConfig(window(), *model_.mailService, *model_.configuration,
                                                       *model_.iniFile, model_.colors, *model_.logging, sender,
                                                       severalRecipients, recipient);
                    };
  storedoutput::mailSelectedRows(model_, window(), rows, kDocumentMail, &storedoutput::ownParties, dialog,
                                 [this] { return reopenCurrentOrder(); });
}
