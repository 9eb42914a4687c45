#pragma once

#include <QString>

#include <functional>

class BusinessWork;
struct PartyReferences;

namespace platform {
class Dataset;
}

// Writing a party's row (a purchaser or a seller) as one unit of work: the hidden version
// of the former row, the carried key, the tied snapshots, further renames and the party's
// own row are committed together by the row's post, or undone together.

// The key of a hidden version of the stored key: its first 80 characters and the moment
// as "yyyy-MM-dd HH:mm:ss" (the time left out at exactly midnight). When the party's table
// already holds that key (two versions in one second), "_2", "_3", … follow, with the
// stored key cut so that the whole stays within 99 characters.
QString newVersionKey(const PartyReferences& references, const QString& storedKey);

// Writes the party into the table's current row (in insert or edit state) and posts it; on a
// failure it undoes the unit, reports it and answers false.
using PartyRowPost = std::function<bool(platform::Dataset& table, BusinessWork& work)>;
// Statements of the unit beside the references (the purchasers' default receivers); false
// when one failed.
using PartyRename = std::function<bool(BusinessWork& work)>;

// Writes the party into the dataset's current row (in insert or edit state) and posts it,
// which commits the unit; a failure undoes the unit, is logged under "<class>::post" and
// shown as message 68. Either way the party's list is reopened on the key, so that it shows
// the stored state. True only when the row was posted.
bool postPartyRow(const PartyReferences& references, platform::Dataset& dataset, BusinessWork& work,
                  const std::function<void(platform::Dataset&)>& write, const QString& key);

// A new party: refused with the message when a row (hidden versions too) holds the key;
// otherwise a row with USUNIETY 0 is appended and posted. True only when it was written.
bool insertPartyRow(const PartyReferences& references, const QString& key, int keyTakenMessage,
                    const PartyRowPost& post);

// The stored party under its (maybe new) key: refused with the message when another row
// holds the new key. In mode 1, when anything uses the party, its former row becomes a
// hidden version and a new row (with the former USUNIETY) takes the party; otherwise the
// row is rewritten. A new key is first checked against every column that must take it and
// then carried to them, the snapshots without a version tied to it, in the commit of the
// row. A failure before the post (the stored row gone, a key too long, a statement) is
// logged, undone and shown as message 68. True only when the row was written.
bool updatePartyRow(const PartyReferences& references, const QString& storedKey, const QString& key, int mode,
                    int keyTakenMessage, const PartyRowPost& post, const PartyRename& alsoRename = {});

// Marks the party's row removed (USUNIETY 1) when the table holds it; false when the row
// could not be written (logged, nothing changed).
bool markPartyRemoved(const PartyReferences& references, const QString& key);
