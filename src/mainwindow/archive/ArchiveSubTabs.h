#pragma once

#include <QString>

#include <array>

// The eleven sub-pages of the archive's page control ZakladkiArchiwum, in page order. Each
// row says what the archive's handlers need of one list: its controls by name, its filter
// list, how it is found again, and which of the buttons below the sub-pages it offers.
// Control names that a sub-page lacks are null.
struct ArchiveSubTab {
  int index;
  const char* sheet;    // the page of ZakladkiArchiwum
  const char* caption;  // its tab caption
  // The number of the list's filter settings (Sorting, 0 to 9); -1 for the correcting notes,
  // which order their own query; 21 for the cash receipts' own filter record.
  int list;
  const char* grid;
  const char* dataSource;  // the data module's source the grid shows
  // The table whose rows decide whether the sub-page is offered (null: always offered).
  const char* table;
  const char* numberColumn;  // the column that names a document of the list
  // Finds the document of that number in the list and makes it the current row.
  bool (*locateInList)(const QString& number, bool warn);
  bool paymentColours;  // rows coloured by their payment state (documents that can be paid)

  // ---- filter controls
  const char* sellerCombo;
  const char* purchaserCombo;
  const char* filterBox;  // the filter switch (a later panel adds it; its state is the list's until then)
  // The period box, whose change handler reloads the list while the filter is on (null:
  // reloaded as is).
  const char* periodHandler;

  // The refresh button (reload and keep the current document); its name without "Refresh"
  // is the prefix of the panel's buttons.
  const char* refreshHandler;

  // ---- the buttons below the sub-pages
  bool offersIssueAsNew;    // "Wystaw jako nową"
  bool offersReopen;        // "Popraw dokument"
  const char* invoiceHint;  // "Wystaw fakturę" shown with this hint (null: hidden)
  bool offersPurchaseNote;  // "Nota Korygująca"

  // ---- what the other archive operations do on it
  bool printsEnvelopes;  // the toolbar's envelope button prints the selected rows' envelopes
};

namespace archive {

enum SubTab : int {
  Podstawowe = 0,
  WZ = 1,
  ProForma = 2,
  Zakupowe = 3,
  Korygujace = 4,
  Zaliczkowe = 5,
  Eksportowe = 6,
  Noty = 7,
  Wplaty = 8,
  Zagraniczne = 9,
  KorygujaceRR = 10,
};

constexpr int kSubTabCount = 11;

const std::array<ArchiveSubTab, kSubTabCount>& subTabs();
// The row of a page index; null outside 0 to 10.
const ArchiveSubTab* subTab(int index);

// The archive's page in the main window's page control and tab history.
constexpr int kArchivePage = 1;

}  // namespace archive
