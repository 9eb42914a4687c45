/*
 * Directs the work of the group windows to the ware or the purchaser records, depending on the
 * kind fixed at construction. Kind 0 means wares; fillMembers and preview treat any other value as
 * purchasers.
 */
#include "dialogs/groups/GroupStore.h"

#include "documents/lists/RecordLists.h"
#include "records/groups/Group.h"
#include "records/purchasers/Purchaser.h"
#include "records/wares/Ware.h"

namespace {

constexpr int kWareGroups = 0;

}  // namespace

std::unique_ptr<GroupI> GroupStore::makeGroup(const QString& ident, const QString& description,
                                              const QString& storedIdent) {
  return newGroup(kind_, ident, description, storedIdent);
}

void GroupStore::fillGroups(QComboBox* combo) { fillGroupComboBox(kind_, combo, false); }

void GroupStore::fillMembers(QListWidget* list, const QString& groupIdent) {
  if (kind_ == kWareGroups)
    Ware::fillListBox(list, groupIdent);
  else
    Purchaser::fillListBox(list, groupIdent);
}

// The kind's all-label stands in for a group ident, so the same listing returns the records of
// every group.
void GroupStore::fillAll(QListWidget* list) { fillMembers(list, groupSettings(kind_).allLabel); }

// The leading colons reach the free function; without them the name would find this method.
bool GroupStore::removeGroup(const QString& ident) { return ::removeGroup(kind_, ident); }

void GroupStore::preview(const QString& groupIdent) {
  if (kind_ == kWareGroups)
    WaresList(printSettings_, groupIdent).prepare(OutputMode::Preview);
  else
    PurchasersList(groupIdent).prepare(OutputMode::Preview);
}
