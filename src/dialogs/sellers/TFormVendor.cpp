/*
 * Fills a modal window from a stored seller or from defaults, and turns its fields back into a
 * Vendor when OK is pressed. The two openers at the end pair a VendorEditor with a TFormVendor,
 * which reaches records, files and other windows through it. loadedVendor_ stays as it was read,
 * so btnOKClick can compare it with the Vendor built from the controls and choose the save mode.
 * Pictures and bank accounts live in members beside their widgets, because a label shows a scaled
 * copy and a combo box holds just an id.
 */
#include "dialogs/sellers/TFormVendor.h"

#include "ui_TFormVendor.h"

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
#include "dialogs/register/GusData.h"
#include "dialogs/sellers/IVendorEditor.h"
#include "dialogs/sellers/VendorDialogs.h"
#include "dialogs/sellers/VendorEditor.h"
#include "platform/text/Formats.h"
#include "platform/widgets/ControlValues.h"
#include "records/classification/CodeTables.h"

#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {

// QPlainTextEdit has no length limit of its own, so the constructor applies these through
// forms::limitMemo: 240 for the company name, 1000 for each of the four mail bodies.
constexpr int kCompanyLength = 240;
constexpr int kMailContentLength = 1000;

// Row number equals the index of rgEmailContent and of topicField() and contentField(); column 0
// captions the subject, column 1 the body. Index 2, for instance, gives "Temat przypomnienia" and
// "Treść przypomnienia".
const char* const kTemplateCaptions[4][2] = {
    {"Temat wiadomości podstawowej", "Treść wiadomości podstawowej"},
    {"Temat potwierdzenia wpłaty", "Treść potwierdzenia wpłaty"},
    {"Temat przypomnienia", "Treść przypomnienia"},
    {"Temat wezwania do zapłaty", "Treść wezwania do zapłaty"},
};

// The validator has to match the whole text, so "12a" is refused while an empty field is accepted.
// The parent passed in owns the returned object.
QValidator* digitsOnly(QObject* parent) {
  return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), parent);
}

}  // namespace

// The order must match kTemplateCaptions and the topicField() index, because the constructor pairs
// them by position.
const QString TFormVendor::kDefaultTopics[4] = {QStringLiteral("Faktura"), QStringLiteral("Faktura zapłacona"),
                                                QStringLiteral("Minął termin płatności"),
                                                QStringLiteral("Wezwanie do zapłaty")};
// The marks in angle brackets go into the fields and the record as plain text; nothing in this
// class replaces them.
const QString TFormVendor::kDefaultContents[4] = {
    QStringLiteral("W załączniku przesyłam fakturę."), QStringLiteral("Dziękujemy za wpłatę za fakturę nr <NR>."),
    QStringLiteral("Informujemy, że dnia <DATA_PL>, minął termin płatności za fakturę nr <NR>."),
    QStringLiteral("Wzywamy do uregulowania płatności za zaległe faktury")};

// The handlers are connected last, so filling the controls here does not run them. The editor and
// the ident string are kept as references and have to outlive the window.
TFormVendor::TFormVendor(QWidget* owner, IVendorEditor& editor, QString& identRef)
    : QDialog(owner), ui(std::make_unique<Ui::TFormVendor>()), editor_(editor), identRef_(identRef) {
  ui->setupUi(this);
  party_ = std::make_unique<PartyFields>(this, "edtIdCardIssuedBy");
  party_->prepare();
  forms::limitMemo(ui->edtCompany, kCompanyLength);
  // lineEdit() returns null for a combo box that is not editable, so cbbProvince must stay
  // editable in the form.
  ui->cbbProvince->lineEdit()->setMaxLength(36);
  ui->cbbProvince->setCurrentIndex(-1);
  ui->cbbProvince->setEditText(QString());
  ui->edtRegon->setValidator(digitsOnly(ui->edtRegon));
  ui->edtPort->setValidator(digitsOnly(ui->edtPort));
  ui->cbbDefaultDocument->addItems(defaultDocumentTypeChoices());
  // Adding items to an empty combo box selects the first one; index -1 and an empty text undo
  // that, so a new seller starts without a default document type.
  ui->cbbDefaultDocument->setCurrentIndex(-1);
  ui->cbbDefaultDocument->setEditText(QString());
  // The width follows the minimum contents length instead of the longest entry, so a long account
  // id does not widen the window.
  ui->cbbMainBank->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ui->cbbForeignBank->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Each template has its own pair of fields, all stacked in the form with just the first pair
  // visible. The default texts serve a new seller; loadVendor() overwrites them for a stored one.
  for (int i = 0; i < 4; ++i) {
    forms::limitMemo(contentField(i), kMailContentLength);
    topicField(i)->setText(kDefaultTopics[i]);
    forms::setMemoText(contentField(i), kDefaultContents[i]);
    topicField(i)->setVisible(i == 0);
    contentField(i)->setVisible(i == 0);
  }
  {
    // No click is reported for this first choice. The loop above has already shown pair 0, and the
    // two captions stay as the form defines them until the user picks a template.
    const QSignalBlocker quiet(ui->rgEmailContent);
    ui->rgEmailContent->setItemIndex(0);
  }
  editor_.fillNumerations(ui->cbbNumerationId);
  fillBankComboBoxes();
  // The help button sits in the radio group's frame, on its top edge.
  ui->btnInfo4->setParent(ui->rgEmailContent);
  // The x position is the width of the frame's title plus 24 pixels: a title 100 pixels wide puts
  // the button at 124, just behind the text.
  ui->btnInfo4->move(ui->rgEmailContent->fontMetrics().horizontalAdvance(ui->rgEmailContent->title()) + 24, -1);
  // setParent() hides a widget, so without this call the button would stay invisible.
  ui->btnInfo4->show();
  connectHandlers();
}

