#pragma once

#include <QString>

class IJpkDocument;
class Vendor;

// Writes a JPK file in the one order its parts allow: the header with the office code,
// the subject from the seller, the content of the seller's documents, the file. Message
// 76 when the file was written; message 77 when the seller was incomplete (after its
// message 78) or the content failed, and then no file is written. A file that cannot be
// written raises JpkError (no message here).
bool writeJpkFile(IJpkDocument& document, const QString& officeCode, const Vendor& vendor, const QString& fileName);
