#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportContext.h"
#include "platform/report/ReportTemplate.h"
#include "platform/report/TemplateCheck.h"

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
  // Reads a template from a file or a resource path (":/reports/FrxBill.xml") and checks
  // it (TemplateCheck.h), against the catalogue's datasets when one is given.
  // Throws ReportError when the file is missing, not a valid template or fails a check.
  static std::unique_ptr<Report> load(const QString& path, const DatasetCatalog* catalogue = nullptr);
  static std::unique_ptr<Report> fromXml(const QByteArray& xml, const QString& source,
                                         const DatasetCatalog* catalogue = nullptr);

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

  // Back to the template as declared: its variables with their declared values (variables
  // code added are gone), every object at its declared place and visibility, no pages.
  // The datasets stay.
  void reset();

  // Lays the report out; throws ReportError for a fault in the template or its data.
  // Appending keeps the pages prepared before and adds the new ones after them (their page
  // numbers count on their own).
  const PreparedReport& prepare(bool append = false);
  bool isPrepared() const { return prepared_ != nullptr; }
  const PreparedReport& prepared() const;
  void clearPrepared() { prepared_.reset(); }

 private:
  // The fields the template declares for a dataset must be in the dataset bound to it.
  void checkBoundFields() const;

  ReportTemplate layout_;
  ReportContext context_;
  std::unique_ptr<PreparedReport> prepared_;
};

}  // namespace platform
