/*
 * Shows the items of a stored invoice with a tick for each and puts out a release note for the
 * ticked ones. The free function at the end reads the invoice, builds seller, purchaser and item
 * list, and runs the window modally over a model of them. The window holds no item data: ticks go
 * straight to the model, and the panels are rebuilt from it after each load or mass change.
 * Printing or saving a PDF reloads the list, and closing hands the remarks to the model to keep.
 */
#include "dialogs/release/TFormWydanie.h"

#include "ui_TFormWydanie.h"

#include "core/app/Weakmethods.h"
#include "core/memory/SmartClass.h"
#include "database/TFormDatabase.h"
#include "dialogs/release/ReleaseModel.h"
#include "documents/currency/Currency.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/Formats.h"
#include "platform/widgets/ControlValues.h"
#include "records/classification/DocumentTypes.h"
#include "records/common/RecordSupport.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

const QString kShowAll = QStringLiteral("Pokaż wszystkie towary");
const QString kHideReleased = QStringLiteral("Ukryj wydane towary");

// Takes no focus, so Tab goes past the texts to the ticks. A width of 0 leaves the size to the
// layout.
QLineEdit* readOnlyField(QWidget* parent, const char* name, const QString& text, int width = 0) {
  auto* field = new QLineEdit(text, parent);
  field->setObjectName(QLatin1String(name));
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::NoFocus);
  if (width > 0) field->setFixedWidth(width);
  return field;
}

}  // namespace

