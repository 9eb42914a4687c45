/*
 * Builds the settings page and ties its controls to their handlers. The constructor sets up the
 * form, enters the page in the model, prepares the boxes and edits and connects the signals after
 * that. A handler is then reached by a control's signal, by a command of the command table, or by
 * a direct call from refreshShown, the event filter or a setter, so it takes no argument and reads
 * its control itself. The model is the state shared with the rest of the window; its colour
 * service and configuration may be null and are tested at each use here.
 */
#include "mainwindow/settings/SettingsPage.h"

#include "ui_SettingsPage.h"

#include "core/colors/Colors.h"
#include "core/config/IConfiguration.h"
#include "core/forms/FormSupport.h"
#include "core/forms/MemoText.h"
#include "core/print/PrintOptionTexts.h"
#include "core/print/PrintSettings.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/options/OptionControl.h"
#include "platform/widgets/ControlValues.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Draws each item of the highlight colour box on its own colour: the item's rectangle is
// filled with the colour of its name (the window colour for a name the colour service does
// not know) and the name is written at its top left.
class ColorNameDelegate : public QStyledItemDelegate {
 public:
  ColorNameDelegate(const MainWindowModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString name = index.data(Qt::DisplayRole).toString();
    // Looked up at each paint; without a colour service in the model each item gets the window
    // colour.
    const QColor colour = model_.colors ? model_.colors->colorFromName(name) : Colors::windowColor();
    // The view paints its items with one painter, so the pen set below must not leak into the next
    // item.
    painter->save();
    painter->fillRect(option.rect, colour);
    if (option.state & QStyle::State_Selected) {
      // The chosen item keeps its colour and gets a frame, so its name stays readable.
      painter->setPen(option.palette.color(QPalette::Highlight));
      // A one-pixel outline reaches one pixel beyond the rectangle's width and height: for an item
      // 100 wide the frame is drawn 99 wide and stays inside it.
      painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->setPen(Qt::black);
    painter->drawText(option.rect.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->restore();
  }

 private:
  // Held by reference, so a colour service put into the model after the page was built is found
  // too; the model must outlive the delegate.
  const MainWindowModel& model_;
};

// The controls of the page's form that show options of the INI file.
constexpr OptionControlBinding<Ui::SettingsPage> kOptionControls[] = {
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, rgArchiwizacja),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, edtArchiwizacja),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkArchiwizacjaDropbox),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkArchiwizacjaGoogle),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, rgArchiwizacjaChmura),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, edtArchiwizacjaDropbox),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, edtArchiwizacjaGoogle),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkKolorPodswietlenia),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, cbbColorPicker),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkPasswd),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, cbbStylNaglowkaDokumentu),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkGradient),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkNettoPrzedRabatem),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkSwift),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkMagazyn),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkSaldo),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkDrukujWalutowePLN),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, chbPodatekOdWartoscDodanej),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkMiesiacDostawy),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkExtraKolumny),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkZaplacona),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkDrukujOryginal),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkDrukujOpisTowaru),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkTerminPlatnosci),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, cbbVatRate),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, chkKursy),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, chkStopka),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, edtPDFPath),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, chkAutoPDF),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, cbbDrukarka),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, cbbRozmiarCzcionki),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, rgWydrukNaPapierze),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, edtPaperMargin),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, checkKolorujLumeno),
    TOCARRA_OPTION_CONTROL(Ui::SettingsPage, chkAktualizacja),
};
// A control of the settings left out of the table, or listed twice, stops the build here instead
// of losing its option at run time.
static_assert(optioncontrols::bindsEveryControlOf(CommandOwner::Settings, kOptionControls),
              "the settings page binds every option control it owns, once");

}  // namespace

