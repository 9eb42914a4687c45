#pragma once

#include "database/DatasetKind.h"

#include <QString>

#include <vector>

class BusinessWork;

// Where the business database names a party (a purchaser or a seller) by its key, and the
// operations that rest on it: whether anything uses a key, whether a new key fits every
// column that must take it, and carrying a key change and a hidden version to those
// columns. Table and column names come only from these fixed descriptions.

// A column that names the party, with the snapshot column beside it where the row keeps
// the hidden version it was issued to.
struct PartyColumn {
  const char* table;
  const char* column;
  const char* snapshot = nullptr;
  // The edition whose tables these are (devices 2, vehicles 1); -1 for every edition.
  int edition = -1;
};

// A snapshot column tied to the hidden version where its current column names the party.
struct PartySnapshot {
  const char* table;
  const char* snapshot;
  const char* current;
};

struct PartyReferences {
  // The party's own table (keyed by IDENT) and the data module's kind of it.
  const char* partyTable;
  DatasetKind tableKind;
  // Log source and name of the party's record class.
  const char* source;
  const char* className;
  // Carried to a new key, in this order.
  std::vector<PartyColumn> renamed;
  // Tied to a hidden version, in this order.
  std::vector<PartySnapshot> snapshots;
  // Asked whether anything names the key (the column or its snapshot).
  std::vector<PartyColumn> probed;
};

// True when a row of any probed table names the key. A probe that cannot be answered
// counts as a use: a party is never deleted, nor edited without a version, on a guess.
bool isPartyUsed(const PartyReferences& references, const QString& key);

// False (and the reason in `why`) when a column that holds the former key is narrower
// than the new key, so carrying it over could not succeed; checked before anything is
// written.
bool keyFitsReferences(const PartyReferences& references, const QString& formerKey, const QString& key, QString* why);

// Within the unit of work: moves every reference from the former key to the key (when they
// differ) and ties the snapshots that are still empty to the version key (when it differs
// from the key), one statement per table so that each row is written once. False at the
// first statement that fails; the caller undoes the unit.
// keyFitsReferences is asked first: a column too narrow for a key is left out here.
bool renamePartyReferences(BusinessWork& work, const PartyReferences& references, const QString& formerKey,
                           const QString& key, const QString& versionKey);

// The same as a unit of its own, the key checked first, committed; false (nothing
// changed) when it failed.
bool commitPartyRename(const PartyReferences& references, const QString& formerKey, const QString& key,
                       const QString& versionKey);
