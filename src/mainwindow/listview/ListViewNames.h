#pragma once

#include <initializer_list>

// What the names of one document list view are in the window. Control names are unique
// across the window and are the names users' settings and the start-up know the controls by,
// so each list says the names of its own; a null name: the list has no such control.

// The switches of a list's filter group, each a flag of the list's filter settings: the flag
// boxes, and the switches of the kind, seller and buyer boxes.
enum class ListFlag { TransferOnly, UnpaidOnly, OverdueOnly, BySaleDate, FinalOnly, KindFilter, SellerFilter, BuyerFilter };

struct ListFlagBox {
  ListFlag flag;
  const char* name;
  const char* text = nullptr;  // null: the flag's usual caption
};

// The search group: the number radio carries no state (the number is searched when neither
// of the others is chosen).
struct ListSearchNames {
  const char* group = nullptr;  // null: the list has no search group
  const char* numberRadio = nullptr;
  const char* purchaserRadio = nullptr;  // null: no search by purchaser
  const char* itemsRadio = nullptr;
  const char* edit = nullptr;
  const char* clear = nullptr;
};

// The filter group: its switch, the period box and its date pickers, the kind, seller and
// buyer boxes with their switches, and the flag boxes, two to a row in the order given.
struct ListFilterNames {
  const char* group = nullptr;  // null: the list has no filter group of this shape
  const char* filterSwitch = nullptr;
  const char* period = nullptr;
  const char* from = nullptr;
  const char* to = nullptr;
  const char* fromLabel = nullptr;  // null: "Od"
  const char* toLabel = nullptr;    // null: "Do"
  const char* kindSwitch = nullptr;
  const char* kindBox = nullptr;
  const char* sellerSwitch = nullptr;  // null: the seller box is led by a plain label
  const char* sellerBox = nullptr;
  const char* buyerSwitch = nullptr;
  const char* buyerBox = nullptr;
  std::initializer_list<ListFlagBox> flags = {};
};

struct ListViewNames {
  // Appended to the names of the view's own panels and labels (which no setting knows).
  const char* suffix;
  const char* grid;
  // The navigation buttons are named by this prefix and First, Prior, Next, Last, Refresh, Delete.
  const char* navigation;
  const char* paidBox;       // null: the documents of the list cannot be paid
  const char* confirmation;  // the link that mails a payment confirmation, beside the paid box
  const char* noteButton;
  const char* noteHint;  // null: "Notatka wybranego dokumentu"
  ListSearchNames search;
  ListFilterNames filter;
};
