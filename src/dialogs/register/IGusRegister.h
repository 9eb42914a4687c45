#pragma once

#include <QDate>
#include <QMap>
#include <QString>

class IConfiguration;

// The register behind the lookup dialog TFormGus: the user key, the session, the search by
// NIP, the date of the register's data and the fields of the company found.
class IGusRegister {
 public:
  virtual ~IGusRegister() = default;
  // The user key of the installation (its settings read anew from the configuration's INI
  // file); the empty text when there is none, and then the user has been told why.
  virtual QString userKey(IConfiguration* configuration) = 0;
  // True when the register opened a session; a request that failed was shown as message 6.
  virtual bool login(const QString& userKey) = 0;
  // True when the register knows the company of the NIP; a failed request raises.
  virtual bool search(const QString& nip) = 0;
  // The date up to which the register's data are current; a failed request raises.
  virtual QDate dataState() = 0;
  // What the last search found, by the register's field names.
  virtual const QMap<QString, QString>& fields() const = 0;
};
