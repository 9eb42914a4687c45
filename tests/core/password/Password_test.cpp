/*
 * Checks a password kept in a file: kind 0 of newPassword checks and stores a new password, and
 * kind 1 compares what is typed with the stored one. The two meet only through the file at path,
 * so a test can store with one object and open with another. Refusals and failures show a message
 * box. shown() returns the texts since its last call and empties the recorder, so each check sees
 * only the boxes of its own step.
 */
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/password/Password.h"

#include "MessageBoxRecorder.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class PasswordTest : public ::testing::Test {
 protected:
  void SetUp() override { initLogging(home.root() + QStringLiteral("/logs"), 1, 0); }

  ReleasePtr<IPassword> setter() { return newPassword(0, path, getLogging()); }
  ReleasePtr<IPassword> validator() { return newPassword(1, path, getLogging()); }

  // The texts of the message boxes shown so far, then forgets them.
  QStringList shown() {
    QStringList texts;
    for (const auto& box : boxes.boxes()) texts << box.text;
    boxes.clear();
    return texts;
  }

  static QString message(int id) { return getMessage(id).text; }

  TempHome home;
  MessageBoxRecorder boxes;
  // Nothing creates this file beforehand, so a test starts with no password set.
  QString path = home.root() + QStringLiteral("/Lumeno8.dat");
};

TEST_F(PasswordTest, ModelsAndKinds) {
  auto set = setter();
  auto check = validator();
  EXPECT_EQ(set->getCaption(), QStringLiteral("Hasło"));
  EXPECT_EQ(set->getPrompt(), QStringLiteral("Wprowadź hasło (7 do 30 znaków):"));
  EXPECT_EQ(check->getPrompt(), QStringLiteral("Wprowadź hasło:"));
  EXPECT_EQ(check->getMaxLength(), 30);
  EXPECT_TRUE(check->isMasked());
  // Kinds other than 0 and 1 give an empty pointer.
  EXPECT_FALSE(newPassword(2, path, getLogging()));
  EXPECT_FALSE(check->isSet());
}

TEST_F(PasswordTest, ANewPasswordMustBeSevenToThirtyAsciiLetters) {
  const struct {
    const char* text;
    int message;
  } refused[] = {
      {"abcdef", 7},                            // 6 letters
      {"abcdefghijklmnopqrstuvwxyzabcde", 7},   // 31 letters
      {"", 7},
      {"abcdefg1", 8},
      {"haslo z blankiem", 8},
      {"zażółćgęślą", 8},                       // letters with diacritics are not letters here
  };
  auto set = setter();
  for (const auto& c : refused) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(set->accept(QString::fromUtf8(c.text)));
    EXPECT_EQ(shown(), QStringList{message(c.message)});
    EXPECT_FALSE(set->isSet());
  }
}

TEST_F(PasswordTest, AStoredPasswordOpensWithTheSameTextOnly) {
  // The longest password allowed, so that the wrong texts below can be one letter shorter and one
  // longer, the latter beyond the limit.
  const QString secret = QStringLiteral("TajneHasloABCDEFGHIJKLMNOPQRST");  // 30 letters
  ASSERT_EQ(secret.size(), 30);
  ASSERT_TRUE(setter()->accept(secret));
  EXPECT_TRUE(shown().isEmpty());
  EXPECT_TRUE(validator()->isSet());

  // The file holds neither the password nor anything it can be read back from.
  const QByteArray stored = readFile(path);
  EXPECT_FALSE(stored.contains(secret.toLatin1()));
  EXPECT_FALSE(stored.contains(APassword::scramble(secret).toLatin1()));
  EXPECT_TRUE(stored.startsWith("pbkdf2-sha512$"));
  // No permission flag may be left after masking: neither the group nor other users can read the
  // file.
  EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

  auto check = validator();
  EXPECT_TRUE(check->accept(secret));
  // These differ in case, by a missing last letter, by an extra letter, by an extra digit, and by
  // being empty. A comparison of only a common beginning would let some of them through.
  const QString wrong[] = {secret.toLower(), secret.left(29), secret + QStringLiteral("x"), secret + QStringLiteral("1"),
                           QString()};
  for (const QString& text : wrong) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_FALSE(check->accept(text));
    EXPECT_EQ(shown(), QStringList{message(10)});
  }
}

TEST_F(PasswordTest, TheSamePasswordStoredTwiceGivesDifferentFiles) {
  ASSERT_TRUE(setter()->accept(QStringLiteral("Kotlecik")));
  const QByteArray first = readFile(path);
  ASSERT_TRUE(setter()->accept(QStringLiteral("Kotlecik")));
  EXPECT_NE(readFile(path), first);  // salted
  // The check has to use the salt stored in the file, since a new one would give a different
  // result for the same password.
  EXPECT_TRUE(validator()->accept(QStringLiteral("Kotlecik")));
}

