/*
 * Fits one shared form to a particular document list and reports what the user does in it as
 * signals. configure gives the controls the names of the list, deletes those the list lacks and
 * sets their pointers to null, and wire then connects what is left, so nothing is reported before
 * configure has run. The methods after it work with the same pointers and allow for removed
 * controls. The view loads and filters no documents itself; it hands out its controls and values
 * and leaves that to its listeners.
 */
#include "mainwindow/listview/DocumentListView.h"

#include "ui_DocumentListView.h"

#include "core/forms/FormSupport.h"
#include "mainwindow/filters/PeriodFilters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Captions for flags whose list gives no text of its own. They hold Polish letters and are read as
// UTF-8 by addFlagBoxes. The switch has no default branch, so a compiler can warn about a flag
// added without a caption.
const char* captionOf(ListFlag flag) {
  switch (flag) {
    case ListFlag::TransferOnly: return "faktury przelewowe";
    case ListFlag::UnpaidOnly: return "niezapłacone";
    case ListFlag::OverdueOnly: return "termin minął!";
    case ListFlag::BySaleDate: return "data wyk. usługi";
    case ListFlag::FinalOnly: return "faktury końcowe";
    case ListFlag::KindFilter: return "Rodzaj";
    case ListFlag::SellerFilter: return "Sprzedawca";
    case ListFlag::BuyerFilter: return "Nabywca";
  }
  return "";
}

// Names the control, or removes it when the list has none of it.
template <typename Control>
Control* nameOrRemove(Control*& control, const char* name) {
  // The pointer is taken by reference so that the member of ui itself becomes null. The result
  // tells the caller whether the control is still there.
  if (name) {
    control->setObjectName(QLatin1String(name));
  } else {
    // Deleting a widget also takes it out of its parent and its layout, so no empty item is left
    // behind.
    delete control;
    control = nullptr;
  }
  return control;
}

}  // namespace

DocumentListView::DocumentListView(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::DocumentListView>()) {
  ui->setupUi(this);
}

DocumentListView::~DocumentListView() = default;

void DocumentListView::configure(const ListViewNames& names) {
  // This has to come first: it reaches panels and labels that the steps below may delete, and it
  // does not test them for null. It also appends to the names, so a second call of configure would
  // add the suffix twice.
  nameOwnPanels(names.suffix);
  ui->grid->setObjectName(QLatin1String(names.grid));
  const QString prefix = QLatin1String(names.navigation);
  const std::pair<QAbstractButton*, const char*> navigation[] = {
      {ui->btnFirst, "First"}, {ui->btnPrior, "Prior"},     {ui->btnNext, "Next"},
      {ui->btnLast, "Last"},   {ui->btnRefresh, "Refresh"}, {ui->btnDelete, "Delete"}};
  // The six buttons share one prefix: with the prefix nav they become navFirst, navPrior and so on
  // up to navDelete.
  for (const auto& [button, suffix] : navigation) button->setObjectName(prefix + QLatin1String(suffix));
  if (names.paidBox) {
    ui->checkZaplacona->setObjectName(QLatin1String(names.paidBox));
    ui->lblSendConfirmation->setObjectName(QLatin1String(names.confirmation));
  } else {
    // The panel takes its child controls with it, so the pointers to the box and the confirmation
    // label must be cleared too; wire and paidBox rely on that.
    delete ui->pnlZaplacona;
    ui->pnlZaplacona = nullptr;
    ui->checkZaplacona = nullptr;
    ui->lblSendConfirmation = nullptr;
  }
  ui->sbtnNotatka->setObjectName(QLatin1String(names.noteButton));
  // Without a hint of its own the button keeps the tooltip of the form.
  if (names.noteHint) ui->sbtnNotatka->setToolTip(QString::fromUtf8(names.noteHint));
  configureSearch(names.search);
  configureFilter(names.filter);
  // Connecting comes last because it needs the final set of controls, including the party switches
  // that configureFilter creates.
  wire();
}

void DocumentListView::nameOwnPanels(const char* suffix) {
  const QString end = QLatin1String(suffix);
  // The controls have different types, so the list names QWidget* as their common one. A panel
  // called pnlArchiwum becomes pnlArchiwumX for the suffix X.
  for (QWidget* own : std::initializer_list<QWidget*>{ui->scrArchiwum, ui->pnlArchiwum, ui->grpNawigacja, ui->pnlPrzyciski,
                       ui->pnlZaplacona, ui->grpFiltruj, ui->lblOkres, ui->lblOkresOd, ui->lblOkresDo, ui->lblSprzedawca,
                       ui->lblNabywca})
    own->setObjectName(own->objectName() + end);
}

