#pragma once

#include <QDate>
#include <QString>

class IConfiguration;
class IIniFile;

// Where the rate lists live and where they are downloaded from. The site addresses are
// settings of the INI file (section "Kursy", keys "StronaNBP" and "StronaECB"); the paths
// below them are fixed by the banks.
struct RateSources {
  QString dataFolder;     // holds "walutynbp.ini" and "walutyecb.ini"
  QString programFolder;  // holds the template "walutynbp.ini"
  QString nbpSite = QStringLiteral("https://www.nbp.pl");
  QString ecbSite = QStringLiteral("https://www.ecb.europa.eu");
  int timeoutMs = 30000;         // a whole request
  int connectTimeoutMs = 10000;  // its connection
};

// The folders of the configuration and the sites of the INI file of the run.
RateSources rateSourcesOfTheRun();
// The same of a given configuration and INI file (either may be null: no folders, the
// banks' own sites).
RateSources rateSourcesOf(IConfiguration* configuration, IIniFile* ini);

// "walutynbp.ini" for list 0, "walutyecb.ini" for list 1.
QString rateFileName(int list);

// The NBP's page of the current table A.
QString nbpCurrentPage(const RateSources& sources);
// The NBP's directory of the table files of a year: "dir.txt" for the current year,
// "dir<year>.txt" for an earlier one.
QString nbpDirectory(const RateSources& sources, const QDate& day, const QDate& today);
// The address of the table A of a day found in a directory: the line "a<nnn>z<yymmdd>" of
// that day (tables B, C and H of the directory never count). Empty when the day has none.
QString nbpTableFromDirectory(const RateSources& sources, const QString& directory, const QDate& day);
// The address of the current table A linked from the current page ("xml/…xml"), empty
// when the page links none.
QString nbpTableFromPage(const RateSources& sources, const QString& page);
// The ECB's file of the day (daily) or of the last 90 days.
QString ecbDailyFile(const RateSources& sources);
QString ecb90DayFile(const RateSources& sources);
