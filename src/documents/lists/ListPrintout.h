#pragma once

#include "documents/base/OutputMode.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

namespace platform {
class IReportDataset;
class Report;
}

// A list's SELECT and the values its '?' marks bind.
struct ListStatement {
  QString sql;
  QVariantList params;
};

// The frame every list printout shares, from its template on: runs the statement on the
// report query (shown to the template as "ReportData"), sets the list's variables, runs the
// report in the mode and closes the query again. A statement the database refuses ends
// the printout without a message (the database layer logged it with its SQL); an error of
// the report is logged under the list's source and operation and shown as message 103.
// The result is that of the report run, or (false, empty).
class ListPrintout {
 public:
  ListPrintout(const char* source, const char* operation) : source_(source), operation_(operation) {}

  // Without a statement the template reads datasets bound elsewhere.
  std::pair<bool, QString> run(OutputMode mode, platform::Report* report, const ListStatement* statement,
                               const std::function<void(platform::Report&)>& setVariables, const QString& baseFileName);

 private:
  const char* source_;
  const char* operation_;
};

// A text variable as every printout hands texts over: quoted by quoteText.
void setTextVariable(platform::Report& report, const QString& name, const QString& text);

// Shows rows to the templates as a dataset of the data module ("reportSql", "Q_KP",
// "Wykresy") while it lives; the binding is dropped again at its end.
class DataModuleBinding {
 public:
  DataModuleBinding(QString dataModuleDataset, platform::IReportDataset* rows);
  ~DataModuleBinding();
  DataModuleBinding(const DataModuleBinding&) = delete;
  DataModuleBinding& operator=(const DataModuleBinding&) = delete;

 private:
  QString name_;
};
