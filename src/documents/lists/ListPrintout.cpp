/*
 * Runs a list printout on a report the caller has already fetched: opens the statement on the
 * report query, shows its rows to the template, sets the variables and runs the report. Cursor,
 * rows and binding are locals of run and end in reverse order, so the template's dataset name is
 * unbound before the rows go, and the query is released last.
 */
#include "documents/lists/ListPrintout.h"

#include "core/convert/Converter.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "database/reporting/DatasetRows.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"
#include "platform/text/ErrorText.h"

namespace {

constexpr int kListFailed = 103;
const QString kReportQuery = QStringLiteral("reportSql");

}  // namespace

DataModuleBinding::DataModuleBinding(QString dataModuleDataset, platform::IReportDataset* rows)
    : name_(std::move(dataModuleDataset)) {
  // Only the pointer is handed over, so the rows must outlive this object; without FormReports
  // nothing is bound.
  if (FormReports) FormReports->bindDataModuleDataset(name_, rows);
}

DataModuleBinding::~DataModuleBinding() {
  if (FormReports) FormReports->bindDataModuleDataset(name_, nullptr);
}

void setTextVariable(platform::Report& report, const QString& name, const QString& text) {
  report.setVariable(name, quoteText(text));
}

std::pair<bool, QString> ListPrintout::run(OutputMode mode, platform::Report* report, const ListStatement* statement,
                                           const std::function<void(platform::Report&)>& setVariables,
                                           const QString& baseFileName) {
  // Checked before the query is opened, so a missing template costs no database call.
  if (!report) return {false, QString()};
  ReleasePtr<DataAccessI> cursor;
  if (statement) {
    cursor = DataAccessI::newQuery(DatasetKind::ReportSql, statement->sql, statement->params);
    if (!cursor) {
      // The database layer logged the refusal with its SQL; the user learns that the list
      // did not come out instead of seeing nothing happen.
      showMessageById(kListFailed);
      return {false, QString()};
    }
  }
  // Wraps the dataset newQuery has just opened, hence the order. Without a statement the name is
  // bound to nullptr, as the destructor does, so the template finds no rows of an earlier list
  // under it.
  DatasetRows rows(statement && FormDatabase ? FormDatabase->getQuery(DatasetKind::ReportSql) : nullptr);
  const DataModuleBinding binding(kReportQuery, statement ? &rows : nullptr);
  if (setVariables) setVariables(*report);
  try {
    return runReport(mode, report, baseFileName);
  } catch (const std::exception& e) {
    getLogging().error(QLatin1String(source_) + QLatin1Char(' ') + QLatin1String(operation_) + QLatin1Char(' ') +
                       platform::errorText(e));
    showMessageById(kListFailed);
    return {false, QString()};
  }
  // The cursor closes the report query when it is released, whatever happened above.
}
