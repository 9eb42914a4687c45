// The issue tab: construction, the wiring of its controls to their handlers, the grid and
// the small accessors. The behaviour lives in the IssuePage*.cpp files beside this one.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/app/Weakmethods.h"
#include "core/config/IConfiguration.h"
#include "core/utils/Vclmethods.h"
#include "documents/items/IDocumentItems.h"
#include "core/messages/Messages.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/columns/DesignColumns.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/options/OptionControl.h"
#include "core/forms/MemoText.h"
#include "core/forms/StorableInputs.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/widgets/PickListDelegate.h"
#include "platform/widgets/WidgetSizes.h"
#include "records/classification/CodeTables.h"
#include "records/classification/DocumentTypes.h"

#include <QKeyEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>

namespace {

// The least an invoice needs in sight to be worked on.
constexpr int kLeastItemRows = 5;

// The items grid as designed: its columns in order; the popup menu's items carry the same
// titles in the same order. The working table's other columns (RABATOLD, IDENT, NETTOPR)
// are not shown.
GridColumnList itemColumns() {
  // The last value tells whether the column is shown at the start; the four from KLASA on begin
  // hidden. The same list gives the titles used in the messages about a typed text, so a title
  // changed here changes there too.
  return {
      {QStringLiteral("LP"), QStringLiteral("Lp."), 36, true},
      {QStringLiteral("NAZWA"), QStringLiteral("Nazwa (rodzaj) towaru lub usługi"), 280, true},
      {QStringLiteral("PKWIU"), QStringLiteral("PKWiU"), 80, true},
      {QStringLiteral("ILOSC"), QStringLiteral("Ilość/Zakres"), 95, true},
      {QStringLiteral("JM"), QStringLiteral("Miara"), 50, true},
      {QStringLiteral("NETTO_JEDN"), QStringLiteral("Netto jedn."), 90, true},
      {QStringLiteral("NETTO"), QStringLiteral("Netto"), 90, true},
      {QStringLiteral("VAT"), QStringLiteral("VAT"), 50, true},
      {QStringLiteral("KWOTAVAT"), QStringLiteral("Kwota VAT"), 90, true},
      {QStringLiteral("BRUTTO_JEDN"), QStringLiteral("Brutto jedn."), 90, true},
      {QStringLiteral("BRUTTO"), QStringLiteral("Brutto"), 90, true},
      {QStringLiteral("RABATPR"), QStringLiteral("Rabat/Narzut %"), 115, true},
      {QStringLiteral("KLASA"), QStringLiteral("Klasa"), 60, false},
      {QStringLiteral("KRAJ"), QStringLiteral("Kraj"), 60, false},
      {QStringLiteral("KODTARYFY"), QStringLiteral("Kod taryfy celnej"), 125, false},
      {QStringLiteral("OPIS"), QStringLiteral("Opis"), 150, false},
  };
}

// A box that takes the room the tab can give it, up to the width of its longest item.
void growToLongestItem(QComboBox* box, const QStringList& items) {
  // The added 48 pixels leave room beyond the text itself: a longest item of 200 pixels caps the
  // box at 248. An empty list would cap it at 48. The width is measured once, so items added later
  // do not widen the cap.
  int widest = 0;
  for (const QString& item : items) widest = std::max(widest, box->fontMetrics().horizontalAdvance(item));
  box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  box->setMaximumWidth(widest + 48);
}

// A small padlock, closed or open, for the buttons of the issue-date lock.
QIcon padlock(bool closed) {
  // A new pixmap holds undefined pixels, so it is made transparent before anything is drawn on it.
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(70, 70, 70), 1.6));
  // The shackle: over the body when closed, lifted to one side when open.
  painter.drawArc(QRectF(closed ? 4.5 : 8.5, 1.5, 7, 9), 0, 180 * 16);
  // The arc ends at half the height of its rectangle, y = 1.5 + 4.5 = 6, which is where both legs
  // begin. Closed, they run down to 8, just inside the body that starts at 7.5. Open, the right
  // leg goes from 6 to 6, so that end of the shackle hangs free.
  painter.drawLine(QPointF(closed ? 4.5 : 8.5, 6), QPointF(closed ? 4.5 : 8.5, 8));
  painter.drawLine(QPointF(closed ? 11.5 : 15.5, 6), QPointF(closed ? 11.5 : 15.5, closed ? 8 : 6));
  // The body is painted after the shackle so that it covers the ends of the legs.
  painter.setBrush(closed ? QColor(190, 140, 30) : QColor(120, 170, 90));
  painter.drawRoundedRect(QRectF(2.5, 7.5, 11, 7.5), 1.5, 1.5);
  return QIcon(picture);
}