TFormVendor::~TFormVendor() = default;

// The index must be 0 to 3; there is no check here. The loops run over exactly that range and
// rgEmailContentClick() tests its argument first.
QLineEdit* TFormVendor::topicField(int index) const {
  QLineEdit* const fields[] = {ui->edtMailTopic1, ui->edtMailTopic2, ui->edtMailTopic3, ui->edtMailTopic4};
  return fields[index];
}

QPlainTextEdit* TFormVendor::contentField(int index) const {
  QPlainTextEdit* const fields[] = {ui->edtMailContent1, ui->edtMailContent2, ui->edtMailContent3, ui->edtMailContent4};
  return fields[index];
}

// Called once, at the end of the constructor. A second call would connect each button twice and
// run its handler twice per click.
void TFormVendor::connectHandlers() {
  connect(ui->btnOK, &QPushButton::clicked, this, &TFormVendor::btnOKClick);
  connect(ui->btnAnuluj, &QPushButton::clicked, this, &TFormVendor::btnAnulujClick);
  connect(ui->btnGus, &QToolButton::clicked, this, &TFormVendor::btnGusClick);
  connect(ui->btnModyfikujNumeracje, &QToolButton::clicked, this, &TFormVendor::btnModyfikujNumeracjeClick);
  connect(ui->btnLoadLogo, &QPushButton::clicked, this, &TFormVendor::btnLoadLogoClick);
  connect(ui->btnLoadSignature, &QPushButton::clicked, this, &TFormVendor::btnLoadSignatureClick);
  connect(ui->btnWczytajTlo, &QPushButton::clicked, this, &TFormVendor::btnWczytajTloClick);
  connect(ui->btnAddBank, &QToolButton::clicked, this, &TFormVendor::btnAddBankClick);
  connect(ui->btnEditBank, &QToolButton::clicked, this, &TFormVendor::btnEditBankClick);
  connect(ui->btnRemoveBank, &QToolButton::clicked, this, &TFormVendor::btnRemoveBankClick);
  connect(ui->btnInfo4, &QToolButton::clicked, this, &TFormVendor::btnInfo4Click);
  connect(ui->rgEmailContent, &RadioGroup::clicked, this, &TFormVendor::rgEmailContentClick);
  connect(ui->cbbMainBank, &QComboBox::currentIndexChanged, this, &TFormVendor::cbbMainBankChange);
  connect(ui->cbbForeignBank, &QComboBox::currentIndexChanged, this, &TFormVendor::cbbForeignBankChange);
  connect(ui->btnWww, &QToolButton::clicked, this, [this] { openWebPage(ui->edtWww->text()); });
  connect(ui->btnEmail, &QToolButton::clicked, this, [this] { openMailTo(ui->edtEmail->text()); });
  // These two connections act on a change of the check box alone. As long as a box is not toggled,
  // its field keeps the enabled state set in the form.
  connect(ui->chkAlternativePlaceOfIssue, &QCheckBox::toggled, ui->edtAlternativePlaceOfIssue, &QWidget::setEnabled);
  connect(ui->chkDefaultDocument, &QCheckBox::toggled, ui->cbbDefaultDocument, &QWidget::setEnabled);
  forms::onExit(ui->edtPostalCode, [this] { edtPostalCodeExit(); });
  forms::onExit(ui->edtPesel, [this] { edtPeselExit(); });
  forms::onExit(ui->edtEmail, [this] { edtEmailExit(); });
  forms::onEnter(ui->edtEmail, [this] { edtEmailExit(); });
  forms::onExit(ui->cbbProvince, [this] { cbbProvinceExit(); });
  // The memos get reject() as their callback, so leaving the window from inside a memo follows the
  // same rule as the "Anuluj" button.
  forms::memoKeys(ui->edtCompany, [this] { reject(); });
  for (int i = 0; i < 4; ++i) forms::memoKeys(contentField(i), [this] { reject(); });
}

