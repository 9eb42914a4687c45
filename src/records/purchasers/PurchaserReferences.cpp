// The columns that name a purchaser, and the checks and renames over them.

#include "records/purchasers/Purchaser.h"

#include "database/DataAccess.h"
#include "records/common/BusinessWork.h"
#include "records/purchasers/PurchaserTables.h"

namespace {

// Devices belong to the service edition, vehicles to the car-service edition.
constexpr int kServiceEdition = 2;
constexpr int kCarServiceEdition = 1;

// Describes to the shared party code where purchaser keys are stored. A new table that names
// purchasers must be entered in each list that applies: missing from renamed, its rows would keep
// the former key after a key change; missing from probed, a purchaser named only there would count
// as unused and could be deleted.
PartyReferences makeReferences() {
  PartyReferences r;
  r.partyTable = "KONTRAHENCI";
  r.tableKind = DatasetKind::Kontrahenci;
  r.source = "CommonCode\\classDb\\ClassPurchaser";
  r.className = "Purchaser";
  // Columns holding the current key, rewritten when the key changes. The snapshot columns are
  // absent because they point to hidden versions, and KONTRAHENCI.ODBIORCA is absent because
  // renameReceivers handles it. A last member limits the entry to one edition.
  r.renamed = {
      {"LUMENO", "ID_KONTRAHENTA"},        {"LUMENO", "ID_ODBIORCY"},
      {"ZLECENIA", "ID_KONTRAHENTA"},      {"ZLECENIA", "ID_ODBIORCY"},
      {"LUMENO_PROFORMA", "ID_KONTRAHENTA"}, {"LUMENO_PROFORMA", "ID_ODBIORCY"},
      {"LUMENO_ZAGR", "ID_KONTRAHENTA"},   {"ZAKUPOWE", "ID_KONTRAHENTA"},
      {"KSIEGA", "ID_KONTRAHENTA"},        {"ZBIORCZE", "ID_KONTRAHENTA"},
      {"ZBIORCZE", "ID_ODBIORCY"},         {"LUMENO_EXPO", "ID_KONTRAHENTA"},
      {"LUMENO_EXPO", "ID_ODBIORCY"},      {"LUMENO_ZAL", "ID_KONTRAHENTA"},
      {"LUMENO_ZAL", "ID_ODBIORCY"},       {"GRUPY_KONTR", "ID_KONTRAHENTA"},
      {"NOTYKSG", "ODBIORCA"},             {"LUMENO_KORYG", "ID_KONTRAHENTA"},
      {"LUMENO_KORYG_RR", "ID_KONTRAHENTA"},
      {"SAMOCHODY", "ID_KONTRAHENTA", nullptr, kCarServiceEdition},
      {"TOCARRA", "ID_KONTRAHENTA", nullptr, kServiceEdition},
  };
  // Each entry gives the table, its snapshot column and the column with the current key. When a
  // version is kept for ABC, a LUMENO row with ABC in ID_KONTRAHENTA and no snapshot yet gets the
  // version key in ID_KONTRAHENTA2; rows that already have a snapshot keep theirs.
  r.snapshots = {
      {"LUMENO", "ID_KONTRAHENTA2", "ID_KONTRAHENTA"},
      {"LUMENO", "ID_ODBIORCY2", "ID_ODBIORCY"},
      {"LUMENO_PROFORMA", "ID_KONTRAHENTA2", "ID_KONTRAHENTA"},
      {"LUMENO_PROFORMA", "ID_ODBIORCY2", "ID_ODBIORCY"},
      {"ZLECENIA", "ID_KONTRAHENTA2", "ID_KONTRAHENTA"},
      {"ZLECENIA", "ID_ODBIORCY2", "ID_ODBIORCY"},
      {"LUMENO_ZAGR", "ID_KONTRAHENTA2", "ID_KONTRAHENTA"},
      {"ZAKUPOWE", "ID_KONTRAHENTA2", "ID_KONTRAHENTA"},
      {"ZBIORCZE", "ID_KONTRAHENTA2", "ID_KONTRAHENTA"},
      {"ZBIORCZE", "ID_ODBIORCY2", "ID_ODBIORCY"},
      {"LUMENO_EXPO", "ID_KONTRAHENTA2", "ID_KONTRAHENTA"},
      {"LUMENO_EXPO", "ID_ODBIORCY2", "ID_ODBIORCY"},
      {"LUMENO_ZAL", "ID_KONTRAHENTA2", "ID_KONTRAHENTA"},
      {"LUMENO_ZAL", "ID_ODBIORCY2", "ID_ODBIORCY"},
      {"LUMENO_KORYG", "ID_KONTRAHENTA2", "ID_KONTRAHENTA"},
      {"LUMENO_KORYG_RR", "ID_KONTRAHENTA2", "ID_KONTRAHENTA"},
  };
  // Every row that names the purchaser keeps it: documents and the ledger (also through a
  // snapshot), corrections, accounting notes, group memberships, devices and vehicles.
  r.probed = {
      {"LUMENO", "ID_KONTRAHENTA", "ID_KONTRAHENTA2"},
      {"LUMENO", "ID_ODBIORCY", "ID_ODBIORCY2"},
      {"ZLECENIA", "ID_KONTRAHENTA", "ID_KONTRAHENTA2"},
      {"ZLECENIA", "ID_ODBIORCY", "ID_ODBIORCY2"},
      {"LUMENO_PROFORMA", "ID_KONTRAHENTA", "ID_KONTRAHENTA2"},
      {"LUMENO_PROFORMA", "ID_ODBIORCY", "ID_ODBIORCY2"},
      {"LUMENO_EXPO", "ID_KONTRAHENTA", "ID_KONTRAHENTA2"},
      {"LUMENO_EXPO", "ID_ODBIORCY", "ID_ODBIORCY2"},
      {"LUMENO_ZAL", "ID_KONTRAHENTA", "ID_KONTRAHENTA2"},
      {"LUMENO_ZAL", "ID_ODBIORCY", "ID_ODBIORCY2"},
      {"ZBIORCZE", "ID_KONTRAHENTA", "ID_KONTRAHENTA2"},
      {"ZBIORCZE", "ID_ODBIORCY", "ID_ODBIORCY2"},
      {"ZAKUPOWE", "ID_KONTRAHENTA", "ID_KONTRAHENTA2"},
      {"LUMENO_ZAGR", "ID_KONTRAHENTA", "ID_KONTRAHENTA2"},
      {"KSIEGA", "ID_KONTRAHENTA", "ID_KONTRAHENTA2"},
      {"LUMENO_KORYG", "ID_KONTRAHENTA", "ID_KONTRAHENTA2"},
      {"LUMENO_KORYG_RR", "ID_KONTRAHENTA", "ID_KONTRAHENTA2"},
      {"NOTYKSG", "ODBIORCA"},
      {"GRUPY_KONTR", "ID_KONTRAHENTA"},
      {"SAMOCHODY", "ID_KONTRAHENTA", nullptr, kCarServiceEdition},
      {"TOCARRA", "ID_KONTRAHENTA", nullptr, kServiceEdition},
  };
  return r;
}

}  // namespace

