#pragma once

#include "platform/report/ReportTemplate.h"

#include <QString>
#include <QStringList>

#include <vector>

// The checks a template passes when it is loaded, so that a misspelt name fails at once
// with the file and line instead of printing an empty field on some document later.
namespace platform {

// A dataset a template may read and its fields; an empty field list stands for a dataset
// whose fields only the printout knows (the template then declares those it reads).
struct DatasetSchema {
  QString name;
  QStringList fields;
};
using DatasetCatalog = std::vector<DatasetSchema>;

// Throws ReportError naming the template and the line when:
// - an expression reads a variable the template does not declare (Page, TotalPages, Line
//   and the template's totals are known without declaration);
// - a variable, a total or an object name is declared twice, or a total's dataset or
//   group is not one of the template's masters and groups;
// - an object follows an object or takes a column that does not exist;
// - with a catalogue: a dataset is not in it, or a field is neither in the dataset's list
//   nor, for a dataset whose fields the printout knows, in the template's declaration.
// Without a catalogue only the datasets the template declares are checked for fields.
void checkTemplate(const ReportTemplate& report, const DatasetCatalog* catalogue);

}  // namespace platform
