#pragma once

#include "dialogs/register/IGusRegister.h"
#include "online/register/TGusParser.h"

// The statistical office's register through its client, with the settings of the INI
// section "GUS".
class GusRegister final : public IGusRegister {
 public:
  QString userKey(IConfiguration* configuration) override;
  bool login(const QString& userKey) override { return parser_.Login(userKey); }
  bool search(const QString& nip) override;
  QDate dataState() override { return parser_.GetDataState(); }
  const QMap<QString, QString>& fields() const override { return parser_.fields; }

  // The text that tells the user the installation has no way to the register's key: what it
  // means for the user first, in plain words; where an administrator sets the key (the
  // program's settings file, whose path is given) only on its last line.
  static QString noKeySettingText(const QString& iniPath);

 private:
  TGusParser parser_;
};
