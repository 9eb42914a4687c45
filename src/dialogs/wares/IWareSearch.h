#pragma once

#include <QString>

class QWidget;

namespace platform {
class Dataset;
}

// What the ware search TFormFindTowary works with: its own result list, the items of the
// document being issued and the ware editor.
class IWareSearch {
 public:
  virtual ~IWareSearch() = default;
  // The list the grid shows; null without a database.
  virtual platform::Dataset* results() = 0;
  // Fills the list with the wares matching the text (every ware for an empty text); the
  // number of them, 0 when the search failed.
  virtual int search(const QString& text) = 0;
  // Whether the document's items may be changed (not on a later stage of an advance invoice).
  virtual bool canModifyItems() = 0;
  // Adds the ware as the next item of the document.
  virtual void addWare(const QString& ident) = 0;
  // Opens the ware editor on the ident; true when it saved the ware.
  virtual bool edit(QWidget* owner, const QString& ident) = 0;
};