void TFormVendor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  party_->addBalloonTips(ui->btnInfo1, ui->btnNIPInfo, ui->btnRegonInfo, ui->btnWww,
                         QStringLiteral("Przejdź na stronę sprzedawcy"), {ui->btnEmail});
  addBalloonTip(ui->btnInfo2, QStringLiteral("Ustawienia poczty e-mail"),
                QStringLiteral("Proszę wprowadzić ustawienia poczty wychodzącej na podstawie zaleceń dostawcy."));
  focusControl(ui->edtIdent);
}

// Refills both lists and asks for the accounts held in mainBank_ and foreignBank_ to be chosen
// again, so those members must be up to date before the call.
void TFormVendor::fillBankComboBoxes() {
  editor_.fillBankAccounts(ui->cbbMainBank, mainBank_.getId());
  editor_.fillBankAccounts(ui->cbbForeignBank, foreignBank_.getId());
}

// Has to run before the window is shown. A failed read returns before any control is touched;
// after a successful one loadedVendor_ is the reference for btnOKClick(), so later edits must not
// be written into it.
bool TFormVendor::loadVendor(const QString& ident) {
  if (!editor_.load(ident, loadedVendor_)) return false;
  const Vendor& v = loadedVendor_;
  const Address& address = v.getAddress();
  ui->edtIdent->setText(v.getIdent());
  controls::setComboTextQuietly(ui->cbbNumerationId, v.getNumerationId());
  ui->edtName->setText(v.getName());
  ui->edtName2->setText(v.getName2());
  ui->edtName3->setText(v.getName3());
  ui->edtName4->setText(v.getName4());
  party_->show(v.getCompany(), address, v.getNip(), v.getRegon(), v.getPesel(), v.getIdentityCard(), v.getPhone(),
               v.getFax(), v.getWww());
  ui->edtCommune->setText(address.getCommune());
  ui->edtDistrict->setText(address.getDistrict());
  ui->cbbProvince->setEditText(address.getProvince());
  ui->chkAlternativePlaceOfIssue->setChecked(address.usesAlternativePlaceOfIssue());
  ui->edtAlternativePlaceOfIssue->setText(address.getAlternativePlaceOfIssue());
  // The check box stands for a type that is not empty. Checking it enables the combo box through
  // the connection made in connectHandlers().
  ui->chkDefaultDocument->setChecked(!v.getDefaultDocumentType().isEmpty());
  if (!v.getDefaultDocumentType().isEmpty()) ui->cbbDefaultDocument->setEditText(v.getDefaultDocumentType());
  // Empty or undecodable bytes give a null image, which showPictures() displays as an empty label.
  logo_ = QImage::fromData(v.getLogo());
  signature_ = QImage::fromData(v.getSignature());
  const QString backgroundPath = editor_.backgroundFile(v.getIdent());
  background_ = backgroundPath.isEmpty() ? QImage() : QImage(backgroundPath);
  showPictures();
  ui->checkLogo->setChecked(v.printsLogo());
  ui->checkPodpis->setChecked(v.printsSignature());
  ui->checkTlo->setChecked(v.printsBackground());
  ui->chkForeignBank->setChecked(v.usesForeignBankForCurrency());
  ui->chkTwoAccounts->setChecked(v.printsTwoAccounts());
  ui->edtEmail->setText(v.getEmail());
  ui->edtServer->setText(v.getServer());
  // Port 0 means none and is shown as an empty field; vendorFromControls() turns the empty field
  // back into 0, so an untouched port survives the round trip.
  ui->edtPort->setText(v.getPort() > 0 ? QString::number(v.getPort()) : QString());
  ui->edtSender->setText(v.getSender());
  const QString topics[] = {v.getMailTopic1(), v.getMailTopic2(), v.getMailTopic3(), v.getMailTopic4()};
  const QString contents[] = {v.getMailContent1(), v.getMailContent2(), v.getMailContent3(), v.getMailContent4()};
  for (int i = 0; i < 4; ++i) {
    topicField(i)->setText(topics[i]);
    forms::setMemoText(contentField(i), contents[i]);
  }
  // The accounts come from the seller just read, not from a new lookup by id. The tooltips are
  // therefore set here as well, which otherwise happens in the two change handlers.
  mainBank_ = v.getMainBank();
  foreignBank_ = v.getForeignBank();
  controls::setComboTextQuietly(ui->cbbMainBank, mainBank_.getId());
  controls::setComboTextQuietly(ui->cbbForeignBank, foreignBank_.getId());
  ui->cbbMainBank->setToolTip(mainBank_.getDescription());
  ui->cbbForeignBank->setToolTip(foreignBank_.getDescription());
  return true;
}

