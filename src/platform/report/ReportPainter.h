#pragma once

#include "platform/report/PreparedReport.h"

class QPainter;

namespace platform {

// Paints a prepared page with its top left corner at the painter's origin, at the given
// device pixels per millimetre. The painter is not scaled: fonts get their point size for
// the device, so a 9 pt text is 9 pt in a PDF, on paper and (times the zoom) on screen.
// Fills lie below pictures, pictures below lines and frames, and texts on top.
void paintPage(QPainter& painter, const PreparedPage& page, double pixelsPerMm);

}  // namespace platform
