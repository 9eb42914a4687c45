#include "mainwindow/model/MainWindowModel.h"

#include "core/password/Password.h"
#include "mainwindow/sorting/Sorting.h"

MainWindowModel::MainWindowModel() = default;

MainWindowModel::~MainWindowModel() = default;

void MainWindowModel::createRunObjects() {
  savedRemarksPicture = std::make_unique<QByteArray>();
  currentNumeration = std::make_unique<Numeration>();
  ledgerNumeration = std::make_unique<Numeration>();
  currencyTables = std::make_unique<standin::CurrencyTables>();
  currentVendor = SmartRef<standin::Party>::adopt(new standin::Party);
  currentPurchaser = SmartRef<standin::Party>::adopt(new standin::Party);
  correctedItems = SmartRef<standin::DocumentItems>::adopt(new standin::DocumentItems);
  currentSignature = SmartRef<standin::Signature>::adopt(new standin::Signature);
}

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
