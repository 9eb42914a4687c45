/*
 * Runs the search on a list the object owns and opens the editor for a found purchaser.
 */
#include "dialogs/purchasers/PurchaserSearch.h"

#include "dialogs/purchasers/PurchaserDialogs.h"
#include "records/purchasers/Purchaser.h"

PurchaserSearch::PurchaserSearch(IConfiguration* configuration, IPostCodes* postCodes)
    : configuration_(configuration),
      postCodes_(postCodes),
      list_(QStringLiteral("L_KontrahenciSzukaj"), {QStringLiteral("IDENT"), QStringLiteral("NAZWISKO"),
                                                    QStringLiteral("FIRMA"), QStringLiteral("NIP"),
                                                    QStringLiteral("MIEJSCOWOSC"), QStringLiteral("ULICA"),
                                                    QStringLiteral("TELEFON")}) {}

// The lambda looks at counted_ only when the count arrives, so a handler set after the search has
// started is still called.
int PurchaserSearch::search(const QString& text) {
  return Purchaser::find(list_.dataset(), text, count_, [this](int rows) {
    if (counted_) counted_(rows);
  });
}

bool PurchaserSearch::edit(QWidget* owner, const QString& ident) {
  // The editor writes a changed ident into its argument; this copy takes it, and the caller's
  // ident stays as it was.
  QString edited = ident;
  return showFormPurchaserEdit(owner, nullptr, configuration_, postCodes_, edited);
}
