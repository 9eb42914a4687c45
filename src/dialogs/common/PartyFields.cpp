/*
 * Binds the party controls of an editor window by object name and moves data between them and the
 * address, identity card and register records. The constructor only looks the controls up; prepare
 * sets their limits and starting state, and show then fills them from a stored party. Afterwards
 * the owner reads the public field pointers directly, or uses countryCode and identityCard where
 * the stored form differs from what is displayed.
 */
#include "dialogs/common/PartyFields.h"

#include "core/app/Weakmethods.h"
#include "core/forms/MemoText.h"
#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"
#include "core/validators/Validators.h"
#include "dialogs/register/GusData.h"
#include "platform/text/Formats.h"
#include "platform/widgets/ControlValues.h"
#include "records/addresses/Address.h"
#include "records/countries/CountriesCodes.h"
#include "records/identitycards/IdentityCard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

template <class T>
T* field(QWidget* form, const char* name) {
  // Searches the whole tree of child widgets and gives null when no control has both this name and
  // this type.
  return form->findChild<T*>(QLatin1String(name));
}

}  // namespace

// The window must have created its controls before this runs, and it goes on owning them, so this
// object must not be used after the window is gone.
PartyFields::PartyFields(QWidget* form, const char* issuerName)
    : company(field<QPlainTextEdit>(form, "edtCompany")),
      street(field<QLineEdit>(form, "edtStreet")),
      houseNumber(field<QLineEdit>(form, "edtHouseNumber")),
      flatNumber(field<QLineEdit>(form, "edtFlatNumber")),
      postalCode(field<QLineEdit>(form, "edtPostalCode")),
      place(field<QComboBox>(form, "cbbPlace")),
      country(field<QLineEdit>(form, "edtCountry")),
      countryChoice(field<QComboBox>(form, "cbbCountryCode")),
      nip(field<QLineEdit>(form, "edtNip")),
      regon(field<QLineEdit>(form, "edtRegon")),
      pesel(field<QLineEdit>(form, "edtPesel")),
      cardNumber(field<QLineEdit>(form, "edtIdCardNumber")),
      cardDated(field<QCheckBox>(form, "chkIdCardDateOfIssue")),
      cardDate(field<QDateEdit>(form, "dtpIdCardDateOfIssue")),
      cardIssuer(field<QLineEdit>(form, issuerName)),
      phone(field<QLineEdit>(form, "edtPhone")),
      fax(field<QLineEdit>(form, "edtFax")),
      www(field<QLineEdit>(form, "edtWww")) {}

void PartyFields::prepare() {
  // The place has to be an editable combo box, since lineEdit() is null for any other.
  place->lineEdit()->setMaxLength(30);
  // The validator restricts typing only; a PESEL set from code by show appears as stored, even
  // with other characters in it.
  pesel->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pesel));
  countryChoice->addItems(countryChoices());
  countryChoice->setCurrentIndex(0);
  cardDate->setDate(currentDate());
  cardDated->setChecked(false);
  // Disabled by hand because the connection below reacts only to later changes of the check box,
  // not to its present state.
  cardDate->setEnabled(false);
  QObject::connect(cardDated, &QCheckBox::toggled, cardDate, &QWidget::setEnabled);
}

void PartyFields::show(const QString& companyText, const Address& address, const QString& nipText,
                       const QString& regonText, const QString& peselText, const IdentityCard& card,
                       const QString& phoneText, const QString& faxText, const QString& wwwText) {
  forms::setMemoText(company, companyText);
  street->setText(address.getStreet());
  houseNumber->setText(address.getHouseNumber());
  flatNumber->setText(address.getFlatNumber());
  postalCode->setText(address.getPostalCode());
  place->setEditText(address.getPlace(false));
  country->setText(address.getCountry());
  // The stored code is turned into the country's name here; countryCode goes the opposite way when
  // the party is saved.
  controls::setComboTextQuietly(countryChoice, countryNameOf(address.getCountryCode()));
  nip->setText(nipText);
  regon->setText(regonText);
  pesel->setText(peselText);
  cardNumber->setText(card.getNumber());
  // A date that is empty or cannot be read leaves the date field as it was and clears the check
  // box, so identityCard gives back an empty date instead of the one displayed.
  const std::optional<QDate> issued = platform::parseShortDate(card.getDateOfIssue());
  if (issued) cardDate->setDate(*issued);
  cardDated->setChecked(issued.has_value());
  cardIssuer->setText(card.getIssuedBy());
  phone->setText(phoneText);
  fax->setText(faxText);
  www->setText(wwwText);
}

QString PartyFields::countryCode(const QString& storedCode) const {
  // Needs the stored code as well as the visible name, so that a party whose country was not
  // touched keeps its code.
  return chosenCountryCode(storedCode, countryChoice->currentText());
}

IdentityCard PartyFields::identityCard() const {
  // The check box decides whether there is a date at all, because a date edit always holds some
  // date.
  return IdentityCard(cardNumber->text(), cardDated->isChecked() ? platform::formatShortDate(cardDate->date()) : QString(),
                      cardIssuer->text());
}

// Identifiers, name and address are overwritten even with empty values, so nothing of the previous
// company remains in them. The contacts keep what was typed when the register has none. The PESEL,
// the identity card and both country fields are not touched.
void PartyFields::takeRegisterCompany(const GusI::GusData& data) {
  nip->setText(data.nip);
  forms::setMemoText(company, data.name);
  postalCode->setText(data.postalCode);
  street->setText(data.street);
  houseNumber->setText(data.houseNumber);
  flatNumber->setText(data.flatNumber);
  regon->setText(data.regon);
  place->setEditText(data.town);
  if (!data.phone.isEmpty()) phone->setText(data.phone);
  if (!data.fax.isEmpty()) fax->setText(data.fax);
  if (!data.www.isEmpty()) www->setText(data.www);
}

void PartyFields::checkPesel() const {
  // An empty PESEL passes without a message, so the field is optional; the check only informs and
  // returns nothing that could stop the caller.
  if (!pesel->text().isEmpty() && !isValidPesel(pesel->text())) showMessageById(23);
}

void PartyFields::addBalloonTips(QToolButton* companyInfo, QToolButton* nipInfo, QToolButton* regonInfo,
                                 QToolButton* wwwButton, const QString& wwwTitle,
                                 std::initializer_list<QToolButton*> mail) const {
  const QString foreign = QStringLiteral("Faktury zagraniczne");
  addBalloonTip(companyInfo, QStringLiteral("Klawisz Enter"),
                QStringLiteral("Użycie klawisza Enter zachowa nową linię również na dokumentach."));
  addBalloonTip(nipInfo, foreign,
                QStringLiteral("Wystawiając fakturę zagraniczną wpisz w tym polu VAT Registration Number."));
  addBalloonTip(regonInfo, foreign,
                QStringLiteral("Wystawiając fakturę zagraniczną wpisz w tym polu Company Registration Number."));
  addBalloonTip(wwwButton, wwwTitle, QStringLiteral("Korzysta z domyślnej przeglądarki w systemie"));
  // The mail buttons come as a list because the windows may have different numbers of them; all
  // get the same balloon.
  for (QToolButton* button : mail)
    addBalloonTip(button, QStringLiteral("Wyślij wiadomość e-mail"), QStringLiteral("Korzysta z domyślnego klienta poczty e-mail"));
}
