#pragma once

#include <QString>

// Checks of identifiers typed by the user and the outgoing mail server suggested for an
// address of a public mail provider. Callers show message 5 (NIP), 23 (PESEL) or 12
// (e-mail) on a negative answer.

// The Polish tax id: ten digits (dashes, blanks and a "PL" prefix allowed) whose weighted
// sum modulo 11 equals the tenth digit.
bool isValidNip(const QString& text);
// A Polish tax id (ten digits; dashes, blanks and a "PL" prefix allowed) whose check digit
// does not match: a typing error, or an old number the user may keep. An empty text and a
// foreign number (other letters, another count of digits) are not.
bool hasWrongNipCheckDigit(const QString& text);
// Whether saving a party with the typed tax id needs the user's word first: a number typed
// or changed (not the one stored before) whose check digit is wrong.
bool nipNeedsConfirmation(const QString& typed, const QString& stored);
// The Polish personal id: eleven digits with a valid check digit.
bool isValidPesel(const QString& text);
// Contains '@' and a '.' after the last '@' that is not the last character. The empty
// text is valid (an optional field left empty).
bool isValidEmail(const QString& text);
// For an address at one of the known public mail providers, sets host to its SMTP server
// and port to "465"; otherwise leaves both unchanged.
void detectSmtpServer(const QString& email, QString& host, QString& port);
