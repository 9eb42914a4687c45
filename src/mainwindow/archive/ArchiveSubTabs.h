#pragma once

#include "documents/archive/ArchiveTabs.h"
#include "mainwindow/listview/ListViewNames.h"

#include <QString>

#include <array>

// The eleven sub-pages of the archive's page control ZakladkiArchiwum, in page order. Each
// row says what the archive's handlers need of one list: its list view's control names, its
// filter list, how it is reloaded and found again, and which of the buttons below the
// sub-pages it offers.
struct ArchiveSubTab {
  archivetab::ArchiveTab index;
  const char* sheet;    // the page of ZakladkiArchiwum
  const char* caption;  // its tab caption
  // The number of the list's filter settings (Sorting, 0 to 9); -1 for the correcting notes,
  // which order their own query; 21 for the cash receipts' own filter record.
  int list;
  const char* dataSource;  // the data module's source the grid shows
  // The table whose rows decide whether the sub-page is offered (null: always offered).
  const char* table;
  const char* numberColumn;  // the column that names a document of the list
  // Finds the document of that number in the list and makes it the current row.
  bool (*locateInList)(const QString& number, bool warn);
  bool paymentColours = false;  // rows coloured by their payment state (documents that can be paid)

  // The period box, whose change handler reloads the list while the filter is on (null:
  // reloaded as is).
  const char* periodHandler = nullptr;
  // The period box is enabled and disabled with the filter switch (the others keep their state).
  bool periodSwitched = false;

  // ---- the buttons below the sub-pages
  bool offersIssueAsNew = false;      // "Wystaw jako nową"
  bool offersReopen = true;           // "Popraw dokument"
  const char* invoiceHint = nullptr;  // "Wystaw fakturę" shown with this hint (null: hidden)
  bool offersPurchaseNote = false;    // "Nota Korygująca"

  // ---- what the other archive operations do on it
  bool printsEnvelopes = false;  // the toolbar's envelope button prints the selected rows' envelopes

  // ---- the controls of its list view
  ListViewNames view;
};

namespace archive {

const std::array<ArchiveSubTab, archivetab::kCount>& subTabs();
// The row of a page index; null outside 0 to 10.
const ArchiveSubTab* subTab(int index);

// The archive's page in the main window's page control and tab history.
constexpr int kArchivePage = 1;

}  // namespace archive
