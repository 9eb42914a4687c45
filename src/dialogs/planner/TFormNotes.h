#pragma once

#include "records/planner/PlannerWeek.h"

#include <QDialog>

#include <array>
#include <memory>

class IPlannerModel;
class QPlainTextEdit;

namespace Ui {
class TFormNotes;
}

// The weekly planner: one note per day, a week at a time, Monday to Sunday. Notes are stored
// when a day's note is left, when another week is shown and when the planner closes; coming
// back to the window shows the current week.
class TFormNotes : public QDialog {
  Q_OBJECT

 public:
  TFormNotes(QWidget* owner, IPlannerModel& model);
  ~TFormNotes() override;

  // Shows the dates of the week of the date; gives the date's weekday name.
  QString showWeek(const QDate& date);
  PlannerWeek shownWeek() const { return week_; }

 public slots:
  void dtDataCloseUp();
  void btnPrevClick();
  void btnNextClick();
  void FormActivate();

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  // Stores the shown week when a note changed; false (told to the user) when it could not
  // be stored, and the notes stay as typed.
  bool postWeek();
  // Shows the week of the date with its notes; the shown week stays when its notes could
  // not be stored.
  void goToWeek(const QDate& date);

  std::unique_ptr<Ui::TFormNotes> ui;
  IPlannerModel& model_;
  std::array<QPlainTextEdit*, 7> memos_{};
  PlannerWeek week_;
  bool loaded_ = false;
  // A failed store was told: the activation that follows the message leaves the week.
  bool failureTold_ = false;
  // The last store failed and nothing was typed since.
  bool storeFailed_ = false;
};

// The planner over the stored notes.
void showFormNotes(QWidget* owner);
// Today's note in a box captioned "Terminarz" with an OK button and no icon, at the start of
// the invoicing edition only.
void showTodayNote();
