#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A report from a template written inline in a test.
std::unique_ptr<platform::Report> reportFromXml(const QString& xml);
// The prepared text items of a page whose text equals the given one.
std::vector<const platform::PreparedItem*> textItems(const platform::PreparedPage& page, const QString& text);
// Every text of a page, in the order painted.
QStringList pageTexts(const platform::PreparedPage& page);
// The text pdftotext extracts from a PDF file (-layout keeps the columns apart).
QString pdfText(const QString& path, bool layout = false);

// A word of a PDF file as pdftotext -bbox finds it: its text and box in points.
struct PdfWord {
  QString text;
  QRectF box;
};
// The words of every page of a PDF file.
std::vector<std::vector<PdfWord>> pdfWords(const QString& path);
// The words of a page that lie on one line with the first word of the phrase, joined by
// spaces from that word on; empty when the phrase's first word is not on the page. Used to
// check that an amount or a number printed on one line was not broken.
QStringList linesStartingWith(const std::vector<PdfWord>& page, const QString& firstWord);
