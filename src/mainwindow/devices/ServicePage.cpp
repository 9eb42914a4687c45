/*
 * Drives a register page made of a filtered list, an entry panel and a history grid, for
 * subclasses that supply the widgets and the record access. setUpService must run first, as the
 * other methods work on the controls it stores; bindData ties the two grids to their data. Filter
 * and title actions end in refreshList, which calls the subclass's sort(). Loading and saving
 * carry a record between the panel and the subclass as a string list.
 */
#include "mainwindow/devices/ServicePage.h"

#include "core/config/IConfiguration.h"
#include "core/errors/Errors.h"
#include "core/forms/StorableInputs.h"
#include "core/grids/DBGrid.h"
#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/grids/ListGrids.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"
#include "records/purchasers/Purchaser.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace {

const QString kAllPurchasers = QStringLiteral("-- wszyscy --");

}  // namespace

ServicePage::ServicePage(MainWindowModel& model, CommandTable& commands, QWidget* parent)
    : MainPage(model, commands, parent) {}

void ServicePage::setUpService(const Controls& controls) {
  // Stored before anything is connected, because the slots and eventFilter read controls_, not the
  // argument.
  controls_ = controls;
  const auto onClick = [this](QAbstractButton* button, auto handler) {
    connect(button, &QAbstractButton::clicked, this, handler);
  };
  onClick(controls.clear, &ServicePage::clearClick);
  onClick(controls.save, &ServicePage::saveClick);
  onClick(controls.load, &ServicePage::loadClick);
  onClick(controls.refresh, &ServicePage::refreshClick);
  onClick(controls.remove, &ServicePage::deleteClick);
  const auto onNavigation = [this](QAbstractButton* button, void (platform::DataGrid::*move)()) {
    // The grid's helper is looked up at each click, and the button does nothing while the grid has
    // none.
    connect(button, &QAbstractButton::clicked, this, [this, move] {
      if (auto* helper = platform::DataGrid::of(controls_.grid)) (helper->*move)();
    });
  };
  onNavigation(controls.first, &platform::DataGrid::selectFirstRow);
  onNavigation(controls.prior, &platform::DataGrid::selectPriorRow);
  onNavigation(controls.next, &platform::DataGrid::selectNextRow);
  onNavigation(controls.last, &platform::DataGrid::selectLastRow);

  // The owner is taken as typed: a purchaser's ident counts only in its own letters.
  if (QCompleter* completer = controls.owner->completer()) completer->setCaseSensitivity(Qt::CaseSensitive);
  controls.numberFilter->installEventFilter(this);
  connect(controls.byOwner, &QCheckBox::toggled, this, &ServicePage::refreshList);
  connect(controls.ownerFilter, &QComboBox::activated, this, &ServicePage::refreshList);
  if (model_.listGrids) model_.listGrids->installHistory(controls.history);
  controls.grid->installEventFilter(this);
  connect(controls.grid, &QAbstractItemView::doubleClicked, this, &ServicePage::loadClick);
  connect(controls.grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &ServicePage::titleClick);
  controls.grid->horizontalHeader()->setSectionsClickable(true);
}

void ServicePage::bindData() {
  bindList(controls_.grid, controls_.dataSource);
  bindGrid(controls_.history, QStringLiteral("DS_ZleceniaArchive"));
}

void ServicePage::refreshShown() {
  // A page of another edition is not filled; the devices page, for one, loads only when the
  // edition is 2.
  if (!model_.configuration || model_.configuration->getEdition() != edition()) return;
  fillOwnerBoxes();
  refreshList();
  focusControl(controls_.grid);
}

void ServicePage::fillOwnerBoxes() {
  Purchaser::fillComboBox(controls_.owner, kAllPurchasers, true);
  Purchaser::fillComboBox(controls_.ownerFilter, kAllPurchasers, true);
}

// ---------------------------------------------------------------- the list

void ServicePage::refreshList() {
  if (!isStartupOk()) return;
  // An unchecked box passes an empty owner, whatever ownerFilter shows.
  const QString owner = controls_.byOwner->isChecked() ? controls_.ownerFilter->currentText() : QString();
  sort(controls_.numberFilter->text(), owner);
}

void ServicePage::refreshClick() {
  // The key is read before the reload, which may move the current row, and then serves to find
  // that row again.
  const QString key = currentKey();
  refreshList();
  if (!key.isEmpty()) locate(key);
}

// If the user moved section 3 to the front, column is still 3 but visualIndex gives 0, and
// setSortColumn gets 0. It is called before the reload so that the new order can apply to it.
void ServicePage::titleClick(int column) {
  auto* helper = platform::DataGrid::of(controls_.grid);
  if (!helper) return;
  helper->boldColumnTitle(column);
  // The order follows the column's place in the grid, where the user may have moved it.
  setSortColumn(controls_.grid->horizontalHeader()->visualIndex(column));
  refreshList();
}

void ServicePage::deleteClick() { basicDelete(controls_.grid); }

QString ServicePage::currentKey() const {
  const auto* helper = platform::DataGrid::of(controls_.grid);
  const platform::Dataset* rows = helper ? helper->dataset() : nullptr;
  // The empty key stands for no current row, whether the helper, the dataset, an open state or a
  // row is lacking.
  if (!rows || !rows->isOpen() || !rows->hasCurrentRow()) return {};
  return rows->asString(keyColumn());
}

// ---------------------------------------------------------------- the entry panel

void ServicePage::clearClick() {
  controls_.key->clear();
  for (QLineEdit* field : controls_.fields) field->clear();
  controls_.owner->setEditText(QString());
  Purchaser::fillComboBox(controls_.owner, kAllPurchasers, true);
}

void ServicePage::saveClick() {
  // Each check returns before saveRecord, so a refused entry is not written.
  if (!forms::confirmStorableInputs(this)) return;
  if (!requireEditText(controls_.key, emptyKeyMessage())) return;
  if (!requireComboText(controls_.owner, 42)) return;
  const QString owner = controls_.owner->currentText();
  if (ownerMustBePurchaser() && !Purchaser::exists(owner, true)) return;
  // Key and owner take indexes 0 and 1, so fields[i] becomes value i + 2, which is where loadClick
  // reads it back.
  QStringList values{controls_.key->text(), owner};
  for (const QLineEdit* field : controls_.fields) values << field->text();
  // A failed save is reported, but the list is reloaded either way, looking for the row that was
  // current.
  if (!saveRecord(values)) showMessageById(141);
  refreshClick();
}

void ServicePage::loadClick() {
  QStringList values;
  if (!loadRecord(currentKey(), values)) return;
  controls_.key->setText(values.value(0));
  controls_.owner->setEditText(values.value(1));
  for (int i = 0; i < controls_.fields.size(); ++i) controls_.fields[i]->setText(values.value(i + 2));
}

bool ServicePage::eventFilter(QObject* watched, QEvent* event) {
  // Waits for the release because the box takes in a character on the press, so text() already
  // holds the new filter. The event still goes on to the base class.
  if (watched == controls_.numberFilter && event->type() == QEvent::KeyRelease) {
    refreshList();
  } else if (watched == controls_.grid && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Delete) {
      deleteClick();
      // Returning true stops the event here, so the grid does not act on the key as well.
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      loadClick();
      return true;
    }
  }
  return MainPage::eventFilter(watched, event);
}
