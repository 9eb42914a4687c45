/*
 * Pins the message catalogue, the boxes that show it and the yes/no questions. The text tests read
 * getMessage directly, while the box tests keep a MessageBoxRecorder in scope, which collects the
 * boxes and answers questions with the answer it was built with. Message 0 takes its text from
 * error state shared by the whole process and set through raiseErrorLevel and recordStartupCause.
 * Tests that set this state therefore reset it before each case and again at their end.
 */
#include "core/errors/Errors.h"
#include "core/messages/Messages.h"
#include "core/log/Logging.h"
#include "core/messages/Questions.h"
#include "platform/system/TerminationSignals.h"
#include "platform/text/Cp1250.h"

#include "MessageBoxRecorder.h"
#include "TempHome.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using Icon = MessageBoxRequest::Icon;
using Answer = MessageBoxRequest::Answer;

TEST(MessageCatalogue, TextsAndSeverities) {
  struct Case {
    int id;
    MessageType type;
    const char* detail;
    const char* text;
  };
  // The detail goes into the text where the message has a place for it, so 54 with "K1" names
  // record K1, and is dropped elsewhere, as 5 with "ignored" shows. Ids outside the catalogue,
  // here 500 and -1, give an empty text with severity Information instead of failing.
  const Case cases[] = {
      {1, MessageType::Error, "", "Wystąpił błąd podczas startowania programu. Proszę zainstalować program ponownie."},
      {13, MessageType::Information, "Jan Kowalski", "Jan Kowalski - nie posiada przypisanego adresu e-mail!"},
      {19, MessageType::Warning, "", "Archiwizacja automatyczna nie powiodła się. \nWskazany folder nie istnieje."},
      {33, MessageType::Error, "", "Błąd podczas dearchiwizacji: \nNie udało się wczytać danych."},
      {54, MessageType::Warning, "K1", "Kopiowanie rekordu K1 nie powiodło się!"},
      {87, MessageType::Information, "2017-12", "Edycja numeracji dozwolona wyłącznie dla bieżącego miesiąca: 2017-12"},
      {101, MessageType::Information, "Śruba", "Brak towaru (Śruba) w magazynie."},
      {102, MessageType::Information, "3,00", "Brak wystarczającej ilości towaru w magazynie !\nStan magazynu: 3,00"},
      {115, MessageType::Warning, "",
       "Wybrany rekord jest oznaczony jako ukryty. Aby wczytać go do faktury, kliknij najpierw przycisk "
       "\"Pokaż/Ukryj rekord\""},
      {168, MessageType::Information, "FV 1/2017",
       "Brak możliwości usunięcia faktury FV 1/2017, ponieważ jest powiązana z innym dokumentem."},
      {172, MessageType::Warning, "", "Brak wpisów w ewidencji"},
      {175, MessageType::Warning, "FV 2/03/2017", "Dokument FV 2/03/2017 został zapisany, ale nie udało się zapisać pliku PDF."},
      {5, MessageType::Information, "ignored", "Numer NIP jest niepoprawny!"},
      {40, MessageType::Error, "", "Wystąpił błąd podczas usuwania rekordu."},
      {500, MessageType::Information, "x", ""},
      {-1, MessageType::Information, "x", ""},
  };
  for (const Case& c : cases) {
    const Message m = getMessage(c.id, QString::fromUtf8(c.detail));
    EXPECT_EQ(m.type, c.type) << c.id;
    EXPECT_EQ(m.text, QString::fromUtf8(c.text)) << c.id;
  }
}

TEST(MessageCatalogue, EveryIdInRangeHasAText) {
  // Both ends are included and no id between them may be a gap. Id 0 needs no prepared error
  // state, because it has a text at the reset level too.
  for (int id = 0; id <= 175; ++id) EXPECT_FALSE(getMessage(id).text.isEmpty()) << id;
}

