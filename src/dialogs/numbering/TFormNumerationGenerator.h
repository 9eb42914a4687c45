#pragma once

#include "dialogs/numbering/NumerationDialogs.h"
#include "records/numbering/NumberFormat.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class TFormNumerationGenerator;
}

// "Numeracja dokumentów": names a numbering scheme and builds its number format from a
// prefix, the counter, the month, the year and a suffix, with a preview of the first
// number. Saving the scheme is the caller's.
class TFormNumerationGenerator : public QDialog {
  Q_OBJECT

 public:
  TFormNumerationGenerator(QWidget* owner, QString& nameRef, QString& formatRef, NumerationApply apply);
  ~TFormNumerationGenerator() override;

  void parseFormat(const QString& format);
  void buildFormat();
  void updatePreview();
  void edtPrefixKeyUp();
  void edtSufixKeyUp();
  void btnOKClick();

 private:
  void cleanAffix(QLineEdit* edit);
  NumberFormatParts partsOfControls() const;

  std::unique_ptr<Ui::TFormNumerationGenerator> ui;
  QString& nameRef_;
  QString& formatRef_;
  NumerationApply apply_;
};
