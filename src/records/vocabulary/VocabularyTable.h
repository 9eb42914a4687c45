#pragma once

// The printout vocabulary: 78 terms, each in the six printout languages
// (0 Polish, 1 English, 2 German, 3 Czech, 4 French, 5 Slovak).
inline constexpr int VocabularyTermCount = 78;
inline constexpr int VocabularyLanguageCount = 6;

// The text of a term in a language; both must be in range.
const char16_t* vocabularyCell(int term, int language);
