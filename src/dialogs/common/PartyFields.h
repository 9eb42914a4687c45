#pragma once

#include <QString>

class Address;
class IdentityCard;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace GusI {
struct GusData;
}

// The fields the purchaser and the seller editor share under the same control names: the
// company, its address, its identifiers, the identity card and the contacts. One place
// shows a party in them, reads the address and the card back, takes a company over from
// the register and checks the PESEL.
class PartyFields {
 public:
  // The fields of the window; issuerName names the identity card's issuer field, whose name
  // differs between the two windows.
  PartyFields(QWidget* form, const char* issuerName);

  // The country list ("POLSKA" first), PESEL digits only, the issue date off and at today.
  void prepare();
  // The address (the place, country code shown as its country), identifiers, card and contacts.
  void show(const QString& company, const Address& address, const QString& nip, const QString& regon,
            const QString& pesel, const IdentityCard& card, const QString& phone, const QString& fax,
            const QString& www);
  // The country code to store: the stored one unless the user chose another country.
  QString countryCode(const QString& storedCode) const;
  IdentityCard identityCard() const;
  // The register's company: identifiers, company and address; phone, fax and web page only
  // where the register has them.
  void takeRegisterCompany(const GusI::GusData& data);
  // Message 23 for a PESEL that is typed and wrong; the text stays.
  void checkPesel() const;
  // The balloons of the information buttons beside the company, NIP and REGON, and of the
  // web and mail buttons.
  void addBalloonTips(QToolButton* companyInfo, QToolButton* nipInfo, QToolButton* regonInfo, QToolButton* www,
                      const QString& wwwTitle, std::initializer_list<QToolButton*> mail) const;

  QPlainTextEdit* company;
  QLineEdit* street;
  QLineEdit* houseNumber;
  QLineEdit* flatNumber;
  QLineEdit* postalCode;
  QComboBox* place;
  QLineEdit* country;
  QComboBox* countryChoice;
  QLineEdit* nip;
  QLineEdit* regon;
  QLineEdit* pesel;
  QLineEdit* cardNumber;
  QCheckBox* cardDated;
  QDateEdit* cardDate;
  QLineEdit* cardIssuer;
  QLineEdit* phone;
  QLineEdit* fax;
  QLineEdit* www;
};