// A field is left when the focus moves to another control of the window. The window losing
// the focus (another window comes up, the window closes) or a popup opening leaves no field.
bool leavesField(const QEvent* event) {
  // The cast is valid for focus events only, so the caller must test the event type first.
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// A combo box's line edit brings its events to the combo box.
QWidget* controlOf(QObject* watched) {
  // The line edit of cbbWystawNabywca, for example, yields the box itself, so handlers can be
  // chosen by the name given in the form. An object that is no widget gives null, which the caller
  // has to check.
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget && qobject_cast<QComboBox*>(widget->parentWidget())) return widget->parentWidget();
  return widget;
}

// The controls of the page's form that show options of the INI file.
constexpr OptionControlBinding<Ui::IssuePage> kOptionControls[] = {
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, TypLumeno),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, ComboJezyk),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, cbbWystawPaymentForm),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, cbbWystawPaymentDate),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, checkCzysc),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, checkDrukujKurs),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, checkTabelaKursy),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, checkWplacono),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, chkDrukujImieNabywcy),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, chkDodatkowy),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, checkWarunkiTocarrau),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, cbTaxExemptionVisibility),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, cbbTaxExemption),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, edtTaxExemption),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, comboRodzaj),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, Liczod),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, cbbTypZagraniczne),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, cbbWystawRodzajGB),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, cbbWystawRodzajIrlandia),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, ComboZlecenie),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, checkRR),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, cbbWystawSprzedawca),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, cbbWystawPrintCopy),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, CB_Waluta),
    TOCARRA_OPTION_CONTROL(Ui::IssuePage, rbEcb),
};
// An option control given to the issue tab without a row above stops the build here instead of
// going unbound at run time.
static_assert(optioncontrols::bindsEveryControlOf(CommandOwner::IssueTab, kOptionControls),
              "the issue tab binds every option control it owns, once");

}  // namespace

