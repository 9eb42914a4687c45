#include "ReportTestSupport.h"

#include <QProcess>

std::unique_ptr<platform::Report> reportFromXml(const QString& xml) {
  return platform::Report::fromXml(xml.toUtf8(), QStringLiteral("test"));
}

std::vector<const platform::PreparedItem*> textItems(const platform::PreparedPage& page, const QString& text) {
  std::vector<const platform::PreparedItem*> found;
  for (const auto& item : page.items)
    if (item.kind == platform::PreparedItem::Kind::Text && item.text() == text) found.push_back(&item);
  return found;
}

QStringList pageTexts(const platform::PreparedPage& page) {
  QStringList texts;
  for (const auto& item : page.items)
    if (item.kind == platform::PreparedItem::Kind::Text) texts.push_back(item.text());
  return texts;
}

QString pdfText(const QString& path, bool layout) {
  QProcess process;
  QStringList arguments;
  if (layout) arguments << QStringLiteral("-layout");
  arguments << path << QStringLiteral("-");
  process.start(QStringLiteral("pdftotext"), arguments);
  process.waitForFinished(20000);
  return QString::fromUtf8(process.readAllStandardOutput());
}
