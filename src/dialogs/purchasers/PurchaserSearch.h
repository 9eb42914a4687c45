#pragma once

#include "dialogs/common/SearchList.h"
#include "dialogs/purchasers/IPurchaserSearch.h"

class IConfiguration;
class IPostCodes;

// The purchasers of the business database, searched in a list of the window's own.
class PurchaserSearch final : public IPurchaserSearch {
 public:
  PurchaserSearch(IConfiguration* configuration, IPostCodes* postCodes);

  platform::Dataset* results() override { return list_.dataset(); }
  int search(const QString& text) override;
  bool edit(QWidget* owner, const QString& ident) override;

 private:
  IConfiguration* configuration_;
  IPostCodes* postCodes_;
  SearchList list_;
};