// The order of the steps matters. The form is created first because everything else reaches into
// its controls; texts, indexes and dates get their starting values next; the signals are connected
// after that. Date pickers and ticks signal changes made by code as well, so connecting them
// earlier would run the handlers on a tab that is half set up.
IssuePage::IssuePage(MainWindowModel& model, CommandTable& commands, QWidget* parent)
    : MainPage(model, commands, parent),
      ui(std::make_unique<Ui::IssuePage>()),
      popupPozycje_(new QMenu(this)),
      passingNoteTimer_(new QTimer(this)) {
  ui->setupUi(this);
  // Needs the controls that setupUi has just created.
  model_.optionControls.bind(*ui, kOptionControls);

  // One list feeds both the menu and the grid, which keeps the entries and the columns in the same
  // order and the first ticks equal to the first visibility.
  const GridColumnList columns = itemColumns();
  popupPozycje_->setObjectName(QStringLiteral("Popup_Pozycje"));
  for (const GridColumn& column : columns) {
    QAction* item = popupPozycje_->addAction(column.title);
    item->setCheckable(true);
    item->setChecked(column.visible);
  }
  GridColumns::attach(ui->DBGrid_Pozycje, columns)
      ->setWidestText({QStringLiteral("NETTO_JEDN"), QStringLiteral("NETTO"), QStringLiteral("KWOTAVAT"),
                       QStringLiteral("BRUTTO_JEDN"), QStringLiteral("BRUTTO")},
                      widestAmount());
  // Only the VAT column gets a pick list. Its rates arrive later through setVatPickList.
  platform::PickListDelegate::attach(ui->DBGrid_Pozycje, QStringLiteral("VAT"));
  // Without this policy the grid never emits customContextMenuRequested. For a scroll area such as
  // a table view the signal's position is relative to the viewport, not to the whole widget, so it
  // is the viewport that maps it to the screen.
  ui->DBGrid_Pozycje->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui->DBGrid_Pozycje, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popupPozycje_->popup(ui->DBGrid_Pozycje->viewport()->mapToGlobal(at)); });
  // The menu ticks or unticks the item as it is clicked.
  connect(popupPozycje_, &QMenu::triggered, this, &IssuePage::PopupMenu1Click);

  // The memos stop at the length of their columns.
  forms::limitMemo(ui->edtWystawUwagi, 500);
  // A limit here has to follow the width of the database column the text goes to.
  forms::limitMemo(ui->ED_Tekst, 1000);
  forms::limitMemo(ui->dbMemoWS, 400);
  forms::limitMemo(ui->ED_Przyczyna, 200);
  forms::limitMemo(ui->MemoKlient, 1000);
  forms::limitMemo(ui->MemoSprzedawca, 1000);
  // lineEdit() is null for a combo box that is not editable, so the three boxes limited here must
  // stay editable in the form.
  for (QComboBox* box : {ui->cbbPodpisSprzedawcy}) box->lineEdit()->setMaxLength(50);
  for (QComboBox* box : {ui->cbbWystawPaymentForm, ui->cbbWystawPaymentDate}) box->lineEdit()->setMaxLength(20);
  ui->cbbWystawPaymentForm->setEditText(QStringLiteral("przelewem"));
  ui->cbbWystawPaymentDate->setEditText(QStringLiteral("Zgodnie z umową"));
  ui->cbbWystawPrintCopy->setCurrentIndex(1);
  ui->cbWydanie->setCurrentIndex(2);
  ui->ComboZlecenie->setCurrentIndex(3);
  // Locked, the button that unlocks shows a closed padlock; unlocked, the one that locks an
  // open padlock.
  ui->btnLockDataWystawienia->setIcon(padlock(true));
  ui->btnUnlockDataWystawienia->setIcon(padlock(false));
  // The VAT procedure and the heading of a goods release show their whole names where the tab
  // has the room.
  QStringList procedures;
  // Both ends are included, which makes ten names, for the procedures 0 to 9.
  for (int procedure = 0; procedure <= 9; ++procedure) procedures << vatProcedureName(procedure);
  growToLongestItem(ui->TypLumeno, procedures);
  QStringList headings;
  for (int item = 0; item < ui->cbWydanie->count(); ++item) headings << ui->cbWydanie->itemText(item);
  growToLongestItem(ui->cbWydanie, headings);
  // Setting a date emits dateChanged. It is done before wireDatesAndKind connects that signal, so
  // today's date does not count as a change made by the user.
  for (QDateEdit* picker : {ui->dtWystawDataWystawienia, ui->DateTimePicker3, ui->dtpPaymentDate, ui->dataWalut}) {
    picker->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    picker->setDate(currentDate());
  }
  // Five rows of items stay in sight whatever else the tab shows.
  ui->DBGrid_Pozycje->verticalHeader()->setDefaultSectionSize(kListRowHeight);
  ui->DBGrid_Pozycje->setMinimumHeight(platform::heightForRows(ui->DBGrid_Pozycje, kLeastItemRows));
  // The page control reports a change in the size needs of its pages as a LayoutRequest, which
  // eventFilter answers with keepLowerPagesLow.
  ui->PageControl2->installEventFilter(this);
  // The exemption page is offered while an item is exempt from VAT.
  ui->PageControl2->setTabVisible(ui->PageControl2->indexOf(ui->tsTaxExemption), false);

  // The wiring functions install event filters and connect signals without checking for earlier
  // connections, so each is meant to run once; a second run would double the calls of the
  // handlers.
  wireParties();
  wireItems();
  wireDatesAndKind();
  wireCurrencyAndPayment();
  wireRemarks();
  wireIssuing();
  wireNotes();
  bindCommands();
  // The handler is connected to toggled, which the state set up so far has not emitted to it. One
  // direct call brings whatever depends on the tick in line with it.
  cbTaxExemptionVisibilityClick();
}

// Defined here, where ui_IssuePage.h makes Ui::IssuePage a complete type; the unique_ptr holding
// it could not delete it otherwise.
IssuePage::~IssuePage() = default;

