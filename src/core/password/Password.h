#pragma once

#include "core/forms/ITextBox.h"
#include "core/memory/Releasable.h"

#include <QString>

class ILogging;

// A program-password model for the text dialog; whether the program is protected is
// nothing but the presence of the password file.
class IPassword : public ITextBox {
 public:
  virtual bool isSet() const = 0;
  // Deletes the password file; false (with message 11) when it is still there.
  virtual bool clear() = 0;
};

class APassword : public IPassword {
 public:
  APassword(QString path, ILogging& log);

  void release() override;
  QString getCaption() const override;
  int getMaxLength() const override;
  bool isMasked() const override;
  bool isSet() const override;
  bool clear() override;

  // The scrambling of the older password files: each letter of the leading run of letters
  // moved forward by the shifts of a five-letter key cycle; the text ends at the first
  // character that is not an ASCII letter. Kept only to recognise such files.
  static QString scramble(const QString& text);

 protected:
  const QString& path() const { return path_; }
  // Stores the text's salted hash in place of the file; message 9 when it could not.
  bool store(const QString& text);

 private:
  QString path_;
  ILogging& log_;
};

// Stores a new password: 7 to 30 ASCII letters.
class PasswordSet final : public APassword {
 public:
  using APassword::APassword;
  QString getPrompt() const override;
  bool accept(const QString& text) override;
};

// Checks a typed password against the file; message 10 when it is wrong.
class PasswordValidate final : public APassword {
 public:
  using APassword::APassword;
  QString getPrompt() const override;
  bool accept(const QString& text) override;
};

// Kind 0 PasswordSet, kind 1 PasswordValidate, on the password file at path; null for any
// other kind.
ReleasePtr<IPassword> newPassword(int kind, const QString& path, ILogging& log);

// True when every character is an ASCII letter (A-Z, a-z).
bool isAsciiLetters(const QString& text);