SettingsPage::SettingsPage(MainWindowModel& model, CommandTable& commands, QWidget* parent)
    : MainPage(model, commands, parent), ui(std::make_unique<Ui::SettingsPage>()) {
  ui->setupUi(this);
  model_.optionControls.bind(*ui, kOptionControls);
  model_.settingsTab = this;
  ui->cbbColorPicker->addItems(colorNames());
  // The view does not take ownership of a delegate, so the box is made its parent and deletes it.
  ui->cbbColorPicker->setItemDelegate(new ColorNameDelegate(model_, ui->cbbColorPicker));
  // The validator restrains typing only; a text set by code passes unchecked. The edit is its
  // parent because setValidator takes no ownership.
  ui->edtPaperMargin->setValidator(
      new QRegularExpressionValidator(QRegularExpression(printtexts::paperMarginPattern()), ui->edtPaperMargin));
  placeMarginInCaption();
  // The footer's column holds 500 characters.
  forms::limitMemo(ui->edtStopka, 500);
  // The archive lists ask for the colouring at every paint.
  model_.colourArchiveRows = ui->checkKolorujLumeno->isChecked();
  // Signals are connected after the fills above. Since toggled reports changes only, the tick the
  // form starts with had to be copied into the model by hand.
  wireControls();
  wireOptionBoxes();
  bindCommands();
}

// The page lives as long as the window and its model.
SettingsPage::~SettingsPage() = default;

// Check boxes are wired by toggled, which also fires when code changes the tick, and push buttons
// by clicked.
void SettingsPage::wireControls() {
  using Button = QAbstractButton;
  // Print and PDF.
  connect(ui->chkAutoPDF, &Button::toggled, this, &SettingsPage::chkAutoPDFClick);
  connect(ui->edtPDFPath, &QLineEdit::textChanged, this, &SettingsPage::edtPDFPathChange);
  connect(ui->btnPathPdf, &Button::clicked, this, &SettingsPage::btnPathPdfClick);
  // Combo boxes react to the user's choice only: a choice made by code announces nothing.
  connect(ui->cbbDrukarka, &QComboBox::activated, this, &SettingsPage::cbbDrukarkaChange);
  connect(ui->rgWydrukNaPapierze, &RadioGroup::clicked, this, &SettingsPage::rgWydrukNaPapierzeClick);
  connect(ui->edtPaperMargin, &QLineEdit::textChanged, this, &SettingsPage::edtPaperMarginChange);
  connect(ui->CSpinButton1, &SpinButton::downClicked, this, &SettingsPage::CSpinButton1DownClick);
  connect(ui->CSpinButton1, &SpinButton::upClicked, this, &SettingsPage::CSpinButton1UpClick);
  connect(ui->cbbStylNaglowkaDokumentu, &QComboBox::activated, this, &SettingsPage::cbbStylNaglowkaDokumentuChange);
  // A size is taken once chosen or typed (Enter or leaving the box), not at each key.
  connect(ui->cbbRozmiarCzcionki, &QComboBox::activated, this, &SettingsPage::cbbRozmiarCzcionkiChange);
  // The size box must be editable, or lineEdit() is null. Choosing a size and then leaving the box
  // can run the handler twice, so it must bear a call with the size unchanged.
  connect(ui->cbbRozmiarCzcionki->lineEdit(), &QLineEdit::editingFinished, this,
          &SettingsPage::cbbRozmiarCzcionkiChange);
  connect(ui->chkStopka, &Button::toggled, this, &SettingsPage::chkStopkaClick);
  // Precision, VAT, wares, highlight.
  connect(ui->CB_Precyzja, &QComboBox::activated, this, &SettingsPage::CB_PrecyzjaChange);
  // Unlike activated, currentTextChanged also fires when code changes the text, so filling this
  // box without running the handler needs its signals blocked.
  connect(ui->cbbVatRate, &QComboBox::currentTextChanged, this, &SettingsPage::cbbVatRateChange);
  connect(ui->btnConfigVatRate, &Button::clicked, this, &SettingsPage::btnConfigVatRateClick);
  connect(ui->checkMagazyn, &Button::toggled, this, &SettingsPage::checkMagazynClick);
  connect(ui->checkKolorPodswietlenia, &Button::toggled, this, &SettingsPage::checkKolorPodswietleniaClick);
  connect(ui->cbbColorPicker, &QComboBox::activated, this, &SettingsPage::cbbColorPickerChange);
  // Only the flag changes here; no repaint is asked for, so the lists show the change when they
  // next paint.
  connect(ui->checkKolorujLumeno, &Button::toggled, this, [this](bool on) { model_.colourArchiveRows = on; });
  // Archiving, password, maintenance.
  connect(ui->btnPathArchiwizacja, &Button::clicked, this, &SettingsPage::btnPathArchiwizacjaClick);
  connect(ui->btnPathArchiwizacjaDropbox, &Button::clicked, this, &SettingsPage::btnPathArchiwizacjaDropboxClick);
  connect(ui->btnPathArchiwizacjaGoogle, &Button::clicked, this, &SettingsPage::btnPathArchiwizacjaGoogleClick);
  connect(ui->checkArchiwizacjaDropbox, &Button::toggled, this, &SettingsPage::checkArchiwizacjaDropboxClick);
  connect(ui->checkArchiwizacjaGoogle, &Button::toggled, this, &SettingsPage::checkArchiwizacjaGoogleClick);
  connect(ui->btnInfoArchiwizacjaChmura, &Button::clicked, this, &SettingsPage::btnInfoArchiwizacjaChmuraClick);
  // The start-up's tick arrives here as well; the handler ignores it while the window is hidden,
  // and blocks this box's signals while it corrects the tick.
  connect(ui->checkPasswd, &Button::toggled, this, &SettingsPage::checkPasswdClick);
  connect(ui->btnRepairDatabase, &Button::clicked, this, &SettingsPage::btnRepairDatabaseClick);
  connect(ui->btnClearProgram, &Button::clicked, this, &SettingsPage::btnClearProgramClick);
  // Update.
  connect(ui->pnlAktualizuj, &Button::clicked, this, &SettingsPage::pnlAktualizujClick);
  forms::onClick(ui->lblInfoLink, [this] { lblInfoLinkClick(); });
  // The fields whose leaving does something.
  ui->edtStopka->installEventFilter(this);
  // A filter rather than editingFinished: with a validator set, that signal stays silent when the
  // text is not acceptable, which is just when the margin in use has to be shown again.
  ui->edtPaperMargin->installEventFilter(this);
}

