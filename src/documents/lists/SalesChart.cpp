/*
 * Charts monthly net sales by summing each year in the database and putting the twelve values both
 * into the table WYKRES and into the in-memory rows the template reads as "Wykresy". With the
 * filter off, one year is run in the requested mode; with it on, prepareYears collects the pages
 * of several years, which are then previewed together. All years share one set of rows, refilled
 * before each run and bound by prepare for the whole time. Query errors travel as exceptions up to
 * prepare, which logs and reports them.
 */
#include "documents/lists/SalesChart.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "documents/lists/ListFilter.h"
#include "documents/lists/ListParties.h"
#include "documents/lists/ListPrintout.h"
#include "documents/reportform/TFormReports.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/Transaction.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataset.h"
#include "platform/text/ErrorText.h"

#include <stdexcept>

namespace {

constexpr int kChartFailed = 144;
const QString kSource = QStringLiteral("LumenoCode\\reports\\RepWykresy lumenoWykresy::prepare ");

// The company name of a seller or contractor for the chart's heading.
QString companyOf(const char* table, const QString& ident) {
  // The table name is placed in the SQL as text, so callers pass constants; the ident is bound. A
  // refused query and an unknown ident both give an empty name.
  auto row = DataAccessI::newQuery(DatasetKind::StaticQuery,
                                   QStringLiteral("SELECT FIRMA FROM %1 WHERE IDENT = ?").arg(QLatin1String(table)),
                                   {ident});
  return row && row->hasRecords() ? row->getString(QStringLiteral("FIRMA")) : QString();
}

// One year's page: the twelve months as the template's "Wykresy" rows.
void setYear(platform::Report& report, platform::MemoryDataset& rows, int year, const std::array<double, 12>& months,
             bool bySeller, bool byBuyer) {
  // The rows are reused for every year; without clearing, the second year would show 24 months.
  rows.clear();
  for (int m = 0; m < 12; ++m) rows.addRow({m + 1, months[size_t(m)]});
  report.setVariable(QStringLiteral("sRok"), quoteText(QString::number(year)));
  report.setVariable(QStringLiteral("bSprzedawca"), bySeller);
  report.setVariable(QStringLiteral("bNabywca"), byBuyer);
}

void showNoSales() {
  showMessageBox(MessageType::Information, QStringLiteral("Brak sprzedaży w wybranym okresie."));
}

}  // namespace

bool monthlySales(int year, const QString& seller, const QString& buyer, std::array<double, 12>& months) {
  QString sql = QStringLiteral(
      "SELECT SUM(KWOTA_NETTO), EXTRACT(MONTH FROM DATA_WYST) AS MIESIAC FROM V_ZESTAWIENIE_FAKTUR_ALL "
      "WHERE EXTRACT(YEAR FROM DATA_WYST) = ?");
  QVariantList params{year};
  if (!seller.isEmpty()) {
    sql += QStringLiteral(" AND ID_SPRZEDAWCY = ?");
    params << seller;
  }
  if (!buyer.isEmpty()) {
    sql += QStringLiteral(" AND ID_KONTRAHENTA = ?");
    params << buyer;
  }
  // Column 2 is the month, so the result has at most twelve rows, and a month without sales has
  // none.
  sql += QStringLiteral(" GROUP BY 2 ORDER BY 2");
  auto query = DataAccessI::newQuery(DatasetKind::Dynamic, sql, params);
  if (!query) throw std::runtime_error("the monthly sales cannot be read");
  // Filled before the test for rows: the caller reuses the array from year to year, and values of
  // the previous year must not stay in the gaps.
  months.fill(0.0);
  if (!query->hasRecords()) return false;
  // The count is read on the last row and kept as a fixed bound for the loop, which then starts
  // again at the first row.
  query->last();
  const int count = query->count();
  query->first();
  for (int row = 0; row < count; ++row, query->next()) {
    const int month = query->getInt(QStringLiteral("MIESIAC"));
    // Months count from 1 and the array from 0: March, month 3, goes to index 2. The range test
    // guards the array.
    if (month >= 1 && month <= 12) months[size_t(month - 1)] = query->getDouble(QStringLiteral("SUM"));
  }
  return true;
}

