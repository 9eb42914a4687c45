#pragma once

#include "dialogs/common/SearchList.h"
#include "dialogs/wares/IWareSearch.h"

class IConfiguration;
class IDocumentItems;
class LumenoPrintSettings;

// The wares of the business database, searched in a list of the window's own and added to
// the items of a document.
class WareSearch final : public IWareSearch {
 public:
  WareSearch(IDocumentItems* items, int priceBasis, IConfiguration* configuration,
             const LumenoPrintSettings* printSettings);

  platform::Dataset* results() override { return list_.dataset(); }
  int search(const QString& text) override;
  bool canModifyItems() override;
  void addWare(const QString& ident) override;
  bool edit(QWidget* owner, const QString& ident) override;

 private:
  IDocumentItems* items_;
  int priceBasis_;
  IConfiguration* configuration_;
  const LumenoPrintSettings* printSettings_;
  SearchList list_;
};
