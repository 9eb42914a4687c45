#pragma once

#include <QString>

class IIniFile;

// Where error reports go: INI section "Zgloszenie". Every value is empty by default, so an
// installation that was not given them sends nothing (the dialog answers that there is no
// connection).
struct ErrorReportSettings {
  QString credentialAddress;  // "AdresHasla": the HTTPS address of the text with the mailbox password
  QString server;             // "Serwer": the maker's outgoing mail server
  quint16 port = 587;         // "Port"
  QString feedbackMailbox;    // "Nadawca": the mailbox that sends (login and From)
  QString officeMailbox;      // "Odbiorca": the mailbox that receives

  static ErrorReportSettings read(IIniFile& iniFile);
};

// The mailbox password from the text the maker's web server delivers: the text is the
// password's UTF-8 bytes in base64 (blanks around it ignored); anything else gives the
// empty text.
QString unscrambleMailCredential(const QString& text);