// The commands of the settings that the frame's start-up and close and the option rows run.
void SettingsPage::bindCommands() {
  // Apart from archiveOnClose these handlers are also wired to signals above, so a command and a
  // user's change take the same path.
  static constexpr CommandBinding<SettingsPage> kBindings[] = {
      {Command::pnlAktualizuj, &SettingsPage::pnlAktualizujClick},
      {Command::archiveOnClose, &SettingsPage::archiveOnClose},
      {Command::chkAutoPDF, &SettingsPage::chkAutoPDFClick},
      {Command::cbbVatRate, &SettingsPage::cbbVatRateChange},
      {Command::checkKolorPodswietlenia, &SettingsPage::checkKolorPodswietleniaClick},
      {Command::cbbColorPicker, &SettingsPage::cbbColorPickerChange},
  };
  static_assert(commands::bindsEveryCommandOf(CommandOwner::Settings, kBindings),
                "every command of the settings has one handler");
  commands_.bind(this, kBindings);
}

// The handlers are called directly because toggled is silent without a change: a Dropbox box
// unticked in the form and in the stored options would never signal, and its folder edit would
// keep the form's enabled state.
void SettingsPage::refreshShown() {
  checkArchiwizacjaDropboxClick();
  checkArchiwizacjaGoogleClick();
  rgWydrukNaPapierzeClick();
  if (model_.configuration) ui->edtCurrentVersion->setText(model_.configuration->getVersion());
}

// Qt also sends FocusOut when the window is deactivated or a popup opens, so the two exit handlers
// may run with the user still in the field. The event is passed on, as the edit needs it to end
// its own focus state.
bool SettingsPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == ui->edtStopka) edtStopkaExit();
    if (watched == ui->edtPaperMargin) edtPaperMarginExit();
  }
  return MainPage::eventFilter(watched, event);
}

LumenoPrintSettings* SettingsPage::printSettings() const { return model_.documentPrintSettings; }

