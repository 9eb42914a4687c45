#pragma once

#include "database/DatasetKind.h"

#include <QString>

// The tables and columns of one family of groups: kind 0 the groups of wares, any other
// kind the groups of purchasers. Two fixed instances for the whole run.
struct GroupSettings {
  QString groupTable;
  QString membershipTable;
  QString memberColumn;
  // The text of the group combo boxes for "no group filter"; never a group.
  QString allLabel;
  DatasetKind groupTableKind;
  DatasetKind membershipTableKind;
};

const GroupSettings& groupSettings(int kind);
