/*
 * Shows and edits one week of notes, a memo for each day. Every move to another date goes through
 * goToWeek, which first stores the shown week with postWeek and only then loads the new one.
 * Leaving a memo and closing the window call postWeek too. The modified flags of the memo
 * documents tell whether there is anything to store, and week_ names the week the texts belong to.
 * After a failed store the texts stay in the memos, still marked as modified, so the next occasion
 * tries again.
 */
#include "dialogs/planner/TFormNotes.h"

#include "ui_TFormNotes.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/errors/Errors.h"
#include "core/forms/StorableInputs.h"
#include "core/messages/MessageBox.h"
#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"
#include "dialogs/planner/IPlannerModel.h"
#include "platform/widgets/ControlValues.h"
#include "records/common/RecordSupport.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QSignalBlocker>

namespace {
constexpr int kInvoicingEdition = 0;
}

TFormNotes::TFormNotes(QWidget* owner, IPlannerModel& model)
    : QDialog(owner), ui(std::make_unique<Ui::TFormNotes>()), model_(model) {
  ui->setupUi(this);
  // Monday comes first: the position in this array is also the day's index in WeekNotes and the
  // weekday number less one.
  memos_ = {ui->dbMemoPoniedzialek, ui->dbMemoWtorek, ui->dbMemoSroda,    ui->dbMemoCzwartek,
            ui->dbMemoPiatek,       ui->dbMemoSobota, ui->dbMemoNiedziela};
  for (QPlainTextEdit* memo : memos_) {
    memo->installEventFilter(this);
    // What is typed after a failed store is told again when it cannot be stored either.
    connect(memo, &QPlainTextEdit::textChanged, this, [this] { storeFailed_ = false; });
  }
  ui->dtData->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
  connect(ui->dtData, &QDateEdit::editingFinished, this, &TFormNotes::dtDataCloseUp);
  connect(ui->btnPrev, &QPushButton::clicked, this, &TFormNotes::btnPrevClick);
  connect(ui->btnNext, &QPushButton::clicked, this, &TFormNotes::btnNextClick);
}

TFormNotes::~TFormNotes() = default;

// Changes labels only; week_ and the memos stay as they are, so it can be called for a date whose
// notes are not loaded.
QString TFormNotes::showWeek(const QDate& date) {
  const QString name = weekdayName(date);
  ui->lblDzienTygodnia->setText(name);
  const PlannerWeek week = PlannerWeek::of(date);
  const std::array<QLabel*, 7> labels = {ui->Pn, ui->Wt, ui->Sr, ui->Cz, ui->Pt, ui->So, ui->Nd};
  for (int day = 0; day < 7; ++day) labels[static_cast<size_t>(day)]->setText(formatDateIso(week.day(day)));
  return name;
}

bool TFormNotes::postWeek() {
  // Before the first successful load the memos belong to no week, so there is nothing to store.
  if (!loaded_) return true;
  bool changed = false;
  for (const QPlainTextEdit* memo : memos_) changed = changed || memo->document()->isModified();
  if (!changed) return true;
  if (!forms::confirmStorableInputs(this)) return false;
  PlannerNotes::WeekNotes notes;
  for (size_t day = 0; day < memos_.size(); ++day) notes[day] = memos_[day]->toPlainText();
  if (!model_.saveWeek(week_, notes)) {
    // Told once for what was typed; the text stays in the window.
    if (!storeFailed_) {
      // Set before the box opens, because closing the box activates this window again and
      // FormActivate must find the flag by then.
      failureTold_ = true;
      showMessageBox(MessageType::Error,
                     QStringLiteral("Nie udało się zapisać notatek terminarza. Wpisany tekst pozostaje w oknie."));
    }
    storeFailed_ = true;
    return false;
  }
  storeFailed_ = false;
  // Cleared only after a successful store; until then the flags keep the text due for storing.
  for (QPlainTextEdit* memo : memos_) memo->document()->setModified(false);
  return true;
}

