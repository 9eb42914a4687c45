/*
 * Makes and releases the objects the model owns for a run, in three separate calls. The rate lists
 * are made apart from the rest because they need configuration and iniFile set first.
 */
#include "mainwindow/model/MainWindowModel.h"

#include "core/password/Password.h"
#include "mainwindow/sorting/Sorting.h"
#include "rates/RateSources.h"

// Both are defined here because destroying the password and sorting members needs their full
// types, which the header only declares.
MainWindowModel::MainWindowModel() = default;

MainWindowModel::~MainWindowModel() = default;

void MainWindowModel::createRunObjects() {
  savedRemarksPicture = std::make_unique<QByteArray>();
  currentNumeration = std::make_unique<Numeration>();
  ledgerNumeration = std::make_unique<Numeration>();
  currentVendor = SmartRef<Vendor>::adopt(new Vendor);
  currentPurchaser = SmartRef<Purchaser>::adopt(new Purchaser);
  correctedItems = SmartRef<IDocumentItems>::adopt(newDocumentItems());
  currentSignature = SmartRef<signature>::adopt(new signature);
}

void MainWindowModel::makeCurrencyTables() {
  currencyTables = std::make_unique<currencies>(rateSourcesOf(configuration, iniFile));
}

// Clearing an empty pointer does nothing, so a second call is harmless.
void MainWindowModel::freeRunObjects() {
  savedRemarksPicture.reset();
  currentSignature = {};
  currentNumeration.reset();
  ledgerNumeration.reset();
  wystawItems = {};
  correctedItems = {};
  currentVendor = {};
  currentPurchaser = {};
  // The rate lists save downloaded rates as they go.
  currencyTables.reset();
}
