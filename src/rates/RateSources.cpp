/*
 * Builds the download addresses of the two banks' rate files and picks the right table out of a
 * fetched directory or page. A RateSources value is filled once from the configuration and the INI
 * file and then passed to each address function, so none of them keeps state. For an NBP table the
 * caller first downloads a directory or page, then hands its text back here to get the table's
 * address.
 */
#include "rates/RateSources.h"

#include "core/app/App.h"
#include "core/ini/IniFile.h"

#include <QRegularExpression>

namespace {

QString withoutTrailingSlash(QString site) {
  while (site.endsWith(QLatin1Char('/'))) site.chop(1);
  return site;
}

QString nbpBase(const RateSources& sources) { return withoutTrailingSlash(sources.nbpSite) + QStringLiteral("/kursy/"); }

}  // namespace

RateSources rateSourcesOfTheRun() { return rateSourcesOf(getConfiguration(), getIniFile()); }

RateSources rateSourcesOf(IConfiguration* configuration, IIniFile* ini) {
  RateSources sources;
  if (configuration) {
    sources.dataFolder = configuration->getDataFolder();
    sources.programFolder = configuration->getProgramFolder();
  }
  if (ini) {
    sources.nbpSite = ini->getString(QStringLiteral("Kursy"), QStringLiteral("StronaNBP"), sources.nbpSite);
    sources.ecbSite = ini->getString(QStringLiteral("Kursy"), QStringLiteral("StronaECB"), sources.ecbSite);
  }
  return sources;
}

QString rateFileName(int list) { return list == 0 ? QStringLiteral("walutynbp.ini") : QStringLiteral("walutyecb.ini"); }

QString nbpCurrentPage(const RateSources& sources) { return nbpBase(sources) + QStringLiteral("KursyA.html"); }

QString nbpDirectory(const RateSources& sources, const QDate& day, const QDate& today) {
  const QString year = day.year() == today.year() ? QString() : QString::number(day.year());
  return withoutTrailingSlash(sources.nbpSite) + QStringLiteral("/Kursy/xml/dir") + year + QStringLiteral(".txt");
}

QString nbpTableFromDirectory(const RateSources& sources, const QString& directory, const QDate& day) {
  // One file name a line: the table's letter, its three-digit number, "z" and the date
  // (yymmdd). Only a table A name counts, so the key never stands before the 4th character.
  const QRegularExpression name(QStringLiteral("(?<![0-9A-Za-z])a(\\d{3}z") + day.toString(QStringLiteral("yyMMdd")) +
                                QStringLiteral(")(?![0-9A-Za-z])"));
  // The first match wins. For 2 January 2024 the line "a001z240102" captures "001z240102", and the
  // letter "a" is put back when the address is built.
  const QRegularExpressionMatch match = name.match(directory);
  if (!match.hasMatch()) return QString();
  return nbpBase(sources) + QStringLiteral("xml/a") + match.captured(1) + QStringLiteral(".xml");
}

QString nbpTableFromPage(const RateSources& sources, const QString& page) {
  const qsizetype start = page.indexOf(QLatin1String("xml/"));
  if (start < 0) return QString();
  const qsizetype end = page.indexOf(QLatin1String(".xml\""), start);
  if (end < 0) return QString();
  // The end index points at the dot, so adding 4 keeps ".xml" and drops the closing quote:
  // "xml/a001z240102.xml" is 15 + 4 = 19 characters.
  return nbpBase(sources) + page.mid(start, end + 4 - start);
}

QString ecbDailyFile(const RateSources& sources) {
  return withoutTrailingSlash(sources.ecbSite) + QStringLiteral("/stats/eurofxref/eurofxref-daily.xml");
}

QString ecb90DayFile(const RateSources& sources) {
  return withoutTrailingSlash(sources.ecbSite) + QStringLiteral("/stats/eurofxref/eurofxref-hist-90d.xml");
}
