#pragma once

#include "core/memory/Releasable.h"

#include <QPointer>

#include <map>
#include <memory>

class QCheckBox;
class QTableView;

// Pairs the document grids with the check box that marks their documents paid. The main
// window makes one when it is built and registers the sales invoice archive with its box.
// Neither grids nor check boxes are owned.
class IInvoiceDBGrids {
 public:
  virtual void release() = 0;
  // A grid already registered keeps its first check box.
  virtual void registerGrid(QTableView* grid, QCheckBox* paidBox) = 0;
  // The paid box of a registered grid; null for any other grid.
  virtual QCheckBox* paidBox(const QTableView* grid) const = 0;

 protected:
  virtual ~IInvoiceDBGrids() = default;
};

class InvoiceDBGrids final : public IInvoiceDBGrids {
 public:
  struct InvoiceGridSettings {
    QPointer<QCheckBox> paidBox;
  };

  void release() override;
  void registerGrid(QTableView* grid, QCheckBox* paidBox) override;
  QCheckBox* paidBox(const QTableView* grid) const override;

 private:
  ~InvoiceDBGrids() override = default;

  std::map<const QTableView*, std::unique_ptr<InvoiceGridSettings>> grids_;
};

ReleasePtr<IInvoiceDBGrids> newInvoiceDBGrids();