bool lumenoWykresy::fillChartTable(const std::array<double, 12>& months) {
  if (!FormDatabase) return false;
  platform::Connection& work = FormDatabase->TempDatabase;
  // Deleting the old rows and inserting the twelve new ones share this transaction, so other
  // connections see no half-filled table before the commit.
  auto transaction = work.newTransaction(platform::TransactionKind::ReadCommittedNoRecVersion);
  work.execute(QStringLiteral("DELETE FROM WYKRES"), {}, transaction.get());
  for (int m = 0; m < 12; ++m)
    work.execute(QStringLiteral("INSERT INTO WYKRES (MIESIAC, KWOTA) VALUES (?, ?)"), {m + 1, months[size_t(m)]},
                 transaction.get());
  transaction->commit();
  return true;
}

QList<int> lumenoWykresy::prepareYears(platform::Report& report, platform::MemoryDataset& rows) {
  const QString seller = preferences_->getSeller();
  const QString buyer = preferences_->getBuyer();
  // A restriction needs both its switch and a stored party. If the party is not stored, the chart
  // covers everyone and the heading name stays empty.
  const bool bySeller = preferences_->getSellerFilter() && listSellerExists(seller);
  const bool byBuyer = preferences_->getBuyerFilter() && listPurchaserExists(buyer);
  setTextVariable(report, QStringLiteral("sSprzedawca"), bySeller ? companyOf("SPRZEDAWCY", seller) : QString());
  setTextVariable(report, QStringLiteral("sNabywca"), byBuyer ? companyOf("KONTRAHENCI", buyer) : QString());
  QList<int> years;
  std::array<double, 12> months{};
  // Only the years of the period count: November 2022 to February 2024 charts the whole of 2022,
  // 2023 and 2024.
  for (int year = preferences_->getDateFrom().year(); year <= preferences_->getDateTo().year(); ++year) {
    // A year without sales gets no page and is not added to years, so the append test below still
    // starts the pages correctly when the first year is empty.
    if (!monthlySales(year, bySeller ? seller : QString(), byBuyer ? buyer : QString(), months)) continue;
    fillChartTable(months);
    setYear(report, rows, year, months, bySeller, byBuyer);
    // Must follow setYear, whose variables and rows belong to this year, and precede the building
    // of its pages.
    runReport(OutputMode::SetUpOnly, &report, QStringLiteral("Wykresy"));
    report.prepare(!years.isEmpty());  // the first year starts the pages, every further one appends
    years << year;
  }
  return years;
}

std::pair<bool, QString> lumenoWykresy::prepare(OutputMode mode) {
  std::pair<bool, QString> result{false, QString()};
  platform::Report* report = getReport(22);
  if (!report || !preferences_) return result;
  platform::MemoryDataset rows({QStringLiteral("MIESIAC"), QStringLiteral("KWOTA")});
  // Declared after rows, so the name is unbound before they are destroyed; it stays bound through
  // prepareYears and the preview call.
  const DataModuleBinding binding(QStringLiteral("Wykresy"), &rows);
  try {
    std::array<double, 12> months{};
    if (!preferences_->getFilterOn()) {
      const int year = currentDate().year();
      if (!monthlySales(year, QString(), QString(), months)) {
        showNoSales();
        return result;
      }
      fillChartTable(months);
      setYear(*report, rows, year, months, false, false);
      return runReport(mode, report, QStringLiteral("Wykresy"));
    }

    if (prepareYears(*report, rows).isEmpty()) {
      showNoSales();
      return result;
    }
    // The pages already exist and go straight to the preview. The mode plays no part on this path,
    // and the result stays (false, empty).
    if (FormReports) FormReports->previewPrepared(report, QStringLiteral("Wykresy"));
  } catch (const std::exception& e) {
    getLogging().error(kSource + platform::errorText(e));
    showMessageById(kChartFailed);
  }
  return result;
}
