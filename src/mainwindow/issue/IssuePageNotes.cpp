// The note under the output buttons: the number a save stored, shown where the user looks
// after "Zapisz" for a few seconds (the tab may already show the next document), and what
// the user should know about the chosen or typed purchaser.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "mainwindow/model/MainWindowModel.h"

#include <QTimer>

#include <utility>

namespace {

// Long enough to be read after the click, short enough not to be taken for the next document's.
constexpr int kPassingNoteMs = 8000;

}  // namespace

void IssuePage::wireNotes() {
  passingNoteTimer_->setObjectName(QStringLiteral("tmrWystawKomunikat"));
  passingNoteTimer_->setSingleShot(true);
  passingNoteTimer_->setInterval(kPassingNoteMs);
  connect(passingNoteTimer_, &QTimer::timeout, this, [this] { showNote(purchaserNote_, true); });
}

void IssuePage::announceSaved() {
  const QStringList numbers = std::exchange(savedNumbers_, QStringList());
  if (numbers.isEmpty()) return;
  showPassingNote(numbers.size() == 1
                      ? QStringLiteral("Zapisano: %1").arg(numbers.constFirst())
                      : QStringLiteral("Zapisano dokumentów: %1 (ostatni %2)").arg(numbers.size()).arg(numbers.constLast()),
                  false);
}

void IssuePage::showPassingNote(const QString& text, bool warning) {
  showNote(text, warning);
  passingNoteTimer_->start();
}

void IssuePage::setPurchaserNote(const QString& text) {
  // The purchaser chosen now is what the user looks at: its note replaces a passing one.
  purchaserNote_ = text;
  passingNoteTimer_->stop();
  showNote(text, true);
}

void IssuePage::showNote(const QString& text, bool warning) {
  ui->lblWystawKomunikat->setStyleSheet(warning ? QStringLiteral("color: #a33a00;") : QStringLiteral("color: #1e6b2a;"));
  ui->lblWystawKomunikat->setText(text);
}
