/*
 * Puts Yes/No questions to the user and reduces the answer to a bool that is true only for Yes.
 * The public functions differ in where the icon, default button and wording come from: a fixed
 * table, the caller, or a sentence built from an action and an item count. They all end in one
 * helper that fills a MessageBoxRequest and hands it to presentMessageBox. A request that cannot
 * be asked returns false before that point, so the caller cannot tell it from a No.
 */
#include "core/messages/Questions.h"

#include "core/messages/MessageBox.h"
#include "core/messages/Messages.h"

#include <QString>

namespace {

using Icon = MessageBoxRequest::Icon;
using Answer = MessageBoxRequest::Answer;

// Plain char pointers let the whole table be constexpr; a QString is made only when a question is
// shown.
struct Question {
  Icon icon;
  Answer defaultButton;
  const char* caption;
  const char* text;
};

// A row's position is its id, so new questions go at the end: inserting or reordering rows would
// make existing callers ask something else. Row 1, the retry after a connection error, is the only
// one that defaults to Yes; the data wipe in row 2 defaults to No.
constexpr Question kQuestions[] = {
    {Icon::Question, Answer::No, "Aktualizacja",
     "Czy chcesz pobrać i zainstalować najnowszą wersję programu?\nProgram zostanie zamknięty."},
    {Icon::Warning, Answer::Yes, "Uwaga!",
     "Błąd połączenia. Informujemy, że nasz program korzysta z zewnętrznych danych udostępnianych przez GUS. "
     "Nie bierzemy odpowiedzialności za ich poprawność. "
     "Zdarza się, że sposób dostępu do bazy zostaje zmieniony. Jeśli program nie pobiera danych, "
     "prosimy spróbować ponownie później.\n"
     "Czy chcesz spróbować połączyć ponownie teraz?"},
    {Icon::Warning, Answer::No, "UWAGA! TA OPERACJA WYCZYŚCI WSZYSTKIE DANE Z PROGRAMU!",
     "Ta operacja wyczyści WSZYSTKIE zapisane dane i ustawienia\n w programie!\n"
     "Czy na pewno chcesz kontynuować?"},
    {Icon::Question, Answer::No, "Uwaga!",
     "Uwaga! Tworzenie kopii bieżących danych nie powiodło się.\n"
     "Czy chcesz kontynuować import danych?"},
    {Icon::Question, Answer::No, "Uwaga!", "Czy zastąpić aktualne dane, danymi z archiwum?"},
    {Icon::Question, Answer::No, "Uwaga!",
     "Ten kontrahent zapisany jest jako odbiorca dla innego kontrahenta. Czy na pewno chcesz go usunąć?"},
    {Icon::Question, Answer::No, "Uwaga!", "Czy na pewno usunąć wybrany rekord?"},
    {Icon::Question, Answer::No, "Uwaga!", "Rekord o podanym identyfikatorze już istnieje, czy chcesz go zastąpić?"},
    {Icon::Question, Answer::No, "Uwaga!", "Dokument o podanym numerze już istnieje, czy chcesz go zastąpić?"},
    {Icon::Question, Answer::No, "Uwaga!", "Modyfikowany szablon nie został zapisany. Czy chcesz go zapisać?"},
    {Icon::Question, Answer::No, "Uwaga!", "Edycja numeracji nie została zapisana. Czy chcesz ją zapisać?"},
    {Icon::Question, Answer::No, "Uwaga!", "Czy chcesz przerwać zapis dla reszty dokumentów?"},
    {Icon::Question, Answer::No, "Uwaga!",
     "Nabywca o podanym numerze NIP nie znajduje się w bazie. \nCzy chcesz dodać nowego nabywcę?"},
    {Icon::Question, Answer::No, "Uwaga!",
     "Dokument powiązany z wpłatą KP jest już zapłacony. \nCzy mimo to chcesz zapisać wpłatę?"},
};

// Derived from the array, so the range check in askQuestionById follows the table when rows are
// added.
constexpr int kQuestionCount = sizeof(kQuestions) / sizeof(kQuestions[0]);

bool askYesNo(Icon icon, Answer defaultButton, const QString& caption, const QString& text) {
  MessageBoxRequest request;
  request.caption = caption;
  request.text = text;
  request.icon = icon;
  request.buttons = MessageBoxRequest::Buttons::YesNo;
  request.defaultButton = defaultButton;
  return presentMessageBox(request) == Answer::Yes;
}

// "wybraną pozycję?", "3 wybrane pozycje?", "5 wybranych pozycji?"
QString selectedItemsPhrase(unsigned count) {
  if (count == 1) return QStringLiteral("wybraną pozycję?");
  if (count >= 2 && count <= 4) return QString::number(count) + QStringLiteral(" wybrane pozycje?");
  return QString::number(count) + QStringLiteral(" wybranych pozycji?");
}

}  // namespace

bool askQuestion(const QString& caption, const QString& text) {
  return askYesNo(Icon::Question, Answer::No, caption, text);
}

bool askQuestionById(int id) {
  // The array access below has no bounds check of its own, so a negative or too large id has to
  // stop here.
  if (id < 0 || id >= kQuestionCount) return false;
  const Question& q = kQuestions[id];
  // The table holds Polish letters in narrow literals, which must be decoded as UTF-8 to show
  // correctly.
  return askYesNo(q.icon, q.defaultButton, QString::fromUtf8(q.caption), QString::fromUtf8(q.text));
}

bool askConfirmation(int kind, unsigned count) {
  QString verb;
  // The kind is tested before the count, so an unknown kind such as 4 returns false silently even
  // when count is 0. Each verb ends in a space because the item phrase is appended directly.
  switch (static_cast<ConfirmationKind>(kind)) {
    case ConfirmationKind::Print: verb = QStringLiteral("Czy wydrukować "); break;
    case ConfirmationKind::Save: verb = QStringLiteral("Czy zapisać "); break;
    case ConfirmationKind::Send: verb = QStringLiteral("Czy wysłać "); break;
    case ConfirmationKind::Delete: verb = QStringLiteral("Czy na pewno usunąć "); break;
    default: return false;
  }
  if (count == 0) {
    showMessageById(39);
    return false;
  }
  // Deletion alone gets the warning icon and No as default. Kind 5 with 3 items asks "Czy na pewno
  // usunąć 3 wybrane pozycje?" on No; kind 1 with 1 item asks "Czy wydrukować wybraną pozycję?" on
  // Yes.
  const bool deleting = kind == static_cast<int>(ConfirmationKind::Delete);
  return askYesNo(deleting ? Icon::Warning : Icon::Question, deleting ? Answer::No : Answer::Yes,
                  deleting ? QStringLiteral("Uwaga") : QStringLiteral("Potwierdzenie"),
                  verb + selectedItemsPhrase(count));
}

// Trimming affects only the number shown in the question; the caller's string keeps its spaces.
bool askToKeepNip(const QString& nip) {
  return askYesNo(Icon::Question, Answer::No, QStringLiteral("Uwaga!"),
                  QStringLiteral("Numer NIP %1 ma błędną cyfrę kontrolną: być może jest w nim literówka.\n"
                                 "Czy mimo to zapisać go w tej postaci?")
                      .arg(nip.trimmed()));
}
