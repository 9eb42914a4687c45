#pragma once

#include <QString>
#include <QWidget>

// The control of a window by its name and type; stops the test run when the window has no
// such control, since every later step would only fail for the same reason.
template <class T>
T* child(QWidget* parent, const char* name) {
  T* widget = parent->findChild<T*>(QString::fromLatin1(name));
  if (!widget) qFatal("no control %s", name);
  return widget;
}
