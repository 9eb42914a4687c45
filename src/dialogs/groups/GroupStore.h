/*
 * Implements the group windows' store for one kind of groups, with the kind and the print settings
 * fixed when it is created.
 */
#pragma once

#include "dialogs/groups/IGroupStore.h"

class LumenoPrintSettings;

// The groups of the business database and their list printouts.
class GroupStore final : public IGroupStore {
 public:
  GroupStore(int kind, const LumenoPrintSettings* printSettings) : kind_(kind), printSettings_(printSettings) {}

  int kind() const override { return kind_; }
  std::unique_ptr<GroupI> makeGroup(const QString& ident, const QString& description, const QString& storedIdent) override;
  void fillGroups(QComboBox* combo) override;
  void fillMembers(QListWidget* list, const QString& groupIdent) override;
  void fillAll(QListWidget* list) override;
  bool removeGroup(const QString& ident) override;
  void preview(const QString& groupIdent) override;

 private:
  int kind_;
  // Not owned, so it must outlive the store. Only the preview of wares uses it.
  const LumenoPrintSettings* printSettings_;
};
