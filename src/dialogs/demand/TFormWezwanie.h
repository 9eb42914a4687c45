#pragma once

#include "dialogs/demand/IPaymentDemandModel.h"
#include "documents/base/OutputMode.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class IColors;
class IConfiguration;
class IIniFile;
class ILogging;
class IMailService;
class LumenoPrintSettings;

namespace platform {
class DatasetModel;
}

namespace Ui {
class TFormWezwanie;
}

// The services a demand is mailed with (the main window's; none is owned).
struct DemandMailServices {
  IMailService* mail = nullptr;
  IConfiguration* configuration = nullptr;
  IColors* colors = nullptr;
  ILogging* log = nullptr;
};

// A payment reminder or a demand for payment of one seller to one purchaser for unpaid
// invoices in one currency, optionally with interest for late payment: previewed,
// printed, written to PDF or mailed.
class TFormWezwanie : public QDialog {
  Q_OBJECT

 public:
  TFormWezwanie(QWidget* owner, IPaymentDemandModel& model, const QString& place, IIniFile& ini,
                DemandMailServices mail);
  ~TFormWezwanie() override;

  // Fills the demand with the invoices of the numbers (in the order they were selected);
  // false when the dialog must not be shown.
  bool loadInvoices(const QStringList& numbers);
  void calculateInterest();

 public slots:
  void btnPodgladClick();
  void btnDrukujClick();
  void btnPDFClick();
  void btnEmailClick();
  void edtOdsetkiProcentChange();
  void checkShowInterestClick();

 protected:
  void done(int result) override;

 private:
  void setUpGrid();
  void output(OutputMode mode);
  // The demand as the fields give it now.
  DemandFields fields() const;

  std::unique_ptr<Ui::TFormWezwanie> ui;
  IPaymentDemandModel& model_;
  QString place_;
  IIniFile& ini_;
  DemandMailServices mail_;
  platform::DatasetModel* rows_ = nullptr;
  bool calculating_ = false;
  bool loaded_ = false;
};

// The demand for the invoices of the numbers, shown only when they can make one demand;
// false when it was not shown (the refusal was).
bool showFormWezwanie(QWidget* owner, const QStringList& invoiceNumbers, const QString& place,
                      LumenoPrintSettings* printSettings, IIniFile& ini, DemandMailServices mail);
