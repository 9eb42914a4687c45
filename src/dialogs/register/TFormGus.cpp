#include "dialogs/register/TFormGus.h"

#include "ui_TFormGus.h"

#include "core/convert/Converter.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "core/validators/Validators.h"
#include "dialogs/register/GusData.h"
#include "dialogs/register/GusRegister.h"
#include "platform/text/ErrorText.h"
#include "platform/text/Formats.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

const QString kSource = QStringLiteral("Lumeno\\Forms\\Gus\\Gus TFormGus::");

void logFailure(const char* method, const std::exception& e) {
  getLogging().error(kSource + QString::fromLatin1(method) + QLatin1Char(' ') + platform::errorText(e));
}

}  // namespace

TFormGus::TFormGus(QWidget* owner, std::unique_ptr<IGusRegister> model)
    : QDialog(owner), ui(std::make_unique<Ui::TFormGus>()), model_(std::move(model)) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  connect(ui->btnSearch, &QPushButton::clicked, this, &TFormGus::btnSearchClick);
  connect(ui->btnKopiujDane, &QPushButton::clicked, this, &TFormGus::btnKopiujDaneClick);
  connect(ui->btnAnuluj, &QPushButton::clicked, this, &TFormGus::btnAnulujClick);
}

TFormGus::~TFormGus() = default;

void TFormGus::setData(GusI::GusData* data, IConfiguration* configuration) {
  data_ = data;
  configuration_ = configuration;
  activated_ = false;
  showData();
}

void TFormGus::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The window is on the screen with its progress bar while the register is asked.
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) FormActivate();
  });
}

// Enter in the NIP field reaches the window too (the field passes it on).
void TFormGus::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    if (ui->btnSearch->isEnabled()) btnSearchClick();
    return;
  }
  QDialog::keyPressEvent(event);  // Esc closes as "Anuluj"
}

void TFormGus::FormActivate() {
  setBusy(true);
  const QString key = model_->userKey(configuration_);
  if (!key.isEmpty()) {
    // A session from an earlier opening keeps the window usable: then a failed login is
    // not asked about again.
    do {
      if (model_->login(key)) setConnected(true);
    } while (!connected_ && askQuestionById(1));
  }
  setBusy(false);
  activated_ = true;
  if (!connected_) reject();
}

void TFormGus::setConnected(bool connected) {
  connected_ = connected;
  ui->edtNip->setEnabled(connected);
  ui->btnSearch->setEnabled(connected);
  ui->btnKopiujDane->setEnabled(connected);
}

void TFormGus::setBusy(bool busy) {
  ui->progressBar->setEnabled(busy);
  ui->progressBar->setVisible(busy);
  if (busy) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormGus::btnSearchClick() {
  if (!isValidNip(trimText(ui->edtNip->text()))) {
    showMessageById(5);
    return;
  }
  const QString nip = removeDashes(removeWhitespace(ui->edtNip->text()));
  setBusy(true);
  bool found = false;
  try {
    found = model_->search(nip);
  } catch (const std::exception& e) {
    logFailure("btnSearchClick", e);
    showMessageById(6);
    setConnected(false);
    setBusy(false);
    return;
  }
  if (!found) {
    showMessageById(3);
  } else {
    // The company is found whether or not the date of the data can be read: a failure
    // there leaves the date shown before.
    try {
      ui->lblState->setText(QStringLiteral("Stan danych na dzień: ") + platform::formatShortDate(model_->dataState()));
    } catch (const std::exception& e) {
      logFailure("btnSearchClick", e);
    }
    if (data_) data_->fill(nip, model_->fields());
    ui->btnKopiujDane->setEnabled(true);
    showData();
  }
  setBusy(false);
}

void TFormGus::showData() {
  const GusI::GusData empty;
  const GusI::GusData& data = data_ ? *data_ : empty;
  ui->edtNip->setText(data.nip);
  ui->edtFirma->setText(data.name);
  ui->edtKod->setText(data.postalCode);
  QString address = data.street + QLatin1Char(' ') + data.houseNumber;
  if (!data.flatNumber.isEmpty()) address += QLatin1Char('/') + data.flatNumber;
  ui->edtUlica->setText(address);
  ui->edtRegon->setText(data.regon);
  ui->edtMiejscowosc->setText(data.town);
  // The rows stack under a name that wraps; the window grows to fit them.
  adjustSize();
}

void TFormGus::btnKopiujDaneClick() { accept(); }

void TFormGus::btnAnulujClick() { reject(); }

bool showFormGus(GusI::GusData& data, IConfiguration* configuration) {
  static QPointer<TFormGus> FormGus;
  if (!FormGus) {
    FormGus = new TFormGus(nullptr, std::make_unique<GusRegister>());
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, FormGus, &QObject::deleteLater);
  }
  FormGus->setData(&data, configuration);
  const bool copied = FormGus->exec() == QDialog::Accepted;
  FormGus->setData(nullptr, configuration);
  return copied;
}
