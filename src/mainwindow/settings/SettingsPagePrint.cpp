// The settings tab's print, PDF and option controls: each hands its change at once to the
// object that uses it, so the next printout or document already follows it.

#include "mainwindow/settings/SettingsPage.h"

#include "ui_SettingsPage.h"

#include "core/colors/Colors.h"
#include "core/config/IConfiguration.h"
#include "core/forms/TFormCheckListBox.h"
#include "core/forms/TFormSelectDirectory.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/optionlists/ConfigurableList.h"
#include "core/print/PrintOptionTexts.h"
#include "core/print/PrintSettings.h"
#include "database/TFormDatabase.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/text/ErrorText.h"
#include "platform/text/Formats.h"
#include "platform/widgets/ControlValues.h"
#include "records/wares/Ware.h"

#include <QSignalBlocker>

#include <functional>
#include <vector>

namespace {

// The option check boxes, each handing its tick to one flag or setting and nothing else.
struct OptionBox {
  // Object name of the check box in the form. wireOptionBoxes finds the control by this text at
  // run time, so the compiler does not notice when a control is renamed and its entry is not.
  const char* name;
  std::function<void(MainWindowModel&, bool)> apply;
};

// Flags go to the object behind getPrintFlags(), not to the model, so these boxes work even when
// the window has no document print settings.
void setFlag(printSettings::Flag flag, bool on) { getPrintFlags().set(flag, on); }

// Runs a setter of the print settings when the window was handed them.
template <class Setter>
std::function<void(MainWindowModel&, bool)> printSetting(Setter setter) {
  // The member pointer is captured by value because the returned function outlives this call. The
  // settings pointer is tested at each tick, not when the table is built, so settings handed to
  // the model later are still reached.
  return [setter](MainWindowModel& model, bool on) {
    if (model.documentPrintSettings) (model.documentPrintSettings->*setter)(on);
  };
}

const std::vector<OptionBox>& optionBoxes() {
  using P = printSettings;
  // Built on the first call and kept for the life of the program. The entries hold no page or
  // model; the model arrives as an argument, so the one table can serve any page.
  static const std::vector<OptionBox> boxes = {
      {"checkMiesiacDostawy", [](MainWindowModel&, bool on) { setFlag(P::SaleMonth, on); }},
      {"checkTerminPlatnosci", printSetting(&LumenoPrintSettings::setPaymentTermDate)},
      {"chbPodatekOdWartoscDodanej", [](MainWindowModel&, bool on) { setFlag(P::VatWording, on); }},
      {"checkDrukujOryginal", [](MainWindowModel&, bool on) { setFlag(P::PrintOriginal, on); }},
      {"checkDrukujOpisTowaru", printSetting(&LumenoPrintSettings::setPrintWareDescription)},
      {"checkGradient", printSetting(&LumenoPrintSettings::setGradient)},
      {"checkSwift", printSetting(&LumenoPrintSettings::setPrintSwift)},
      {"checkExtraKolumny",
       [](MainWindowModel& model, bool on) {
         // This tick lives in two places, the print flag and the document print settings. Both are
         // written here so that they agree; the flag is set even when there are no settings.
         setFlag(P::ExtraColumns, on);
         if (model.documentPrintSettings) model.documentPrintSettings->setPrintExtraColumns(on);
       }},
      {"checkZaplacona", [](MainWindowModel&, bool on) { setFlag(P::PrintPaid, on); }},
      {"checkSaldo", printSetting(&LumenoPrintSettings::setPrintBalance)},
      {"checkNettoPrzedRabatem", printSetting(&LumenoPrintSettings::setPrintNetBeforeDiscount)},
      {"checkDrukujWalutowePLN",
       [](MainWindowModel& model, bool on) {
         if (model.wystawItems) model.wystawItems->getCurrency().setPrintPlnSummary(on);
       }},
  };
  return boxes;
}

}  // namespace

// Needs the form's controls to exist already, since findChild searches the page's children. Run it
// once per page: a second run would connect every box again and apply each tick twice.
void SettingsPage::wireOptionBoxes() {
  for (const OptionBox& box : optionBoxes()) {
    auto* check = findChild<QAbstractButton*>(QLatin1String(box.name));
    const auto apply = box.apply;
    const auto handler = [this, check, apply] { apply(model_, check->isChecked()); };
    // toggled fires on a change of state, whether by the user or by setChecked, so a tick set from
    // code is applied too. Setting a box to the state it already has applies nothing.
    connect(check, &QAbstractButton::toggled, this, handler);
  }
}

