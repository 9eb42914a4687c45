#pragma once

#include "platform/report/PreparedReport.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// Checks of laid-out pages that hold every template to the same standard: no two words
// overprint, no word is cut off by its own box or broken between two lines, and nothing
// lies outside the sheet's margins.
namespace platform {

// A word as it stands on its page (mm): the box spans its glyphs from the height of the
// capitals above the baseline to the descenders below it.
struct PlacedWord {
  QString text;
  QRectF box;
  const PreparedItem* item = nullptr;
};

// The words of a page's texts, split at ordinary spaces (a no-break space joins).
std::vector<PlacedWord> placedWords(const PreparedPage& page);

// One line per fault, naming the page and the words or the object; empty when all is well.
QStringList layoutFaults(const PreparedReport& report);

}  // namespace platform