// Redraws all three labels from the members, which keep their full size, so scaling for display
// does not affect what is saved. In a label of 200 by 100, a logo of 400 by 100 is drawn as 200 by
// 50, while a signature of that size is stretched to 200 by 100.
void TFormVendor::showPictures() {
  const auto show = [](QLabel* label, const QImage& picture, Qt::AspectRatioMode mode) {
    label->setPixmap(picture.isNull() ? QPixmap()
                                      : QPixmap::fromImage(picture.scaled(label->size(), mode, Qt::SmoothTransformation)));
  };
  show(ui->imgLogo, logo_, Qt::KeepAspectRatio);
  show(ui->imgPodpis, signature_, Qt::IgnoreAspectRatio);
  show(ui->imgTlo, background_, Qt::IgnoreAspectRatio);
}

void TFormVendor::rgEmailContentClick(int index) {
  // A group without a selection has index -1; returning here keeps the field arrays and the
  // caption table within their four entries.
  if (index < 0 || index > 3) return;
  for (int i = 0; i < 4; ++i) {
    topicField(i)->setVisible(false);
    contentField(i)->setVisible(false);
  }
  topicField(index)->setVisible(true);
  contentField(index)->setVisible(true);
  ui->lblSubject->setText(QString::fromUtf8(kTemplateCaptions[index][0]));
  ui->lblContent->setText(QString::fromUtf8(kTemplateCaptions[index][1]));
}

void TFormVendor::btnInfo4Click() { showMessageById(16); }

void TFormVendor::edtPostalCodeExit() { editor_.fillPlaces(ui->edtPostalCode->text(), ui->cbbPlace); }

void TFormVendor::edtPeselExit() { party_->checkPesel(); }

// Runs on entering as well as on leaving the field. An address that fails the check is cleared
// after message 12, and server and port keep their values.
void TFormVendor::edtEmailExit() {
  if (!isValidEmail(trimText(ui->edtEmail->text()))) {
    showMessageById(12);
    ui->edtEmail->clear();
    return;
  }
  // detectSmtpServer() gets copies of both texts that it may change; whatever they hold afterwards
  // goes back into the fields.
  QString server = ui->edtServer->text();
  QString port = ui->edtPort->text();
  detectSmtpServer(trimText(ui->edtEmail->text()), server, port);
  ui->edtServer->setText(server);
  ui->edtPort->setText(port);
}

void TFormVendor::cbbProvinceExit() { ui->cbbProvince->setEditText(ui->cbbProvince->currentText().toUpper()); }

// Returns true only after a new picture has replaced the old one, which is when the callers set
// their change flag. The message comes before the file choice, and a cancelled choice ends
// quietly.
bool TFormVendor::loadPictureInto(int messageId, bool bitmapsOnly, QImage& picture) {
  showMessageById(messageId);
  const QString file = editor_.choosePictureFile(this, bitmapsOnly);
  if (file.isEmpty()) return false;
  // Loading goes into a local image first, because picture refers to a member of the window that
  // must survive a failed load.
  QImage loaded;
  if (!LoadPicture(file, loaded)) {
    showMessageById(27);  // the picture shown before stays
    return false;
  }
  picture = loaded;
  showPictures();
  return true;
}

// Logo and signature share picturesChanged_, since both are stored in the seller's record.
void TFormVendor::btnLoadLogoClick() {
  if (loadPictureInto(119, false, logo_)) picturesChanged_ = true;
}

void TFormVendor::btnLoadSignatureClick() {
  if (loadPictureInto(120, false, signature_)) picturesChanged_ = true;
}