// The messages speak of invoices ("faktura") and the tab "Faktury", never in the program's
// internal names of them.
TEST(MessageCatalogue, MessagesSayFakturaInPolish) {
  for (int id = 0; id <= 175; ++id) {
    // The detail X fills the places for a detail, so the search runs over the finished text. It
    // ignores case to catch a name at the start of a sentence as well.
    const QString text = getMessage(id, QStringLiteral("X")).text;
    EXPECT_FALSE(text.contains(QStringLiteral("lumeno"), Qt::CaseInsensitive)) << id << " " << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("tocarrau"), Qt::CaseInsensitive)) << id << " " << text.toStdString();
  }
  EXPECT_EQ(getMessage(60).text, QStringLiteral("Nie można usunąć dokumentu. Aby usunąć wybrany dokument proszę przejść "
                                                "do zakładki \"Faktury\"."));
  EXPECT_EQ(getMessage(82).text,
            QStringLiteral("Po włączeniu tej opcji, faktury unijne będą wykorzystywać numerację faktur podstawowych."));
}

TEST(MessageCatalogue, AdministratorHintContinuesMessagesNineAndEleven) {
  // The hint begins with its own space, so the text before it ends at the comma: "Aby zapamiętać
  // hasło," and " proszę" join with exactly one space. Adding a space on either side would double
  // it.
  EXPECT_EQ(getMessage(9).text, QStringLiteral("Aby zapamiętać hasło,") + administratorHint());
  EXPECT_TRUE(getMessage(9).text.startsWith(QStringLiteral("Aby zapamiętać hasło, proszę")));
  EXPECT_TRUE(getMessage(11).text.startsWith(QStringLiteral("Aby usunąć hasło, proszę")));
}

TEST(MessageCatalogue, MessageZeroFollowsTheStartupErrorState) {
  struct Case {
    int level, code;
    const char* start;
    const char* end;
  };
  // The level picks the text, and levels 3 and 7 share the general one about the connection. The
  // code shows only in some texts: level 1 with code 3 ends in "Kod błędu: 3" and level 4 with
  // code 17 ends in "danych: 17", while level 0 with code 0 has no code line.
  const Case cases[] = {
      {0, 0, "Nie znaleziono serwera bazy danych Firebird.", "przeinstalować program."},
      {1, 3, "Nie znaleziono serwera bazy danych Firebird.", "program.\nKod błędu: 3"},
      {2, 0, " proszę uruchomić program jako Administrator", "Uruchom jako Administrator)."},
      {4, 17, "Błąd podczas przebudowy bazy danych: 17", "danych: 17"},
      {6, 0, "Błąd podczas wczytywania ustawień.", "ustawień."},
      {3, 0, "Program nie może nawiązać połączenia z bazą danych.", "Przeinstaluj/Aktualizuj)."},
      {7, 0, "Program nie może nawiązać połączenia z bazą danych.", "Przeinstaluj/Aktualizuj)."},
  };
  for (const Case& c : cases) {
    // Without the reset, the level or code of the case before could carry over into this one.
    resetErrorLevel();
    raiseErrorLevel(c.level, c.code);
    // Message 0 is built from the error state alone, so the detail passed here must leave no trace
    // in it.
    const Message m = getMessage(0, QStringLiteral("ignored"));
    EXPECT_EQ(m.type, MessageType::Error);
    EXPECT_TRUE(m.text.startsWith(QString::fromUtf8(c.start))) << c.level << m.text.toStdString();
    EXPECT_TRUE(m.text.endsWith(QString::fromUtf8(c.end))) << c.level << m.text.toStdString();
  }
  // The state outlives the test, so it is put back for the tests that run after this one.
  resetErrorLevel();
}

// A cause the program found replaces the general advice with the cause and its path, at
// the levels of a database that cannot be used; the other levels keep their texts.
TEST(MessageCatalogue, MessageZeroNamesTheCauseFoundAndThePath) {
  struct Case {
    StartupCause cause;
    int level;
    const char* says;
  };
  // DiskFull stands here twice to show that the level decides: at level 3 the cause and path
  // replace the advice, at level 4 the text about the rebuild stays, with its code 0.
  const Case cases[] = {
      {StartupCause::FolderNotWritable, 3, "Program nie może zapisywać w folderze:\n/dane/Tocarra Zevra\n"},
      {StartupCause::DiskFull, 3, "Brak wolnego miejsca na dysku z folderem:\n/dane/Tocarra Zevra\n"},
      {StartupCause::NotADatabase, 3, "Plik:\n/dane/Tocarra Zevra\nnie jest bazą danych programu"},
      {StartupCause::FileNotWritable, 5, "nie może zapisywać w pliku bazy danych:\n/dane/Tocarra Zevra\n"},
      {StartupCause::DiskFull, 4, "Błąd podczas przebudowy bazy danych: 0"},
  };
  for (const Case& c : cases) {
    resetErrorLevel();
    raiseErrorLevel(c.level, 0);
    // The cause is recorded after the reset, because resetErrorLevel also clears it, as the last
    // check of this test shows.
    recordStartupCause(c.cause, QStringLiteral("/dane/Tocarra Zevra"));
    const QString text = getMessage(0).text;
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << c.level << " " << text.toStdString();
    // With the cause known, the advice to run the program as administrator must be gone, not
    // merely follow the cause.
    EXPECT_FALSE(text.contains(QStringLiteral("Administrator"))) << text.toStdString();
  }
  resetErrorLevel();
  EXPECT_EQ(getStartupCause(), StartupCause::Unknown);
}

