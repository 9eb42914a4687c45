#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {
class Dataset;
}

// What the purchaser search TFormFindPurchaser works with: its own result list, the search
// and the purchaser editor.
class IPurchaserSearch {
 public:
  virtual ~IPurchaserSearch() = default;
  // The list the grid shows; null without a database.
  virtual platform::Dataset* results() = 0;
  // Fills the list with the purchasers in use that match the text (every one for an empty
  // text); the number of them, 0 when the search failed, or -1 while a long list is being
  // counted: the handler set by onCounted hears the number then.
  virtual int search(const QString& text) = 0;
  // Who hears the number of the last search's purchasers when it comes later.
  virtual void onCounted(std::function<void(int rows)> handler) = 0;
  // Opens the purchaser editor on the ident; true when it saved the purchaser.
  virtual bool edit(QWidget* owner, const QString& ident) = 0;
};
