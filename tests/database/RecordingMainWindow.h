/*
 * Keeps the last value or a running count of the calls it receives, so a test can act on the data
 * module and then read the public fields. takeStock and failRecalculation work the other way: the
 * test sets them beforehand to steer the answers.
 */
#pragma once

#include "database/DataModuleEvents.h"

#include <QStringList>

#include <map>
#include <optional>
#include <stdexcept>

// A stand-in of the main window for the data module's events: records what they ask of it.
class RecordingMainWindow : public IDataModuleEvents {
 public:
  void showPaidState(DatasetKind list, bool paid) override {
    paidBoxes[list] = paid;
    ++paidStatesShown;
  }
  void showPaidAmounts(const QString& paid, const QString& remaining) override {
    paidText = paid;
    remainingText = remaining;
  }
  void showPurchaseRrButtons(bool visible) override { rrButtons = visible; }
  void showOrderSellerInfo(const QString& text) override { sellerInfo = text; }
  void showOrders(const QString& number) override { orders << number; }
  bool itemsTakeStock() override { return takeStock; }
  void recalculateDocument() override {
    // Counted before the throw, so a recalculation that fails is still recorded.
    ++recalculations;
    if (failRecalculation) throw std::runtime_error("recalculation failed");
  }
  void applyDiscountToCurrent() override { ++discounts; }
  void confirmItem() override { ++confirmations; }

  // Holds the last state shown for each list; paidStatesShown also counts the repeats.
  std::map<DatasetKind, bool> paidBoxes;
  QString paidText;
  QString remainingText;
  // Empty until the first call, which tells never asked apart from asked to hide.
  std::optional<bool> rrButtons;
  QString sellerInfo;
  QStringList orders;
  bool takeStock = false;
  bool failRecalculation = false;
  int paidStatesShown = 0;
  int recalculations = 0;
  int discounts = 0;
  int confirmations = 0;
};
