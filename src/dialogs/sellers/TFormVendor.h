#pragma once

#include "records/banks/Bank.h"
#include "records/sellers/Vendor.h"

#include <QDialog>
#include <QImage>

#include <memory>

class IVendorEditor;
class PartyFields;
class QLineEdit;
class QPlainTextEdit;

namespace Ui {
class TFormVendor;
}

// "Sprzedawca": adds or edits one of the user's own companies: its data, numbering scheme,
// further issuer names, the pictures printed on its documents, its two bank accounts and
// its mail settings with the four mail templates. On OK it builds the seller anew and saves
// it in the mode the edit gives; accounts and numbering schemes are stored at once by their
// own windows, so "Anuluj" after a changed scheme still ends with OK.
class TFormVendor : public QDialog {
  Q_OBJECT

 public:
  TFormVendor(QWidget* owner, IVendorEditor& editor, QString& identRef);
  ~TFormVendor() override;

  // Reads the stored seller into the fields; false when it cannot be read.
  bool loadVendor(const QString& ident);

  void btnOKClick();
  void btnAnulujClick();
  void btnGusClick();
  void btnModyfikujNumeracjeClick();
  void btnLoadLogoClick();
  void btnLoadSignatureClick();
  void btnWczytajTloClick();
  void btnAddBankClick();
  void btnEditBankClick();
  void btnRemoveBankClick();
  void btnInfo4Click();
  void rgEmailContentClick(int index);
  void cbbMainBankChange();
  void cbbForeignBankChange();
  void edtPostalCodeExit();
  void edtPeselExit();
  void edtEmailExit();
  void cbbProvinceExit();

  // Closing by the frame, Escape or "Anuluj": OK once the numbering window handed a scheme
  // back, else cancelled.
  void reject() override;

  // The four default mail templates (subject, body) a new seller starts with.
  static const QString kDefaultTopics[4];
  static const QString kDefaultContents[4];

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void fillBankComboBoxes();
  void selectMainBank(const QString& id);
  void connectHandlers();
  bool loadPictureInto(int messageId, bool bitmapsOnly, QImage& picture);
  void showPictures();
  Vendor vendorFromControls() const;
  QLineEdit* topicField(int index) const;
  QPlainTextEdit* contentField(int index) const;

  std::unique_ptr<Ui::TFormVendor> ui;
  IVendorEditor& editor_;
  QString& identRef_;
  Vendor loadedVendor_;
  Bank mainBank_;
  Bank foreignBank_;
  QImage logo_;
  QImage signature_;
  QImage background_;
  bool picturesChanged_ = false;
  bool backgroundChanged_ = false;
  bool numberingEdited_ = false;
  std::unique_ptr<PartyFields> party_;
};
