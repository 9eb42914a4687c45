#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The stored form of the program password: a salted PBKDF2-HMAC-SHA512 hash, written as
// one text line "pbkdf2-sha512$<iterations>$<salt, base64>$<hash, base64>". The password
// itself can not be recovered from the file.
namespace password_hash {

// A new stored form for the text, with a fresh random salt; nothing when the system's
// random source fails.
std::optional<QByteArray> make(const QString& text);

// True when the bytes are a stored form (as opposed to the older scrambled format).
bool isStoredForm(const QByteArray& stored);

// True when the text gives the stored hash; a malformed stored form matches nothing.
bool matches(const QByteArray& stored, const QString& text);

}  // namespace password_hash
