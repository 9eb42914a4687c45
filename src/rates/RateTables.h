#pragma once

#include "documents/currency/Currency.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A rate table read from a bank's XML file, complete or refused. The lists of the program
// are replaced only by a complete table, so a broken or partial download never leaves a
// half list behind.
struct RateTable {
  bool complete = false;
  // The body is no XML document at all (a page of another kind, a CSV file, an archive):
  // the table file could not be loaded, which the user hears of as a missing page.
  bool unreadable = false;
  QString error;        // why the table was refused; empty when complete
  QString tableNumber;  // NBP only
  QString date;         // the table's date, yyyy-MM-dd
  // The złoty first, then EUR and USD, then the other currencies in the file's order.
  std::vector<currency> entries;
  // Entries left out of the file's table, each with its reason (a rate of 0 or less).
  QStringList skipped;
};

// Table A of the NBP ("tabela_kursow": "numer_tabeli", "data_publikacji" and "pozycja"
// elements with "przelicznik", "kod_waluty", "kurs_sredni" written with a decimal comma).
// Complete when the root, the number, the date and at least one foreign rate are there.
// The file's declared encoding is honoured (the NBP writes ISO-8859-2).
RateTable parseNbpTable(const QByteArray& xml);

// The reference rates of the ECB ("gesmes:Envelope" with "Cube" elements: one dated Cube
// per day, its Cubes with "currency" and "rate" per euro, decimal point), converted to
// złoty through the PLN rate. With an empty day the newest day of the file is read,
// otherwise the day whose "time" equals it. Complete when that day and its PLN rate are
// there. A rate below 0,1 zł per unit is quoted per 100 or 10 000 units, so that four
// decimals keep four significant digits.
RateTable parseEcbRates(const QByteArray& xml, const QString& day);
