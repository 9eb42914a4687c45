/*
 * Searches the wares into a list of its own and passes the chosen ones to a document's items. The
 * constructor sets the price formats once on that list's dataset, and each search hands the same
 * dataset to Ware::find. Editing opens the ware window with the settings kept from the
 * constructor.
 */
#include "dialogs/wares/WareSearch.h"

#include "database/TFormDatabase.h"
#include "dialogs/wares/WareDialogs.h"
#include "documents/items/IDocumentItems.h"
#include "platform/firebird/Dataset.h"
#include "records/classification/DocumentTypes.h"
#include "records/wares/Ware.h"

WareSearch::WareSearch(IDocumentItems* items, int priceBasis, IConfiguration* configuration,
                       const LumenoPrintSettings* printSettings)
    : items_(items),
      priceBasis_(priceBasis),
      configuration_(configuration),
      printSettings_(printSettings),
      list_(QStringLiteral("L_TowarySzukaj"),
            {QStringLiteral("IDENT"), QStringLiteral("NAZWA"), QStringLiteral("JM"), QStringLiteral("NETTO"),
             QStringLiteral("VAT"), QStringLiteral("BRUTTO"), QStringLiteral("PKWIU"), QStringLiteral("OPIS")}) {
  platform::Dataset* rows = list_.dataset();
  if (!rows) return;
  // The prices show with the decimals the wares list of the main window shows them with.
  const platform::Dataset* shared = FormDatabase ? FormDatabase->getQuery(DatasetKind::Towary) : nullptr;
  for (const QString& price : {QStringLiteral("NETTO"), QStringLiteral("BRUTTO")}) {
    const platform::FieldDef* def = shared ? shared->findFieldDef(price) : nullptr;
    // Falls back to two decimals when the shared list is absent, lacks the column or has no format
    // for it.
    rows->fieldDef(price).displayFormat = def && !def->displayFormat.isEmpty() ? def->displayFormat : QStringLiteral("#0.00");
  }
}

int WareSearch::search(const QString& text) { return Ware::find(list_.dataset(), text); }

// Without items there is no document type to ask, so the answer is true, and addWare then does
// nothing.
bool WareSearch::canModifyItems() { return !items_ || ::canModifyItems(items_->getDocumentType()); }

void WareSearch::addWare(const QString& ident) {
  if (items_) items_->addWare(ident);
}

bool WareSearch::edit(QWidget* owner, const QString& ident) {
  // The ware window writes the saved ident back through its reference, so it gets a copy; a
  // changed ident does not reach the caller.
  QString edited = ident;
  return showFormWareEdit(owner, printSettings_, nullptr, configuration_, priceBasis_, edited);
}
