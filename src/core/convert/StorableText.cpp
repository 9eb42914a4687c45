#include "core/convert/StorableText.h"

#include "platform/text/Cp1250.h"
#include "platform/text/TextCharacters.h"

namespace {

// Fields named one by one in the question; the rest are counted, so that a file with many
// such lines still gives a box that fits the screen.
constexpr std::size_t kNamedFields = 8;
// A stored text longer than this is shown cut, so that the question keeps to the screen.
constexpr qsizetype kShownText = 80;

QString shown(const QString& text) {
  return text.size() <= kShownText ? text : text.left(kShownText - 1) + QChar(0x2026);
}

}  // namespace

QString storableInput(const QString& text) { return platform::withoutBidiControls(text); }

QString unstorableCharacters(const QString& text) {
  QString missing;
  for (const QChar unit : platform::distinctCharacters(storableInput(text))) {
    // A surrogate pair is one character the code page lacks: both units are kept together.
    if (!platform::isCp1250Encodable(QString(unit)) || unit.isSurrogate()) missing += unit;
  }
  return missing;
}

QString storedForm(const QString& text) { return platform::fromCp1250(platform::toCp1250(storableInput(text))); }

std::vector<UnstorableText> unstorableTexts(const std::vector<StorableField>& fields) {
  std::vector<UnstorableText> texts;
  for (const StorableField& field : fields) {
    const QString characters = unstorableCharacters(field.text);
    if (!characters.isEmpty()) texts.push_back({field.caption, characters, storedForm(field.text)});
  }
  return texts;
}

QString unstorableTextsQuestion(const std::vector<UnstorableText>& texts) {
  QString question = QStringLiteral("Baza danych nie może zapisać niektórych znaków (spoza strony kodowej "
                                    "Windows-1250):\n");
  for (std::size_t i = 0; i < texts.size() && i < kNamedFields; ++i) {
    const UnstorableText& text = texts[i];
    question += QStringLiteral("\n• %1: %2 — zostanie zapisane jako „%3”")
                    .arg(text.caption, platform::describeCharacters(text.characters), shown(text.stored));
  }
  if (texts.size() > kNamedFields)
    question += QStringLiteral("\n• … i %1 pól więcej").arg(texts.size() - kNamedFields);
  question += QStringLiteral("\n\nZapisać z tymi zamianami?\n(„Nie”: nic nie zostanie zapisane, można poprawić tekst).");
  return question;
}
