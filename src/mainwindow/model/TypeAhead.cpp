/*
 * Grows one shared prefix from typed keys; the time runs from the first key, not the last.
 */
#include "mainwindow/model/TypeAhead.h"

QString TypeAhead::type(QChar character, const QDateTime& now) {
  if (!text_.isEmpty() && started_.isValid() && started_.msecsTo(now) >= kWindowMs) clear();
  if (text_.isEmpty()) started_ = now;
  text_ += character;
  return text_;
}

void TypeAhead::clear() {
  text_.clear();
  started_ = QDateTime();
}
