#include "mainwindow/archive/ArchivePage.h"

#include "mainwindow/grids/ListGrids.h"
#include "mainwindow/model/MainWindowModel.h"

// The archive's lists take the behaviour every list of the window shares: their notes, the
// mouse release, and Enter and the double click that reopen the selected document.
void ArchivePage::installListGrids() {
  if (model_.listGrids) model_.listGrids->installOnPage(this);
}
