// How an edited seller is saved: the comparison that decides it, the hidden version, and
// the carry-over of a changed ident to every table that names the seller.

#include "records/sellers/Vendor.h"

#include "core/convert/Converter.h"
#include "records/common/BusinessWork.h"
#include "records/parties/PartyRow.h"
#include "records/sellers/VendorTables.h"

namespace {

// Builds the one table description that saving, renaming and the usage check share. A new table
// that names a seller needs its entry in renamed and in probed, and in snapshots too if its
// snapshot column is to be maintained.
PartyReferences makeReferences() {
  PartyReferences r;
  r.partyTable = "SPRZEDAWCY";
  r.tableKind = DatasetKind::Sprzedawcy;
  r.source = "CommonCode\\classDb\\ClassVendor";
  r.className = "Vendor";
  // Accounting notes name the seller in WYSTAWCA, the other tables in ID_SPRZEDAWCY. KSIEGA stands
  // here and among the probed tables, but not among the snapshots.
  r.renamed = {
      {"LUMENO", "ID_SPRZEDAWCY"},     {"ZLECENIA", "ID_SPRZEDAWCY"},     {"LUMENO_PROFORMA", "ID_SPRZEDAWCY"},
      {"NOTYKSG", "WYSTAWCA"},         {"ZAKUPOWE", "ID_SPRZEDAWCY"},     {"KSIEGA", "ID_SPRZEDAWCY"},
      {"ZBIORCZE", "ID_SPRZEDAWCY"},   {"LUMENO_EXPO", "ID_SPRZEDAWCY"},  {"LUMENO_ZAL", "ID_SPRZEDAWCY"},
      {"LUMENO_KORYG", "ID_SPRZEDAWCY"}, {"LUMENO_KORYG_RR", "ID_SPRZEDAWCY"}, {"LUMENO_ZAGR", "ID_SPRZEDAWCY"},
  };
  // The ledger keeps its entries' snapshots as they are.
  for (const char* table : {"LUMENO", "LUMENO_PROFORMA", "ZLECENIA", "ZAKUPOWE", "ZBIORCZE", "LUMENO_EXPO", "LUMENO_ZAL",
                            "LUMENO_ZAGR", "LUMENO_KORYG", "LUMENO_KORYG_RR"})
    r.snapshots.push_back({table, "ID_SPRZEDAWCY2", "ID_SPRZEDAWCY"});
  // Every row that names the seller keeps it: documents, the ledger and corrections (also
  // through a snapshot) and accounting notes.
  for (const char* table : {"LUMENO", "ZLECENIA", "LUMENO_PROFORMA", "LUMENO_EXPO", "LUMENO_ZAL", "ZAKUPOWE", "ZBIORCZE",
                            "LUMENO_ZAGR", "KSIEGA", "LUMENO_KORYG", "LUMENO_KORYG_RR"})
    r.probed.push_back({table, "ID_SPRZEDAWCY", "ID_SPRZEDAWCY2"});
  // Notes are probed through one column only, as no snapshot column is listed for them.
  r.probed.push_back({"NOTYKSG", "WYSTAWCA"});
  return r;
}

}  // namespace

// The description is built on the first call and then kept for the whole run, so callers may hold
// on to the reference.
const PartyReferences& vendorReferences() {
  static const PartyReferences references = makeReferences();
  return references;
}

// Answers 1 when something that counts as printed differs, 2 when only other settings differ, and
// 0 when nothing compared here does. The address comparison uses the same 1 and 2, so its result
// is sorted into both groups. A new field must be added to one of them, or a change to it goes
// unnoticed.
int Vendor::compare(const Vendor& other) const {
  const int address = address_.compare(other.address_);
  // The e-mail address and the issuer names are printed on documents too.
  const bool printedDiffers =
      address == 1 || !identityCard_.equals(other.identityCard_) || ident_ != other.ident_ || nip_ != other.nip_ ||
      company_.trimmed() != other.company_.trimmed() || phone_ != other.phone_ || fax_ != other.fax_ ||
      regon_ != other.regon_ || www_ != other.www_ || pesel_ != other.pesel_ || printsLogo_ != other.printsLogo_ ||
      printsSignature_ != other.printsSignature_ || foreignBankForCurrency_ != other.foreignBankForCurrency_ ||
      mainBank_.getId() != other.mainBank_.getId() || foreignBank_.getId() != other.foreignBank_.getId() ||
      printsTwoAccounts_ != other.printsTwoAccounts_ || !mainBank_.equals(other.mainBank_) ||
      !foreignBank_.equals(other.foreignBank_) || email_ != other.email_ || name_ != other.name_ ||
      name2_ != other.name2_ || name3_ != other.name3_ || name4_ != other.name4_;
  // A printed difference outranks the others: a changed phone together with a changed note gives
  // 1, the note alone gives 2.
  if (printedDiffers) return 1;
  bool otherDiffers = address == 2 || numerationId_ != other.numerationId_ || sender_ != other.sender_ ||
                      server_ != other.server_ || printsBackground_ != other.printsBackground_ ||
                      port_ != other.port_ || defaultDocumentType_ != other.defaultDocumentType_ ||
                      note_ != other.note_;
  // The texts of all four mail kinds count as unprinted settings, so an edited mail topic alone
  // gives 2.
  for (int i = 0; i < 4; ++i)
    otherDiffers = otherDiffers || mailTopics_[i] != other.mailTopics_[i] || mailContents_[i] != other.mailContents_[i];
  return otherDiffers ? 2 : 0;
}

// The shared routine gets the stored ident beside the trimmed current one, which is how a changed
// ident shows. The lambda lends it this seller's post, so the row is written inside the unit of
// work that the routine passes in.
bool Vendor::update(int mode) {
  return updatePartyRow(vendorReferences(), storedIdent_, trimText(ident_), mode, 72,
                        [this](platform::Dataset& table, BusinessWork& work) { return post(table, work); });
}

// Needs no loaded seller, only the ident to look for.
bool Vendor::isUsed(const QString& ident) { return isPartyUsed(vendorReferences(), ident); }

// Both the old and the new ident come from this object, so storedIdent_ must still hold the old
// one when this is called.
bool Vendor::renameReferences(const QString& versionIdent) {
  return commitPartyRename(vendorReferences(), storedIdent_, ident_, versionIdent);
}
