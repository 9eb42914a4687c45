#pragma once

#include "core/memory/Releasable.h"

#include <QString>

#include <memory>

class ILogging;
class QComboBox;

namespace platform {
class Connection;
class Dataset;
}

// The places of a Polish postal code, looked up in the small postal-code database (table
// T: code C, place V) that ships in the program folder as "kody.fdb". It keeps a
// connection of its own, apart from the data module's, opened at the first lookup.
class IPostCodes {
 public:
  // Deletes the object; owners call it instead of deleting.
  virtual void release() = 0;
  // Offers the places of the postal code (exactly 6 characters, "NN-NNN") in the place
  // combo box: its items are replaced, the place typed before is kept (in the letter case
  // of a matching place), an empty text takes the first place. Any other code, and a code
  // the database does not hold, leave the typed text as it was.
  virtual void fill(const QString& postalCode, QComboBox* placeCombo) = 0;

 protected:
  virtual ~IPostCodes() = default;
};

class PostCodes final : public IPostCodes {
 public:
  // The database at the path (opened on this machine), logged in with the password.
  PostCodes(const QString& databasePath, ILogging& log, const QString& password);
  ~PostCodes() override;

  void release() override;
  void fill(const QString& postalCode, QComboBox* placeCombo) override;

 private:
  ILogging& log_;
  std::unique_ptr<platform::Connection> connection_;
  std::unique_ptr<platform::Dataset> query_;
};

// The postal-code lookup of the database at the path; the password is the database
// administrator's of the INI file (or the installation's default).
ReleasePtr<IPostCodes> newPostCodes(const QString& databasePath, ILogging& log);
ReleasePtr<IPostCodes> newPostCodes(const QString& databasePath, ILogging& log, const QString& password);
