#pragma once

#include "core/memory/Releasable.h"

#include <QDialog>
#include <QFileDialog>

#include <memory>

class IColors;
class IConfiguration;
class IIniFile;
class ILogging;
class IPostCodes;
class ITaxOffices;

namespace Ui {
class TFormJpk;
}

// The JPK generator: the user picks the period, the seller, the tax office and the
// structure and writes the file under a name the save dialog confirms. The choices are
// kept in the INI section "JPK", read when the dialog opens and written when it closes.
// While a file is written the dialog shows the rows written so far and takes no input.
class TFormJpk : public QDialog {
  Q_OBJECT

 public:
  TFormJpk(QWidget* owner, IColors* colors, IConfiguration* configuration, IPostCodes* postCodes, IIniFile* iniFile,
           ILogging* log);
  ~TFormJpk() override;

  // The save dialog of the file (its name "saveDialog"), asked modally on "Generuj".
  QFileDialog* saveDialog() { return &saveDialog_; }

  // The first day a picker offers.
  static QDate earliestDate() { return QDate(2017, 1, 1); }

  void done(int result) override;

 public slots:
  void cbbPeriodChange();
  void cbbVendorChange();
  void cbbTaxOfficesChange();
  void cbbStructureChange();
  void btnVendorEditClick();
  void lblLinkMfClick();
  void btnGenerateClick();

 private:
  void loadSettings();
  void saveSettings();
  void generate();

  std::unique_ptr<Ui::TFormJpk> ui;
  QFileDialog saveDialog_;
  IColors* colors_;
  IConfiguration* configuration_;
  IPostCodes* postCodes_;
  IIniFile* iniFile_;
  ILogging* log_;
  ReleasePtr<ITaxOffices> taxOffices_;
  bool generating_ = false;
};

// Shows the generator modally with the caller's services and frees it when it closes.
void showJpk(QWidget* owner, IColors* colors, IConfiguration* configuration, IPostCodes* postCodes,
             IIniFile* iniFile, ILogging* log);
