/*
 * Collects envelopes and print options from the dialog and passes them to the model for preview or
 * printing. It works in two modes told apart only by list_: with entries in it, output prints that
 * list, otherwise it builds sender and receiver pairs from the boxes. presetPeople or
 * setEnvelopeList prepares the mode before the dialog is run. The check boxes and the printer are
 * read from the INI file on opening and written back by done.
 */
#include "dialogs/envelopes/TFormEnvelopeF.h"

#include "ui_TFormEnvelopeF.h"

#include "core/ini/IniFile.h"
#include "dialogs/envelopes/IEnvelopeModel.h"
#include "platform/widgets/ControlValues.h"

#include <QSignalBlocker>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("Koperty");
const QString kAllLabel = QStringLiteral("-- wszyscy --");

// The box's entries in alphabetical order without regard to case (the empty entry first),
// keeping its text.
void sortEntries(QComboBox* box) {
  // Taken before clear, which would drop it.
  const QString text = box->currentText();
  QStringList entries;
  for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
  std::stable_sort(entries.begin(), entries.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  // Emptying and refilling the box would otherwise report changes of selection that the user did
  // not make.
  const QSignalBlocker quiet(box);
  box->clear();
  box->addItems(entries);
  controls::setComboTextQuietly(box, text);
}

}  // namespace

