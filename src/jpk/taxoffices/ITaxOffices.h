#pragma once

#include <QString>

class QComboBox;

// The Polish tax offices that receive a JPK file: each a four-digit code (the file's
// KodUrzedu) and the office's name in capital letters. Owners call release.
class ITaxOffices {
 public:
  virtual void release() = 0;
  // Lists every office name in code order; the name the box showed stays selected when it
  // is an office, otherwise the first office is selected.
  virtual void fillComboBox(QComboBox* combo) = 0;
  // The code of the office with exactly that name (letter case and diacritics count);
  // "0000" for any other text.
  virtual QString codeOf(const QString& name) const = 0;
  // Whether the text is the code of one of the offices.
  virtual bool isListed(const QString& code) const = 0;

 protected:
  virtual ~ITaxOffices() = default;
};
