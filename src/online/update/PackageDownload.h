#pragma once

#include "online/update/UpdateSource.h"
#include "platform/net/HttpDownload.h"

#include <QByteArray>
#include <QString>

// A new version's package fetched from the maker: the package and its detached signature
// go into the temporary folder, the signature is checked against the maker's key, and only
// a package that passes is moved into the user's download folder. Nothing is run: the user
// installs the package with the system's package manager.
class PackageDownload {
 public:
  enum class Status {
    Saved,           // the package is in the download folder
    NotDownloaded,   // an address, the connection or the server failed
    NotVerified,     // the signature or the key is not the maker's
    NotSaved,        // the checked package could not be put into the download folder
  };
  struct Outcome {
    Status status = Status::NotDownloaded;
    QString path;   // the saved package
    QString error;  // why it failed, for the log
  };
  struct Limits {
    platform::DownloadLimits package;
    platform::DownloadLimits signature;
  };

  // fallbackName names the package when its address ends in no usable file name.
  PackageDownload(UpdateSource source, QByteArray makerKey, QString tempFolder, QString downloadFolder,
                  QString fallbackName);

  void setLimits(const Limits& limits) { limits_ = limits; }
  static Limits defaultLimits();

  // Fetches, checks and saves. The progress counts the package's bytes. Whatever fails,
  // no downloaded file is left in the temporary folder.
  Outcome run(const platform::DownloadProgress& progress = {});

  // The file name the package is saved under: the last part of the address's path when it
  // is a plain file name (letters, digits, '.', '_', '-', '+'), else the fallback name.
  static QString packageFileName(const QString& packageAddress, const QString& fallbackName);

 private:
  UpdateSource source_;
  QByteArray makerKey_;
  QString tempFolder_;
  QString downloadFolder_;
  QString fallbackName_;
  Limits limits_ = defaultLimits();
};

// A free path in the folder for the file name: the name itself, else the name with " (2)",
// " (3)" … before its extension.
QString freeFilePath(const QString& folder, const QString& fileName);

// How to install the saved package, in a sentence or two for the user.
QString installHint(const QString& packagePath);
