/*
 * Shows the configuration's news text in a window of fixed size, with a picture that opens the
 * program's web site when clicked.
 */
#include "core/forms/TFormGreetings.h"

#include "ui_TFormGreetings.h"

#include "core/config/IConfiguration.h"
#include "core/forms/FormSupport.h"
#include "core/utils/Methods.h"

TFormGreetings::TFormGreetings(QWidget* owner, IConfiguration& configuration)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TFormGreetings>()),
      configuration_(configuration) {
  ui->setupUi(this);
  // Set after setupUi so that this name stays, whatever name the form was given there.
  setObjectName(QStringLiteral("FormGreetings"));
  setFixedSize(649, 296);
  setWindowTitle(configuration_.getProductName() + QStringLiteral(" wer. ") + configuration_.getVersion() +
                 QStringLiteral(" -  co nowego w programie:"));
  ui->lblCoNowego->setText(configuration_.getWhatsNewText());
  // The address is read at the moment of the click through the stored reference, so the
  // configuration must outlive the dialog.
  forms::onClick(ui->Image1, [this] { openWebPage(configuration_.getWebSite()); });
  connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

TFormGreetings::~TFormGreetings() = default;

void showFormGreetings(QWidget* owner, IConfiguration& configuration) {
  TFormGreetings form(owner, configuration);
  form.exec();
}
