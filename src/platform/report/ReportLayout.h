#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportContext.h"
#include "platform/report/ReportTemplate.h"

// Lays a template out into pages with the context's variables and datasets: bands grow
// to the text they show, break onto new pages, repeat their headers, and page numbers
// with the page total come from a second pass when the template prints the total.
namespace platform {

PreparedReport layoutReport(const ReportTemplate& report, ReportContext& context);

// A4 in millimetres in the template's orientation.
QSizeF pageSize(const ReportPageSetup& page);

}  // namespace platform
