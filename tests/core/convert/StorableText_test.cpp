// What the database keeps of a text (Windows-1250, no bidirectional controls) and the
// question put before a save that would change a text.

#include "core/convert/StorableText.h"

#include <gtest/gtest.h>

namespace {

// A code above U+FFFF takes two UTF-16 units, which a single QChar can't hold, so the text is
// built from UCS-4.
QString fromCode(char32_t code) { return QString::fromUcs4(&code, 1); }

}  // namespace

TEST(StorableText, TheCharactersTheDatabaseCannotKeepAndWhatItWouldStore) {
  struct Case {
    const char* what;
    QString text;
    QString input;       // as it goes on: without bidirectional controls
    QString characters;  // the ones Windows-1250 lacks
    QString stored;      // what the database gives back
  };
  const QString pizza = fromCode(0x1F355);
  const QString rlo = fromCode(0x202E);
  // A letter the code page lacks is stored as its base letter where it has one, ñ as n; the others
  // here become one question mark, even the emoji with its two UTF-16 units. Characters are listed
  // once but replaced at each place, so 茶 i 茶 gives one listed character and two question marks.
  // Bidirectional controls are dropped, not replaced, and so aren't listed.
  const Case cases[] = {
      {"Polish letters and the euro", QStringLiteral("Łódź – 10 € „cytat”"), QStringLiteral("Łódź – 10 € „cytat”"),
       QString(), QStringLiteral("Łódź – 10 € „cytat”")},
      {"a letter with a base letter", QStringLiteral("Peña"), QStringLiteral("Peña"), QStringLiteral("ñ"),
       QStringLiteral("Pena")},
      {"an emoji", QStringLiteral("Pizza ") + pizza, QStringLiteral("Pizza ") + pizza, pizza, QStringLiteral("Pizza ?")},
      {"CJK, each once", QStringLiteral("茶 i 茶"), QStringLiteral("茶 i 茶"), QStringLiteral("茶"), QStringLiteral("? i ?")},
      {"a right-to-left override goes", QStringLiteral("abc") + rlo + QStringLiteral("fdp.exe"),
       QStringLiteral("abcfdp.exe"), QString(), QStringLiteral("abcfdp.exe")},
      {"marks around an emoji", fromCode(0x200F) + pizza + fromCode(0x2066), pizza, pizza, QStringLiteral("?")},
      {"control characters are kept", QStringLiteral("A\tB"), QStringLiteral("A\tB"), QString(),
       QStringLiteral("A\tB")},
      {"an unpaired surrogate", QStringLiteral("a") + QChar(0xD800), QStringLiteral("a") + QChar(0xD800),
       QString(QChar(0xD800)), QStringLiteral("a?")},
  };
  for (const Case& c : cases) {
    // The three functions each get the raw text, so the last two have to pass over bidirectional
    // controls themselves and can't rely on storableInput having run first.
    EXPECT_EQ(storableInput(c.text), c.input) << c.what;
    EXPECT_EQ(unstorableCharacters(c.text), c.characters) << c.what;
    EXPECT_EQ(storedForm(c.text), c.stored) << c.what;
  }
}

TEST(StorableText, OnlyTheFieldsThatWouldChangeAreNamedInTheQuestion) {
  const QString pizza = fromCode(0x1F355);
  const std::vector<UnstorableText> texts = unstorableTexts({{QStringLiteral("Identyfikator"), QStringLiteral("ABC")},
                                                             {QStringLiteral("Firma"), QStringLiteral("Peña ") + pizza},
                                                             {QStringLiteral("Uwagi"), QStringLiteral("zwykły tekst")}});
  // The checks below index the first entry, so a wrong count has to end the test here.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].caption, QStringLiteral("Firma"));
  EXPECT_EQ(texts[0].characters, QStringLiteral("ñ") + pizza);
  EXPECT_EQ(texts[0].stored, QStringLiteral("Pena ?"));
  const QString question = unstorableTextsQuestion(texts);
  // Code points are written with at least four hex digits, U+00F1 but U+1F355, and a surrogate
  // pair counts as one character.
  EXPECT_TRUE(question.contains(QStringLiteral("• Firma: „ñ” (U+00F1), „") + pizza +
                                QStringLiteral("” (U+1F355) — zostanie zapisane jako „Pena ?”")))
      << question.toStdString();
  EXPECT_TRUE(question.contains(QStringLiteral("Zapisać z tymi zamianami?")));
  EXPECT_FALSE(question.contains(QStringLiteral("Uwagi")));
}

TEST(StorableText, AQuestionAboutManyFieldsNamesTheFirstAndCountsTheRest) {
  std::vector<StorableField> fields;
  for (int line = 4; line < 24; ++line) fields.push_back({QStringLiteral("wiersz %1, nazwa").arg(line), QStringLiteral("茶")});
  const QString question = unstorableTextsQuestion(unstorableTexts(fields));
  EXPECT_TRUE(question.contains(QStringLiteral("wiersz 11, nazwa")));
  EXPECT_FALSE(question.contains(QStringLiteral("wiersz 12, nazwa")));
  EXPECT_TRUE(question.contains(QStringLiteral("… i 12 pól więcej"))) << question.toStdString();
  // A long stored text is shown cut, so the box keeps to the screen.
  const QString longName = QString(500, QLatin1Char('x')) + QStringLiteral("茶");
  // The 501 characters are cut to 79 and an ellipsis, 80 in all; the character that can't be
  // stored lies beyond the cut.
  const QString longQuestion = unstorableTextsQuestion(unstorableTexts({{QStringLiteral("Nazwa"), longName}}));
  EXPECT_TRUE(longQuestion.contains(QStringLiteral("jako „") + QString(79, QLatin1Char('x')) + QStringLiteral("…”")))
      << longQuestion.toStdString();
}