// Built once, at the first call; the reference stays valid for the rest of the run.
const PartyReferences& purchaserReferences() {
  static const PartyReferences references = makeReferences();
  return references;
}

bool Purchaser::isUsed(const QString& ident) { return isPartyUsed(purchaserReferences(), ident); }

// Kept apart from isUsed(), whose list leaves out ODBIORCA. Being someone's default receiver
// therefore does not make a purchaser used; it only leads to a question before deletion.
bool Purchaser::isReceiverOfOthers(const QString& ident) {
  return DataAccessI::exists(QStringLiteral("SELECT 1 FROM KONTRAHENCI WHERE ODBIORCA = ?"), {ident});
}

// Relies on storedIdent_ still holding the key from before the edit: with ABC stored and XYZ
// entered, references to ABC become XYZ. It commits by itself, so it cannot be one step of a
// caller's larger unit.
bool Purchaser::renameReferences(const QString& versionIdent) {
  return commitPartyRename(purchaserReferences(), storedIdent_, ident_, versionIdent);
}

// Runs inside the caller's unit and leaves the commit to the caller. Equal keys count as success
// without a statement. The new key is bound first, since SET comes before WHERE.
bool renameReceivers(BusinessWork& work, const QString& formerKey, const QString& key) {
  return key == formerKey ||
         work.run(QStringLiteral("UPDATE KONTRAHENCI SET ODBIORCA = ? WHERE ODBIORCA = ?"), {key, formerKey});
}

// An unchanged key returns before a unit is opened. A failed update skips the commit, and the
// answer is false.
bool Purchaser::renameReceiverReferences() {
  if (ident_ == storedIdent_) return true;
  BusinessWork work;
  return renameReceivers(work, storedIdent_, ident_) && work.commit();
}
