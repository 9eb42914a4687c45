/*
 * Edits one purchaser, new or stored. The constructor prepares the fields and lists; for a stored
 * purchaser loadPurchaser then reads the record into loadedPurchaser_ and from there into the
 * fields. Handlers correct single fields as the user leaves them. OK builds a second record from
 * the fields, compares it with loadedPurchaser_ to learn whether and how it must be saved, and
 * passes it to the editor. Fields common to other party windows are handled through party_, and
 * the caller's ident changes only after a successful save.
 */
#include "dialogs/purchasers/TFormPurchaser.h"

#include "ui_TFormPurchaser.h"

#include "core/convert/Converter.h"
#include "core/forms/FormSupport.h"
#include "core/forms/MemoText.h"
#include "core/forms/StorableInputs.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "core/utils/Methods.h"
#include "core/utils/Vclmethods.h"
#include "core/validators/Validators.h"
#include "dialogs/common/PartyFields.h"
#include "dialogs/purchasers/IPurchaserEditor.h"
#include "dialogs/purchasers/PurchaserDialogs.h"
#include "dialogs/purchasers/PurchaserEditor.h"
#include "dialogs/register/GusData.h"
#include "platform/text/Formats.h"
#include "platform/widgets/ControlValues.h"
#include "records/classification/CodeTables.h"

namespace {

// Stored lengths of the memos and of the combo boxes' texts.
constexpr int kCompanyLength = 250;
constexpr int kAccountNumberLength = 100;
constexpr int kCommentsLength = 250;

// Fills a box with an empty entry and the proposals and leaves nothing chosen. Qt selects the
// first entry added to an empty box, so the index is reset after the filling. The length limit
// applies to editable boxes only, as the others have no line edit; it also cuts texts set from
// code.
void offer(QComboBox* combo, const QStringList& proposals, int maxLength) {
  combo->clear();
  combo->addItem(QString());
  combo->addItems(proposals);
  combo->setCurrentIndex(-1);
  combo->setEditText(QString());
  if (combo->lineEdit()) combo->lineEdit()->setMaxLength(maxLength);
}

}  // namespace

TFormPurchaser::TFormPurchaser(QWidget* owner, IPurchaserEditor& editor, QString& identRef, bool addToCurrentGroup)
    : QDialog(owner),
      ui(std::make_unique<Ui::TFormPurchaser>()),
      editor_(editor),
      identRef_(identRef),
      addToCurrentGroup_(addToCurrentGroup) {
  ui->setupUi(this);
  // Made after setupUi, because it works on the fields of this window and they must exist by then.
  party_ = std::make_unique<PartyFields>(this, "edtIdCardPublisher");
  forms::limitMemo(ui->edtCompany, kCompanyLength);
  forms::limitMemo(ui->edtAccountNumber, kAccountNumberLength);
  forms::limitMemo(ui->edtComments, kCommentsLength);
  party_->prepare();
  offer(ui->cbbDateOfPayment, editor_.paymentTerms(), 20);
  offer(ui->cbbPaymentMethod, editor_.paymentForms(), 20);
  offer(ui->cbbDefaultDocumentType, defaultDocumentTypeChoices(), 30);
  offer(ui->cbbDefaultCurrency, defaultCurrencyChoices(), 3);
  // The default receiver may be any of many purchasers: the box is as wide as the window
  // allows, not as its longest ident.
  ui->cbbDefaultReceiver->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ui->cbbDefaultReceiver->setMinimumContentsLength(16);
  ui->cbbDefaultBankAccount->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ui->cbbDefaultBankAccount->setMinimumContentsLength(16);
  // The lists must be filled before loadPurchaser sets the stored texts, or the filling would
  // disturb them.
  fillComboBoxes();
  ui->edtIdCardPublisher->setText(QStringLiteral(" "));
  // For a new purchaser the caller's text starts both fields, since it may be an ident or a tax
  // id. For a stored one loadPurchaser overwrites both.
  ui->edtIdent->setText(identRef_);
  ui->edtNip->setText(identRef_);
  connectHandlers();
}

TFormPurchaser::~TFormPurchaser() = default;

