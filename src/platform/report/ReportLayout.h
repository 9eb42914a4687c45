#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportContext.h"
#include "platform/report/ReportTemplate.h"

// Lays a template out into pages with the context's variables and datasets:
// - bands grow to the text they show and shrink by what their hidden objects leave;
// - a band that does not fit starts a new page, taking along the bands before it that keep
//   with the next one; a band taller than a page, or one marked split, breaks between lines;
// - a master's footer never opens a page without the master's last row, a group footer
//   without its group's last row;
// - a keep-together group (bands and small tables) moves to the next page as a whole with
//   the last rows of the master right before it, unless that would leave the page nearly
//   empty or the group is taller than a page: then it prints band by band;
// - headers repeat on every page their rows continue on, page headers and footers print on
//   the pages they name;
// - totals add up the rows, by page, by group and from their start value;
// - texts that print the page total get it when the layout is done (one pass).
#include <optional>

namespace platform {

PreparedReport layoutReport(const ReportTemplate& report, ReportContext& context);

// The template's sheet in millimetres in its orientation.
QSizeF pageSize(const ReportPageSetup& page);
// The portrait sheet of a paper name ("A4", "C4", "C5", "C6", "DL"); none for another name.
std::optional<QSizeF> paperSize(const QString& name);

}  // namespace platform
