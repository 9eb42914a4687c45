#pragma once

class QTableView;

// The columns the register grids show until the user arranges them (the saved column
// layouts replace them): the lists of sellers, purchasers, wares, devices and vehicles,
// the devices' and vehicles' order history, the tax ledger and its economic events. Each
// list of records ends with the untitled column of the note picture.
enum class RegisterColumns { Sellers, Purchasers, Wares, Devices, Vehicles, OrderHistory, Ledger, EconomicEvents };

void attachRegisterColumns(QTableView* grid, RegisterColumns list);