void IssuePage::wireParties() {
  // A choice of the user applies the party; filling a box from code does not.
  connect(ui->cbbWystawSprzedawca, &QComboBox::activated, this, &IssuePage::cbbWystawSprzedawcaChange);
  connect(ui->cbbWystawGrupyNabywcow, &QComboBox::activated, this, &IssuePage::cbbWystawGrupyNabywcowChange);
  connect(ui->cbbWystawNabywca, &QComboBox::activated, this, &IssuePage::cbbWystawNabywcaChange);
  connect(ui->btnEdytujSprzedawceWystaw, &QAbstractButton::clicked, this, &IssuePage::btnEdytujSprzedawceWystawClick);
  connect(ui->btnEdytujNumeracjeWystaw, &QAbstractButton::clicked, this, &IssuePage::btnEdytujNumeracjeWystawClick);
  connect(ui->btnRefreshNumberWystaw, &QAbstractButton::clicked, this, &IssuePage::btnRefreshNumberWystawClick);
  connect(ui->btnDodajNabywce, &QAbstractButton::clicked, this, &IssuePage::btnDodajNabywceClick);
  connect(ui->btnSzukajNabywcyWystaw, &QAbstractButton::clicked, this, &IssuePage::btnSzukajNabywcyWystawClick);
  connect(ui->btnEdytujKontrahentaWystaw, &QAbstractButton::clicked, this, &IssuePage::btnEdytujKontrahentaWystawClick);
  connect(ui->checkOdbiorca, &QAbstractButton::toggled, this, &IssuePage::checkOdbiorcaClick);
  // The keyboard focus of an editable combo box sits in its line edit, so the filter goes there;
  // controlOf later leads back to the box. The casts give the list one element type.
  for (QObject* watched : {static_cast<QObject*>(ui->cbbWystawSprzedawca->lineEdit()),
                           static_cast<QObject*>(ui->cbbWystawNabywca->lineEdit()),
                           static_cast<QObject*>(ui->edtWystawNumerDokumentu)})
    watched->installEventFilter(this);
}

void IssuePage::wireItems() {
  connect(ui->cbbWystawGrupyTowarow, &QComboBox::activated, this, &IssuePage::cbbWystawGrupyTowarowChange);
  connect(ui->cbbWystawTowary, &QComboBox::activated, this, &IssuePage::cbbWystawTowaryChange);
  // textEdited reports typing only, not a text set by code. Together with activated it runs the
  // handler for a picked ware and after each typed change.
  connect(ui->cbbWystawTowary->lineEdit(), &QLineEdit::textEdited, this, &IssuePage::cbbWystawTowaryChange);
  connect(ui->btnDodajTowar, &QAbstractButton::clicked, this, &IssuePage::btnDodajTowarClick);
  connect(ui->btnSzukajTowaryWystaw, &QAbstractButton::clicked, this, &IssuePage::btnSzukajTowaryWystawClick);
  connect(ui->btnEdytujTowarWystaw, &QAbstractButton::clicked, this, &IssuePage::btnEdytujTowarWystawClick);
  connect(ui->btnDodajPoz, &QAbstractButton::clicked, this, &IssuePage::btnDodajPozClick);
  connect(ui->btnUsunPoz, &QAbstractButton::clicked, this, &IssuePage::btnUsunPozClick);
  connect(ui->btnPotwierdzPoz, &QAbstractButton::clicked, this, &IssuePage::btnPotwierdzPozClick);
  connect(ui->btnMoveUp, &QAbstractButton::clicked, this, &IssuePage::btnMoveUpClick);
  connect(ui->btnMoveDown, &QAbstractButton::clicked, this, &IssuePage::btnMoveDownClick);
  // Both are watched for keys: the ware box through its line edit, the grid directly, because key
  // events go to the widget with the focus and not to its viewport.
  ui->cbbWystawTowary->lineEdit()->installEventFilter(this);
  ui->DBGrid_Pozycje->installEventFilter(this);
}

