#pragma once

#include "records/classification/DocumentTypes.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// The layout of the issue tab for the kind of the document being made, as data: which
// controls are shown and enabled, what some labels say, which lower pages are offered and
// which one is in front, and the few handlers the layout runs. It is built in the order the
// tab applies it (the base layout, the changes of the kind, of a correction and the last
// rule), so applying the steps one after the other gives the tab its layout.
namespace wystawlayout {

// What the layout depends on besides the document type.
struct Input {
  DocumentTypes types;
  int edition = 0;              // 1 car service, 2 service: the registration box is offered
  bool newDocument = true;      // the items are not loaded from a stored document
  int correctedKind = 0;        // the kind of the corrected items (a correction of an EU invoice)
  bool receiverTicked = false;  // "Odbiorca"
  bool exemptionTicked = true;  // "Umieść podstawę na fakturze"
};

// What a step runs besides setting controls, in this order within its step.
enum class Action {
  RecomputePaymentDate,       // the payment date from its preset
  TaxExemptionVisibility,     // the exemption basis enabled by its tick
  SalesEventAndColumn,        // the default sales event and ledger column "07"
  PurchaseEventAndColumn,     // the default purchase event and ledger column "14"
  UntickReceiver,             // "Odbiorca" unticked (its handler disables the box)
  RunFundClick,               // the RR fund tick applied to the kind
  ZeroPreviousAdvances,       // the earlier advances set to 0
  NetPricesAndApply,          // the price basis "netto", applied
  UntickProForma,             // "pro-forma" unticked
};

struct Step {
  std::map<QString, bool> visible;
  std::map<QString, bool> enabled;
  std::map<QString, QString> texts;
  std::map<QString, bool> tabs;  // the lower pages offered (page widget names)
  std::optional<int> page;       // the page of PageControl2 in front
  std::vector<Action> actions;   // run after the step's controls are set
};

// The steps for the input.
std::vector<Step> layoutSteps(const Input& input);

// The controls as the steps leave them (later steps win), and every action in order.
struct Result {
  std::map<QString, bool> visible;
  std::map<QString, bool> enabled;
  std::map<QString, QString> texts;
  std::map<QString, bool> tabs;
  int page = 0;
  std::vector<Action> actions;
};
Result fold(const std::vector<Step>& steps);

// The pages of PageControl2 by index.
enum Page { Summary = 0, ExportData = 1, CorrectionData = 2, OrderData = 3 };

}  // namespace wystawlayout
