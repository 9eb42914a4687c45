#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportTemplate.h"
#include "platform/report/TextMeasurer.h"

#include <QSizeF>
#include <QString>

#include <vector>

// A bar chart drawn from lines, rectangles and texts: a value axis with round steps and its
// labels in the chart's format, one bar per value with its value above it, and the
// category names below. The parts are ordinary prepared items, so the PDF holds the chart
// as vectors with extractable labels and the layout checks see its texts.
namespace platform {

struct ChartBar {
  QString label;
  double value = 0;
};

// The items of a chart of the given size, relative to its top left corner; its amounts in
// the template's language.
std::vector<PreparedItem> buildChart(const ObjectSpec& spec, const QSizeF& size, const QFont& font,
                                     const std::vector<ChartBar>& bars, const TextMeasurer& measurer,
                                     FormatLanguage language = FormatLanguage::Polish);

}  // namespace platform
