#pragma once

#include <QString>

// The model behind the one-line text dialog TFormTextBox: it gives the captions and the
// length limit, says whether the text is a secret, and decides whether a text is taken.
class ITextBox {
 public:
  virtual void release() = 0;
  virtual QString getCaption() const = 0;
  virtual QString getPrompt() const = 0;
  virtual int getMaxLength() const = 0;
  virtual bool isMasked() const = 0;
  // Checks and uses the text (already trimmed); true closes the dialog with OK. A model
  // that refuses tells the user why itself.
  virtual bool accept(const QString& text) = 0;

 protected:
  virtual ~ITextBox() = default;
};
