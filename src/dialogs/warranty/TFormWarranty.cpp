/*
 * Shows the warranty card dialog and hands its fields to the model for preview or print. The model
 * keeps the loaded seller between calls, so choosing a seller both fills the place of issue and
 * decides whose card comes out. The fields are read afresh at each output, so preview and print
 * follow what the user sees.
 */
#include "dialogs/warranty/TFormWarranty.h"

#include "ui_TFormWarranty.h"

#include "core/app/Weakmethods.h"
#include "dialogs/warranty/IWarrantyModel.h"
#include "documents/reportform/TFormReports.h"
#include "platform/widgets/ControlValues.h"

#include <QSignalBlocker>

TFormWarranty::TFormWarranty(QWidget* owner, IWarrantyModel& model, const QString& wareName)
    : QDialog(owner), ui(std::make_unique<Ui::TFormWarranty>()), model_(model) {
  ui->setupUi(this);
  ui->cbbPeriod->setCurrentIndex(-1);
  ui->cbbPeriod->setCurrentText(QString());
  {
    const QSignalBlocker quiet(ui->cbbVendor);
    model_.fillSellers(ui->cbbVendor);
  }
  // Needed before the first output: it loads the preselected seller into the model and fills the
  // place of issue, as the signals were blocked during filling.
  cbbVendorChange();
  controls::setDateQuietly(ui->dtpDateOfIssue, currentDate());
  controls::setDateQuietly(ui->dtpDateOfSale, currentDate());
  ui->edtWareName->setPlainText(wareName);
  connect(ui->cbbVendor, &QComboBox::activated, this, &TFormWarranty::cbbVendorChange);
  connect(ui->cbbVendor->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    // Qt sets the modified flag on typing, not on setText, and cbbVendorChange clears it. Leaving
    // the field again without typing therefore does not overwrite a place the user has corrected.
    if (ui->cbbVendor->lineEdit()->isModified()) cbbVendorChange();
  });
  connect(ui->btnPreview, &QPushButton::clicked, this, &TFormWarranty::btnPreviewClick);
  connect(ui->btnPrint, &QPushButton::clicked, this, &TFormWarranty::btnPrintClick);
  connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFormWarranty::~TFormWarranty() = default;

void TFormWarranty::cbbVendorChange() {
  ui->cbbVendor->lineEdit()->setModified(false);
  // A seller that cannot be loaded leaves the place as it stands.
  if (const std::optional<QString> place = model_.loadSeller(ui->cbbVendor->currentText()))
    ui->edtPlaceOfIssue->setText(*place);
}

void TFormWarranty::output(OutputMode mode) {
  WarrantyFields fields;
  fields.documentNumber = ui->edtDocumentNumber->text();
  fields.serialNumber = ui->edtSerialNumber->text();
  fields.place = ui->edtPlaceOfIssue->text();
  fields.period = ui->cbbPeriod->currentText();
  fields.ware = ui->edtWareName->toPlainText();
  fields.issueDate = ui->dtpDateOfIssue->date();
  fields.saleDate = ui->dtpDateOfSale->date();
  fields.remarks = ui->mComments->toPlainText();
  model_.output(fields, mode);
}

void TFormWarranty::btnPreviewClick() { output(OutputMode::Preview); }
void TFormWarranty::btnPrintClick() { output(OutputMode::Print); }

void showFormWarranty(QWidget* owner, const QString& wareName) {
  // Declared before the form, which holds only a reference to it, so that it is destroyed after
  // the form.
  WarrantyModel model;
  TFormWarranty form(owner, model, wareName);
  form.exec();
}
