#pragma once

#include "core/memory/SmartClass.h"
#include "records/addresses/Address.h"
#include "records/banks/Bank.h"
#include "records/identitycards/IdentityCard.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <utility>

class BusinessWork;
class Purchaser;
class QComboBox;
class QImage;
struct MailServiceSenderData;

namespace Envelope {
struct Sender;
}

namespace platform {
class Dataset;
}

// A seller: one of the user's own companies, in whose name documents are issued; one row
// of SPRZEDAWCY keyed by IDENT. It carries what documents print about the issuer, the
// outgoing-mail settings with four mail templates, the print switches, its numbering
// scheme and its preselected document kind. Editing printed data of a seller that
// documents use keeps the former row as a hidden version (WIDOCZNY 0) that those documents
// point at; a used seller is only marked removed. Reference counted when documents share it.
class Vendor : public ISmartClass {
 public:
  // Empty texts, accounts, address and identity card; port 0; flags off but visible; no pictures.
  Vendor();
  // The editor's fields. Each picture is kept as a bitmap (BMP) file image; a null picture
  // gives none. Visible.
  Vendor(const QString& ident, const QString& numerationId, const QString& nip, const Address& address,
         const IdentityCard& identityCard, const QString& name, const QString& name2, const QString& name3,
         const QString& name4, const QString& company, const QString& phone, const QString& fax, const QString& email,
         const QString& regon, const QString& www, const QString& pesel, const QString& server, int port,
         const QImage& logo, bool printsLogo, const QImage& signature, bool printsSignature, bool printsBackground,
         const QString& sender, const QString& mailTopic1, const QString& mailContent1, const QString& mailTopic2,
         const QString& mailContent2, const QString& mailTopic3, const QString& mailContent3,
         const QString& mailTopic4, const QString& mailContent4, bool usesForeignBankForCurrency,
         const Bank& mainBank, const Bank& foreignBank, bool printsTwoAccounts, const QString& defaultDocumentType,
         const QString& note, const QString& storedIdent);
  ~Vendor() override = default;
  Vendor(const Vendor&) = default;
  Vendor& operator=(const Vendor&) = default;

  QString getIdent() const { return ident_; }
  QString getNumerationId() const { return numerationId_; }
  QString getStoredIdent() const { return storedIdent_; }
  QString getNip() const { return nip_; }
  QString getName() const { return name_; }
  QString getName2() const { return name2_; }
  QString getName3() const { return name3_; }
  QString getName4() const { return name4_; }
  QString getCompany() const { return company_; }
  QString getPhone() const { return phone_; }
  QString getFax() const { return fax_; }
  QString getEmail() const { return email_; }
  QString getRegon() const { return regon_; }
  QString getWww() const { return www_; }
  QString getPesel() const { return pesel_; }
  QString getServer() const { return server_; }
  QString getSender() const { return sender_; }
  QString getMailContent1() const { return mailContents_[0]; }
  QString getMailContent2() const { return mailContents_[1]; }
  QString getMailContent3() const { return mailContents_[2]; }
  QString getMailContent4() const { return mailContents_[3]; }
  QString getMailTopic1() const { return mailTopics_[0]; }
  QString getMailTopic2() const { return mailTopics_[1]; }
  QString getMailTopic3() const { return mailTopics_[2]; }
  QString getMailTopic4() const { return mailTopics_[3]; }
  QString getDefaultDocumentType() const { return defaultDocumentType_; }
  QString getNote() const { return note_; }
  int getPort() const { return port_; }
  bool printsLogo() const { return printsLogo_; }
  bool printsSignature() const { return printsSignature_; }
  bool printsBackground() const { return printsBackground_; }
  bool usesForeignBankForCurrency() const { return foreignBankForCurrency_; }
  bool printsTwoAccounts() const { return printsTwoAccounts_; }
  bool isVisible() const { return visible_; }
  const Bank& getMainBank() const { return mainBank_; }
  const Bank& getForeignBank() const { return foreignBank_; }
  const Address& getAddress() const { return address_; }
  const IdentityCard& getIdentityCard() const { return identityCard_; }
  // The pictures as stored (the bytes of picture files); empty when there is none.
  const QByteArray& getLogo() const { return logo_; }
  const QByteArray& getSignature() const { return signature_; }
  // NIP, company name and place all given (the audit file refuses a seller without them).
  bool isComplete() const;

  // ---- storage

