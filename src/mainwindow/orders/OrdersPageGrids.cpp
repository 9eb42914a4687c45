#include "mainwindow/orders/OrdersPage.h"

#include "mainwindow/grids/ListGrids.h"
#include "mainwindow/model/MainWindowModel.h"

// The orders list takes the behaviour every list of the window shares: its notes and the
// mouse release. Its double click and Enter are the page's own.
void OrdersPage::installListGrids() {
  if (model_.listGrids) model_.listGrids->installOnPage(this);
}
