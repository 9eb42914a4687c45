#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"

#include <QString>
#include <QStringList>

#include <memory>

// A report from a template written inline in a test.
std::unique_ptr<platform::Report> reportFromXml(const QString& xml);
// The prepared text items of a page whose text equals the given one.
std::vector<const platform::PreparedItem*> textItems(const platform::PreparedPage& page, const QString& text);
// Every text of a page, in the order painted.
QStringList pageTexts(const platform::PreparedPage& page);
// The text pdftotext extracts from a PDF file (-layout keeps the columns apart).
QString pdfText(const QString& path, bool layout = false);