void IssuePage::wireDatesAndKind() {
  connect(ui->dtWystawDataWystawienia, &QDateEdit::dateChanged, this, &IssuePage::DateTimePicker1Change);
  connect(ui->DateTimePicker3, &QDateEdit::dateChanged, this, &IssuePage::DateTimePicker3Change);
  connect(ui->btnUnlockDataWystawienia, &QAbstractButton::clicked, this, &IssuePage::btnUnlockDataWystawieniaClick);
  connect(ui->btnLockDataWystawienia, &QAbstractButton::clicked, this, &IssuePage::btnLockDataWystawieniaClick);
  for (QComboBox* box : {ui->cbbWystawPaymentForm, ui->cbbWystawPaymentDate}) {
    // A picked entry and a typed text lead to the same handler, so free text in these boxes counts
    // as much as an entry of the list.
    const auto handler = box == ui->cbbWystawPaymentForm ? &IssuePage::cbbWystawPaymentFormChange
                                                         : &IssuePage::cbbWystawPaymentDateChange;
    connect(box, &QComboBox::activated, this, handler);
    connect(box->lineEdit(), &QLineEdit::textEdited, this, handler);
  }
  connect(ui->btnConfigPaymentForm, &QAbstractButton::clicked, this, &IssuePage::btnConfigPaymentFormClick);
  connect(ui->btnConfigPaymentDate, &QAbstractButton::clicked, this, &IssuePage::btnConfigPaymentDateClick);

  // A box missing from this table reacts to nothing unless it is connected elsewhere. The GB and
  // the Niemcy box share one handler, which therefore gets no hint of which of them was used.
  const std::pair<QComboBox*, void (IssuePage::*)()> kindBoxes[] = {
      {ui->comboRodzaj, &IssuePage::comboRodzajChange},
      {ui->TypLumeno, &IssuePage::TypLumenoChange},
      {ui->cbbTypZagraniczne, &IssuePage::cbbTypZagraniczneChange},
      {ui->cbbWystawRodzajGB, &IssuePage::cbbWystawRodzajGBChange},
      {ui->cbbWystawRodzajNiemcy, &IssuePage::cbbWystawRodzajGBChange},
      {ui->cbbWystawRodzajIrlandia, &IssuePage::cbbWystawRodzajIrlandiaChange},
      {ui->ComboJezyk, &IssuePage::ComboJezykChange},
      {ui->cbbWystawZaliczkowaType, &IssuePage::cbbWystawZaliczkowaTypeChange},
      {ui->ComboZlecenie, &IssuePage::ComboZlecenieChange},
      {ui->cbbWystawPrintCopy, &IssuePage::cbbWystawPrintCopyChange},
      {ui->Liczod, &IssuePage::LiczodChange},
  };
  for (const auto& [box, handler] : kindBoxes) {
    connect(box, &QComboBox::activated, this, handler);
    // Only an editable box has a line edit; for the others lineEdit() is null and connecting to it
    // would fail.
    if (box->isEditable()) connect(box->lineEdit(), &QLineEdit::textEdited, this, handler);
  }
  const std::pair<QAbstractButton*, void (IssuePage::*)()> kindTicks[] = {
      {ui->checkRR, &IssuePage::checkRRClick},
      {ui->checkNIPNabywcy, &IssuePage::checkNIPNabywcyClick},
      {ui->chkDrukujRachunek, &IssuePage::chkDrukujRachunekClick},
      {ui->checkDuplikat, &IssuePage::checkDuplikatClick},
      {ui->checkProforma, &IssuePage::checkProformaClick},
  };
  // toggled also fires when code changes a tick, and setting a tick to the state it already has
  // emits nothing. Code that sets one of these ticks thus runs its handler exactly when the state
  // changes.
  for (const auto& [tick, handler] : kindTicks) connect(tick, &QAbstractButton::toggled, this, handler);
}

void IssuePage::wireCurrencyAndPayment() {
  connect(ui->CB_Waluta, &QComboBox::activated, this, &IssuePage::CB_WalutaChange);
  for (QRadioButton* source : {ui->rbNbp, ui->rbEcb})
    connect(source, &QRadioButton::toggled, this, [this](bool on) {
      // Changing the source toggles two buttons, one off and one on. Going from rbNbp to rbEcb
      // emits two signals, and this test lets only the one from rbEcb through, so the currency is
      // handled once.
      if (on) CB_WalutaChange();
    });
  connect(ui->checkDrukujKurs, &QAbstractButton::toggled, this, &IssuePage::checkDrukujKursClick);
  connect(ui->checkTabelaKursy, &QAbstractButton::toggled, this, &IssuePage::checkTabelaKursyClick);
  connect(ui->chkArchiwalneWaluty, &QAbstractButton::toggled, this, &IssuePage::chkArchiwalneWalutyClick);
  connect(ui->btnPobierzWaluty, &QAbstractButton::clicked, this, &IssuePage::btnPobierzWalutyClick);
  connect(ui->checkWplacono, &QAbstractButton::toggled, this, &IssuePage::checkWplaconoClick);
  connect(ui->cbTaxExemptionVisibility, &QAbstractButton::toggled, this, &IssuePage::cbTaxExemptionVisibilityClick);
  // These two fields act when they are left and on certain keys, not on each change of their text.
  for (QObject* watched : {ui->ED_Kurs, ui->edtWystawWplacono}) watched->installEventFilter(this);
}