TFormWydanie::TFormWydanie(QWidget* owner, IReleaseModel& model)
    : QDialog(owner), ui(std::make_unique<Ui::TFormWydanie>()), model_(model) {
  ui->setupUi(this);
  ui->edtNumer->setText(model_.number());
  controls::setDateQuietly(ui->dtDataDoLumeno, currentDate());
  ui->edtFirmaNabywcy->setText(model_.purchaserCompany());
  controls::setComboTextQuietly(ui->cbbNaglowek, model_.headerText());
  ui->checkCeny->setChecked(model_.printPrices());
  const auto [remarksOn, remarksText] = model_.remarks();
  ui->edtUwagi->setPlainText(remarksText);
  connect(ui->checkBoxUwagi, &QCheckBox::toggled, this, &TFormWydanie::checkBoxUwagiClick);
  ui->checkBoxUwagi->setChecked(remarksOn);
  // setChecked() signals only when the state changes, so without this call the remarks field could
  // keep a state that does not match the box.
  checkBoxUwagiClick();
  connect(ui->btnPodglad, &QPushButton::clicked, this, &TFormWydanie::btnPodgladClick);
  connect(ui->btnDrukuj, &QPushButton::clicked, this, &TFormWydanie::btnDrukujClick);
  connect(ui->btnPDF, &QPushButton::clicked, this, &TFormWydanie::btnPDFClick);
  connect(ui->btnPokazTowary, &QPushButton::clicked, this, &TFormWydanie::btnPokazTowaryClick);
  connect(ui->btnZaznacz, &QPushButton::clicked, this, &TFormWydanie::btnZaznaczClick);
  connect(ui->btnOdznacz, &QPushButton::clicked, this, &TFormWydanie::btnOdznaczClick);
  connect(ui->btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

TFormWydanie::~TFormWydanie() = default;

void TFormWydanie::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A show event comes again when a hidden window is shown; a second FormShow() would tick
  // everything again and lose the user's choice.
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TFormWydanie::FormShow() {
  loadItems(false);
  model_.selectAll(true);
  // loadItems() has already drawn the panels, but before the marks were set, so they are drawn
  // again.
  showItems();
}

void TFormWydanie::loadItems(bool showAll) {
  showAll_ = showAll;
  const bool skipped = model_.loadItems(showAll);
  ui->btnPokazTowary->setText(showAll ? kHideReleased : kShowAll);
  // The switch is offered when released items were left out, and also while all items are shown,
  // because otherwise there would be no way back to the shorter list.
  ui->lblWybraneTowary->setVisible(skipped || showAll);
  ui->btnPokazTowary->setVisible(skipped || showAll);
  showItems();
}

void TFormWydanie::showItems() {
  // One panel per item: position, name, quantity, unit and the tick of what leaves now.
  QWidget* panels = ui->pnlPozycje;
  // The cast is unchecked: the panel must have a vertical box layout in the form's design.
  auto* layout = static_cast<QVBoxLayout*>(panels->layout());
  for (QFrame* old : panels->findChildren<QFrame*>(QStringLiteral("pnlPozycja"), Qt::FindDirectChildrenOnly)) {
    layout->removeWidget(old);
    // Deleted at once, not later, so that no old tick with an index into the former list remains.
    delete old;
  }
  const std::vector<ReleaseItemRow> rows = model_.items();
  int index = 0;
  for (const ReleaseItemRow& row : rows) {
    auto* panel = new QFrame(panels);
    panel->setObjectName(QStringLiteral("pnlPozycja"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* line = new QHBoxLayout(panel);
    line->setContentsMargins(4, 2, 4, 2);
    line->addWidget(readOnlyField(panel, "DB_Lp", QString::number(row.lp), 40));
    line->addWidget(readOnlyField(panel, "DB_Nazwa", row.name), 1);
    line->addWidget(readOnlyField(panel, "DB_Ilosc", platform::formatFloat(row.quantity), 80));
    line->addWidget(readOnlyField(panel, "DBEdit1", row.unit, 60));
    auto* tick = new QCheckBox(QStringLiteral("Wydaj"), panel);
    tick->setObjectName(QStringLiteral("DB_Wydaj"));
    // Set before the connection is made, so that filling the list does not write the marks back to
    // the model.
    tick->setChecked(row.release);
    // The index is captured by value and matches the order of items(). The handler must not call
    // showItems(), which would delete the box while it is still sending its signal.
    connect(tick, &QCheckBox::toggled, this, [this, index](bool on) { model_.setRelease(index, on); });
    line->addWidget(tick);
    // Inserting at the index keeps the panels in list order, ahead of anything else the layout
    // holds.
    layout->insertWidget(index, panel);
    ++index;
  }
  ui->dbgrdPozycjeWydanie->setVisible(!rows.empty());
}

void TFormWydanie::btnPokazTowaryClick() { loadItems(!showAll_); }

void TFormWydanie::btnZaznaczClick() {
  model_.selectAll(true);
  showItems();
}

void TFormWydanie::btnOdznaczClick() {
  model_.selectAll(false);
  showItems();
}

void TFormWydanie::checkBoxUwagiClick() { ui->edtUwagi->setEnabled(ui->checkBoxUwagi->isChecked()); }

void TFormWydanie::output(OutputMode mode) {
  ReleaseNoteFields fields;
  // Switched-off remarks are left off the note, but their text stays in the field and is still
  // kept on closing.
  fields.remarks = ui->checkBoxUwagi->isChecked() ? ui->edtUwagi->toPlainText() : QString();
  fields.printPrices = ui->checkCeny->isChecked();
  fields.releaseDate = ui->dtDataDoLumeno->date();
  fields.headerText = ui->cbbNaglowek->currentText();
  // After a note that released items the list shows what is left.
  if (model_.output(fields, mode) && mode != OutputMode::Preview) loadItems(showAll_);
}

void TFormWydanie::btnPodgladClick() { output(OutputMode::Preview); }
void TFormWydanie::btnDrukujClick() { output(OutputMode::Print); }
void TFormWydanie::btnPDFClick() { output(OutputMode::Pdf); }

// Accepting, rejecting, Esc and the window's close button all end here, so the remarks are kept
// whichever way the user leaves.
void TFormWydanie::done(int result) {
  model_.close(ui->checkBoxUwagi->isChecked(), ui->edtUwagi->toPlainText());
  QDialog::done(result);
}

// Returns without opening a window or showing a message of its own when the invoice, the database
// form, the seller or the purchaser is not available.
void showFormWydanie(QWidget* owner, const QString& invoiceNumber, int invoiceKind, signature* remarks,
                     const LumenoPrintSettings* printSettings, ISettings& settings) {
  constexpr int kAdvanceKind = 6;
  const bool advance = invoiceKind == kAdvanceKind;
  QString sellerIdent, purchaserIdent, priceBasis, currencyCode;
  QDate issueDate;
  double rate = 1;
  bool found = false;
  // Only fixed table and column names are put into the statement; the invoice number goes in as a
  // parameter. Advance invoices have their own table and number column.
  forEachRow(QStringLiteral("SELECT DATA_WYST, LICZOD, WALUTA, KURS, ID_SPRZEDAWCY, ID_KONTRAHENTA FROM %1 WHERE %2 = ?")
                 .arg(advance ? QStringLiteral("LUMENO_ZAL") : QStringLiteral("LUMENO"),
                      advance ? QStringLiteral("NR_F_ZAL") : QStringLiteral("NR_LUMENO")),
             {invoiceNumber}, [&](platform::Dataset& row) {
               found = true;
               issueDate = row.asDateTime(QStringLiteral("DATA_WYST")).date();
               priceBasis = row.asString(QStringLiteral("LICZOD"));
               currencyCode = row.asString(QStringLiteral("WALUTA"));
               // An invoice without a rate counts as 1.
               rate = row.isNull(QStringLiteral("KURS")) ? 1.0 : row.asDouble(QStringLiteral("KURS"));
               sellerIdent = row.asString(QStringLiteral("ID_SPRZEDAWCY"));
               purchaserIdent = row.asString(QStringLiteral("ID_KONTRAHENTA"));
             });
  if (!found || !FormDatabase) return;
  auto seller = SmartRef<Vendor>::adopt(new Vendor());
  auto purchaser = SmartRef<Purchaser>::adopt(new Purchaser());
  if (seller->load(sellerIdent, true) != 1 || !purchaser->load(purchaserIdent, true)) return;
  auto items = SmartRef<IDocumentItems>::adopt(
      newDocumentItemsDB(FormDatabase->dataset(QStringLiteral("PozycjeZbiorcze")), nullptr, nullptr));
  // Case and outer spaces do not matter: " Brutto " gives mode 1, and other texts, the empty one
  // included, give 0.
  items->setPriceMode(priceBasis.trimmed().compare(QStringLiteral("brutto"), Qt::CaseInsensitive) == 0 ? 1 : 0);
  items->setCurrency(currency(currencyCode, 1, rate, QString()));
  // Kinds other than advance are all treated as 0 here, so an invoiceKind of 3 also gives 0.
  items->getDocumentType().kind = advance ? kAdvanceKind : 0;
  // The order of these locals matters: they are destroyed in reverse, so the window goes before
  // the model it refers to, and the model before the items and parties it borrows.
  ReleaseModel model(printSettings, invoiceNumber, issueDate, items.get(), seller.get(), purchaser.get(), remarks,
                     settings);
  TFormWydanie form(owner, model);
  form.exec();
}