void DocumentListView::configureSearch(const ListSearchNames& names) {
  // A list without a group name has no search at all. searchMode then answers ByNumber and
  // searchText an empty text, so callers need no special case.
  if (!names.group) {
    delete ui->gbSearch;
    ui->gbSearch = nullptr;
    ui->rbNumber = ui->rbPurchaser = ui->rbItem = nullptr;
    ui->edtWanted = nullptr;
    ui->btnClearSearch = nullptr;
    return;
  }
  ui->gbSearch->setObjectName(QLatin1String(names.group));
  ui->rbNumber->setObjectName(QLatin1String(names.numberRadio));
  ui->rbItem->setObjectName(QLatin1String(names.itemsRadio));
  ui->edtWanted->setObjectName(QLatin1String(names.edit));
  ui->btnClearSearch->setObjectName(QLatin1String(names.clear));
  if (!nameOrRemove(ui->rbPurchaser, names.purchaserRadio)) {
    // Two radios share the first row; the text follows on the second.
    ui->layoutSzukaj->removeWidget(ui->rbItem);
    ui->layoutSzukaj->addWidget(ui->rbItem, 0, 1);
    // removeItem only releases the nested layout and does not delete it. It must be released
    // before it is added again, because a layout can have just one parent.
    ui->layoutSzukaj->removeItem(ui->layoutSzukajTekst);
    // Row 1, column 0, one row high and two columns wide, so the text spans both radios above it.
    ui->layoutSzukaj->addLayout(ui->layoutSzukajTekst, 1, 0, 1, 2);
  }
}

void DocumentListView::configureFilter(const ListFilterNames& names) {
  // Without a filter group each control inside it goes as well. Their pointers are cleared
  // together, since wire and enableFilterControls stop at the null group and the getters then
  // return null.
  if (!names.group) {
    delete ui->grpFiltruj;
    ui->grpFiltruj = nullptr;
    ui->checkFiltruj = ui->checkRodzaj = nullptr;
    ui->cbbOkres = ui->cbbRodzaj = ui->cbbSprzedawca = ui->cbbNabywca = nullptr;
    ui->sortDateOd = ui->sortDateDo = nullptr;
    ui->lblOkres = ui->lblOkresOd = ui->lblOkresDo = ui->lblSprzedawca = ui->lblNabywca = nullptr;
    return;
  }
  ui->grpFiltruj->setObjectName(QLatin1String(names.group));
  ui->checkFiltruj->setObjectName(QLatin1String(names.filterSwitch));
  ui->cbbOkres->setObjectName(QLatin1String(names.period));
  ui->sortDateOd->setObjectName(QLatin1String(names.from));
  ui->sortDateDo->setObjectName(QLatin1String(names.to));
  if (names.fromLabel) ui->lblOkresOd->setText(QString::fromUtf8(names.fromLabel));
  if (names.toLabel) ui->lblOkresDo->setText(QString::fromUtf8(names.toLabel));
  // The switch and the box of the kind are independent: a list may have either one without the
  // other.
  nameOrRemove(ui->checkRodzaj, names.kindSwitch);
  nameOrRemove(ui->cbbRodzaj, names.kindBox);
  // A party box is led by a switch of its own where the list has one, else by a label.
  const auto party = [this](QLabel*& label, QComboBox*& box, const char* switchName, const char* boxName) {
    QCheckBox* toggle = nullptr;
    // Without a box its label has no purpose and is deleted too, and the switch returned is null.
    if (!nameOrRemove(box, boxName)) {
      delete label;
      label = nullptr;
    } else if (switchName) {
      // The switch takes over the text and the parent of the label, so it is made before the label
      // is deleted.
      toggle = new QCheckBox(label->text(), label->parentWidget());
      toggle->setObjectName(QLatin1String(switchName));
      // replaceWidget returns the layout item of the old widget, which then belongs to the caller
      // and is freed here. The label itself is not deleted by it, hence the next line.
      delete ui->layoutFiltruj->replaceWidget(label, toggle);
      delete label;
      label = nullptr;
    }
    return toggle;
  };
  sellerSwitch_ = party(ui->lblSprzedawca, ui->cbbSprzedawca, names.sellerSwitch, names.sellerBox);
  buyerSwitch_ = party(ui->lblNabywca, ui->cbbNabywca, names.buyerSwitch, names.buyerBox);
  addFlagBoxes(names.flags);
}

