// Output of the selected cash receipts straight through their document class.
#include "mainwindow/archive/ArchivePage.h"

void ArchivePage::outputCashReceipts(int /*mode*/) {}
