// The issue tab's setters, through which other pages put values into it, its refresh
// operations, the registration list of the service editions and the column popup.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/config/IConfiguration.h"
#include "core/convert/Converter.h"
#include "core/errors/Errors.h"
#include "core/messages/Messages.h"
#include "documents/issuing/IssueNumber.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/text/Formats.h"
#include "platform/widgets/ControlValues.h"
#include "records/common/RecordSupport.h"
#include "records/groups/Group.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/wares/Ware.h"

#include <QHeaderView>
#include <QMenu>

// Lets other code fill the tab as if the user had chosen the values. The seller, purchaser, kind
// and signer setters write their box quietly and then call its change handler themselves, so the
// dependent fields follow without relying on the box's signal. The refresh operations refill the
// lists first and run the same handlers afterwards. The number written here is also remembered in
// the model, where leaving the number box compares it with the text to tell a generated number
// from a typed one.
void IssuePage::setPodpisSprzedawcy(const QString& person) {
  controls::setComboTextQuietly(ui->cbbPodpisSprzedawcy, person);
  cbbPodpisSprzedawcyChange();
}

// Without tickPrint the print tick stays as the user left it, which is how a purchaser's defaults
// come in. With it, the tick follows the name: set for a name, cleared for an empty one.
void IssuePage::setPodpisNabywcy(const QString& person, bool tickPrint) {
  // Setting the text runs its change handler; ticking runs the tick's.
  ui->edtPodpisNabywcy->setText(person);
  edtPodpisNabywcyChange();
  if (!tickPrint) return;
  ui->chkDrukujImieNabywcy->setChecked(!person.isEmpty());
  chkDrukujImieNabywcyClick();
}

void IssuePage::setWystawSprzedawca(const QString& ident) {
  if (ident.isEmpty()) return;
  controls::setComboTextQuietly(ui->cbbWystawSprzedawca, ident);
  changeWystawSprzedawca(true);
}

// False means only that ident was empty and nothing changed. True does not promise that the
// purchaser was found: the handler returns early when the record does not load, and the box keeps
// the text.
bool IssuePage::setWystawNabywca(const QString& ident) {
  if (ident.isEmpty()) return false;
  controls::setComboTextQuietly(ui->cbbWystawNabywca, ident);
  cbbWystawNabywcaChange();
  return true;
}

// An empty ident only clears the tick; the name in the receiver box stays.
void IssuePage::setWystawOdbiorca(const QString& ident) {
  if (ident.isEmpty()) {
    ui->checkOdbiorca->setChecked(false);
    return;
  }
  controls::setComboTextQuietly(ui->cbbWystawOdbiorca, ident);
  ui->checkOdbiorca->setChecked(true);
}

// A name the list does not have selects the first kind, so the box is not left without a choice,
// and the kind's handler runs in either case.
void IssuePage::setWystawRodzaj(const QString& kindName) {
  const int item = ui->comboRodzaj->findText(kindName, Qt::MatchExactly);
  controls::setItemIndexQuietly(ui->comboRodzaj, item < 0 ? 0 : item);
  comboRodzajChange();
}

void IssuePage::setWystawWaluta(const QString& code, const QString& rateText) {
  if (code.isEmpty() || rateText.isEmpty()) return;
  if (!chooseCurrency(code)) return;
  // Written after the currency is chosen, so that the rate given by the caller is the one that
  // stays. The field shows the text as passed, while the document gets the parsed number, or 0
  // when the text does not parse.
  ui->ED_Kurs->setText(rateText);
  if (IDocumentItems* list = items())
    list->getCurrency().setRate(platform::parseFloat(keepDigits(rateText, true)).value_or(0.0));
}

// The model and the signature learn the mode before the widgets change. Mode 0 must leave
// visibility alone, since checkUwagiClick reads it to find the mode to return to.
void IssuePage::setUwagiMode(int mode) {
  model_.uwagiMode = mode;
  if (model_.currentSignature) model_.currentSignature->setRemarksMode(mode);
  // The tick follows the mode without its handler, which would choose the mode again.
  const QSignalBlocker quiet(ui->checkUwagi);
  switch (mode) {
    case 0:
      ui->checkUwagi->setChecked(false);
      ui->dbimgLogo->setEnabled(false);
      ui->edtWystawUwagi->setEnabled(false);
      break;
    case 1:
      ui->checkUwagi->setChecked(true);
      ui->edtWystawUwagi->setEnabled(true);
      ui->edtWystawUwagi->show();
      ui->dbimgLogo->hide();
      break;
    case 2:
      ui->checkUwagi->setChecked(true);
      ui->dbimgLogo->setEnabled(true);
      ui->dbimgLogo->show();
      ui->edtWystawUwagi->hide();
      if (model_.currentSignature) model_.currentSignature->setPicture(ui->dbimgLogo->pixmap().toImage());
      break;
    default:
      break;
  }
}

