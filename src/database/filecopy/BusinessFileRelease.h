#pragma once

#include <QString>

// While it lives, the one data module holds no connection to the named database file, so
// the file can be copied or replaced as a whole and the copy is consistent. A connection it
// closed (committed first) is opened again when it ends; the lists shown in windows are
// reopened by their owners. Without a data module, or when it holds another file, it does
// nothing.
class BusinessFileRelease {
 public:
  explicit BusinessFileRelease(const QString& databaseFile);
  ~BusinessFileRelease();
  BusinessFileRelease(const BusinessFileRelease&) = delete;
  BusinessFileRelease& operator=(const BusinessFileRelease&) = delete;

  // Whether the data module had the file open and closed it.
  bool closedConnection() const { return reopen_; }

 private:
  bool reopen_ = false;
};
