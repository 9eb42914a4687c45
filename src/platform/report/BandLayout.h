#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportContext.h"
#include "platform/report/ReportTemplate.h"
#include "platform/report/TableColumns.h"
#include "platform/report/TextMeasurer.h"

#include <QHash>

#include <vector>

// Lays out one band on its own: its height and its items relative to its top left corner.
namespace platform {

// A text whose value is known only when the layout is done (it prints the page total):
// the item keeps its place and gets its lines afterwards.
struct DeferredText {
  size_t item = 0;  // index in the band's (later the page's) items
  const ObjectSpec* object = nullptr;
};

struct LaidBand {
  double height = 0;
  std::vector<PreparedItem> items;
  std::vector<DeferredText> deferred;
  // Moves the band's items down by dy (the band's place on its page).
  void translate(double dx, double dy);
};

// The rules of one band:
// - A text grows downwards to show all its lines (grow); objects below it that it overlaps
//   sideways move down with it.
// - A hidden object, an empty text with hide-empty and a picture without a picture give
//   their room back: objects below them, sideways within their width, move up and the band
//   gets shorter; the space the template leaves below its lowest object stays.
// - A stack places its objects one below the other, each as high as its content.
// - A number (format or money()/fixed()/number()) stays on one line; when it is wider than
//   its box its font gets smaller, down to 70 % (at least 5 pt); a table cell still too
//   wide asks for a wider column (columnWants), which the next layout takes from the
//   stretching column.
class BandLayouter {
 public:
  BandLayouter(const ReportTemplate& report, ReportContext& context, const TextMeasurer& measurer,
               const TableColumns& columns);

  LaidBand layout(const ReportBand& band);
  // The lines of a deferred text, now that the context holds its final values.
  void fillDeferred(PreparedItem& item, const ObjectSpec& object);

  // Widths (mm) that table columns need for numbers that did not fit even in the smallest
  // font.
  const QHash<QString, double>& columnWants() const { return columnWants_; }

 private:
  struct Placement;
  bool objectShown(const ReportObject& object, int depth = 0) const;
  QFont fontOf(const ObjectSpec& object) const;
  void placeText(Placement& p);
  void placeChart(Placement& p);
  void fitText(Placement& p, double width);
  void arrangeStacks(std::vector<Placement>& placements);
  void flow(std::vector<Placement>& placements);
  PreparedItem itemOf(Placement& p, double bandHeight) const;

  const ReportTemplate& report_;
  ReportContext& context_;
  const TextMeasurer& measurer_;
  const TableColumns& columns_;
  QHash<QString, const ReportObject*> objectsByName_;
  QHash<QString, double> columnWants_;
};

}  // namespace platform
