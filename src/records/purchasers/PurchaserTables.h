#pragma once

#include "records/parties/PartyReferences.h"

#include <QString>

class BusinessWork;

// Every column that names a purchaser: the documents' buyers and receivers with their
// snapshots, the ledger, accounting notes, group memberships, devices and vehicles.
const PartyReferences& purchaserReferences();

// Within the unit: the purchasers whose default receiver is the former key name the key.
bool renameReceivers(BusinessWork& work, const QString& formerKey, const QString& key);