// ---------------------------------------------------------------- setters

void SettingsPage::setStylNaglowkaDokumentu(int style) {
  // The box is set quietly and the handler called once by hand, so it runs even when the style is
  // already the chosen one.
  controls::setItemIndexQuietly(ui->cbbStylNaglowkaDokumentu, style);
  cbbStylNaglowkaDokumentuChange();
}

void SettingsPage::setRozmiarCzcionki(const QString& size) {
  QComboBox* box = ui->cbbRozmiarCzcionki;
  controls::setComboTextQuietly(box, size);
  const int item = box->findText(size, Qt::MatchExactly);
  // A listed size also gets its row selected. One not in the list gives -1 and stays as typed
  // text; passing -1 on would select no item.
  if (item >= 0) controls::setItemIndexQuietly(box, item);
  cbbRozmiarCzcionkiChange();
}

bool SettingsPage::saleMonthTicked() const { return ui->checkMiesiacDostawy->isChecked(); }

// The tick's own signal does the rest, and only on a change: setting the state it already has runs
// nothing, unlike the two setters above.
void SettingsPage::setSaleMonthTicked(bool on) { ui->checkMiesiacDostawy->setChecked(on); }

bool SettingsPage::plnSummaryTicked() const { return ui->checkDrukujWalutowePLN->isChecked(); }

void SettingsPage::setPlnSummaryTicked(bool on) { ui->checkDrukujWalutowePLN->setChecked(on); }

// ---------------------------------------------------------------- letterhead margin in its caption

void SettingsPage::placeMarginInCaption() {
  // The letterhead item's caption keeps a blank after "firmowym +" for the edit and the spin
  // button, as the program's form always had; they sit in that blank, on the radio button.
  const QList<QAbstractButton*> items = ui->rgWydrukNaPapierze->findChildren<QAbstractButton*>();
  // The letterhead item is taken by position, as the second button of the group; with fewer than
  // two the edit and spin button stay where the form has them.
  if (items.size() < 2) return;
  QAbstractButton* letterhead = items.at(1);
  QStyleOptionButton option;
  option.initFrom(letterhead);
  const QStyle* style = letterhead->style();
  // The caption starts to the right of the radio circle and its spacing, so both are added to each
  // text width below.
  const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, letterhead) +
                        style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, letterhead);
  // The blank runs from after "firmowym + " to where "cm" begins.
  const QString caption = letterhead->text();
  const QFontMetrics metrics = letterhead->fontMetrics();
  const int blankStart = indicator + metrics.horizontalAdvance(QStringLiteral("firmowym + "));
  // Without "cm" in the caption lastIndexOf gives -1, left() returns the whole text and the blank
  // ends where the caption does.
  const int blankEnd = indicator + metrics.horizontalAdvance(caption.left(caption.lastIndexOf(QLatin1String("cm"))));
  const int spinWidth = ui->CSpinButton1->sizeHint().width();
  // With a blank from 90 to 170 and a spin button 16 wide, the edit gets 170 - 90 - 16 - 3 = 61,
  // or its maximum width if smaller. It ends at 151, the spin button covers 152 to 168, and 2
  // pixels stay free before "cm".
  const int editWidth = std::min(ui->edtPaperMargin->maximumWidth(), blankEnd - blankStart - spinWidth - 3);
  const int height = std::max(ui->edtPaperMargin->sizeHint().height(), letterhead->sizeHint().height());
  // A child is clipped to its parent, so the radio button must be at least as tall as the edit
  // placed on it.
  letterhead->setMinimumHeight(height);
  // The new parent comes before the geometry, which is relative to it. Changing the parent also
  // hides a widget, hence the show() calls at the end.
  ui->edtPaperMargin->setParent(letterhead);
  ui->CSpinButton1->setParent(letterhead);
  ui->edtPaperMargin->setGeometry(blankStart, 0, editWidth, height);
  ui->CSpinButton1->setGeometry(blankStart + editWidth + 1, 0, spinWidth, height);
  ui->edtPaperMargin->show();
  ui->CSpinButton1->show();
}