void IssuePage::wireRemarks() {
  // Unlike activated and textEdited, the text signals used here and for the purchaser's signature
  // also report texts set by code, so a signature filled in by the program goes through the same
  // handler as a typed one.
  connect(ui->cbbPodpisSprzedawcy, &QComboBox::currentTextChanged, this, &IssuePage::cbbPodpisSprzedawcyChange);
  connect(ui->edtPodpisNabywcy, &QLineEdit::textChanged, this, &IssuePage::edtPodpisNabywcyChange);
  connect(ui->chkDrukujImieNabywcy, &QAbstractButton::toggled, this, &IssuePage::chkDrukujImieNabywcyClick);
  connect(ui->checkUwagi, &QAbstractButton::toggled, this, &IssuePage::checkUwagiClick);
  connect(ui->btnUwagiTekst, &QAbstractButton::clicked, this, &IssuePage::btnUwagiTekstClick);
  connect(ui->btnUwagiObraz, &QAbstractButton::clicked, this, &IssuePage::btnUwagiObrazClick);
  connect(ui->edtWystawUwagi, &QPlainTextEdit::textChanged, this, &IssuePage::edtWystawUwagiChange);
  connect(ui->SpeedButton142, &QAbstractButton::clicked, this, &IssuePage::SpeedButton142Click);
  connect(ui->checkWarunkiTocarrau, &QAbstractButton::toggled, this, &IssuePage::checkWarunkiTocarrauClick);
  // The position in this list is the paragraph's number, counted from 1: P3 stands at index 2 and
  // passes 3. Changing the order would make a button act on another paragraph.
  const QList<QAbstractButton*> paragraphs = {ui->P1, ui->P2, ui->P3, ui->P4, ui->P5,
                                              ui->P6, ui->P7, ui->P8, ui->P9, ui->P10};
  for (int paragraph = 1; paragraph <= paragraphs.size(); ++paragraph)
    connect(paragraphs[paragraph - 1], &QAbstractButton::clicked, this,
            [this, paragraph] { PWarunkiTocarrauClick(paragraph); });
  // Not every memo uses both kinds of event: dbMemoWS is handled when it is left, edtTaxExemption
  // on its keys, the other two on both.
  for (QObject* watched : {static_cast<QObject*>(ui->edtWystawUwagi), static_cast<QObject*>(ui->ED_Tekst),
                           static_cast<QObject*>(ui->edtTaxExemption), static_cast<QObject*>(ui->dbMemoWS)})
    watched->installEventFilter(this);
}

// The commands of the issue tab that the frame's start-up, the option rows and the archive run.
void IssuePage::bindCommands() {
  // A command calls its handler directly, without a signal from the control, so a handler listed
  // here must read what it needs from the controls or the model and not rely on a signal's
  // argument.
  static constexpr CommandBinding<IssuePage> kBindings[] = {
      {Command::cbbWystawGrupyNabywcow, &IssuePage::cbbWystawGrupyNabywcowChange},
      {Command::cbbWystawGrupyTowarow, &IssuePage::cbbWystawGrupyTowarowChange},
      {Command::cbbWystawPaymentForm, &IssuePage::cbbWystawPaymentFormChange},
      {Command::cbbWystawPaymentDate, &IssuePage::cbbWystawPaymentDateChange},
      {Command::CB_Waluta, &IssuePage::CB_WalutaChange},
      {Command::chkArchiwalneWaluty, &IssuePage::chkArchiwalneWalutyClick},
      {Command::btnPobierzWaluty, &IssuePage::btnPobierzWalutyClick},
      {Command::Liczod, &IssuePage::LiczodChange},
      {Command::cbbWystawPrintCopy, &IssuePage::cbbWystawPrintCopyChange},
      {Command::cbTaxExemptionVisibility, &IssuePage::cbTaxExemptionVisibilityClick},
      {Command::setWystawDates, &IssuePage::setWystawDatesToday},
      {Command::setUwagiMode, &IssuePage::applyUwagiMode},
      {Command::createZelkorButton, &IssuePage::addZelkorButton},
  };
  // Adding a command owned by the issue tab without a row above fails the build.
  static_assert(commands::bindsEveryCommandOf(CommandOwner::IssueTab, kBindings),
                "every command of the issue tab has one handler");
  commands_.bind(this, kBindings);
}

// The bound handlers take no arguments; this one supplies today's date to the setter that needs
// one.
void IssuePage::setWystawDatesToday() { setWystawDates(currentDate()); }

