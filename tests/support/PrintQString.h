#pragma once

#include <QString>

#include <ostream>

// GoogleTest shows a QString in the message of a failed comparison as its text in quotes.
// One definition for every test file: the test files of a folder share one executable.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
