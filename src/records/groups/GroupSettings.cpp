/*
 * Picks, by kind, the fixed names that code working on groups needs to reach its tables.
 */
#include "records/groups/GroupSettings.h"

const GroupSettings& groupSettings(int kind) {
  // Static locals are built on the first call and never changed, so the reference stays valid
  // after the return.
  static const GroupSettings wares{QStringLiteral("GRUPYT"), QStringLiteral("GRUPY_TOWARY"), QStringLiteral("ID_TOWARU"),
                                   QStringLiteral("--wszystkie--"), DatasetKind::GrupyT,
                                   DatasetKind::Grupy_Towary};
  static const GroupSettings purchasers{QStringLiteral("GRUPYK"), QStringLiteral("GRUPY_KONTR"),
                                        QStringLiteral("ID_KONTRAHENTA"), QStringLiteral("-- wszyscy --"),
                                        DatasetKind::GrupyK, DatasetKind::Grupy_Kontr};
  return kind == 0 ? wares : purchasers;
}
