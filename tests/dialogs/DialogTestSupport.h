#pragma once

#include "Controls.h"
#include "ModalAnswerer.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Helpers of the dialog tests: clicking by control name, typing, and pictures of a window
// to look at.

inline void clickButton(QWidget* window, const char* name) {
  QAbstractButton* button = child<QAbstractButton>(window, name);
  QTest::mouseClick(button, Qt::LeftButton);
}

// Types the text into the field (Polish letters too) and leaves it.
inline void typeAndLeave(QWidget* window, const char* name, const QString& text) {
  auto* edit = child<QLineEdit>(window, name);
  edit->setFocus();
  edit->selectAll();
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &out);
}

// The folder the pictures of the windows and printouts go to.
inline QString pictureFolder() {
  const QString folder = QDir::tempPath() + QStringLiteral("/tocarra-dialogs");
  QDir().mkpath(folder);
  return folder;
}

// Saves pictures of the window as designed, and stretched to 1024x700 and 1280x800 (the
// screens the program supports), under the name, to be looked at. True when the window as
// designed, and at its smallest, fits the smaller screen.
inline bool keepPictures(QWidget* window, const QString& name) {
  window->show();
  QApplication::processEvents();
  window->grab().save(pictureFolder() + QStringLiteral("/%1.png").arg(name));
  const QSize designed = window->size();
  for (const QSize& screen : {QSize(1024, 700), QSize(1280, 800)}) {
    window->resize(screen);
    QApplication::processEvents();
    window->grab().save(pictureFolder() + QStringLiteral("/%1_%2.png").arg(name).arg(screen.width()));
  }
  window->resize(designed);
  const QSize smallest = window->minimumSizeHint();
  return designed.width() <= 1024 && designed.height() <= 700 && smallest.width() <= 1024 && smallest.height() <= 700;
}