  // 1 when the seller of the ident was read; 0 when there is none or it could not be read
  // (message 71), and the seller is cleared. A picture that cannot be decoded shows message
  // 27 and is left out of the seller; the stored picture stays as it is.
  int load(const QString& ident, bool showMessage);
  // Empties every text (the stored ident too) and part; the pictures stay.
  void clear();
  // Mode 1 (printed data differ) keeps a hidden version when documents use the seller; any
  // other mode rewrites the row. False, with its message, when nothing was written.
  bool save(int mode);
  bool insert();
  bool update(int mode);
  // Writes the seller into the dataset's current row (in insert or edit state) and posts it;
  // a failure is undone and shown (message 68) and the answer is false. The sellers list
  // shows the stored state afterwards.
  bool post(platform::Dataset& dataset);
  // Sets the picture column ("LOGO" or "PODPIS") of the seller's row to NULL.
  static void clearImageColumn(const QString& ident, const QString& column);
  // The issuer names offered in a combo box, keeping its text when it is one of them.
  void fillNamesComboBox(QComboBox* combo) const;
  // 0 no difference, 1 a field that documents print differs, 2 only other fields differ.
  int compare(const Vendor& other) const;
  // The save mode of an edit: a new logo or signature is printed data (1); a new
  // background picture is a change (2 at least) although it is kept in a file; otherwise
  // the comparison decides.
  static int editMode(const Vendor& loaded, const Vendor& edited, bool picturesChanged, bool backgroundChanged);
  // Carries the change from the stored ident to the ident and ties the documents without a
  // snapshot to the version ident, as one commit; false (nothing changed) when it failed.
  bool renameReferences(const QString& versionIdent);

  // ---- for the whole run

  static void setDefaultIdent(const QString& ident);
  static QString getDefaultIdent();
  // The row of exactly that ident (hidden versions and removed sellers count) becomes the
  // current row of the sellers table; message 117 when asked and none is found.
  static bool exists(const QString& ident, bool showMessage);
  // Moves the sellers list to the ident (any letter case, as a prefix).
  static bool locate(const QString& ident, bool showMessage);
  static void setNumeration(const QString& ident, const QString& numerationId);
  static void fillComboBox(QComboBox* combo, bool addEmptyItem);
  // Removes the seller of the list's current row: deleted when nothing uses it, otherwise
  // marked removed (message 114). False after a failure (message 40).
  static bool remove(platform::Dataset* list);
  static void setSortColumn(const QString& column);
  static QString filterCondition(const QString& text);
  static QVariantList filterParameters(const QString& text);
  // Reopens the sellers list with the filter and the order; its rows.
  static int sort(const QString& text);
  // True when a document, ledger entry, correction or accounting note names the ident (or a
  // snapshot names it).
  static bool isUsed(const QString& ident);

  // ---- printout texts, envelope and mail

  QString getDisplayName() const;
  QString getIssuerText() const;
  QString getCompanyAndAddress() const;
  QString getPrintText(int language) const;
  QString getForeignPrintText(int layout) const;
  // The foreign account for a currency other than "zł" when the seller asks for it, else
  // the main account.
  const Bank& getBankFor(const QString& currency) const;
  // The texts of the first and the second bank account of a printout.
  std::pair<QString, QString> getBankPrintTexts(const QString& currency, bool withSwift) const;
  // The background picture's file in the data folder; empty when it does not exist. For a
  // printout: empty unless the seller prints it, and quoted for the report script.
  QString getBackgroundImagePath(bool forPrint) const;
  // The background picture's file of an ident in the data folder (ending with '/'), the
  // ident made safe for a file name; whether it exists or not.
  static QString backgroundImageFile(const QString& dataFolder, const QString& ident);
  // After a saved edit: a new picture is written as the background of the ident; without
  // one, a renamed seller's background file moves to the new ident. The old ident's file
  // goes when the ident changed. False when a file could not be written or moved.
  static bool storeBackgroundImage(const QString& dataFolder, const QString& storedIdent, const QString& ident,
                                   const QImage* newPicture);
  void fillEnvelopeSender(Envelope::Sender& sender) const;
  // The sender data of a mail kind (0 to 3); another kind gives an empty subject and body.
  void fillSenderData(MailServiceSenderData& data, int kind) const;

  // ---- copying

  // Takes a free ident made from the contractor's (ACME, ACME_1, …), the numbering scheme
  // "standard" (made when missing), the contractor's data, a mail server suggested for its
  // address, and a new main account with the contractor's bank data when it has any.
  void copyFromPurchaser(const Purchaser& purchaser);

 private:
  void readCurrentRow(const platform::Dataset& table);
  QByteArray readPicture(const platform::Dataset& table, const char* column);
  void write(platform::Dataset& dataset) const;
  bool post(platform::Dataset& dataset, BusinessWork& work);

  Bank mainBank_;
  Bank foreignBank_;
  Address address_;
  IdentityCard identityCard_;
  QString ident_;
  QString numerationId_;
  QString storedIdent_;
  QString nip_;
  QString name_;
  QString name2_;
  QString name3_;
  QString name4_;
  QString company_;
  QString phone_;
  QString fax_;
  QString email_;
  QString regon_;
  QString www_;
  QString pesel_;
  QString server_;
  QString sender_;
  QString mailContents_[4];
  QString mailTopics_[4];
  QString defaultDocumentType_;
  QString note_;
  QByteArray logo_;
  QByteArray signature_;
  int port_ = 0;
  bool printsLogo_ = false;
  bool printsSignature_ = false;
  bool printsBackground_ = false;
  bool foreignBankForCurrency_ = false;
  bool printsTwoAccounts_ = false;
  bool visible_ = true;
};
