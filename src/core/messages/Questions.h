#pragma once

#include <QString>

// Asks question id (0 to 13) of the question catalogue in a Yes/No box; true only for Yes.
// Any other id asks nothing and gives false.
bool askQuestionById(int id);

// Asks a question of the program's own text in a Yes/No box with the question icon and No
// as the default button; true only for Yes.
bool askQuestion(const QString& caption, const QString& text);

// What a confirmation asks about the selected items.
enum class ConfirmationKind { Print = 1, Save = 2, Send = 3, Delete = 5 };

// Asks whether to act on count selected items, with the Polish plural forms. A count of 0
// shows message 39 and gives false; a kind outside the list asks nothing and gives false.
bool askConfirmation(int kind, unsigned count);

// Asks whether to save a tax id whose check digit is wrong (it may be mistyped, or a number
// the user keeps on purpose); "Nie" is the default. True only for "Tak".
bool askToKeepNip(const QString& nip);