// The background has a flag of its own because it is kept in a separate file: besides the save
// mode, the flag decides whether storeBackground() receives a picture.
void TFormVendor::btnWczytajTloClick() {
  if (loadPictureInto(149, true, background_)) backgroundChanged_ = true;
}

// mainBank_ must follow the combo box, because the account object, not the text, goes into the
// saved seller and to the edit and remove buttons.
void TFormVendor::cbbMainBankChange() {
  mainBank_ = editor_.bank(ui->cbbMainBank->currentText());
  ui->cbbMainBank->setToolTip(mainBank_.getDescription());
}

void TFormVendor::cbbForeignBankChange() {
  foreignBank_ = editor_.bank(ui->cbbForeignBank->currentText());
  ui->cbbForeignBank->setToolTip(foreignBank_.getDescription());
}

// Used after an account was added or edited. The lists are refilled first so that the new id is
// among the entries. Both handlers then read their accounts again: if the edited account is also
// the foreign one, foreignBank_ would otherwise keep the old data.
void TFormVendor::selectMainBank(const QString& id) {
  fillBankComboBoxes();
  controls::setComboTextQuietly(ui->cbbMainBank, id);
  cbbMainBankChange();
  cbbForeignBankChange();
}

void TFormVendor::btnAddBankClick() {
  QString id;
  if (editor_.addBank(this, id)) selectMainBank(id);
}

// Acts on the main account alone; the foreign one is changed by choosing it as the main account
// first. The id starts as the current one and may come back different.
void TFormVendor::btnEditBankClick() {
  if (!editor_.bankExists(ui->cbbMainBank->currentText())) return;
  QString id = mainBank_.getId();
  if (editor_.editBank(this, mainBank_, id)) selectMainBank(id);
}

// The stored ident is passed so that this seller's own use of the account does not prevent the
// removal.
void TFormVendor::btnRemoveBankClick() {
  if (!editor_.removeBank(mainBank_, loadedVendor_.getIdent())) return;
  // The account has to be cleared before the refill, which would otherwise ask for the id that was
  // just removed. The handlers then read both accounts again, as the foreign one may have been the
  // same.
  mainBank_.clear();
  fillBankComboBoxes();
  cbbMainBankChange();
  cbbForeignBankChange();
}

// The ident is passed twice: as stored, and as now typed in the field. The list is read again
// before the returned scheme is chosen, because that scheme may be new. The flag then makes
// reject() end with acceptance.
void TFormVendor::btnModyfikujNumeracjeClick() {
  QString scheme = ui->cbbNumerationId->currentText();
  if (!editor_.editNumbering(this, loadedVendor_.getIdent(), ui->edtIdent->text(), scheme)) return;
  editor_.fillNumerations(ui->cbbNumerationId);
  controls::setComboTextQuietly(ui->cbbNumerationId, scheme);
  numberingEdited_ = true;
}

// Looks the company up by the NIP in the field, which need not be saved yet. Without a result no
// field changes.
void TFormVendor::btnGusClick() {
  GusI::GusData data(ui->edtNip->text());
  if (!editor_.lookUpRegister(data)) return;
  party_->takeRegisterCompany(data);
  // Province, commune and district are replaced even by empty values, so that parts of two
  // addresses do not mix; the e-mail address below is replaced only when the register gives one.
  ui->cbbProvince->setEditText(data.province);
  ui->edtCommune->setText(data.commune);
  ui->edtDistrict->setText(data.district);
  if (!data.email.isEmpty()) ui->edtEmail->setText(data.email);
}