void DocumentListView::addFlagBoxes(std::initializer_list<ListFlagBox> flags) {
  int n = 0;
  for (const ListFlagBox& flag : flags) {
    auto* box = new QCheckBox(QString::fromUtf8(flag.text ? flag.text : captionOf(flag.flag)), ui->grpFiltruj);
    box->setObjectName(QLatin1String(flag.name));
    if (flag.flag == ListFlag::BySaleDate) box->setToolTip(QStringLiteral("domyślnie według daty wystawienia"));
    // Fills two columns row by row: the boxes with n = 0 and 1 stand in row 0, and n = 2 starts
    // row 1 at column 0.
    ui->layoutFlagi->addWidget(box, n / 2, n % 2);
    // The flag is copied into the handler, because the list it comes from need not outlive this
    // call.
    connect(box, &QAbstractButton::toggled, this, [this, which = flag.flag](bool on) { emit flagToggled(which, on); });
    // Kept so that enableFilterControls can reach boxes that are not part of the form.
    flagBoxes_ << box;
    ++n;
  }
}

void DocumentListView::addPanel(Place place, QWidget* panel) {
  switch (place) {
    case Place::BelowGrid:
      ui->layoutLista->addWidget(panel);
      return;
    case Place::AfterPaid: {
      // Without a paid box the panel follows the navigation.
      const int anchor = ui->pnlZaplacona ? ui->layoutPanel->indexOf(ui->pnlZaplacona)
                                          : ui->layoutPanel->indexOf(ui->grpNawigacja);
      // The counter puts panels in the order they were added: with the anchor at 2 and the counter
      // at 0, the first goes to place 3 and the next to place 4.
      ui->layoutPanel->insertWidget(anchor + 1 + afterPaid_++, panel);
      return;
    }
    case Place::AfterDocumentButtons:
      // The place of the button row is looked up on each call, since panels inserted above it move
      // it down.
      ui->layoutPanel->insertWidget(ui->layoutPanel->indexOf(ui->layoutPrzyciskiDokumentu) + 1 + afterButtons_++,
                                    panel);
      return;
  }
}

void DocumentListView::addDocumentButton(QWidget* button) {
  // Each button goes directly before the note button, so adding A and then B gives A, B, note.
  ui->layoutPrzyciskiDokumentu->insertWidget(ui->layoutPrzyciskiDokumentu->indexOf(ui->sbtnNotatka), button);
}

QTableView* DocumentListView::grid() const { return ui->grid; }
// Null when the list was configured without a paid box, so callers have to test it.
QCheckBox* DocumentListView::paidBox() const { return ui->checkZaplacona; }
QAbstractButton* DocumentListView::noteButton() const { return ui->sbtnNotatka; }
// This and the filter controls below are null for a list without a filter group.
QCheckBox* DocumentListView::filterSwitch() const { return ui->checkFiltruj; }
QComboBox* DocumentListView::periodBox() const { return ui->cbbOkres; }
QDateEdit* DocumentListView::dateFrom() const { return ui->sortDateOd; }
QDateEdit* DocumentListView::dateTo() const { return ui->sortDateDo; }
// The kind, seller and buyer boxes can also be missing on their own, when the list gives no name
// for them.
QComboBox* DocumentListView::kindBox() const { return ui->cbbRodzaj; }
QComboBox* DocumentListView::sellerBox() const { return ui->cbbSprzedawca; }
QComboBox* DocumentListView::buyerBox() const { return ui->cbbNabywca; }

DocumentListView::SearchMode DocumentListView::searchMode() const {
  // A removed radio is null and is passed over, and with no other radio checked the number is
  // searched.
  if (ui->rbItem && ui->rbItem->isChecked()) return InItems;
  if (ui->rbPurchaser && ui->rbPurchaser->isChecked()) return ByPurchaser;
  return ByNumber;
}

QString DocumentListView::searchText() const { return ui->edtWanted ? ui->edtWanted->text() : QString(); }

void DocumentListView::clearSearchText() {
  // Clearing the text here announces nothing; a caller that wants the list searched again has to
  // do that itself, as the clear button does in wire.
  if (ui->edtWanted) ui->edtWanted->clear();
}

void DocumentListView::enableFilterControls(bool on, bool withPeriod) {
  if (!ui->grpFiltruj) return;
  // The filter switch is not among these, so it can still be used while the others are disabled.
  // Entries may be null for controls the list lacks, which the loop below skips.
  QList<QWidget*> controls = {ui->sortDateOd, ui->sortDateDo, ui->checkRodzaj, ui->cbbRodzaj, sellerSwitch_,
                              ui->cbbSprzedawca, buyerSwitch_, ui->cbbNabywca};
  // With withPeriod false the period box is left as it is, not disabled.
  if (withPeriod) controls << ui->cbbOkres;
  for (QCheckBox* flag : flagBoxes_) controls << flag;
  for (QWidget* control : controls)
    if (control) control->setEnabled(on);
}

