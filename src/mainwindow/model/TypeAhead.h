#pragma once

#include <QDateTime>
#include <QString>

// The type-ahead of the register grids: the characters typed within 2000 ms of the first
// one form one prefix of an ident, whatever page they are typed on. The main window's
// Timer1 empties the text when the time is up; the time the first character came is kept
// as well, so that a key typed after the time is up starts a new prefix even before the
// timer has run (and so that a test clock decides it).
class TypeAhead {
 public:
  static constexpr int kWindowMs = 2000;

  // Adds the character typed at that time and gives the prefix to look for.
  QString type(QChar character, const QDateTime& now);
  // The time is up (Timer1), or a click moved elsewhere: the text is emptied.
  void clear();
  const QString& text() const { return text_; }

 private:
  QString text_;
  QDateTime started_;
};