// Builds a new Vendor and leaves loadedVendor_ untouched. The country code, the note and the
// stored ident have no plain field to be read from, so the loaded seller supplies them; the ident
// is what ties a renamed seller to its record.
Vendor TFormVendor::vendorFromControls() const {
  const Vendor& loaded = loadedVendor_;
  const Address address(
      ui->edtStreet->text(), ui->edtHouseNumber->text(), ui->edtFlatNumber->text(), ui->edtPostalCode->text(),
      ui->cbbPlace->currentText(), ui->edtCommune->text(), ui->edtDistrict->text(), ui->cbbProvince->currentText(),
      ui->edtCountry->text(), party_->countryCode(loaded.getAddress().getCountryCode()),
      ui->chkAlternativePlaceOfIssue->isChecked(), ui->edtAlternativePlaceOfIssue->text());
  const IdentityCard card = party_->identityCard();
  QString topics[4];
  QString contents[4];
  for (int i = 0; i < 4; ++i) {
    topics[i] = topicField(i)->text();
    contents[i] = forms::memoText(contentField(i));
  }
  // The arguments are positional and many are strings, so a swapped pair would still compile. A
  // default document type counts only while its box is checked, even if the combo box still shows
  // a text.
  return Vendor(ui->edtIdent->text(), ui->cbbNumerationId->currentText(), ui->edtNip->text(), address, card,
                ui->edtName->text(), ui->edtName2->text(), ui->edtName3->text(), ui->edtName4->text(),
                forms::memoText(ui->edtCompany), ui->edtPhone->text(), ui->edtFax->text(), ui->edtEmail->text(),
                ui->edtRegon->text(), ui->edtWww->text(), ui->edtPesel->text(), ui->edtServer->text(),
                platform::parseInt(ui->edtPort->text()).value_or(0), logo_, ui->checkLogo->isChecked(), signature_,
                ui->checkPodpis->isChecked(), ui->checkTlo->isChecked(), ui->edtSender->text(), topics[0], contents[0],
                topics[1], contents[1], topics[2], contents[2], topics[3], contents[3],
                ui->chkForeignBank->isChecked(), mainBank_, foreignBank_, ui->chkTwoAccounts->isChecked(),
                ui->chkDefaultDocument->isChecked() ? ui->cbbDefaultDocument->currentText() : QString(),
                loaded.getNote(), loaded.getIdent());
}

// Checks come first, then the record, then the background file. Each failed check returns with the
// window open, so the user's input is kept.
void TFormVendor::btnOKClick() {
  if (!forms::confirmStorableInputs(this)) return;
  // Trimmed in the field itself, because the field is read again for the record, the background
  // file and the caller's ident.
  ui->edtIdent->setText(trimText(ui->edtIdent->text()));
  if (!requireEditText(ui->edtIdent, 44) || !requireComboText(ui->cbbNumerationId, 52)) return;
  Vendor edited = vendorFromControls();
  // An incomplete seller is announced but not refused; saving goes on.
  if (!edited.isComplete()) editor_.announceIncomplete(this);
  // The flags are passed along because the background picture is not part of the Vendor that is
  // compared.
  const int mode = Vendor::editMode(loadedVendor_, edited, picturesChanged_, backgroundChanged_);
  if (mode == 0) {
    QDialog::reject();
    return;
  }
  // A tax id typed with a wrong check digit is kept only when the user says so.
  if (nipNeedsConfirmation(edited.getNip(), loadedVendor_.getNip()) && !askToKeepNip(edited.getNip())) {
    focusControl(ui->edtNip);
    return;
  }
  if (!editor_.save(edited, mode)) {
    focusControl(ui->edtIdent);
    return;
  }
  // The background lives in a file named by the ident: written once the seller is saved,
  // and moved along when the ident changed.
  if (!editor_.storeBackground(loadedVendor_.getIdent(), ui->edtIdent->text(), backgroundChanged_ ? &background_ : nullptr))
    showMessageBox(MessageType::Warning, QStringLiteral("Sprzedawca został zapisany, ale nie udało się zapisać pliku tła."));
  // This is the caller's own string. It is written only after a successful save, so a cancelled
  // window leaves it as it was.
  identRef_ = ui->edtIdent->text();
  QDialog::accept();
}

void TFormVendor::btnAnulujClick() { reject(); }

// The calls name QDialog explicitly, since an unqualified reject() would call this override again
// without end. identRef_ is not written here, even when the window ends as accepted.
void TFormVendor::reject() {
  if (numberingEdited_)
    QDialog::accept();
  else
    QDialog::reject();
}

bool showFormVendorAdd(QWidget* owner, IColors*, IConfiguration* configuration, IPostCodes* postCodes, IIniFile* iniFile,
                       QString& ident) {
  // The editor is declared before the form, so it is destroyed after it; the form holds a
  // reference to it.
  VendorEditor editor(configuration, postCodes, iniFile);
  TFormVendor form(owner, editor, ident);
  return form.exec() == QDialog::Accepted;
}

bool showFormVendorEdit(QWidget* owner, IColors*, IConfiguration* configuration, IPostCodes* postCodes,
                        IIniFile* iniFile, QString& ident) {
  VendorEditor editor(configuration, postCodes, iniFile);
  TFormVendor form(owner, editor, ident);
  // The seller is read before exec(), so a failed read returns without showing the window.
  if (!form.loadVendor(ident)) return false;
  return form.exec() == QDialog::Accepted;
}