// ---------------------------------------------------------------- PDF

void SettingsPage::chkAutoPDFClick() {
  // Within the class this name is the page's accessor, which can give null; in the helpers above
  // it is the type that holds the flags.
  LumenoPrintSettings* print = printSettings();
  if (!print) return;
  const bool automatic = ui->chkAutoPDF->isChecked();
  print->setAutoPdf(automatic);
  // Three cases: ticked takes the typed path, unticked takes the data folder, and without a
  // configuration the typed path is used either way, as there is no data folder to ask for.
  print->setPdfFolder(automatic || !model_.configuration ? ui->edtPDFPath->text()
                                                         : model_.configuration->getDataFolder());
}

void SettingsPage::edtPDFPathChange() {
  // While the box is unticked a typed path stays only in the edit; chkAutoPDFClick reads it from
  // there once the box is ticked.
  if (ui->chkAutoPDF->isChecked() && printSettings()) printSettings()->setPdfFolder(ui->edtPDFPath->text());
}

void SettingsPage::btnPathPdfClick() { chooseFolder(ui->edtPDFPath); }

void SettingsPage::chooseFolder(QLineEdit* edit) {
  const QString fallback = model_.configuration ? model_.configuration->getDataFolder() : QString();
  showFormSelectDirectory(window(), edit, fallback);
}

// ---------------------------------------------------------------- printer, paper, layout

void SettingsPage::cbbDrukarkaChange() {
  if (printSettings()) printSettings()->setPrinter(ui->cbbDrukarka->currentText());
}

// Only an index above 0 counts as letterhead, so the first entry and no selection (-1) both mean
// plain paper. The margin is handed over in both cases, together with the choice.
void SettingsPage::rgWydrukNaPapierzeClick() {
  const bool letterhead = ui->rgWydrukNaPapierze->itemIndex() > 0;
  ui->edtPaperMargin->setEnabled(letterhead);
  ui->CSpinButton1->setEnabled(letterhead);
  if (printSettings()) printSettings()->setPaperMargin(float(paperMargin_), letterhead);
}

void SettingsPage::edtPaperMarginChange() {
  // A text on its way to a margin ("2," or empty) changes nothing until it is one.
  const std::optional<double> margin = printtexts::paperMargin(ui->edtPaperMargin->text());
  if (!margin) return;
  // paperMargin_ keeps the last text that parsed. The exit handler, the spin buttons and the paper
  // choice fall back on it while the edit holds something unusable.
  paperMargin_ = *margin;
  if (printSettings()) printSettings()->setPaperMargin(float(paperMargin_), ui->rgWydrukNaPapierze->itemIndex() > 0);
}

void SettingsPage::edtPaperMarginExit() {
  // Only an unusable text is replaced on leaving the field; a valid one stays as the user typed
  // it.
  if (!printtexts::paperMargin(ui->edtPaperMargin->text()))
    ui->edtPaperMargin->setText(printtexts::paperMarginText(paperMargin_));
}

void SettingsPage::CSpinButton1DownClick() { stepPaperMargin(-0.1); }

void SettingsPage::CSpinButton1UpClick() { stepPaperMargin(0.1); }

// Writes the text only and leaves paperMargin_ alone; edtPaperMarginChange is where a text becomes
// the margin. With "2," in the edit and 2.5 in use, a press up asks for a step of 0.1 from 2.5.
void SettingsPage::stepPaperMargin(double step) {
  // A text that is no margin is stepped from the margin in use.
  const double margin = printtexts::paperMargin(ui->edtPaperMargin->text()).value_or(paperMargin_);
  ui->edtPaperMargin->setText(printtexts::paperMarginText(printtexts::steppedPaperMargin(margin, step)));
}

void SettingsPage::cbbStylNaglowkaDokumentuChange() {
  if (printSettings()) printSettings()->setHeaderStyle(ui->cbbStylNaglowkaDokumentu->currentIndex() > 0);
}

void SettingsPage::cbbRozmiarCzcionkiChange() {
  const std::optional<int> size = printtexts::fontSize(ui->cbbRozmiarCzcionki->currentText());
  if (!size) {
    // Anything else puts the box back to the standard size.
    setRozmiarCzcionki(QStringLiteral("9"));
    // Leaves before the settings are touched, so the rejected text never reaches them.
    return;
  }
  if (printSettings()) printSettings()->setFontSize(*size);
}