TEST(MessageBoxes, CaptionAndIconFollowTheSeverity) {
  MessageBoxRecorder boxes;
  showMessageById(39);
  showMessageById(19);
  showMessageById(24);
  showMessageById(40);
  // ASSERT ends the test here if a box is missing, before the lines below index past the end of
  // the list. Messages 39, 19 and 24 cover the three severities, and 40 serves to check the single
  // OK button.
  ASSERT_EQ(boxes.boxes().size(), 4u);
  EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Informacja"));
  EXPECT_EQ(boxes.boxes()[0].icon, Icon::Information);
  EXPECT_EQ(boxes.boxes()[1].caption, QStringLiteral("Uwaga!"));
  EXPECT_EQ(boxes.boxes()[1].icon, Icon::Warning);
  EXPECT_EQ(boxes.boxes()[2].caption, QStringLiteral("Błąd aplikacji!"));
  EXPECT_EQ(boxes.boxes()[2].icon, Icon::Error);
  EXPECT_EQ(boxes.boxes()[3].buttons, MessageBoxRequest::Buttons::Ok);
}

// While the program ends on a termination signal nobody may be there to answer: no box is
// shown, its text goes to the log, and it counts as closed (a question as No).
TEST(MessageBoxes, WhileEndingOnASignalNoBoxWaitsAndTheTextIsLogged) {
  TempHome home;
  initLogging(home.root() + QStringLiteral("/logs"), 1, 0);
  // The recorder would answer Yes, so a false from question 4 can come only from the pending
  // signal.
  MessageBoxRecorder boxes(Answer::Yes);
  {
    // This object must exist before SIGTERM is raised, since the default action of that signal
    // ends the process. The end of the block ends the request, which the last check relies on.
    platform::TerminationSignals termination;
    ::raise(SIGTERM);
    showMessageById(150);
    EXPECT_FALSE(askQuestionById(4));
  }
  EXPECT_TRUE(boxes.boxes().empty());
  // The log is written in code page 1250, so its bytes are decoded before they are compared with
  // Polish text.
  const QString log = platform::fromCp1250(readFile(home.root() + QStringLiteral("/logs")));
  EXPECT_TRUE(log.contains(QStringLiteral("not shown while ending on a signal: Błąd aplikacji!: ") + getMessage(150).text))
      << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("Czy zastąpić aktualne dane, danymi z archiwum?"))) << log.toStdString();
  // Once the request is over, boxes are shown again.
  showMessageById(150);
  EXPECT_EQ(boxes.boxes().size(), 1u);
}