// The group is read before the command runs, and both the purchaser and the receiver lists are
// filled from it. The change handler then loads the purchaser again, so data just added or edited
// reach the document together with the purchaser's defaults.
void IssuePage::refreshNabywcy(const QString& ident) {
  const QString group = ui->cbbWystawGrupyNabywcow->currentText();
  commands_.run(Command::cbDomyslnyKontrahent);
  Purchaser::fillComboBox(ui->cbbWystawNabywca, group, false);
  Purchaser::fillComboBox(ui->cbbWystawOdbiorca, group, true);
  controls::setComboTextQuietly(ui->cbbWystawNabywca, ident);
  cbbWystawNabywcaChange();
  Purchaser::locate(ident, false);
}

void IssuePage::refreshTowary(const QString& ident) {
  commands_.run(Command::cbDomyslnyTowar);
  Ware::fillComboBox(ui->cbbWystawTowary, ui->cbbWystawGrupyTowarow->currentText(), false);
  controls::setComboTextQuietly(ui->cbbWystawTowary, ident);
  cbbWystawTowaryChange();
  Ware::locate(ident, false);
}

void IssuePage::refreshWystawComboBoxes() {
  Vendor::fillComboBox(ui->cbbWystawSprzedawca, false);
  changeWystawSprzedawca(true);
  fillGroupComboBox(1, ui->cbbWystawGrupyNabywcow, true);
  cbbWystawGrupyNabywcowChange();
  fillGroupComboBox(0, ui->cbbWystawGrupyTowarow, true);
  cbbWystawGrupyTowarowChange();
  // The group handler above fills only the purchaser box, so the receiver box is filled here, once
  // the group is settled.
  Purchaser::fillComboBox(ui->cbbWystawOdbiorca, ui->cbbWystawGrupyNabywcow->currentText(), true);
}

// Does not check whether the number is the user's own: it overwrites the box. Callers test
// numberIsGenerated, or set it, beforehand, and keep documents from the archive away from here.
void IssuePage::refreshWystawNumber(bool askNext) {
  if (!model_.currentNumeration || !model_.wystawItems) return;
  const DocumentTypes& types = model_.wystawItems->getDocumentType();
  const QString purchaser = ui->cbbWystawNabywca->currentText();
  const QString seller = ui->cbbWystawSprzedawca->currentText();
  model_.generatedNumber =
      askNext ? refreshedNumber(*model_.currentNumeration, types, issueDate(), purchaser, seller)
              : model_.currentNumeration->generateNumber(types, issueDate(), purchaser, seller, false);
  ui->edtWystawNumerDokumentu->setText(model_.generatedNumber);
}

void IssuePage::fillRejestracjaComboBox(QComboBox* combo) {
  const int edition = model_.configuration ? model_.configuration->getEdition() : 0;
  if (!combo || (edition != 1 && edition != 2) || !isStartupOk()) return;
  const QString purchaser = ui->cbbWystawNabywca->currentText();
  // The alias gives both tables the same result column, so the sorting and the reading below serve
  // either edition.
  QString sql = edition == 1 ? QStringLiteral("SELECT NR_REJ AS NR FROM SAMOCHODY") : QStringLiteral("SELECT NR FROM TOCARRA");
  QVariantList params;
  // The purchaser's text goes to the server as a value, never as part of the statement.
  if (!purchaser.isEmpty()) {
    // With no purchaser named the condition is left out and the numbers of all purchasers are
    // listed.
    sql += QStringLiteral(" WHERE ID_KONTRAHENTA = ?");
    params << purchaser;
  }
  sql += QStringLiteral(" ORDER BY NR");
  // Clearing the box also empties its edit field, so the text is put back at the end, even when
  // the new list does not contain it.
  const QString kept = combo->currentText();
  const QSignalBlocker quiet(combo);
  combo->clear();
  for (const QString& number : readColumnTexts(sql, params, QStringLiteral("NR")))
    if (const QString trimmed = number.trimmed(); !trimmed.isEmpty()) combo->addItem(trimmed);
  combo->setEditText(kept);
}

void IssuePage::PopupMenu1Click(QAction* item) {
  QString caption = item->text();
  // Menu texts may carry an "&" marking the shortcut letter, which column titles are compared
  // without: "&Nazwa" becomes "Nazwa". When there is none, zero characters are removed.
  caption.remove(caption.indexOf(QLatin1Char('&')), caption.contains(QLatin1Char('&')) ? 1 : 0);
  GridColumns* grid = GridColumns::attach(ui->DBGrid_Pozycje);
  GridColumnList columns = grid->columns();
  for (GridColumn& column : columns) {
    if (column.title == caption) column.visible = item->isChecked();
  }
  // The position column never takes more than half of the grid.
  const int half = ui->DBGrid_Pozycje->width() / 2;
  // Applies to the first column of the list, whichever item was clicked. In a grid 801 wide the
  // half is 400, so a width of 500 becomes 400 and one of 300 stays.
  if (!columns.empty() && columns.front().width > half) columns.front().width = half;
  // The changes above were made on a local list and reach the grid only here, in one go.
  grid->setColumns(columns);
}
