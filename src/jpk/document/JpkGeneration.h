#pragma once

#include <QDate>
#include <QString>

class IJpkDocument;
class Vendor;

// Writes a JPK file in the one order its parts allow: the header with the office code,
// the subject from the seller, the content of the seller's documents, the file. Message
// 76 when the file was written; message 77 when the seller was incomplete (after its
// message 78) or the content failed, and then no file is written. A file that cannot be
// written raises JpkError (no message here).
bool writeJpkFile(IJpkDocument& document, const QString& officeCode, const Vendor& vendor, const QString& fileName);

// The name proposed for a JPK file of the period: the structure's prefix and the period,
// so that the files of several months tell themselves apart. One calendar month reads
// "jpk_vat_2026_12.xml", whole months "jpk_vat_2026_10-2026_12.xml", any other range its
// two days, "jpk_vat_2026_12_05-2026_12_20.xml".
QString jpkFileName(const QString& prefix, const QDate& begin, const QDate& end);