TFormEnvelopeF::TFormEnvelopeF(QWidget* owner, IEnvelopeModel& model, IIniFile& ini)
    : QDialog(owner), ui(std::make_unique<Ui::TFormEnvelopeF>()), model_(model), ini_(ini) {
  ui->setupUi(this);
  ui->chkLogo->setChecked(ini_.getBool(kSection, QStringLiteral("Logo"), false));
  ui->chkPodajnik->setChecked(ini_.getBool(kSection, QStringLiteral("Podajnik"), false));
  ui->chkUstawienia->setChecked(ini_.getBool(kSection, QStringLiteral("Ustawienia"), false));
  ui->chkKraj->setChecked(ini_.getBool(kSection, QStringLiteral("Kraj"), false));
  model_.fillPrinters(ui->cbbDrukarka, ini_.getInt(kSection, QStringLiteral("Drukarka"), 0));
  connect(ui->btnPodgladSmall, &QPushButton::clicked, this, &TFormEnvelopeF::btnPodgladSmallClick);
  connect(ui->btnDrukujSmall, &QPushButton::clicked, this, &TFormEnvelopeF::btnDrukujSmallClick);
  connect(ui->sbtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
  // activated comes only from the user's own choice, so code that sets the group has to call
  // cbbGrupyChange itself, as presetPeople does.
  connect(ui->cbbGrupy, &QComboBox::activated, this, &TFormEnvelopeF::cbbGrupyChange);
}

TFormEnvelopeF::~TFormEnvelopeF() = default;

void TFormEnvelopeF::presetPeople(const QString& seller, const QString& receiver, const QString& group) {
  ui->panelPeople->show();
  model_.fillSenders(ui->cbbNadawca);
  sortEntries(ui->cbbNadawca);
  controls::setComboTextQuietly(ui->cbbNadawca, seller);
  model_.fillGroups(ui->cbbGrupy);
  controls::setComboTextQuietly(ui->cbbGrupy, group);
  // The group must be set before this call, which reads it to fill the receivers. The receiver
  // comes after it, because the call empties that box and would lose an earlier choice.
  cbbGrupyChange();
  controls::setComboTextQuietly(ui->cbbOdbiorca, receiver);
  // A leftover list would make output ignore the boxes.
  list_.clear();
}

void TFormEnvelopeF::setEnvelopeList(Envelope::PersonsList list) {
  // An empty list leaves output on the path that reads the boxes.
  list_ = std::move(list);
  ui->printedEnvelopesInfo->setText(QStringLiteral("Liczba wybranych kopert: ") + QString::number(list_.size()));
  ui->printedEnvelopesInfo->show();
}

void TFormEnvelopeF::cbbGrupyChange() {
  const QSignalBlocker quiet(ui->cbbOdbiorca);
  ui->cbbOdbiorca->clear();
  model_.fillReceivers(ui->cbbOdbiorca, ui->cbbGrupy->currentText());
  sortEntries(ui->cbbOdbiorca);
}

Envelope::Data TFormEnvelopeF::readOptions() const {
  // The envelopes are not set here; each caller adds its own list before the run.
  Envelope::Data data;
  data.printer = ui->cbbDrukarka->currentText();
  data.withCountry = ui->chkKraj->isChecked();
  data.withLogo = ui->chkLogo->isChecked();
  data.fromTray = ui->chkPodajnik->isChecked();
  data.printerDialog = ui->chkUstawienia->isChecked();
  // DL is the format when none of the other three is chosen.
  data.format = ui->rbC4->isChecked()   ? Envelope::C4
                : ui->rbC5->isChecked() ? Envelope::C5
                : ui->rbC6->isChecked() ? Envelope::C6
                                        : Envelope::DL;
  return data;
}

void TFormEnvelopeF::output(OutputMode mode) {
  if (!list_.empty()) printList(mode);
  else printSelected(mode);
}

void TFormEnvelopeF::printList(OutputMode mode) {
  Envelope::Data data = readOptions();
  // Only a pointer is handed over, so list_ must not change or be emptied until run returns.
  data.list = &list_;
  model_.run(data, mode);
}

void TFormEnvelopeF::printSelected(OutputMode mode) {
  // Loaded once and then copied into each pair, however many receivers follow.
  const Envelope::Sender sender = model_.sender(ui->cbbNadawca->currentText());
  QStringList receivers;
  if (ui->cbbOdbiorca->currentText() == kAllLabel) {
    for (int i = 1; i < ui->cbbOdbiorca->count(); ++i) {
      const QString ident = ui->cbbOdbiorca->itemText(i);
      // The empty entry and the label are no contractors. With the entries "", "-- wszyscy --",
      // "A1" and "B2" the receivers are A1 and B2.
      if (!ident.isEmpty() && ident != kAllLabel) receivers << ident;
    }
  } else {
    receivers << ui->cbbOdbiorca->currentText();
  }
  // An envelope without a receiver is not printed: a contractor that cannot be found is
  // told and left out.
  Envelope::PersonsList pairs;
  for (const QString& ident : receivers)
    if (std::optional<Envelope::Person> receiver = model_.receiver(ident)) pairs.push_back({sender, *receiver});
  Envelope::Data data = readOptions();
  data.list = &pairs;
  // pairs is a local that data only points to, so the run has to finish inside this method. With
  // no receiver found there is nothing to run.
  if (!pairs.empty()) model_.run(data, mode);
}

void TFormEnvelopeF::btnPodgladSmallClick() { output(OutputMode::Preview); }
void TFormEnvelopeF::btnDrukujSmallClick() { output(OutputMode::Print); }

void TFormEnvelopeF::writeOptions() {
  ini_.setBool(kSection, QStringLiteral("Logo"), ui->chkLogo->isChecked());
  ini_.setBool(kSection, QStringLiteral("Podajnik"), ui->chkPodajnik->isChecked());
  ini_.setBool(kSection, QStringLiteral("Ustawienia"), ui->chkUstawienia->isChecked());
  ini_.setBool(kSection, QStringLiteral("Kraj"), ui->chkKraj->isChecked());
  // The printer is kept as its position in the box, which is what the constructor passes back to
  // fillPrinters.
  ini_.setInt(kSection, QStringLiteral("Drukarka"), ui->cbbDrukarka->currentIndex());
}

void TFormEnvelopeF::done(int result) {
  // The options are saved however the dialog is closed, on cancelling too.
  writeOptions();
  list_.clear();
  QDialog::done(result);
}

void showFormEnvelopeF(QWidget* owner, IIniFile& ini, const QString& seller, const QString& receiver,
                       const QString& group) {
  // The form keeps a reference to the model, so the model is declared first and outlives it.
  EnvelopeModel model;
  TFormEnvelopeF form(owner, model, ini);
  form.presetPeople(seller, receiver, group);
  form.exec();
}

void showFormEnvelopeFList(QWidget* owner, IIniFile& ini, Envelope::PersonsList list) {
  EnvelopeModel model;
  TFormEnvelopeF form(owner, model, ini);
  form.setEnvelopeList(std::move(list));
  form.exec();
}
