#pragma once

#include <functional>

class QComboBox;
class QWidget;
class Sorting;
class sortKasa;

// Fills a seller box and a buyer box with their idents and an empty first item.
struct PartyBoxFillers {
  std::function<void(QComboBox*)> sellers;
  std::function<void(QComboBox*)> buyers;
};
// The visible sellers, and the contractors of every group ("-- wszyscy --").
PartyBoxFillers registerPartyBoxFillers();

// Sets the archive's and the orders' filter controls of the window from the list models,
// list by list in the start-up's order (lists 0, 7, 1, 2, 3, 5, 6, 4, 8, the cash list 21
// and 9). Controls are found by name; a page that has not got a control yet is passed over.
// Period boxes and date pickers are set quietly; check boxes and edits announce the change,
// so their handlers copy it into the model and reload the list. Seller and buyer boxes are
// filled first and then set to the stored ident (no item when it is not among them; the
// model keeps it).
void loadSortControls(QWidget* window, Sorting& sorting, const sortKasa& cash, const PartyBoxFillers& fillers);
