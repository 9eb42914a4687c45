#pragma once

#include <QDialog>

#include <array>
#include <memory>

class INumerationStore;
class QLineEdit;

namespace Ui {
class TFormNumeration;
}

// "Ustawienia numeracji": chooses, creates, changes and removes the numbering schemes and
// sets the counters of the chosen one; hands back the scheme the user settled on. Schemes
// added, changed or removed through the pattern builder are stored at once, so closing
// the window after such a change still ends with OK.
class TFormNumeration : public QDialog {
  Q_OBJECT

 public:
  TFormNumeration(QWidget* owner, INumerationStore& store, const QString& vendorIdent, const QString& vendorText,
                  bool editable, QString& schemeRef);
  ~TFormNumeration() override;

  void cbbIdentChange();
  void updateExample();
  bool validateFormat(const QString& format);
  bool saveScheme(const QString& name, const QString& format, const QString& previousName);
  void btnOkClick();
  void btnCancelClick();
  void btnAddNumerationClick();
  void btnEditNumerationClick();
  void btnRemoveNumerationClick();
  void refreshSchemes(const QString& name);

  // The window's frame, Escape and "Anuluj": OK after a change to the list of schemes.
  void reject() override;

 private:
  void fillSchemes(const QString& name);
  void loadScheme();
  std::array<QLineEdit*, 17> counterFields() const;

  std::unique_ptr<Ui::TFormNumeration> ui;
  INumerationStore& store_;
  QString vendorIdent_;
  QString& schemeRef_;
  bool listChanged_ = false;
};