// The mode is read from the model when the command runs, so whoever runs it has to store the mode
// there first.
void IssuePage::applyUwagiMode() { setUwagiMode(model_.uwagiMode); }

// Sends the events of the watched controls to their handlers by object name. The names are those
// of the form and are compared as plain text, so a control renamed there loses its handler without
// a build error. The handlers run in addition to the normal course: each event still goes to
// MainPage::eventFilter, whose result decides whether the control receives it.
bool IssuePage::eventFilter(QObject* watched, QEvent* event) {
  // A control of the lower pages that needs another size now (shown, hidden, polished).
  if (watched == ui->PageControl2 && event->type() == QEvent::LayoutRequest) keepLowerPagesLow();
  QWidget* control = controlOf(watched);
  if (!control) return MainPage::eventFilter(watched, event);
  const QString name = control->objectName();
  // The seller box and the ware box are watched too but have no branch here; for them only keys
  // matter. Leaving for a popup, such as a box's own list, is no exit, so a value is not processed
  // while the user is still choosing.
  if (event->type() == QEvent::FocusOut && leavesField(event)) {
    if (name == QLatin1String("cbbWystawNabywca")) cbbWystawNabywcaExit();
    else if (name == QLatin1String("edtWystawNumerDokumentu")) edtWystawNumerDokumentuExit();
    else if (name == QLatin1String("ED_Kurs")) ED_KursExit();
    else if (name == QLatin1String("edtWystawWplacono")) edtWystawWplaconoExit();
    else if (name == QLatin1String("edtWystawUwagi")) edtWystawUwagiExit();
    else if (name == QLatin1String("ED_Tekst")) ED_TekstExit();
    else if (name == QLatin1String("dbMemoWS")) dbMemoWSExit();
  } else if (event->type() == QEvent::KeyPress) {
    // The handlers get the event itself, so they can mark it as accepted or ignored, but they
    // return nothing that could stop it here.
    auto* key = static_cast<QKeyEvent*>(event);
    if (name == QLatin1String("cbbWystawSprzedawca")) cbbWystawSprzedawcaKeyDown(key);
    else if (name == QLatin1String("cbbWystawNabywca")) cbbWystawNabywcaKeyDown(key);
    else if (name == QLatin1String("cbbWystawTowary")) cbbWystawTowaryKeyDown(key);
    else if (name == QLatin1String("DBGrid_Pozycje")) DBGrid_PozycjeKeyDown(key);
    else if (name == QLatin1String("ED_Kurs")) ED_KursKeyDown(key);
    else if (name == QLatin1String("edtWystawWplacono")) edtWystawWplaconoKeyPress(key);
    else if (name == QLatin1String("edtWystawUwagi") || name == QLatin1String("ED_Tekst") ||
             name == QLatin1String("edtTaxExemption"))
      onMemoKeyDown(control, key);
  } else if (event->type() == QEvent::KeyRelease && name == QLatin1String("DBGrid_Pozycje")) {
    DBGrid_PozycjeKeyUp(static_cast<QKeyEvent*>(event));
  }
  return MainPage::eventFilter(watched, event);
}

void IssuePage::bindData() {
  // The items are typed into the grid, all but their position and their VAT amount.
  if (platform::DatasetModel* rows = bindGrid(ui->DBGrid_Pozycje, QStringLiteral("DS_pozycje"))) {
    rows->setEditable(true, {QStringLiteral("LP"), QStringLiteral("KWOTAVAT")});
    // UniqueConnection keeps a repeated binding to the same model from connecting twice, which
    // would show the refusal message twice for one text.
    connect(rows, &platform::DatasetModel::editRefused, this, &IssuePage::itemTextRefused, Qt::UniqueConnection);
    // A typed text the database would not keep as typed is asked about before it is taken;
    // refused, the cell keeps what it held.
    static const QStringList textFields = {"NAZWA", "PKWIU", "JM", "VAT", "KLASA", "KRAJ", "KODTARYFY", "OPIS"};
    // The handler is assigned, not added, so binding again replaces it. The title is captured by
    // value because the column belongs to a temporary list that is gone when the user types.
    // Number columns such as ILOSC and NETTO are not in the list and take no part in this
    // question.
    if (platform::Dataset* items = rows->dataset())
      for (const GridColumn& column : itemColumns())
        if (textFields.contains(column.field))
          items->fieldDef(column.field).onSetText = [title = column.title](platform::Dataset& row, const QString& field,
                                                                           const QString& text) {
            // What goes into the row is the text handed back by the confirmation, not the one
            // typed. Without a result setValue is not called at all.
            if (const std::optional<QString> stored = forms::confirmStorableText(title, text))
              row.setValue(field, *stored);
          };
  }
  showRemarksPicture();
  showServiceTerm();
}

