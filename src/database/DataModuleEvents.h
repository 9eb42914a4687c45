#pragma once

#include "database/DatasetKind.h"

#include <QString>

// What the main window does when the data module's lists move and its working items
// change. The main window implements it and hands itself to the data module
// (TFormDatabase::setEvents), so the database layer never includes the main window.
class IDataModuleEvents {
 public:
  // ---- the archive lists, on every change of their current row

  // The paid box of a document list (the sales invoices' checkZaplacona0, ...): checked
  // when the current document is paid.
  virtual void showPaidState(DatasetKind list, bool paid) = 0;
  // The paid and remaining amounts of the current sales invoice (edtWplacono, edtPozostalo).
  virtual void showPaidAmounts(const QString& paid, const QString& remaining) = 0;
  // The five buttons of a VAT RR purchase document in the purchase archive.
  virtual void showPurchaseRrButtons(bool visible) = 0;
  // The seller's information of the current service order (memoInfoSprzedawca).
  virtual void showOrderSellerInfo(const QString& text) = 0;
  // Lists the orders of the current device (its NR) or vehicle (its NR_REJ): the orders
  // whose shipment key is that number.
  virtual void showOrders(const QString& number) = 0;

  // ---- the working items of the issue tab

  // Whether a changed quantity or name is checked against the ware's stock: the item list
  // was not loaded from a stored document and its document type moves stock.
  virtual bool itemsTakeStock() = 0;
  // The document's totals are computed again.
  virtual void recalculateDocument() = 0;
  // The item list applies the current item's discount.
  virtual void applyDiscountToCurrent() = 0;
  // The item being typed is confirmed (the confirm button btnPotwierdzPoz).
  virtual void confirmItem() = 0;

 protected:
  virtual ~IDataModuleEvents() = default;
};
