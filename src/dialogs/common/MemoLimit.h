#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;

// A memo whose typed text stays within a number of characters, as an edit's maximum length
// works: typing or pasting beyond it keeps only what fits. Lines the program appends are
// not cut.
class MemoLimit : public QObject {
  Q_OBJECT
 public:
  static void attach(QPlainTextEdit* memo, int maxLength);
  // Appends the text as a new line, beyond the limit if it must be.
  static void appendUnlimited(QPlainTextEdit* memo, const QString& line);

 private:
  MemoLimit(QPlainTextEdit* memo, int maxLength);
  void contentsChange(int position, int removed, int added);

  QPlainTextEdit* memo_;
  int maxLength_;
  bool appending_ = false;
};
