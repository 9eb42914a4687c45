/*
 * Shows a small busy window while the caller works. Showing hands the caller a window that is
 * already painted, or null without an owner; the caller then steps it and gives the same pointer
 * back to be closed.
 */
#include "online/progress/TProgressBarForm.h"

#include "ui_TProgressBarForm.h"

#include <QPalette>

TProgressBarForm::TProgressBarForm(QWidget* owner, const QString& caption)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), ui(std::make_unique<Ui::TProgressBarForm>()) {
  ui->setupUi(this);
  setFixedSize(400, 109);
  setAutoFillBackground(true);
  QPalette bar = ui->progressBar->palette();
  bar.setColor(QPalette::Highlight, QColor(0x00, 0xFF, 0x00));  // lime
  bar.setColor(QPalette::Base, Qt::white);
  ui->progressBar->setPalette(bar);
  ui->lblOperation->setText(caption);
}

TProgressBarForm::~TProgressBarForm() = default;

void TProgressBarForm::stepBy(int delta) {
  steps_ += delta;
  ui->progressBar->update();
}

std::unique_ptr<TProgressBarForm> showProgressBarForm(QWidget* owner, const QString& caption) {
  if (owner == nullptr) return nullptr;
  auto window = std::make_unique<TProgressBarForm>(owner, caption);
  // Centred over the owner's window.
  const QWidget* main = owner->window();
  // Subtracting the window's own centre turns the owner's centre on the screen into a top left
  // corner: a centre at (960, 540) puts this 400 by 109 window at (761, 486).
  window->move(main->mapToGlobal(main->rect().center()) - window->rect().center());
  window->show();
  // repaint() draws at once; show() alone would leave the painting to the event loop, which the
  // caller's work may hold up.
  window->repaint();
  return window;
}

void stepProgressBarForm(TProgressBarForm* window, int delta) { window->stepBy(delta); }

void closeProgressBarForm(std::unique_ptr<TProgressBarForm>& window) {
  if (!window) return;
  window->hide();
  window.reset();
}