void TFormNotes::goToWeek(const QDate& date) {
  if (!postWeek()) {
    // The notes stay with their week: the picker goes back to it.
    controls::setDateQuietly(ui->dtData, week_.monday);
    showWeek(week_.monday);
    return;
  }
  ui->lblDzienTygodnia->setText(showWeek(date));
  const PlannerWeek week = PlannerWeek::of(date);
  const std::optional<PlannerNotes::WeekNotes> notes = model_.openWeek(week);
  if (!notes) {
    showMessageBox(MessageType::Error, QStringLiteral("Nie udało się odczytać notatek terminarza."));
    return;
  }
  // week_ changes together with the texts and only when they could be read; otherwise postWeek
  // would store one week's notes under another.
  week_ = week;
  for (size_t day = 0; day < memos_.size(); ++day) {
    // Blocked so that the textChanged handler does not take the filling for typing. The cleared
    // flag below marks the loaded text as already stored.
    const QSignalBlocker quiet(memos_[day]);
    memos_[day]->setPlainText((*notes)[day]);
    memos_[day]->document()->setModified(false);
  }
  loaded_ = true;
}

void TFormNotes::dtDataCloseUp() { goToWeek(ui->dtData->date()); }

void TFormNotes::btnPrevClick() {
  // The picker is set quietly and the handler called by hand, so the week is changed once. Seven
  // days keep the weekday: from Wednesday the 15th to Wednesday the 8th.
  controls::setDateQuietly(ui->dtData, ui->dtData->date().addDays(-7));
  dtDataCloseUp();
}

void TFormNotes::btnNextClick() {
  controls::setDateQuietly(ui->dtData, ui->dtData->date().addDays(7));
  dtDataCloseUp();
}

void TFormNotes::FormActivate() {
  // The flag is spent on one activation, the one after a message box. Without it that activation
  // would go to today's week and try the failed store again.
  if (failureTold_) {
    failureTold_ = false;
    return;
  }
  const QDate today = currentDate();
  ui->lblTytul->setText(showWeek(today) + QStringLiteral(", ") + QString::number(getDay(today)) + QLatin1Char(' ') +
                        getMonthName(today, 1));
  controls::setDateQuietly(ui->dtData, today);
  dtDataCloseUp();
}

void TFormNotes::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
  // Qt numbers the days from Monday 1 to Sunday 7, so Sunday gives memos_[6].
  focusControl(memos_[static_cast<size_t>(currentDate().dayOfWeek() - 1)]);
}

bool TFormNotes::event(QEvent* event) {
  // The first load is left to showEvent; loaded_ also stops a reload once done has let the window
  // close.
  if (event->type() == QEvent::WindowActivate && loaded_) FormActivate();
  return QDialog::event(event);
}

bool TFormNotes::eventFilter(QObject* watched, QEvent* event) {
  // The result is not needed here: a text that could not be stored stays modified and is tried
  // again on the next change of week or on closing.
  if (event->type() == QEvent::FocusOut && std::find(memos_.begin(), memos_.end(), watched) != memos_.end())
    postWeek();
  return QDialog::eventFilter(watched, event);
}

// Accepting, rejecting and closing by the frame all end here, so this is the last chance to store.
// When that fails, the user chooses between losing the notes and staying, with staying as the
// default.
void TFormNotes::done(int result) {
  if (!postWeek()) {
    MessageBoxRequest box;
    box.caption = QStringLiteral("Terminarz");
    box.text = QStringLiteral("Notatek nie zapisano. Czy mimo to zamknąć terminarz?");
    box.icon = MessageBoxRequest::Icon::Question;
    box.buttons = MessageBoxRequest::Buttons::YesNo;
    box.defaultButton = MessageBoxRequest::Answer::No;
    // Answering No brings the window back to the front, and the week with the unsaved text must
    // then stay.
    failureTold_ = true;
    if (presentMessageBox(box) != MessageBoxRequest::Answer::Yes) return;
  }
  // Makes postWeek return early if a memo loses the focus while the window closes, so notes the
  // user gave up are not tried again.
  loaded_ = false;
  QDialog::done(result);
}

void showFormNotes(QWidget* owner) {
  PlannerModel model;
  // Declared after the model it refers to, so it is destroyed first.
  TFormNotes form(owner, model);
  form.exec();
}

void showTodayNote() {
  if (!isStartupOk() || recordEdition() != kInvoicingEdition) return;
  const QString note = PlannerNotes::noteOf(currentDate());
  if (note.isEmpty()) return;
  MessageBoxRequest box;
  box.caption = QStringLiteral("Terminarz");
  box.text = note;
  box.icon = MessageBoxRequest::Icon::None;
  presentMessageBox(box);
}
