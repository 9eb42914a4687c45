/*
 * Joins a result list, a count that may finish after the search has returned, and the handler told
 * of that count.
 */
#pragma once

#include "dialogs/common/SearchList.h"
#include "dialogs/purchasers/IPurchaserSearch.h"
#include "platform/firebird/BackgroundCount.h"

class IConfiguration;
class IPostCodes;

// The purchasers of the business database, searched in a list of the window's own.
class PurchaserSearch final : public IPurchaserSearch {
 public:
  PurchaserSearch(IConfiguration* configuration, IPostCodes* postCodes);

  platform::Dataset* results() override { return list_.dataset(); }
  int search(const QString& text) override;
  void onCounted(std::function<void(int rows)> handler) override { counted_ = std::move(handler); }
  bool edit(QWidget* owner, const QString& ident) override;

 private:
  // Neither pointer is owned; both are handed on to the editor window, so they must live as long
  // as this object.
  IConfiguration* configuration_;
  IPostCodes* postCodes_;
  SearchList list_;
  platform::BackgroundCount count_;
  // Empty until onCounted is called, and then a late count is dropped.
  std::function<void(int rows)> counted_;
};
