#pragma once

#include <QString>

#include <vector>

// What a text becomes when the database keeps it. Every database text is Windows-1250, so
// a character the code page lacks (an emoji, a CJK character, "ñ") would be stored as '?'
// or as its base letter: the name saved would differ from the name typed, and a search
// for any emoji would find every such record. A text is therefore checked before it is
// saved, and the user sees what the database would keep. The bidirectional controls
// (which turn the order a grid shows a line in) are never kept.

// The text as it may go on: without the bidirectional controls.
QString storableInput(const QString& text);
// The characters of the text (bidirectional controls aside) that Windows-1250 lacks, each
// once and in the order met; empty when the text is kept as it is.
QString unstorableCharacters(const QString& text);
// The text as the database gives it back after saving it.
QString storedForm(const QString& text);

// A text field of a record or document by the caption the user knows it by.
struct StorableField {
  QString caption;
  QString text;
};

// A field that would not be kept as typed: its characters and what would be stored.
struct UnstorableText {
  QString caption;
  QString characters;
  QString stored;
};

// The fields that would change in the database, in the order given.
std::vector<UnstorableText> unstorableTexts(const std::vector<StorableField>& fields);
// The question put to the user before such a save: the fields, their characters and what
// would be stored, and whether to save so (the answer No leaves the texts to be changed).
QString unstorableTextsQuestion(const std::vector<UnstorableText>& texts);
