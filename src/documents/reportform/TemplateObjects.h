#pragma once

#include "platform/report/Report.h"

#include <QString>

// Printouts show, hide, place and size named objects of their template. Positions and
// widths come in the template's length units, 1/96 inch, as the document layouts were
// first drawn; our templates measure in millimetres. A missing template or object is
// left alone.
constexpr double templateUnitsToMm(double units) { return units * 25.4 / 96.0; }

inline void showObject(platform::Report* report, const QString& name, bool visible) {
  if (!report) return;
  if (auto* object = report->findObject(name)) object->setVisible(visible);
}

inline void setObjectWidth(platform::Report* report, const QString& name, double units) {
  if (!report) return;
  if (auto* object = report->findObject(name)) object->resize(templateUnitsToMm(units), object->geometry().height());
}

inline void setObjectLeft(platform::Report* report, const QString& name, double units) {
  if (!report) return;
  if (auto* object = report->findObject(name)) object->move(templateUnitsToMm(units), object->geometry().y());
}
