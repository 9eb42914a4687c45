/*
 * Collects a server and a database path and passes them to the model, which makes the connection.
 * Both edits start with the model's present values, and browsing or resetting changes just the
 * edits. Nothing is connected until btnPolaczClick has checked the host and then the path.
 */
#include "core/forms/TFormDatabaseLogin.h"

#include "ui_TFormDatabaseLogin.h"

#include "core/forms/IDatabaseLogin.h"
#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"

#include <QFileDialog>

TFormDatabaseLogin::TFormDatabaseLogin(QWidget* owner, IDatabaseLogin& model)
    : QDialog(owner), ui(std::make_unique<Ui::TFormDatabaseLogin>()), model_(model) {
  ui->setupUi(this);
  setFixedSize(sizeHint());
  ui->Server->setText(model_.getServerName());
  ui->Database->setText(model_.getDatabasePath());
  connect(ui->btnChange, &QPushButton::clicked, this, &TFormDatabaseLogin::btnChangeClick);
  connect(ui->btnPolacz, &QPushButton::clicked, this, &TFormDatabaseLogin::btnPolaczClick);
  connect(ui->btnReset, &QPushButton::clicked, this, &TFormDatabaseLogin::btnResetClick);
  connect(ui->btnAnuluj, &QPushButton::clicked, this, &TFormDatabaseLogin::btnAnulujClick);
}

TFormDatabaseLogin::~TFormDatabaseLogin() = default;

void TFormDatabaseLogin::btnChangeClick() {
  QFileDialog dialog(this, windowTitle(), ui->Database->text(), QStringLiteral("Firebird database (*.fdb)"));
  dialog.setObjectName(QStringLiteral("DatabaseOpenDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Qt's own dialog is used instead of the platform's, so the object name set above belongs to the
  // window the user sees.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    ui->Database->setText(dialog.selectedFiles().constFirst());
}

void TFormDatabaseLogin::btnPolaczClick() {
  const QString path = ui->Database->text().trimmed();
  const QString host = ui->Server->text().trimmed();
  // The host is tested first, so an unreachable server is reported before any mistake in the path.
  if (!model_.isHostReachable(host)) {
    showMessageById(24);
    return;
  }
  // The extension is sought in any letter case, so "/data/BASE.FDB" passes; whether the file
  // exists is not tested here.
  if (!path.toLower().contains(QLatin1String(".fdb"))) {
    showMessageBox(MessageType::Warning, QStringLiteral("Ścieżka do bazy danych nie zawiera nazwy pliku z bazą.\n"
                                                        "Domyślnym plikiem jest \"") +
                                             model_.getDatabaseFileName() + QStringLiteral("\"."));
    focusControl(ui->Database);
    return;
  }
  // When the model returns false the dialog stays open with both texts kept, ready for another
  // try.
  if (model_.connectDatabase(host, path)) accept();
}

void TFormDatabaseLogin::btnResetClick() {
  ui->Server->setText(QStringLiteral("localhost"));
  ui->Database->setText(model_.getDefaultDatabasePath());
}

void TFormDatabaseLogin::btnAnulujClick() { reject(); }

void showFormDatabaseLogin(QWidget* owner, IDatabaseLogin& model) {
  TFormDatabaseLogin form(owner, model);
  form.exec();
}
