#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportContext.h"
#include "platform/report/ReportTemplate.h"

#include <QString>
#include <QVariant>

#include <memory>

// One report: its template, the variables and datasets it reads, and its pages once
// prepared. Code sets variables, looks objects up by name, prepares and hands the pages
// to an output (ReportOutput.h) or to the preview.
namespace platform {

class Report {
 public:
  explicit Report(ReportTemplate layout);
  // Reads a template from a file or a resource path (":/reports/FrxBill.xml").
  // Throws ReportError when the file is missing or not a valid template.
  static std::unique_ptr<Report> load(const QString& path);
  static std::unique_ptr<Report> fromXml(const QByteArray& xml, const QString& source);

  const QString& name() const { return layout_.name; }
  const QString& title() const { return layout_.title; }

  // Sets a variable, adding it when the template lacks it. Values are typed data: texts
  // are printed as they are (a text in the quoted literal form loses its enclosing
  // quotes), numbers, booleans and dates keep their type.
  void setVariable(const QString& name, const QVariant& value);
  QVariant variable(const QString& name) const;
  bool hasVariable(const QString& name) const;

  // Datasets by the names templates use (not owned).
  void addDataset(ReportDataAdapter* adapter);

  // A band object or a table column by name; null when the template has none.
  ReportObject* findObject(const QString& name);

  // Lays the report out; throws ReportError for a fault in the template or its data.
  const PreparedReport& prepare();
  bool isPrepared() const { return prepared_ != nullptr; }
  const PreparedReport& prepared() const;
  void clearPrepared() { prepared_.reset(); }

 private:
  ReportTemplate layout_;
  ReportContext context_;
  std::unique_ptr<PreparedReport> prepared_;
};

}  // namespace platform
