#pragma once

#include <QString>

// Severity of a catalogue message; it picks the box's caption and icon.
enum class MessageType { Information = 0, Warning = 1, Error = 2 };

struct Message {
  MessageType type = MessageType::Information;
  QString text;
};

// The message of an id (0 to 175). Messages that take a detail place it into their text;
// the others ignore it. Message 0 is built from the start-up error state.
Message getMessage(int id, const QString& detail = {});

// Shows a catalogue message in a modal box with one OK button.
void showMessageById(int id, const QString& detail = {});

// Shows a text in the box of a severity: "Informacja", "Uwaga!" or "Błąd aplikacji!".
void showMessageBox(MessageType type, const QString& text);

// The text that tells the user to start the program with administrator rights; it begins
// with a blank because it continues other messages.
QString administratorHint();
