#pragma once

#include <QString>

// What the rest of the main window asks of the issue tab.
class IIssueTab {
 public:
  // When the tab holds a stored document, puts the tab's own settings back (so that the
  // options saved at close are the tab's own).
  virtual void restoreWystawSettings() = 0;
  // Starts a new, empty document.
  virtual void newDocument() = 0;
  // Refills the seller, purchaser and ware boxes and applies the seller again.
  virtual void refreshWystawComboBoxes() = 0;
  // The texts the envelope dialog starts from: seller, purchaser and purchaser group.
  virtual QString sellerText() const = 0;
  virtual QString purchaserText() const = 0;
  virtual QString purchaserGroupText() const = 0;

 protected:
  ~IIssueTab() = default;
};
