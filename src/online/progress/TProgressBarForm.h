#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TProgressBarForm;
}

// The caption callers pass while mail is being sent.
inline const QString kSendingCaption = QStringLiteral("Trwa wysyłanie...");

// A small borderless window over the main window: a bold caption above a busy bar. It tells
// the user that a long operation runs; it takes no input.
class TProgressBarForm : public QWidget {
  Q_OBJECT

 public:
  TProgressBarForm(QWidget* owner, const QString& caption);
  ~TProgressBarForm() override;

  // Advances the bar; the bar is a busy indicator, so this counts the steps and repaints.
  void stepBy(int delta);
  int steps() const { return steps_; }

 private:
  std::unique_ptr<Ui::TProgressBarForm> ui;
  int steps_ = 0;
};

// Shows the window over the owner, painted at once so that it is seen while the caller
// works; with a null owner nothing is shown and the result is null.
std::unique_ptr<TProgressBarForm> showProgressBarForm(QWidget* owner, const QString& caption);
// Steps the bar of a window that is not null.
void stepProgressBarForm(TProgressBarForm* window, int delta);
// Hides and frees the window; nothing for null.
void closeProgressBarForm(std::unique_ptr<TProgressBarForm>& window);