void TFormPurchaser::fillComboBoxes() {
  editor_.fillBankAccounts(ui->cbbDefaultBankAccount);
  // Chooses the empty entry that the editor puts first, so a new purchaser starts without an
  // account; -1 covers a list that stayed empty.
  ui->cbbDefaultBankAccount->setCurrentIndex(ui->cbbDefaultBankAccount->count() > 0 ? 0 : -1);
  editor_.fillReceivers(ui->cbbDefaultReceiver);
}

void TFormPurchaser::connectHandlers() {
  connect(ui->btnOk, &QPushButton::clicked, this, &TFormPurchaser::btnOkClick);
  connect(ui->btnCancel, &QPushButton::clicked, this, &TFormPurchaser::btnCancelClick);
  connect(ui->btnGus, &QToolButton::clicked, this, &TFormPurchaser::btnGusClick);
  connect(ui->btnMail, &QToolButton::clicked, this, [this] { openMailTo(ui->edtMailPrintable->text()); });
  connect(ui->btnMailSending, &QToolButton::clicked, this, [this] { openMailTo(ui->edtMailSending->text()); });
  connect(ui->btnWww, &QToolButton::clicked, this, [this] { openWebPage(ui->edtWww->text()); });

  // These checks run when the focus leaves a field. An action that does not move the focus has to
  // call them itself, as btnOkClick does for the discount.
  forms::onExit(ui->edtPostalCode, [this] { edtPostalCodeExit(); });
  forms::onExit(ui->edtPesel, [this] { edtPeselExit(); });
  forms::onExit(ui->edtMailPrintable, [this] { edtMailPrintableExit(); });
  forms::onExit(ui->edtMailSending, [this] { edtMailSendingExit(); });
  forms::onExit(ui->edtDiscount, [this] { edtDiscountExit(); });
  // Enter in the e-mail fields checks them and in the discount normalises it; Escape there
  // does the same instead of closing the window.
  for (QLineEdit* mail : {ui->edtMailPrintable, ui->edtMailSending}) {
    // Returning true consumes the key. Escape is therefore stopped here after the check, while
    // Enter is checked and passed on, and other keys go through untouched. Qt tells the main Enter
    // key from the one on the keypad, so both are compared.
    forms::onKey(mail, [this, mail](const QKeyEvent& key) {
      const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
      if (!enter && key.key() != Qt::Key_Escape) return false;
      checkEmail(mail);
      return key.key() == Qt::Key_Escape;
    });
  }
  forms::onEnter(ui->edtDiscount, [this] { edtDiscountExit(); });
  // The element type is written out because the list mixes line edits, combo boxes and other
  // widgets, from which the compiler could not deduce a common pointer type.
  for (QWidget* quiet : std::initializer_list<QWidget*>{
           ui->edtDiscount, ui->edtIdCardNumber, ui->chkIdCardDateOfIssue, ui->dtpIdCardDateOfIssue,
           ui->edtIdCardPublisher, ui->cbbPlace, ui->cbbCountryCode, ui->cbbDefaultBankAccount, ui->cbbDateOfPayment,
           ui->cbbPaymentMethod, ui->cbbDefaultDocumentType, ui->cbbDefaultCurrency, ui->cbbDefaultReceiver})
    forms::ignoreEscape(quiet);
  // The memos get the cancel action by hand, so that they can close the window like its button
  // does.
  for (QPlainTextEdit* memo : {ui->edtCompany, ui->edtAccountNumber, ui->edtComments})
    forms::memoKeys(memo, [this] { btnCancelClick(); });
}

void TFormPurchaser::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  party_->addBalloonTips(ui->btnCompanyInfo, ui->btnNipInfo, ui->btnRegonInfo, ui->btnWww,
                        QStringLiteral("Przejdź na stronę nabywcy"), {ui->btnMail, ui->btnMailSending});
  addBalloonTip(ui->btnRabatInfo, QStringLiteral("Wprowadź odpowiednią wartość"),
                QStringLiteral("Wpisz 20 aby uzyskać rabat na 20%. Wpisz -30 aby uzyskać narzut 30%."));
  addBalloonTip(ui->btnBankInfo, QString(),
                QStringLiteral("Wybrane konto bankowe wyświetlane na dokumentach dla tego nabywcy. Banki definiowane są "
                               "przy dodawaniu i edycji sprzedawców."));
  addBalloonTip(ui->btnReceiverInfo, QString(),
                QStringLiteral("Wybrany kontrahent będzie automatycznie ustawiany jako odbiorca przy wystawianiu "
                               "dokumentów"));
  focusControl(ui->edtIdent);
}

