/*
 * Shows one group at a time with its members in one list and the remaining records in the other,
 * and moves records between them. refillGroups chooses the entry in the box, and showGroup then
 * loads it into group_ and rebuilds both lists, so the two are called in that order after a group
 * is added, edited or removed. groupShown_ tells whether group_ holds a loaded group, and moving
 * and previewing depend on it. Each move is written through group_ at once, so closing the window
 * has nothing left to save.
 */
#include "dialogs/groups/TFormGroupAssign.h"

#include "ui_TFormGroupAssign.h"

#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "dialogs/groups/GroupDialogs.h"
#include "dialogs/groups/GroupStore.h"
#include "dialogs/groups/TFormGroupData.h"
#include "platform/text/ErrorText.h"
#include "records/groups/Group.h"

#include <QSignalBlocker>

TFormGroupAssign::TFormGroupAssign(QWidget* owner, IGroupStore& store)
    : QDialog(owner), ui(std::make_unique<Ui::TFormGroupAssign>()), store_(store), group_(store.makeGroup()) {
  ui->setupUi(this);
  setSizeGripEnabled(true);
  connect(ui->cbbGroup, &QComboBox::activated, this, &TFormGroupAssign::cbbGroupChange);
  connect(ui->btnAddToGroup, &QToolButton::clicked, this, &TFormGroupAssign::btnAddToGroupClick);
  connect(ui->btnRemoveFromGroup, &QToolButton::clicked, this, &TFormGroupAssign::btnRemoveFromGroupClick);
  connect(ui->lstOutsideGroup, &QListWidget::itemDoubleClicked, this, &TFormGroupAssign::btnAddToGroupClick);
  connect(ui->lstInsideGroup, &QListWidget::itemDoubleClicked, this, &TFormGroupAssign::btnRemoveFromGroupClick);
  connect(ui->btnAddGroup, &QToolButton::clicked, this, &TFormGroupAssign::btnAddGroupClick);
  connect(ui->btnEditGroup, &QToolButton::clicked, this, &TFormGroupAssign::btnEditGroupClick);
  connect(ui->btnRemoveGroup, &QToolButton::clicked, this, &TFormGroupAssign::btnRemoveGroupClick);
  connect(ui->btnPreview, &QPushButton::clicked, this, &TFormGroupAssign::btnPreviewClick);
  connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
  refillGroups(QString());
  showGroup(false);  // no message while the window is being built
}

TFormGroupAssign::~TFormGroupAssign() = default;

void TFormGroupAssign::refillGroups(const QString& select) {
  // Selecting entries here must not raise signals; the callers run showGroup themselves.
  const QSignalBlocker quiet(ui->cbbGroup);
  store_.fillGroups(ui->cbbGroup);
  const int found = ui->cbbGroup->findText(select);
  // The wanted group wins if it exists, otherwise the selection left by fillGroups stays, and the
  // first entry is the last resort.
  if (found >= 0) ui->cbbGroup->setCurrentIndex(found);
  if (ui->cbbGroup->currentIndex() < 0 && ui->cbbGroup->count() > 0) ui->cbbGroup->setCurrentIndex(0);
}

void TFormGroupAssign::cbbGroupChange() { showGroup(isVisible()); }

void TFormGroupAssign::showGroup(bool showMessage) {
  // The same group_ object is loaded again for each choice, so it always stands for the group last
  // asked for.
  groupShown_ = group_->load(ui->cbbGroup->currentText(), showMessage);
  ui->lblNoGroups->setVisible(!groupShown_);
  ui->GroupBox2->setVisible(groupShown_);
  for (QWidget* part : std::initializer_list<QWidget*>{ui->lstInsideGroup, ui->lstOutsideGroup, ui->btnAddToGroup,
                                                       ui->btnRemoveFromGroup, ui->btnPreview})
    part->setEnabled(groupShown_);
  ui->lstInsideGroup->clear();
  ui->lstOutsideGroup->clear();
  if (!groupShown_) {
    ui->cbbGroup->setToolTip(QString());
    return;
  }
  store_.fillMembers(ui->lstInsideGroup, group_->getIdent());
  store_.fillAll(ui->lstOutsideGroup);
  // fillAll also lists the members, so they are taken out by their exact text: of A, B and C with
  // B a member, A and C remain outside.
  for (int i = 0; i < ui->lstInsideGroup->count(); ++i) {
    for (QListWidgetItem* outside : ui->lstOutsideGroup->findItems(ui->lstInsideGroup->item(i)->text(), Qt::MatchExactly))
      delete outside;
  }
  ui->cbbGroup->setToolTip(group_->getHint());
}

void TFormGroupAssign::moveSelected(QListWidget* from, QListWidget* to, bool join) {
  if (!groupShown_) return;
  // Goes from the bottom up, because taking a row out shifts those below it. With rows 1 and 3
  // selected, 3 goes first and 1 keeps its number.
  for (int row = from->count() - 1; row >= 0; --row) {
    QListWidgetItem* item = from->item(row);
    if (!item->isSelected()) continue;
    const QString ident = item->text();
    // The membership is stored before the lists change, so a failure leaves this record shown
    // where it still belongs.
    try {
      if (join)
        group_->addMember(ident);
      else
        group_->removeMember(ident);
    } catch (const std::exception& e) {
      // What was moved before stays moved; the rest stays where it is.
      getLogging().error(QStringLiteral("Lumeno\\Forms\\Groups\\GroupAssign TFormGroupAssign::moveSelected ") +
                         platform::errorText(e));
      showMessageById(68);
      return;
    }
    to->addItem(ident);
    // takeItem hands the item over to the caller, who has to delete it.
    delete from->takeItem(row);
  }
}

void TFormGroupAssign::btnAddToGroupClick() { moveSelected(ui->lstOutsideGroup, ui->lstInsideGroup, true); }

void TFormGroupAssign::btnRemoveFromGroupClick() { moveSelected(ui->lstInsideGroup, ui->lstOutsideGroup, false); }

bool TFormGroupAssign::openGroupData(bool isNew, QString& ident) {
  // ident goes in by reference, and the callers select the group by it afterwards, so it has to
  // hold the saved ident when the form is accepted.
  TFormGroupData form(this, store_, ident);
  if (!isNew && !form.loadGroup(ident)) return false;
  return form.exec() == QDialog::Accepted;
}

void TFormGroupAssign::btnAddGroupClick() {
  QString ident;
  if (!openGroupData(true, ident)) return;
  refillGroups(ident);
  showGroup(true);
}

void TFormGroupAssign::btnEditGroupClick() {
  QString ident = ui->cbbGroup->currentText();
  if (!openGroupData(false, ident)) return;
  refillGroups(ident);
  showGroup(true);
}

void TFormGroupAssign::btnRemoveGroupClick() {
  if (ui->cbbGroup->currentText().isEmpty()) return;
  // When nothing was removed, the box and the lists stay as they are.
  if (!store_.removeGroup(ui->cbbGroup->currentText())) return;
  refillGroups(QString());
  showGroup(true);
}

void TFormGroupAssign::btnPreviewClick() {
  // Takes the ident from the loaded group and not from the box, so the printout matches the lists
  // on screen.
  if (groupShown_) store_.preview(group_->getIdent());
}

void showFormGroupAssign(QWidget* owner, IColors*, const LumenoPrintSettings* printSettings, int kind) {
  // Must outlive the form, which holds a reference to it.
  GroupStore store(kind, printSettings);
  TFormGroupAssign form(owner, store);
  form.exec();
}
