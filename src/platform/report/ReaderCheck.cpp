/*
 * Walks the pages in order and collects a message for each layout fault, comparing a page's body
 * bands with its printable area and with the page after it. Margin bands and bands of almost no
 * height count as absent in both checks. Page numbers in the messages count from 1.
 */
#include "platform/report/ReaderCheck.h"

#include <algorithm>

namespace platform {

namespace {

// A band that shows nothing (all its objects hidden) is nothing to a reader.
bool isBody(const PreparedBand& band) {
  return band.kind != PreparedBand::Kind::Margin && band.bottom - band.top > 0.01;
}

bool hasBody(const PreparedPage& page) { return std::any_of(page.bands.begin(), page.bands.end(), isBody); }

// The lowest edge of the page's body; the body's top when it holds nothing.
double bodyBottom(const PreparedPage& page) {
  double bottom = page.printable.top();
  for (const auto& band : page.bands)
    if (isBody(band)) bottom = std::max(bottom, band.bottom);
  return bottom;
}

QString bandName(const PreparedBand& band) {
  return band.name.isEmpty() ? QStringLiteral("bez nazwy") : QStringLiteral("\"%1\"").arg(band.name);
}

}  // namespace

QStringList readerFaults(const PreparedReport& report) {
  QStringList faults;
  const size_t count = report.pages.size();
  for (size_t p = 0; p < count; ++p) {
    const PreparedPage& page = report.pages[p];
    if (p > 0) {
      // Only the first body band matters: a page that opens with a Heading passes, whatever rows
      // follow it.
      const auto first = std::find_if(page.bands.begin(), page.bands.end(), isBody);
      if (first != page.bands.end() && first->kind == PreparedBand::Kind::Row)
        faults.push_back(QStringLiteral("strona %1 zaczyna się od wiersza tabeli bez jej nagłówka (pasmo %2)")
                             .arg(p + 1)
                             .arg(bandName(*first)));
      if (first != page.bands.end() && first->kind == PreparedBand::Kind::Total)
        faults.push_back(QStringLiteral("strona %1 zaczyna się od sumy tabeli bez jej nagłówka (pasmo %2)")
                             .arg(p + 1)
                             .arg(bandName(*first)));
    }
    // The count test comes first because it guards the access to page p + 1. An empty printable
    // area has no third to measure against.
    if (p + 1 < count && !page.endsOnRequest && hasBody(report.pages[p + 1]) && !page.printable.isEmpty()) {
      // With a printable area from 10 to 280 mm the limit is 100 mm: a body ending at 90 is
      // reported, one ending at 100 is not.
      const double third = page.printable.top() + page.printable.height() / 3;
      if (bodyBottom(page) < third)
        faults.push_back(QStringLiteral("strona %1 kończy się w górnej jednej trzeciej (%2 mm), choć treść idzie dalej "
                                        "na stronie %3")
                             .arg(p + 1)
                             .arg(bodyBottom(page), 0, 'f', 0)
                             .arg(p + 2));
    }
  }
  return faults;
}

}  // namespace platform
