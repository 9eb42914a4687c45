/*
 * Builds the text and severity of numbered messages and hands them to the message box presenter.
 * showMessageById() asks getMessage(), which finds the id in a constant table and joins the text
 * as the entry's Shape says; id 0 bypasses the table and is worded from the start-up error level,
 * code and cause. showMessageBox() turns the severity into a caption and icon, and the log also
 * calls it directly with its own lines.
 */
#include "core/messages/Messages.h"

#include "core/errors/Errors.h"
#include "core/messages/MessageBox.h"

#include <algorithm>
#include <iterator>

namespace {

// How a catalogue entry builds its text: fixed, around the caller's detail, or followed by
// the administrator hint.
enum class Shape { Plain, Detail, AdminHint };

// Table rows fill these fields by position, so their order must match the included rows. The texts
// are read as UTF-8, and "after" is used only by Shape::Detail.
struct CatalogueEntry {
  int id;
  MessageType type;
  Shape shape;
  const char* before;
  const char* after;
};

constexpr CatalogueEntry kCatalogue[] = {
#include "core/messages/MessageCatalogue.inc"
};

// The causes the program finds, in the user's words; %1 is the path the cause concerns.
struct CauseText {
  StartupCause cause;
  const char* text;
};

// A cause without a row here still gets the general heading from startupCauseText(), but no
// explanation.
constexpr CauseText kCauseTexts[] = {
    {StartupCause::FolderNotWritable,
     "Program nie może zapisywać w folderze:\n%1\nSprawdź, czy folder należy do użytkownika programu i czy ma prawo "
     "zapisu, a następnie uruchom program ponownie."},
    {StartupCause::DiskFull,
     "Brak wolnego miejsca na dysku z folderem:\n%1\nZwolnij miejsce na dysku i uruchom program ponownie."},
    {StartupCause::NotADatabase,
     "Plik:\n%1\nnie jest bazą danych programu (jest pusty, uszkodzony albo ma inny format). Przywróć dane z kopii "
     "zapasowej."},
    {StartupCause::FileNotWritable,
     "Program nie może zapisywać w pliku bazy danych:\n%1\nSprawdź, czy plik należy do użytkownika programu i czy ma "
     "prawo zapisu."},
};

// The cause the program found, with the path it concerns.
QString startupCauseText() {
  const auto* entry = std::find_if(std::begin(kCauseTexts), std::end(kCauseTexts),
                                   [](const CauseText& c) { return c.cause == getStartupCause(); });
  const QString head = QStringLiteral("Program nie może nawiązać połączenia z bazą danych.\n");
  // arg() applies to the cause text alone, before the heading is joined: DiskFull with the path
  // /data puts /data on the line after "Brak wolnego miejsca na dysku z folderem:".
  return entry == std::end(kCauseTexts) ? head : head + QString::fromUtf8(entry->text).arg(getStartupCausePath());
}

QString startupFailureText() {
  switch (getErrorLevel()) {
    case 0: return QStringLiteral("Nie znaleziono serwera bazy danych Firebird. Prosimy przeinstalować program.");
    case 1:
      return QStringLiteral("Nie znaleziono serwera bazy danych Firebird. Prosimy przeinstalować program.\nKod błędu: ") +
             QString::number(getErrorCode());
    case 2: return administratorHint();
    case 4: return QStringLiteral("Błąd podczas przebudowy bazy danych: ") + QString::number(getErrorCode());
    case 6: return QStringLiteral("Błąd podczas wczytywania ustawień.");
    default:
      // Levels without a case of their own, such as 3 and 5, land here. A known cause gives its
      // specific text; only Unknown falls through to the general advice.
      if (getStartupCause() != StartupCause::Unknown) return startupCauseText();
      return QStringLiteral(
          "Program nie może nawiązać połączenia z bazą danych.\nProszę ponownie uruchomić program jako "
          "Administrator (kliknąć prawym przyciskiem myszy na ikonie programu i wybrać z listy Uruchom jako "
          "Administrator), a następnie przeinstalować program (zakładka Ustawienia -> Sprawdź Wersję -> "
          "Przeinstaluj/Aktualizuj).");
  }
}

}  // namespace

QString administratorHint() {
  return QStringLiteral(
      " proszę uruchomić program jako Administrator (kliknąć prawym przyciskiem myszy na ikonie programu i "
      "wybrać z listy Uruchom jako Administrator).");
}

Message getMessage(int id, const QString& detail) {
  // Answered before the search, so a table row with id 0 would never be used.
  if (id == 0) return {MessageType::Error, startupFailureText()};
  const auto* entry = std::find_if(std::begin(kCatalogue), std::end(kCatalogue),
                                   [id](const CatalogueEntry& e) { return e.id == id; });
  // An unknown id is not an error: it yields an Information message with empty text.
  if (entry == std::end(kCatalogue)) return {MessageType::Information, {}};
  const QString before = QString::fromUtf8(entry->before);
  switch (entry->shape) {
    case Shape::Plain: return {entry->type, before};
    // The three parts are joined with nothing between them, so any blank around the detail must be
    // in the table's strings: "A", "7" and "B" give "A7B".
    case Shape::Detail: return {entry->type, before + detail + QString::fromUtf8(entry->after)};
    case Shape::AdminHint: return {entry->type, before + administratorHint()};
  }
  // Reached only by a shape value outside the enum; it keeps every path returning a message.
  return {entry->type, before};
}

void showMessageBox(MessageType type, const QString& text) {
  MessageBoxRequest request;
  request.text = text;
  switch (type) {
    case MessageType::Information:
      request.caption = QStringLiteral("Informacja");
      request.icon = MessageBoxRequest::Icon::Information;
      break;
    case MessageType::Warning:
      request.caption = QStringLiteral("Uwaga!");
      request.icon = MessageBoxRequest::Icon::Warning;
      break;
    case MessageType::Error:
      request.caption = QStringLiteral("Błąd aplikacji!");
      request.icon = MessageBoxRequest::Icon::Error;
      break;
    // A severity outside the three known ones shows no box at all.
    default: return;
  }
  // The request keeps its default single OK button, so the answer tells nothing and is dropped.
  presentMessageBox(request);
}

void showMessageById(int id, const QString& detail) {
  const Message message = getMessage(id, detail);
  showMessageBox(message.type, message.text);
}