// Must run before the window is shown. When the record cannot be read it returns before a field is
// touched. The record read here stays the measure for the comparison at OK and the source of
// values that have no field.
bool TFormPurchaser::loadPurchaser(const QString& ident) {
  if (!editor_.load(ident, loadedPurchaser_)) return false;
  const Purchaser& p = loadedPurchaser_;
  ui->edtIdent->setText(p.getIdent());
  ui->edtName->setText(p.getName());
  party_->show(p.getCompany(), p.getAddress(), p.getNip(), p.getRegon(), p.getPesel(), p.getIdentityCard(), p.getPhone(),
              p.getFax(), p.getWww());
  ui->edtBank->setText(p.getBank());
  forms::setMemoText(ui->edtAccountNumber, p.getAccountNumber());
  ui->edtSwift->setText(p.getSwift());
  ui->edtBankAddress->setText(p.getBankAddress());
  ui->edtMailPrintable->setText(p.getEmail());
  ui->edtMailSending->setText(p.getContactEmail());
  ui->edtRegistrationNumber->setText(p.getRegistrationNumber());
  // Goes through the same normalising as a typed discount, so both are written alike in the field.
  ui->edtDiscount->setText(Purchaser::normalizeDiscountText(platform::formatFloat(p.getDiscount())));
  forms::setMemoText(ui->edtComments, p.getComments());
  // Set quietly, so that loading does not count as a choice made by the user.
  controls::setComboTextQuietly(ui->cbbDefaultBankAccount, p.getDefaultBankAccount());
  controls::setComboTextQuietly(ui->cbbDefaultReceiver, p.getDefaultReceiver());
  // Stored texts show as they are stored, whether or not they are among the proposals.
  ui->cbbDateOfPayment->setEditText(p.getDefaultDateOfPayment());
  ui->cbbPaymentMethod->setEditText(p.getDefaultPaymentMethod());
  ui->cbbDefaultDocumentType->setEditText(p.getDefaultDocumentType());
  ui->cbbDefaultCurrency->setEditText(p.getDefaultCurrency());
  return true;
}

// Runs on leaving the postal code, so the place box offers the places of the code just typed.
void TFormPurchaser::edtPostalCodeExit() { editor_.fillPlaces(ui->edtPostalCode->text(), ui->cbbPlace); }

void TFormPurchaser::edtPeselExit() { party_->checkPesel(); }

// Spaces at the ends are ignored for the check only. A wrong address is reported first and then
// removed, so it cannot reach the saved record.
void TFormPurchaser::checkEmail(QLineEdit* edit) {
  if (isValidEmail(trimText(edit->text()))) return;
  showMessageById(12);
  edit->clear();
}

void TFormPurchaser::edtMailPrintableExit() { checkEmail(ui->edtMailPrintable); }

void TFormPurchaser::edtMailSendingExit() { checkEmail(ui->edtMailSending); }

void TFormPurchaser::edtDiscountExit() { ui->edtDiscount->setText(Purchaser::normalizeDiscountText(ui->edtDiscount->text())); }

void TFormPurchaser::btnGusClick() {
  // The lookup starts from the tax id now in the field, saved or not. When the user takes no
  // company, nothing in the window changes.
  GusI::GusData data(ui->edtNip->text());
  if (!editor_.lookUpRegister(data)) return;
  party_->takeRegisterCompany(data);
  // One address from the register replaces both e-mail fields; when the register gives none, the
  // typed addresses stay.
  if (!data.email.isEmpty()) {
    ui->edtMailPrintable->setText(data.email);
    ui->edtMailSending->setText(data.email);
  }
}