void DocumentListView::wire() {
  const std::pair<QAbstractButton*, Move> moves[] = {
      {ui->btnFirst, Move::First}, {ui->btnPrior, Move::Prior}, {ui->btnNext, Move::Next}, {ui->btnLast, Move::Last}};
  for (const auto& [button, move] : moves)
    connect(button, &QAbstractButton::clicked, this, [this, move = move] { emit moveClicked(move); });
  connect(ui->btnRefresh, &QAbstractButton::clicked, this, &DocumentListView::refreshClicked);
  connect(ui->btnDelete, &QAbstractButton::clicked, this, &DocumentListView::deleteClicked);
  connect(ui->sbtnNotatka, &QAbstractButton::clicked, this, &DocumentListView::noteClicked);
  // Only Delete is taken and reported as handled. It has a signal apart from that of the button,
  // so a listener can treat the two differently.
  forms::onKey(ui->grid, [this](const QKeyEvent& key) {
    if (key.key() != Qt::Key_Delete) return false;
    emit deleteKeyPressed();
    return true;
  });
  connect(ui->grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &DocumentListView::titleClicked);
  if (ui->checkZaplacona) {
    // clicked comes only from the user, so ticking the box in code to show the state of a document
    // is not reported as a change.
    connect(ui->checkZaplacona, &QAbstractButton::clicked, this, &DocumentListView::paidClicked);
    connect(ui->lblSendConfirmation, &QLabel::linkActivated, this, &DocumentListView::confirmationClicked);
  }
  if (ui->gbSearch) {
    // The purchaser radio may have been removed, hence the test in the loop.
    for (QRadioButton* radio : {ui->rbNumber, ui->rbPurchaser, ui->rbItem})
      if (radio) connect(radio, &QAbstractButton::clicked, this, &DocumentListView::searchChanged);
    forms::onKeyUp(ui->edtWanted, [this] { emit searchChanged(); });
    connect(ui->btnClearSearch, &QAbstractButton::clicked, this, [this] {
      // The text is emptied before the signal, so a listener that reads searchText finds it empty.
      clearSearchText();
      emit searchChanged();
    });
  }
  // Only connections of the filter may follow this line; anything else would be lost for a list
  // without one.
  if (!ui->grpFiltruj) return;
  // toggled, unlike clicked, is also emitted when code changes the tick, so setting the switch
  // from a program reaches the listeners as well.
  connect(ui->checkFiltruj, &QAbstractButton::toggled, this, &DocumentListView::filterSwitched);
  connect(ui->cbbOkres, &QComboBox::activated, this, &DocumentListView::periodChosen);
  onDateEdited(ui->sortDateOd, this, [this] { emit dateFromChanged(); });
  onDateEdited(ui->sortDateDo, this, [this] { emit dateToChanged(); });
  if (ui->cbbRodzaj)
    connect(ui->cbbRodzaj, &QComboBox::activated, this, [this] { emit kindChosen(ui->cbbRodzaj->currentText()); });
  // These switches report through the same signal as the flag boxes, and the listener tells them
  // apart by the flag. Those the list lacks are null and skipped.
  const std::pair<QCheckBox*, ListFlag> switches[] = {
      {ui->checkRodzaj, ListFlag::KindFilter}, {sellerSwitch_, ListFlag::SellerFilter}, {buyerSwitch_, ListFlag::BuyerFilter}};
  for (const auto& [box, flag] : switches)
    if (box) connect(box, &QAbstractButton::toggled, this, [this, flag = flag](bool on) { emit flagToggled(flag, on); });
  // Pairs each box with the signal it emits, so one loop serves the seller and the buyer.
  const std::pair<QComboBox*, void (DocumentListView::*)(const QString&)> parties[] = {
      {ui->cbbSprzedawca, &DocumentListView::sellerChosen}, {ui->cbbNabywca, &DocumentListView::buyerChosen}};
  for (const auto& [box, chosen] : parties) {
    if (!box) continue;
    auto announce = [this, box = box, chosen = chosen] { emit(this->*chosen)(box->currentText()); };
    connect(box, &QComboBox::activated, this, announce);
    // A box has a line edit only when it is editable. There each letter typed or removed by the
    // user announces the current text, in addition to a choice from the list.
    if (box->lineEdit()) connect(box->lineEdit(), &QLineEdit::textEdited, this, announce);
  }
}
