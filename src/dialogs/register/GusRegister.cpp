/*
 * Reaches the register through one client object that keeps the settings, the session and the last
 * result. userKey() has to run first because it replaces that client, and with it any session or
 * found fields; login, search and reads of the result then work on the new one.
 */
#include "dialogs/register/GusRegister.h"

#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"

#include <QDir>

QString GusRegister::noKeySettingText(const QString& iniPath) {
  return QStringLiteral(
             "Wyszukiwanie firm w rejestrze GUS nie jest włączone w tej instalacji programu: do połączenia "
             "z rejestrem potrzebny jest klucz użytkownika, który wydaje Główny Urząd Statystyczny.\n"
             "Dane firmy można wpisać ręcznie.\n\n"
             "Dla administratora: klucz wpisuje się w pliku ustawień programu %1, w sekcji [GUS], "
             "w pozycji Klucz (albo w pozycji AdresKlucza adres HTTPS pliku z kluczem).")
      .arg(QDir::toNativeSeparators(iniPath));
}

QString GusRegister::userKey(IConfiguration* configuration) {
  GusSettings settings;
  // Without a configuration the settings stay at their defaults and the path in the message is
  // empty.
  const QString iniPath = configuration ? configuration->getIniPath() : QString();
  if (configuration) {
    ReleasePtr<IIniFile> ini = newIniFile(iniPath, getLogging());
    settings = GusSettings::read(*ini);
  }
  // A new client for the settings as they are now; it logs in afresh at every opening.
  parser_ = TGusParser(settings);
  // Either a key or an address to fetch it from is enough to go on; only when both are empty is
  // the user told about the settings.
  if (settings.userKey.isEmpty() && settings.keyAddress.isEmpty()) {
    showMessageBox(MessageType::Warning, noKeySettingText(iniPath));
    return {};
  }
  const QString key = gusUserKey(settings, settings.keyAddress);
  if (key.isEmpty()) showMessageById(6);
  return key;
}

bool GusRegister::search(const QString& nip) {
  // Search() takes no argument, so the number has to be in the client before the call.
  parser_.nip = nip;
  return parser_.Search();
}
