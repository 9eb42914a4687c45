#pragma once

#include <QString>

// Classes of characters that decide where a text may go: what XML 1.0 can carry, what
// reorders a line on screen, and how a character is named in a message.
namespace platform {

// True for a character XML 1.0 can carry: TAB, LF, CR, U+0020 to U+D7FF, U+E000 to U+FFFD
// and U+10000 to U+10FFFF. The other control characters, U+FFFE, U+FFFF and unpaired
// surrogates cannot stand in an XML file at all, not even escaped.
bool isXmlCharacter(char32_t character);
// The text without the characters XML 1.0 cannot carry; removed, when asked, gets each
// removed character once, in the order met.
QString xmlCarriable(const QString& text, QString* removed = nullptr);

// True for the bidirectional formatting characters (U+061C, U+200E, U+200F, U+202A to
// U+202E, U+2066 to U+2069): invisible, they turn the order in which a line is shown.
bool isBidiControl(char32_t character);
QString withoutBidiControls(const QString& text);

// The characters of the text, each once and in the order met, as whole characters (a
// surrogate pair counts as one).
QString distinctCharacters(const QString& text);
// The characters named for a message: a visible one in quotes with its code ("„ñ”
// (U+00F1)"), an invisible one by its code alone ("U+0001"); joined by ", ".
QString describeCharacters(const QString& characters);

}  // namespace platform