void IssuePage::refreshShown() {
  // Clearing the box also empties its text, so the text is kept first and put back after the
  // refill. Something typed that is not among the stored idents thus survives.
  const QString event = ui->Zdarzenie->currentText();
  {
    // Lives only to the end of this block: the box stays silent while it is emptied and filled,
    // and signals again afterwards.
    const QSignalBlocker blocker(ui->Zdarzenie);
    ui->Zdarzenie->clear();
    fillComboFromTable(ui->Zdarzenie, QStringLiteral("ZDARZENIA"), QStringLiteral("IDENT"), event);
    ui->Zdarzenie->setEditText(event);
  }
  // Without a configuration the edition counts as 0, and the registration box is left as it is.
  const int edition = model_.configuration ? model_.configuration->getEdition() : 0;
  if (edition == 1 || edition == 2) fillRejestracjaComboBox(ui->cbRejestracja);
}

void IssuePage::itemTextRefused(const QString& field, const QString& text) {
  // Starts as the field's name, which remains the caption if no column of the grid has that field.
  QString caption = field;
  for (const GridColumn& column : itemColumns())
    if (column.field == field) caption = column.title;
  // Both values go into one call of arg, which fills the places in a single pass. With two calls
  // in a row, a typed text containing "%2" would have part of itself replaced by the caption.
  showMessageBox(MessageType::Error,
                 QStringLiteral("Wartość „%1” nie pasuje do kolumny „%2”. Pozycja pozostaje bez zmian.").arg(text, caption));
}

bool IssuePage::isShown() const {
  // Alone (no page control around it) the tab counts as shown.
  const auto* stack = qobject_cast<const QStackedWidget*>(parentWidget());
  // A QTabWidget keeps its pages in a QStackedWidget, so that is the parent to ask. Only this
  // nearest level is looked at: the answer says the tab is the current page, not that the window
  // is visible.
  return !stack || stack->currentWidget() == this;
}

// Qt tells the main Enter key (Key_Return) from the one on the numeric keypad (Key_Enter); both
// count.
bool IssuePage::isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// The model keeps ownership, and the pointer is null while it has no items, so callers test it
// before use.
IDocumentItems* IssuePage::items() const { return model_.wystawItems.get(); }

bool IssuePage::canModifyItems() const {
  // The leading :: calls the free function; without it the name would find this member, which
  // takes no argument. With no items yet, changes count as allowed.
  return !model_.wystawItems || ::canModifyItems(model_.wystawItems->getDocumentType());
}

QDate IssuePage::issueDate() const { return ui->dtWystawDataWystawienia->date(); }

// An index of -1, when nothing is chosen, gives net prices just as 0 does; any entry after the
// first gives gross.
int IssuePage::priceBasis() const { return ui->Liczod->currentIndex() > 0 ? 1 : 0; }

void IssuePage::setVatPickList(const QStringList& rates) {
  // The kept copy and the list offered in the grid must stay equal, so new rates should come
  // through here and not go to the delegate alone.
  vatPickList_ = rates;
  platform::PickListDelegate::attach(ui->DBGrid_Pozycje, QStringLiteral("VAT"))->setItems(rates);
}

// This and the two texts below are what the boxes display, which in an editable box may be
// something typed that matches no entry.
QString IssuePage::sellerText() const { return ui->cbbWystawSprzedawca->currentText(); }

QString IssuePage::purchaserText() const { return ui->cbbWystawNabywca->currentText(); }

QString IssuePage::purchaserGroupText() const { return ui->cbbWystawGrupyNabywcow->currentText(); }

QString IssuePage::documentNumberText() const { return ui->edtWystawNumerDokumentu->text(); }

// The field's handler runs when the focus leaves it, and setting the text moves no focus, so
// writing a number back does not start it.
void IssuePage::setDocumentNumberText(const QString& text) { ui->edtWystawNumerDokumentu->setText(text); }

// Runs checkDuplikatClick through the toggled signal, but only if the tick was off before.
void IssuePage::markAsDuplicate() { ui->checkDuplikat->setChecked(true); }

QString IssuePage::placeOfIssue() const { return ui->ED_MiejscWyst->text(); }
