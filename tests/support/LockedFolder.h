#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdlib>

#include <unistd.h>

// A folder in which the code under test may not create a file, as in an installation
// folder, while the files in it stay writable when their own mode allows. The folder is
// made in the given folder (a temporary folder of the test, which is made reachable for
// everybody). Modes alone do not stop root, so when the test runs as root
// the code runs as the user "nobody" (effective ids only, switched back afterwards);
// otherwise the folder's mode is 0555 while the code runs.
class LockedFolder {
 public:
  explicit LockedFolder(const QString& parent) : path_(parent + QStringLiteral("/locked/")) {
    QDir().mkpath(path_);
    // Whoever runs the code must reach the folder.
    QFile::setPermissions(parent, QFile::permissions(parent) | QFile::ExeGroup | QFile::ExeOther);
    QFile::setPermissions(path_, kOpen);
  }

  QString path() const { return path_; }
  QString filePath(const QString& name) const { return path_ + name; }

  // Runs the code with the folder locked.
  template <class F>
  auto locked(F&& code) {
    struct Unlock {
      const LockedFolder& folder;
      bool asRoot;
      ~Unlock() {
        if (asRoot) {
          if (::seteuid(0) != 0 || ::setegid(0) != 0) std::abort();  // a test run left as nobody would lie
        } else {
          QFile::setPermissions(folder.path_, kOpen);
        }
      }
    } unlock{*this, ::geteuid() == 0};
    if (unlock.asRoot) {
      if (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0) std::abort();
    } else {
      QFile::setPermissions(path_, kLocked);
    }
    return code();
  }

 private:
  static constexpr uid_t kNobody = 65534;
  static constexpr QFile::Permissions kOpen = QFile::Permissions::fromInt(0x7755);  // rwxr-xr-x
  static constexpr QFile::Permissions kLocked = QFile::Permissions::fromInt(0x5555);  // r-xr-xr-x

  QString path_;
};
