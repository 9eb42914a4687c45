#pragma once

#include "records/parties/PartyReferences.h"

// Every column that names a seller: the documents' and the ledger's sellers with their
// snapshots, corrections and the issuers of accounting notes.
const PartyReferences& vendorReferences();
