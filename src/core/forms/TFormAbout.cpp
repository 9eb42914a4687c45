/*
 * Fills the About dialog from the configuration and makes its pictures and labels clickable. The
 * error report is reached through one opener shared by the whole program, which
 * setSuggestionsOpener stores. It has to be registered before the window is built, because the
 * constructor decides once whether the report entry is enabled.
 */
#include "core/forms/TFormAbout.h"

#include "ui_TFormAbout.h"

#include "core/config/IConfiguration.h"
#include "core/forms/FormSupport.h"
#include "core/utils/Methods.h"

namespace {

// The static inside the function is created on first use, so an opener can be registered at any
// point of start-up without depending on initialization order.
TFormAbout::SuggestionsOpener& suggestionsOpener() {
  static TFormAbout::SuggestionsOpener opener;
  return opener;
}

}  // namespace

void TFormAbout::setSuggestionsOpener(SuggestionsOpener opener) { suggestionsOpener() = std::move(opener); }

TFormAbout::TFormAbout(QWidget* owner, IConfiguration& configuration, ILogging& log, const QString& email)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TFormAbout>()),
      configuration_(configuration),
      log_(log),
      email_(email) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("FormAbout"));
  // Room below the rights line for the credits of the data the program ships.
  setFixedSize(255, 400);
  ui->lblName->setText(configuration_.getDisplayName());
  ui->lblWersja->setText(QStringLiteral("wer. ") + configuration_.getVersion());
  ui->lblPage->setText(configuration_.getWebSite());
  ui->lblContactPage->setText(configuration_.getContactPage());

  const bool canReport = static_cast<bool>(suggestionsOpener());
  // The click filters are attached below in either case; they ignore a disabled widget, so this
  // alone switches the entry off.
  ui->imgZgloszenie->setEnabled(canReport);
  ui->lblZgloszenie->setEnabled(canReport);

  forms::onClick(ui->logo, [this] { logoClick(); });
  forms::onClick(ui->imgWww, [this] { logoClick(); });
  forms::onClick(ui->lblPage, [this] { logoClick(); });
  forms::onClick(ui->imgMail, [this] { lblContactPageClick(); });
  forms::onClick(ui->lblContactPage, [this] { lblContactPageClick(); });
  forms::onClick(ui->imgZgloszenie, [this] { lblZgloszenieClick(); });
  forms::onClick(ui->lblZgloszenie, [this] { lblZgloszenieClick(); });
  connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

TFormAbout::~TFormAbout() = default;

void TFormAbout::logoClick() { openWebPage(configuration_.getWebSite()); }

void TFormAbout::lblContactPageClick() { openWebPage(configuration_.getContactPage()); }

void TFormAbout::lblZgloszenieClick() {
  // Calling an empty std::function throws, hence the test before the call.
  if (suggestionsOpener()) suggestionsOpener()(this, configuration_, log_, email_);
}

// The dialog keeps references to the configuration and the log; exec blocks until it closes, so
// both only need to outlive this call.
void showFormAbout(QWidget* owner, IConfiguration& configuration, ILogging& log, const QString& email) {
  TFormAbout form(owner, configuration, log, email);
  form.exec();
}
