/*
 * Maps each grid's address to a guarded pointer to its check box, so a box destroyed by Qt reads
 * back as null.
 */
#include "core/grids/InvoiceDBGrids.h"

#include <QCheckBox>

void InvoiceDBGrids::release() { delete this; }

void InvoiceDBGrids::registerGrid(QTableView* grid, QCheckBox* paidBox) {
  // A null grid is ignored.
  if (!grid || grids_.count(grid)) return;
  grids_.emplace(grid, std::make_unique<InvoiceGridSettings>(InvoiceGridSettings{paidBox}));
}

QCheckBox* InvoiceDBGrids::paidBox(const QTableView* grid) const {
  const auto it = grids_.find(grid);
  return it == grids_.end() ? nullptr : it->second->paidBox.data();
}

ReleasePtr<IInvoiceDBGrids> newInvoiceDBGrids() { return ReleasePtr<IInvoiceDBGrids>(new InvoiceDBGrids()); }
