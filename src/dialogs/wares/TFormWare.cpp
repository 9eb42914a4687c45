/*
 * Shows one ware as texts in fields and builds a Ware from them on OK. loadWare has to run before
 * the dialog is shown; it keeps the record in storedWare_, whose ident tells a stored ware from a
 * new one and against which OK looks for changes. Net and gross are recomputed whenever basis,
 * rate or price changes. For a package the fields hold the unit price, and btnOkClick alone turns
 * it into the package price. The functions at the end open the dialog for adding, editing or
 * copying.
 */
#include "dialogs/wares/TFormWare.h"

#include "ui_TFormWare.h"

#include "core/convert/Converter.h"
#include "core/forms/FormSupport.h"
#include "core/forms/MemoText.h"
#include "core/forms/StorableInputs.h"
#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"
#include "dialogs/wares/IWareEditor.h"
#include "dialogs/wares/WareDialogs.h"
#include "dialogs/wares/WareEditor.h"
#include "platform/text/Formats.h"
#include "platform/widgets/ControlValues.h"

#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {

constexpr int kNameLength = 1000;
constexpr int kDescriptionLength = 250;

// The field passed as parent owns the validator and deletes it.
QValidator* numberValidator(const QString& pattern, QObject* parent) {
  return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

}  // namespace

TFormWare::TFormWare(QWidget* owner, IWareEditor& editor, PriceBasis basis, QString& identRef)
    : QDialog(owner), ui(std::make_unique<Ui::TFormWare>()), editor_(editor), identRef_(identRef) {
  ui->setupUi(this);
  forms::limitMemo(ui->edtName, kNameLength);
  forms::limitMemo(ui->edtDescription, kDescriptionLength);
  // Pieces, stock and minimum take numbers only.
  ui->edtPackageContentQuantity->setValidator(numberValidator(QStringLiteral("[0-9]*"), ui->edtPackageContentQuantity));
  // Up to ten digits, then optionally a comma or point and up to four decimals. "12,5", "12." and
  // an empty field pass; a minus sign does not.
  const QString quantity = QStringLiteral("[0-9]{0,10}([,.][0-9]{0,4})?");
  ui->edtWarehouse->setValidator(numberValidator(quantity, ui->edtWarehouse));
  ui->edtMinQuantity->setValidator(numberValidator(quantity, ui->edtMinQuantity));
  editor_.fillVatRates(ui->cbbVatRate);
  ui->lblMeasurement->setText(editor_.measureCaption());
  ui->lblPKWiU->setText(editor_.pkwiuCaption());
  {
    const QSignalBlocker quiet(ui->cbbPackageContent);
    editor_.fillUnitWares(ui->cbbPackageContent);
    // Drops any entry the fill selected, so the user has to name a package's content.
    ui->cbbPackageContent->setCurrentIndex(-1);
  }
  {
    const QSignalBlocker quiet(ui->rdType);
    ui->rdType->setItemIndex(0);
  }
  // Comes after the rates are filled, because setBasis recalculates with the current rate.
  setBasis(basis);

  connect(ui->btnOk, &QPushButton::clicked, this, &TFormWare::btnOkClick);
  connect(ui->btnCancel, &QPushButton::clicked, this, &TFormWare::btnCancelClick);
  connect(ui->rdType, &RadioGroup::clicked, this, &TFormWare::rdTypeClick);
  // activated fires only when the user picks an entry. Setting the combo from loadWare therefore
  // does not overwrite the loaded fields with the unit ware's data.
  connect(ui->cbbPackageContent, &QComboBox::activated, this, &TFormWare::cbbPackageContentChange);
  connect(ui->cbbVatRate, &QComboBox::currentIndexChanged, this, &TFormWare::recalculatePrices);
  // clicked, unlike toggled, is not emitted by setChecked, so setBasis can set both buttons
  // without calling itself again.
  connect(ui->rbNet, &QRadioButton::clicked, this, [this] {
    setBasis(PriceBasis::Net);
    focusControl(ui->edtNet);
  });
  connect(ui->rbGross, &QRadioButton::clicked, this, [this] {
    setBasis(PriceBasis::Gross);
    focusControl(ui->edtGross);
  });
  // toggled is emitted for setChecked too, so the fields also open when loadWare ticks the box.
  connect(ui->chkWarehouse, &QCheckBox::toggled, this, [this](bool on) {
    ui->edtWarehouse->setEnabled(on);
    ui->edtMinQuantity->setEnabled(on);
  });
  // Prices are recomputed on leaving the field, not at each key, so a half-typed number is not
  // rewritten under the cursor.
  for (QLineEdit* price : {ui->edtNet, ui->edtGross}) forms::onExit(price, [this] { recalculatePrices(); });
  for (QWidget* field : std::initializer_list<QWidget*>{
           ui->edtIdent, ui->cbbPackageContent, ui->edtPackageContentQuantity, ui->edtPKWiU, ui->edtClass, ui->edtCode,
           ui->edtMeasurement, ui->edtWarehouse, ui->edtMinQuantity, ui->cbbVatRate, ui->edtNet, ui->edtGross})
    forms::onEnter(field, [this] { btnOkClick(); });
  for (QPlainTextEdit* memo : {ui->edtName, ui->edtDescription}) forms::memoKeys(memo, [this] { btnCancelClick(); });
}

