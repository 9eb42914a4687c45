// The items of a stored service order added to the document being made, after its own items.

#include "mainwindow/issue/IssuePage.h"

#include "documents/archive/ItemMerge.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/issue/WorkingItemLines.h"
#include "platform/util/ScopeExit.h"

void IssuePage::appendServiceOrderItems(const QString& orderNumber) {
  IDocumentItems* list = items();
  if (!list) return;
  // Read first: an order that cannot be read adds nothing.
  const std::vector<MergeItem> lines = serviceOrderItemLines(orderNumber);
  {
    // No line and no total is recalculated per posted row; the events come back however the
    // appending ends, and the confirmation below recalculates everything once.
    const platform::ScopeExit eventsBack([list] { list->setChangeEventsEnabled(true); });
    list->setChangeEventsEnabled(false);
    if (platform::Dataset* rows = list->getDataSet())
      for (const MergeItem& line : lines) appendWorkingLine(*rows, line);
  }
  btnPotwierdzPozClick();
}
