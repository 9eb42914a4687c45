#pragma once

#include "platform/net/HttpDownload.h"

#include <QString>

// The newest version as the maker's version file states it.
struct NewestVersion {
  QString version;  // "yyyy.nn"; empty when the check failed
  QString error;    // why it failed

  bool ok() const { return !version.isEmpty(); }
};

// A version text: four digits of the year, a dot and two digits of the release.
bool isVersionText(const QString& text);

// Whether the current version is older than the newest: the texts are compared code unit
// by code unit (a proper prefix is the smaller), which for version texts is the order of
// year and release.
bool isOlderVersion(const QString& current, const QString& newest);

// The limits of the version file: a few bytes, soon.
platform::DownloadLimits versionFileLimits();

// Fetches the version file over HTTPS ("https://" is put before an address without a
// scheme; any other scheme is refused). Its body, without blanks and line breaks around
// it, must be a version text: anything else (an error page, an empty file) is a failed
// check, as no answer is.
NewestVersion fetchNewestVersion(const QString& versionFileAddress,
                                 const platform::DownloadLimits& limits = versionFileLimits());