TEST_F(PasswordTest, TheOlderScrambledFileIsAcceptedOnceAndRewritten) {
  const QString secret = QStringLiteral("StareHaslo");
  const QString scrambled = APassword::scramble(secret);
  ASSERT_EQ(scrambled.size(), secret.size());
  ASSERT_NE(scrambled, secret);
  // The older format is the scrambled text alone, without the prefix that marks the newer one.
  writeFile(path, scrambled.toLatin1());

  // The older check compared only the leading run of letters; the whole text counts now.
  EXPECT_FALSE(validator()->accept(secret + QStringLiteral("123")));
  EXPECT_FALSE(validator()->accept(secret.toUpper()));
  // Failed attempts leave the older file as it was; only a successful one, which has the password
  // at hand, can store it in the newer form.
  EXPECT_EQ(readFile(path), scrambled.toLatin1());

  EXPECT_TRUE(validator()->accept(secret));
  EXPECT_TRUE(readFile(path).startsWith("pbkdf2-sha512$"));
  // The first success has rewritten the file, so this one goes through the newer format.
  EXPECT_TRUE(validator()->accept(secret));
  // The rewrite must store the typed password and not the old content of the file, or the
  // scrambled text would open it.
  EXPECT_FALSE(validator()->accept(scrambled));
}

TEST_F(PasswordTest, ScramblingShiftsEachLetterByItsPlaceInTheKeyCycle) {
  // With the same letter throughout, the result shows only the shifts. Ten capitals and ten small
  // letters cover two key cycles each, and the comparison ignores case because places 10 to 14 are
  // compared with 5 to 9.
  const QString text = QStringLiteral("AAAAAAAAAAaaaaaaaaaa");
  const QString scrambled = APassword::scramble(text);
  ASSERT_EQ(scrambled.size(), text.size());
  for (int i = 5; i < text.size(); ++i)  // period of five letters, case kept
    EXPECT_EQ(scrambled[i].toUpper(), scrambled[i - 5].toUpper()) << i;
  EXPECT_TRUE(scrambled.left(10).isUpper());
  EXPECT_TRUE(scrambled.right(10).isLower());
  // Three letters come before the digit, so three come out and "def" is lost.
  EXPECT_EQ(APassword::scramble(QStringLiteral("abc1def")).size(), 3);  // ends at the first non-letter
}

TEST_F(PasswordTest, AnEmptyOlderFileAcceptsAnEmptyInput) {
  writeFile(path, QByteArray());
  EXPECT_TRUE(validator()->isSet());
  EXPECT_FALSE(validator()->accept(QStringLiteral("cokolwiek")));
  EXPECT_TRUE(validator()->accept(QString()));
}

TEST_F(PasswordTest, ClearRemovesTheFile) {
  ASSERT_TRUE(setter()->accept(QStringLiteral("Kotlecik")));
  auto set = setter();
  EXPECT_TRUE(set->clear());
  EXPECT_FALSE(set->isSet());
  // A missing file counts as cleared, so a second call succeeds without a message.
  EXPECT_TRUE(set->clear());  // nothing left to remove
  EXPECT_TRUE(shown().isEmpty());
}

TEST_F(PasswordTest, AFileThatCannotBeWrittenOrRemovedIsReported) {
  // The folder does not exist, so the file cannot be created and the store fails with message 9.
  const QString nowhere = home.root() + QStringLiteral("/missing/Lumeno8.dat");
  EXPECT_FALSE(newPassword(0, nowhere, getLogging())->accept(QStringLiteral("Kotlecik")));
  EXPECT_EQ(shown(), QStringList{message(9)});

  // A folder in the place of the file cannot be removed as a file.
  const QString blocked = home.root() + QStringLiteral("/blocked");
  // The inner folder also keeps the outer one from being removed as an empty folder.
  QDir().mkpath(blocked + QStringLiteral("/inside"));
  auto set = newPassword(0, blocked, getLogging());
  EXPECT_FALSE(set->clear());
  EXPECT_EQ(shown(), QStringList{message(11)});
}

TEST_F(PasswordTest, AnUnreadablePasswordFileOpensNothing) {
  QDir().mkpath(path);  // exists, but cannot be read as a file
  auto check = validator();
  // isSet goes by existence, so a password that cannot be read still counts as set. The check must
  // then refuse even an empty input, and not treat the failed read as an empty file.
  EXPECT_TRUE(check->isSet());
  EXPECT_FALSE(check->accept(QString()));
  EXPECT_EQ(shown(), QStringList{message(10)});
}

TEST_F(PasswordTest, AGarbledFileOpensNothing) {
  // The first two have the newer prefix but unusable fields, and must not be tried as the older
  // format. The others have no prefix and match no password: scrambling never yields digits, and
  // 40 letters exceed the limit of 30.
  for (const QByteArray& bytes : {QByteArray("pbkdf2-sha512$x$y$z"), QByteArray("pbkdf2-sha512$999999999$AAAA$AAAA"),
                                  QByteArray("Haslo123"), QByteArray(40, 'a')}) {
    writeFile(path, bytes);
    EXPECT_FALSE(validator()->accept(QStringLiteral("Haslo")));
    EXPECT_FALSE(validator()->accept(QString()));
  }
}

}  // namespace
