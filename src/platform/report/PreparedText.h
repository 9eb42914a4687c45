#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/TextMeasurer.h"

namespace platform {

// A text item of measured lines in a box; it is clipped to the box only when a line is
// wider or the lines are taller than the box within its padding.
PreparedItem textItem(const MeasuredText& measured, const QFont& font, const QRectF& box, Qt::Alignment align,
                      const QColor& color, double padding);

}  // namespace platform
