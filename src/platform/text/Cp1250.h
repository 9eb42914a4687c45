#pragma once

#include <QByteArray>
#include <QString>

// Windows-1250, the code page of the INI file, the log and every database text.
namespace platform {

// Decodes Windows-1250 bytes. The five bytes the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) decode to the control characters of the same value,
// as Windows does, so any byte string survives a round trip.
QString fromCp1250(const QByteArray& bytes);

// Encodes text as Windows-1250. A character the code page lacks becomes its base letter
// when it has one that the code page holds (ñ -> n, ø stays '?'), otherwise '?'.
QByteArray toCp1250(const QString& text);

// True when every character of the text has a Windows-1250 byte.
bool isCp1250Encodable(const QString& text);

}  // namespace platform
