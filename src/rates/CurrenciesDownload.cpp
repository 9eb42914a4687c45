// The download of the two rate lists from the NBP and the ECB.

#include "core/app/Weakmethods.h"
#include "core/messages/MessageBox.h"
#include "core/messages/Messages.h"
#include "platform/net/BlockingCall.h"
#include "platform/net/HttpGet.h"
#include "rates/Currencies.h"
#include "rates/RateTables.h"

#include <QWidget>

namespace {

constexpr int kNoConnection = 6;
constexpr int kNotUpdated = 121;
constexpr int kPageNotFound = 148;

// A GET off the user-interface thread: the window keeps painting while it waits.
platform::HttpResponse fetch(const QString& address, const RateSources& sources) {
  platform::HttpResponse response;
  platform::runBlockingCall(
      [&] { response = platform::httpGet(address, sources.timeoutMs, sources.connectTimeoutMs); });
  return response;
}

void logFailedRequest(const char* operation, const QString& address, const platform::HttpResponse& response) {
  logRatesError(operation, address + QLatin1Char(' ') + response.error);
}

// A table file as loaded from its address: the answer, and the table read from it when
// there was one. A file that did not come or is no XML document was not loaded.
struct LoadedTable {
  platform::HttpResponse response;
  RateTable table;
  bool loaded() const { return response.ok && !table.unreadable; }
};

template <class Parse>
LoadedTable loadTable(const QString& address, const RateSources& sources, Parse parse) {
  LoadedTable loaded;
  loaded.response = fetch(address, sources);
  if (loaded.response.ok) loaded.table = parse(loaded.response.body);
  return loaded;
}

void logNotLoaded(const char* operation, const QString& address, const LoadedTable& loaded) {
  if (!loaded.response.ok)
    logFailedRequest(operation, address, loaded.response);
  else
    logRatesError(operation, address + QStringLiteral(" is no XML document: ") + loaded.table.error);
}

// Logs what a table left out and, for an incomplete one, why, with message 121: a table is
// used only when it is complete.
bool usable(const char* operation, const QString& address, const RateTable& table) {
  for (const QString& entry : table.skipped) logRatesError(operation, entry + QStringLiteral(" skipped"));
  if (table.complete) return true;
  logRatesError(operation, address + QLatin1Char(' ') + table.error);
  showMessageById(kNotUpdated);
  return false;
}

void warnNoTableOf(QWidget* owner, const QDate& day) {
  Q_UNUSED(owner);
  MessageBoxRequest box;
  box.caption = QStringLiteral("Uwaga");
  box.text = QStringLiteral("Nie znaleziono tablicy z dnia ") + day.toString(QStringLiteral("yyyy-MM-dd"));
  box.icon = MessageBoxRequest::Icon::Warning;
  presentMessageBox(box);
}

}  // namespace

bool currencies::updateWaluty(QWidget* owner, bool archival, const QDate& date) {
  const QDate today = currentDate();
  const bool archivalMode = archival && date.isValid() && date != today;

  const QString pageAddress = archivalMode ? nbpDirectory(sources_, date, today) : nbpCurrentPage(sources_);
  const platform::HttpResponse page = fetch(pageAddress, sources_);
  if (!page.ok) {
    logFailedRequest("updateWaluty", pageAddress, page);
    showMessageById(kNoConnection);
    return false;
  }
  // Only the ASCII file names in the page and the directory are read.
  const QString text = QString::fromLatin1(page.body);

  QString nbpAddress;
  QString ecbAddress;
  QString ecbDay;
  if (archivalMode) {
    nbpAddress = nbpTableFromDirectory(sources_, text, date);
    if (nbpAddress.isEmpty()) {
      warnNoTableOf(owner, date);
      return false;
    }
    ecbAddress = ecb90DayFile(sources_);
    ecbDay = date.toString(QStringLiteral("yyyy-MM-dd"));
  } else {
    nbpAddress = nbpTableFromPage(sources_, text);
    if (nbpAddress.isEmpty()) logRatesError("updateWaluty", pageAddress + QStringLiteral(" links no table file"));
    ecbAddress = ecbDailyFile(sources_);
  }

  const bool ecbRead = GetFromEcbPage(ecbAddress, ecbDay);
  const bool nbpRead = GetFromNbpPage(nbpAddress);
  if (ecbRead || nbpRead) changed = true;
  return ecbRead || nbpRead;
}

bool currencies::GetFromNbpPage(const QString& address) {
  if (address.isEmpty()) return false;
  QString from = address;
  LoadedTable loaded = loadTable(from, sources_, parseNbpTable);
  if (!loaded.loaded() && address.contains(QLatin1String("kursy"))) {
    logNotLoaded("GetFromNbpPage", from, loaded);
    from.replace(from.indexOf(QLatin1String("kursy")), 5, QStringLiteral("Kursy"));
    loaded = loadTable(from, sources_, parseNbpTable);
  }
  if (!loaded.loaded()) {
    logNotLoaded("GetFromNbpPage", from, loaded);
    showMessageById(kPageNotFound);
    return false;
  }
  const RateTable& table = loaded.table;
  if (!usable("GetFromNbpPage", from, table)) return false;
  nbpList_ = table.entries;
  nbpTableNumber = table.tableNumber;
  nbpPublicationDate = table.date;
  return true;
}

bool currencies::GetFromEcbPage(const QString& address, const QString& date) {
  if (address.isEmpty()) return false;
  // No second address: a file that did not come or is no XML document is a missing page.
  const LoadedTable loaded =
      loadTable(address, sources_, [&date](const QByteArray& body) { return parseEcbRates(body, date); });
  if (!loaded.loaded()) {
    logNotLoaded("GetFromEcbPage", address, loaded);
    showMessageById(kPageNotFound);
    return false;
  }
  const RateTable& table = loaded.table;
  if (!usable("GetFromEcbPage", address, table)) return false;
  ecbList_ = table.entries;
  ecbDate = table.date;
  return true;
}
