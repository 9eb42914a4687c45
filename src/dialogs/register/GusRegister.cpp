#include "dialogs/register/GusRegister.h"

#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"

QString GusRegister::noKeySettingText() {
  return QStringLiteral(
      "Wyszukiwarka GUS nie jest skonfigurowana: brak klucza użytkownika rejestru.\n"
      "Wpisz klucz (Klucz) albo adres HTTPS pliku z kluczem (AdresKlucza) w sekcji [GUS] pliku ustawień programu.");
}

QString GusRegister::userKey(IConfiguration* configuration) {
  GusSettings settings;
  if (configuration) {
    ReleasePtr<IIniFile> ini = newIniFile(configuration->getIniPath(), getLogging());
    settings = GusSettings::read(*ini);
  }
  // A new client for the settings as they are now; it logs in afresh at every opening.
  parser_ = TGusParser(settings);
  if (settings.userKey.isEmpty() && settings.keyAddress.isEmpty()) {
    showMessageBox(MessageType::Warning, noKeySettingText());
    return {};
  }
  const QString key = gusUserKey(settings, settings.keyAddress);
  if (key.isEmpty()) showMessageById(6);
  return key;
}

bool GusRegister::search(const QString& nip) {
  parser_.nip = nip;
  return parser_.Search();
}
