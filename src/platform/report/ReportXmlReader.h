#pragma once

#include "platform/report/ReportTemplate.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Reads a template from our XML format (see resources/reports/README.md). Throws
// ReportError naming the source, the line and the fault.
class ReportXmlReader {
 public:
  static ReportTemplate read(const QByteArray& xml, const QString& source);
};

}  // namespace platform
