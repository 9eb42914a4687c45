#include "records/groups/GroupSettings.h"

const GroupSettings& groupSettings(int kind) {
  static const GroupSettings wares{QStringLiteral("GRUPYT"), QStringLiteral("GRUPY_TOWARY"), QStringLiteral("ID_TOWARU"),
                                   QStringLiteral("--wszystkie--"), 13, 14};
  static const GroupSettings purchasers{QStringLiteral("GRUPYK"), QStringLiteral("GRUPY_KONTR"),
                                        QStringLiteral("ID_KONTRAHENTA"), QStringLiteral("-- wszyscy --"), 11, 12};
  return kind == 0 ? wares : purchasers;
}