// The failed write of the options says what happens: nothing is reset to defaults, the
// options not written keep their earlier values.
TEST(MessageCatalogue, TheFailedOptionsWriteSaysWhatHappens) {
  const QString text = getMessage(150).text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("Wystąpił błąd podczas zapisu danych do pliku konfiguracyjnego.\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("domyślne")));
  EXPECT_TRUE(text.contains(QStringLiteral("poprzednie wartości")));
}

TEST(Questions, CatalogueQuestionsAskYesNoWithTheirDefaults) {
  MessageBoxRecorder yes(Answer::Yes);
  EXPECT_TRUE(askQuestionById(1));
  EXPECT_TRUE(askQuestionById(2));
  EXPECT_TRUE(askQuestionById(6));
  // The three boxes are indexed in the order of the calls above: questions 1, 2 and 6.
  ASSERT_EQ(yes.boxes().size(), 3u);
  EXPECT_EQ(yes.boxes()[0].icon, Icon::Warning);
  EXPECT_EQ(yes.boxes()[0].defaultButton, Answer::Yes);
  EXPECT_EQ(yes.boxes()[1].icon, Icon::Warning);
  // Question 2 wipes all data, as its caption says, so its default is No and a hasty Enter does
  // not confirm it. Question 1 has the same warning icon but defaults to Yes.
  EXPECT_EQ(yes.boxes()[1].defaultButton, Answer::No);
  EXPECT_EQ(yes.boxes()[1].caption, QStringLiteral("UWAGA! TA OPERACJA WYCZYŚCI WSZYSTKIE DANE Z PROGRAMU!"));
  EXPECT_EQ(yes.boxes()[2].text, QStringLiteral("Czy na pewno usunąć wybrany rekord?"));
  EXPECT_EQ(yes.boxes()[2].buttons, MessageBoxRequest::Buttons::YesNo);

  // An id without a question gives false and shows no box. The recorder would answer Yes, so false
  // here means nobody was asked, and the count stays at 3.
  EXPECT_FALSE(askQuestionById(14));
  EXPECT_FALSE(askQuestionById(-1));
  EXPECT_EQ(yes.boxes().size(), 3u);
}

TEST(Questions, ANoAnswerGivesFalse) {
  MessageBoxRecorder no(Answer::No);
  EXPECT_FALSE(askQuestionById(4));
  EXPECT_FALSE(askConfirmation(1, 2));
}

TEST(Questions, ConfirmationUsesThePolishPluralForms) {
  struct Case {
    int kind;
    unsigned count;
    const char* text;
  };
  // The kind picks the verb: 1 prints, 2 saves, 3 sends and 5 deletes. The count picks the form: 1
  // has no number, 2 to 4 read "wybrane pozycje" and 5 or more "wybranych pozycji". The whole
  // number counts and not its last digit, so 22 and 24 read like 5.
  const Case cases[] = {
      {1, 1, "Czy wydrukować wybraną pozycję?"},
      {2, 2, "Czy zapisać 2 wybrane pozycje?"},
      {3, 4, "Czy wysłać 4 wybrane pozycje?"},
      {5, 5, "Czy na pewno usunąć 5 wybranych pozycji?"},
      {1, 21, "Czy wydrukować 21 wybranych pozycji?"},
      {1, 22, "Czy wydrukować 22 wybranych pozycji?"},
      {1, 24, "Czy wydrukować 24 wybranych pozycji?"},
      {1, 25, "Czy wydrukować 25 wybranych pozycji?"},
  };
  for (const Case& c : cases) {
    // A new recorder for each case keeps index 0 on the box of this case.
    MessageBoxRecorder boxes(Answer::Yes);
    EXPECT_TRUE(askConfirmation(c.kind, c.count));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8(c.text));
  }
}

TEST(Questions, ConfirmationCaptionsAndEdgeCases) {
  MessageBoxRecorder boxes(Answer::Yes);
  // Kind 5 deletes, so it warns and defaults to No, while printing below asks with a plain
  // question icon and defaults to Yes.
  askConfirmation(5, 4);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Uwaga"));
  EXPECT_EQ(boxes.boxes()[0].icon, Icon::Warning);
  EXPECT_EQ(boxes.boxes()[0].defaultButton, Answer::No);
  boxes.clear();

  askConfirmation(1, 3);
  EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Potwierdzenie"));
  EXPECT_EQ(boxes.boxes()[0].icon, Icon::Question);
  EXPECT_EQ(boxes.boxes()[0].defaultButton, Answer::Yes);
  boxes.clear();

  // With nothing selected there is nothing to confirm: one box with only OK says so, and the
  // result is false although the recorder answers Yes.
  EXPECT_FALSE(askConfirmation(2, 0));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Nie wybrano żadnej pozycji!"));
  EXPECT_EQ(boxes.boxes()[0].buttons, MessageBoxRequest::Buttons::Ok);
  boxes.clear();

  // Kind 4 has no question, so even a valid count gives false without a box.
  EXPECT_FALSE(askConfirmation(4, 3));
  EXPECT_TRUE(boxes.boxes().empty());
}

}  // namespace