TFormWare::~TFormWare() = default;

PriceBasis TFormWare::basis() const { return ui->rbGross->isChecked() ? PriceBasis::Gross : PriceBasis::Net; }

void TFormWare::setBasis(PriceBasis basis) {
  ui->rbGross->setChecked(basis == PriceBasis::Gross);
  ui->rbNet->setChecked(basis == PriceBasis::Net);
  // Only the price of the chosen basis can be typed; the other one is derived from it.
  ui->edtNet->setEnabled(basis == PriceBasis::Net);
  ui->edtGross->setEnabled(basis == PriceBasis::Gross);
  recalculatePrices();
}

void TFormWare::setPrices(const WarePriceTexts& prices) {
  ui->edtNet->setText(prices.net);
  ui->edtGross->setText(prices.gross);
}

void TFormWare::recalculatePrices() {
  // Both texts go in and both are written back, so the typed price may be replaced as well.
  setPrices(recalculateWarePrices(basis(), {ui->edtNet->text(), ui->edtGross->text()}, ui->cbbVatRate->currentText()));
}

void TFormWare::selectVatRate(const QString& rate) {
  // Kept quiet so that the price recalculation does not run on half-filled fields; both callers
  // recalculate once everything is set.
  const QSignalBlocker quiet(ui->cbbVatRate);
  // findText gives -1 for a rate that is not in the list, which leaves nothing selected.
  ui->cbbVatRate->setCurrentIndex(ui->cbbVatRate->findText(rate, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void TFormWare::arrangePanels() {
  // Entry 1 of the type group is the package, entry 0 the single ware.
  const bool package = ui->rdType->itemIndex() == 1;
  ui->panelName->setVisible(!package);
  ui->panelDetails->setVisible(!package);
  ui->panelData->setVisible(!package);
  ui->panelWarehouse->setVisible(!package && editor_.isWarehouseMode());
  ui->panelPackage->setVisible(package);
  // Set here as well, because toggled is not emitted while the box keeps its initial state.
  const bool stock = ui->chkWarehouse->isChecked();
  ui->edtWarehouse->setEnabled(stock);
  ui->edtMinQuantity->setEnabled(stock);
  adjustSize();
}

void TFormWare::rdTypeClick() { arrangePanels(); }

void TFormWare::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The type is not stored in a field of its own but follows from the pieces: "12" opens as a
  // package, while "1" or a text that is no number opens as a single ware. loadWare must have
  // filled the field by now.
  const int pieces = platform::parseInt(ui->edtPackageContentQuantity->text()).value_or(1);
  {
    const QSignalBlocker quiet(ui->rdType);
    ui->rdType->setItemIndex(pieces > 1 ? 1 : 0);
  }
  arrangePanels();
  focusControl(ui->edtIdent);
}

bool TFormWare::loadWare(const QString& ident) {
  // The record goes straight into storedWare_, the state btnOkClick later compares with.
  if (!editor_.load(ident, storedWare_)) return false;
  const Ware& w = storedWare_;
  ui->edtIdent->setText(w.getIdent());
  forms::setMemoText(ui->edtName, w.getName());
  ui->edtCode->setText(w.getCode());
  ui->edtMeasurement->setText(w.getMeasurement());
  ui->edtClass->setText(w.getClass());
  ui->edtPKWiU->setText(w.getPkwiu());
  forms::setMemoText(ui->edtDescription, w.getDescription());
  // A package is edited at its unit price: the stored price holds the pieces.
  setPrices(unitPriceTexts(w));
  selectVatRate(w.getVatRate());
  if (w.getPackageContentQuantity() > 1) {
    ui->edtPackageContentQuantity->setText(QString::number(w.getPackageContentQuantity()));
    controls::setComboTextQuietly(ui->cbbPackageContent, w.getPackageContent());
  }
  // A negative minimum marks a ware without stock keeping; btnOkClick writes -1 for it. Zero is a
  // real minimum and ticks the box.
  if (w.getMinQuantity() >= 0) {
    ui->chkWarehouse->setChecked(true);
    ui->edtWarehouse->setText(platform::formatFloat(w.getStock()));
    ui->edtMinQuantity->setText(platform::formatFloat(w.getMinQuantity()));
  }
  // Has to follow both setPrices and selectVatRate, since the latter does not trigger it.
  recalculatePrices();
  return true;
}

bool TFormWare::loadWareAsCopy(const QString& ident) {
  if (!loadWare(ident)) return false;
  // Only the stored ident is emptied; the field still shows the source's ident. btnOkClick takes
  // the empty ident as the sign of a new ware.
  storedWare_.setIdent(QString());
  return true;
}

void TFormWare::cbbPackageContentChange() {
  // Copies the unit ware's data into the package's fields. arrangePanels hides several of them for
  // a package, but btnOkClick reads them all the same, so this is how a package gets its name,
  // measure and codes.
  const QString ident = ui->cbbPackageContent->currentText();
  if (ident.isEmpty()) return;
  Ware unit;
  // When the unit ware cannot be read, the fields keep what they had.
  if (!editor_.loadUnitWare(ident, unit)) return;
  setPrices({platform::formatFloat(unit.getNet()), platform::formatFloat(unit.getGross())});
  ui->edtMeasurement->setText(unit.getMeasurement());
  ui->edtClass->setText(unit.getClass());
  ui->edtCode->setText(unit.getCode());
  ui->edtPKWiU->setText(unit.getPkwiu());
  selectVatRate(unit.getVatRate());
  forms::setMemoText(ui->edtName, unit.getName());
  forms::setMemoText(ui->edtDescription, unit.getDescription());
  recalculatePrices();
}

std::optional<double> TFormWare::quantityOf(const QString& text) const {
  QString number = text.trimmed();
  // The validator lets both signs through, so the point becomes a comma and a trailing one is cut:
  // "12." turns into "12," and then 12. A lone "," ends up empty and counts as 0.
  number.replace(QLatin1Char('.'), QLatin1Char(','));
  if (number.endsWith(QLatin1Char(','))) number.chop(1);
  if (number.isEmpty()) return 0.0;
  return platform::parseFloat(number);
}

void TFormWare::btnOkClick() {
  if (!forms::confirmStorableInputs(this)) return;
  ui->edtIdent->setText(trimText(ui->edtIdent->text()));
  if (!requireEditText(ui->edtIdent, 44)) return;
  // Empty prices become 0 first, so the recalculation below has numbers to work on.
  if (ui->edtNet->text().isEmpty()) ui->edtNet->setText(QStringLiteral("0"));
  if (ui->edtGross->text().isEmpty()) ui->edtGross->setText(QStringLiteral("0"));
  // Enter in a price field calls this handler directly, without the field being left, so the other
  // price may still be out of date.
  recalculatePrices();
  const QString vat = ui->cbbVatRate->currentText();
  // These values describe a single ware: one piece, with its own ident as content. The package
  // branch replaces them.
  int pieces = 1;
  QString content = ui->edtIdent->text();
  WarePriceTexts prices{ui->edtNet->text(), ui->edtGross->text()};
  if (ui->rdType->itemIndex() == 1) {
    // Each problem shows its message, moves the focus to the field concerned and returns with the
    // dialog still open and nothing saved.
    switch (checkPackage(ui->cbbPackageContent->currentText(), ui->edtPackageContentQuantity->text())) {
      case PackageProblem::NoContent:
        showMessageById(48);
        focusControl(ui->cbbPackageContent);
        return;
      case PackageProblem::NoPieces:
        showMessageById(47);
        focusControl(ui->edtPackageContentQuantity);
        return;
      case PackageProblem::TooFewPieces:
        showMessageBox(MessageType::Warning, QStringLiteral("Opakowanie zbiorcze musi zawierać co najmniej 2 sztuki."));
        focusControl(ui->edtPackageContentQuantity);
        return;
      case PackageProblem::None: break;
    }
    // With 12 pieces at a unit price of 2,50 the package is saved at 30, and the field goes on
    // showing 2,50. loadWare goes the other way through unitPriceTexts.
    pieces = platform::parseInt(ui->edtPackageContentQuantity->text()).value_or(1);
    content = ui->cbbPackageContent->currentText();
    // The fields keep the unit price; only the saved package holds the pieces.
    prices = packagePriceTexts(basis(), prices, vat, pieces, storedWare_);
  }
  // The defaults mean no stock keeping: loadWare leaves the box alone for a negative minimum.
  double stock = 0.0;
  double minimum = -1.0;
  if (editor_.isWarehouseMode() && ui->chkWarehouse->isChecked()) {
    const std::optional<double> typedStock = quantityOf(ui->edtWarehouse->text());
    const std::optional<double> typedMinimum = quantityOf(ui->edtMinQuantity->text());
    if (!typedStock || !typedMinimum) {
      showMessageBox(MessageType::Warning, QStringLiteral("Stan magazynu i minimum muszą być liczbami."));
      // The focus goes to the stock field if that one is unreadable, otherwise to the minimum.
      focusControl(typedStock ? ui->edtMinQuantity : ui->edtWarehouse);
      return;
    }
    stock = *typedStock;
    minimum = *typedMinimum;
  }
  // The stored ident travels beside the typed one, so a changed ident can still be traced to its
  // record. For a new ware it is empty.
  Ware edited(ui->edtIdent->text(), forms::memoText(ui->edtName), ui->edtCode->text(), ui->edtMeasurement->text(),
              ui->edtClass->text(), ui->edtPKWiU->text(), stock, minimum, platform::parseFloat(prices.net).value_or(0.0),
              platform::parseFloat(prices.gross).value_or(0.0), vat, forms::memoText(ui->edtDescription), pieces, content,
              storedWare_.getIdent(), storedWare_.isRemoved());
  // The stored card's stock moves by what the user changed in the field, not to its value.
  edited.setStockAsLoaded(storedWare_.getStock());
  // Nothing changed, so nothing is written, and the caller gets the same result as for a cancel.
  if (edited.equals(storedWare_)) {
    reject();
    return;
  }
  // The user has already been told why the save was refused; the dialog stays open for a
  // correction.
  if (!editor_.save(edited)) {
    focusControl(ui->edtIdent);
    return;
  }
  // Written only after a successful save, so the caller's ident is untouched when the dialog is
  // cancelled.
  identRef_ = ui->edtIdent->text();
  // An empty stored ident means the ware was added or copied, not edited.
  if (storedWare_.getIdent().isEmpty()) editor_.addToCurrentGroup(edited);
  accept();
}

void TFormWare::btnCancelClick() { reject(); }

namespace {

enum class WareOpening { Add, Edit, Clone };

// The ident works both ways: for Edit and Clone it names the ware to load, and after OK it holds
// the saved ident. For Add its incoming value is not read. False comes back without a window when
// the ware cannot be loaded.
bool showFormWare(WareOpening opening, QWidget* owner, const LumenoPrintSettings* printSettings,
                  IConfiguration* configuration, int priceBasis, QString& ident) {
  // The form refers to the editor, so the editor must be declared first to outlive it.
  WareEditor editor(printSettings, configuration);
  // A price basis of 1 means gross; other values mean net.
  TFormWare form(owner, editor, priceBasis == 1 ? PriceBasis::Gross : PriceBasis::Net, ident);
  if (opening == WareOpening::Edit && !form.loadWare(ident)) return false;
  if (opening == WareOpening::Clone && !form.loadWareAsCopy(ident)) return false;
  return form.exec() == QDialog::Accepted;
}

}  // namespace

bool showFormWareAdd(QWidget* owner, const LumenoPrintSettings* printSettings, IColors*, IConfiguration* configuration,
                     int priceBasis, QString& ident) {
  return showFormWare(WareOpening::Add, owner, printSettings, configuration, priceBasis, ident);
}

bool showFormWareEdit(QWidget* owner, const LumenoPrintSettings* printSettings, IColors*, IConfiguration* configuration,
                      int priceBasis, QString& ident) {
  return showFormWare(WareOpening::Edit, owner, printSettings, configuration, priceBasis, ident);
}

bool showFormWareClone(QWidget* owner, const LumenoPrintSettings* printSettings, IColors*, IConfiguration* configuration,
                       int priceBasis, QString& ident) {
  return showFormWare(WareOpening::Clone, owner, printSettings, configuration, priceBasis, ident);
}