void SettingsPage::chkStopkaClick() {
  if (!printSettings()) return;
  printSettings()->setFooterEnabled(ui->chkStopka->isChecked());
  // The text is handed over even when the footer is switched off, so both values always come from
  // the same moment.
  printSettings()->setFooter(ui->edtStopka->toPlainText());
}

void SettingsPage::edtStopkaExit() {
  const QString footer = ui->edtStopka->toPlainText();
  if (printSettings()) printSettings()->setFooter(footer);
  // The footer is also kept in the database, for the next start.
  platform::Dataset* texts = FormDatabase ? FormDatabase->dataset(QStringLiteral("Teksty")) : nullptr;
  // An unchanged footer causes no write, so merely passing through the field leaves the table
  // alone. isEmpty is tested before asString, so the column is not read when there is no row.
  if (texts && texts->isOpen() && (texts->isEmpty() || texts->asString(QStringLiteral("STOPKA")) != footer)) {
    try {
      // The table holds one row; an empty one gets it.
      if (texts->isEmpty())
        texts->append();
      else
        texts->edit();
      texts->setValue(QStringLiteral("STOPKA"), footer);
      texts->post();
    } catch (const std::exception& e) {
      // Drops the append or edit begun above. The print settings already have the new footer, so
      // printouts of this session use it even though the database did not take it.
      texts->cancel();
      getLogging().error(QStringLiteral("LumenoCode\\Unit1 TFormMain::edtStopkaExit ") + platform::errorText(e));
      showMessageBox(MessageType::Error, platform::errorText(e));
    }
  }
  if (model_.colors) model_.colors->restore(ui->edtStopka);
}

// ---------------------------------------------------------------- precision and VAT

void SettingsPage::CB_PrecyzjaChange() {
  // A text that is not a whole number counts as a precision of 2.
  const int code = platform::parseInt(ui->CB_Precyzja->currentText()).value_or(2);
  if (model_.issueTab) model_.issueTab->setPrecision(code);
}

void SettingsPage::cbbVatRateChange() {
  if (model_.wystawItems) model_.wystawItems->setDefaultVat(ui->cbbVatRate->currentText());
}

void SettingsPage::btnConfigVatRateClick() {
  if (!model_.configuration) return;
  const ReleasePtr<IConfigurableList> rates = newConfigurableList(2, model_.configuration->getSettingsFolder());
  // A dialog that is not confirmed leaves both the combo box and the grid's list as they were.
  if (!showFormCheckListBox(window(), *rates)) return;
  const QString typed = ui->cbbVatRate->currentText();
  {
    // Keeps the refill from reaching cbbVatRateChange, which would otherwise hand passing texts on
    // as the default VAT rate. The typed rate is put back before the block ends.
    const QSignalBlocker blocker(ui->cbbVatRate);
    rates->fillComboBox(ui->cbbVatRate);
    controls::setComboTextQuietly(ui->cbbVatRate, typed);
  }
  // The VAT column of the items grid offers the same rates.
  QStringList offered;
  rates->fillStrings(offered);
  if (model_.issueTab) model_.issueTab->setVatPickList(offered);
}

// ---------------------------------------------------------------- warehouse and highlight

void SettingsPage::checkMagazynClick() {
  // The mode belongs to the Ware class, not to one ware, and has to be set before the two steps
  // below, which bring the display in line with it.
  Ware::setWarehouseMode(ui->checkMagazyn->isChecked());
  // The stock column of the wares list shows only in warehouse mode.
  commands_.run(Command::showWarehouseColumn);
  // The issue tab's items and totals follow the new mode.
  if (model_.issueTab) model_.issueTab->btnPotwierdzPozClick();
}

void SettingsPage::checkKolorPodswietleniaClick() {
  const bool on = ui->checkKolorPodswietlenia->isChecked();
  if (model_.colors) model_.colors->setEnabled(on);
  // The picker is only disabled, so the chosen colour is still there when highlighting is switched
  // on again.
  ui->cbbColorPicker->setEnabled(on);
}

void SettingsPage::cbbColorPickerChange() {
  if (model_.colors) model_.colors->setColor(ui->cbbColorPicker->currentText());
}