// Builds the record from the fields without changing them. What the window does not show, such as
// the note, is taken over from the loaded record, as otherwise saving would lose it.
Purchaser TFormPurchaser::purchaserFromControls() const {
  const Address address(ui->edtStreet->text(), ui->edtHouseNumber->text(), ui->edtFlatNumber->text(),
                        ui->edtPostalCode->text(), ui->cbbPlace->currentText(), ui->edtCountry->text(),
                        party_->countryCode(loadedPurchaser_.getAddress().getCountryCode()));
  const IdentityCard card = party_->identityCard();
  const Purchaser& loaded = loadedPurchaser_;
  // Takes the new ident and the loaded one side by side, so the two can differ after a rename.
  // Most arguments are texts, so the compiler would not notice two of them swapped; keep to the
  // order of the constructor.
  return Purchaser(ui->edtIdent->text(), loaded.getIdent(), ui->edtNip->text(), ui->edtName->text(),
                   forms::memoText(ui->edtCompany), ui->edtPhone->text(), ui->edtFax->text(),
                   ui->edtMailPrintable->text(), ui->edtRegon->text(), ui->edtWww->text(), ui->edtPesel->text(),
                   loaded.getNote(), forms::memoText(ui->edtComments), ui->edtRegistrationNumber->text(),
                   ui->cbbPaymentMethod->currentText(), ui->cbbDateOfPayment->currentText(),
                   ui->cbbDefaultDocumentType->currentText(), ui->cbbDefaultCurrency->currentText(),
                   ui->edtMailSending->text(), ui->cbbDefaultBankAccount->currentText(),
                   ui->cbbDefaultReceiver->currentText(), address, card, ui->edtBank->text(),
                   forms::memoText(ui->edtAccountNumber), ui->edtSwift->text(), ui->edtBankAddress->text(),
                   Purchaser::discountOfText(ui->edtDiscount->text()));
}

// Each check that fails returns with the window open and the typed data in place. The order
// matters: the ident is trimmed and the discount normalised before the record is built, so the
// comparison and the save see the corrected values.
void TFormPurchaser::btnOkClick() {
  if (!forms::confirmStorableInputs(this)) return;
  ui->edtIdent->setText(trimText(ui->edtIdent->text()));
  if (!requireEditText(ui->edtIdent, 44)) return;
  // OK takes no focus, so the discount field's exit has not run for what was just typed.
  edtDiscountExit();
  // Not const, because the editor's save and addToCurrentGroup take it by a changeable reference.
  Purchaser edited = purchaserFromControls();
  const int mode = loadedPurchaser_.compare(edited);
  // Nothing differs from the loaded record, so there is nothing to save; the window ends as if
  // cancelled and the caller has no reason to refill its lists.
  if (mode == 0) {
    reject();
    return;
  }
  // A tax id typed with a wrong check digit is kept only when the user says so.
  if (nipNeedsConfirmation(edited.getNip(), loadedPurchaser_.getNip()) && !askToKeepNip(edited.getNip())) {
    focusControl(ui->edtNip);
    return;
  }
  // The user has already been told why the record was refused, so only the focus is moved, to the
  // ident.
  if (!editor_.save(edited, mode)) {
    focusControl(ui->edtIdent);
    return;
  }
  // Written only now, so a cancelled or refused edit leaves the caller's ident alone. After a
  // rename the caller finds the new ident here.
  identRef_ = ui->edtIdent->text();
  // Comes after the save, so a refused purchaser joins no group.
  if (addToCurrentGroup_) editor_.addToCurrentGroup(edited);
  accept();
}

void TFormPurchaser::btnCancelClick() { reject(); }

bool showFormPurchaserAdd(QWidget* owner, IColors*, IConfiguration* configuration, IPostCodes* postCodes,
                          QString& ident, bool addToCurrentGroup) {
  // The form keeps a reference to the editor, which must therefore be declared first and destroyed
  // last.
  PurchaserEditor editor(configuration, postCodes);
  TFormPurchaser form(owner, editor, ident, addToCurrentGroup);
  return form.exec() == QDialog::Accepted;
}

bool showFormPurchaserEdit(QWidget* owner, IColors*, IConfiguration* configuration, IPostCodes* postCodes,
                           QString& ident) {
  PurchaserEditor editor(configuration, postCodes);
  // A stored purchaser is not added to the list's current group by being edited, hence the false.
  TFormPurchaser form(owner, editor, ident, false);
  // The record is read before exec, so when it cannot be read no window appears. The false
  // returned then looks the same to the caller as a cancelled edit.
  if (!form.loadPurchaser(ident)) return false;
  return form.exec() == QDialog::Accepted;
}
