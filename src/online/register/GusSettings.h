#pragma once

#include <QString>

class IIniFile;

// Where the register's search service is and how it is reached: INI section "GUS".
struct GusSettings {
  // "Serwer": the HTTPS host of the statistical office's search service.
  QString host = QStringLiteral("wyszukiwarkaregon.stat.gov.pl");
  // "Klucz": the user key; empty means the key of the maker's file.
  QString userKey;
  // "AdresKlucza": the HTTPS address of the maker's file that holds the user key; empty
  // (the default) when the installation was given none.
  QString keyAddress;
  // "CzasOczekiwania": how long one request may take, in milliseconds.
  int timeoutMs = 30000;

  static GusSettings read(IIniFile& iniFile);
};

// The user key for the login: the setting when it holds one, otherwise the text of the
// file at the address (UTF-16 without its byte-order mark), fetched over HTTPS only; the
// empty text when neither gives one.
QString gusUserKey(const GusSettings& settings, const QString& keyFileAddress);
