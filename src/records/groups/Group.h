#pragma once

#include "records/groups/GroupSettings.h"

#include <QString>

#include <memory>

class QComboBox;

// A group of wares or of purchasers as its editors and the assignment dialog use it.
class GroupI {
 public:
  virtual ~GroupI() = default;
  virtual void addMember(const QString& memberIdent) = 0;
  virtual void removeMember(const QString& memberIdent) = 0;
  virtual bool save() = 0;
  virtual bool load(const QString& ident, bool showMessage) = 0;
  virtual bool equals(const GroupI& other) const = 0;
  virtual QString getIdent() const = 0;
  virtual QString getDescription() const = 0;
  virtual QString getHint() const = 0;
};

// One group of its family (the settings say which tables): key IDENT, description OPIS,
// and the ident under which it is stored (empty for a group not yet saved).
class Group final : public GroupI {
 public:
  Group(const GroupSettings& settings, const QString& ident, const QString& description, const QString& storedIdent);

  // Adds a membership row (nothing when the member already belongs to the group); a
  // database error reaches the caller.
  void addMember(const QString& memberIdent) override;
  // Deletes the member's rows of this group and commits.
  void removeMember(const QString& memberIdent) override;
  // Inserts, or updates the stored group; a renamed group takes its memberships along in
  // the same commit. A write that fails (or a stored row that is gone) is undone: message
  // 68 and false.
  bool save() override;
  bool load(const QString& ident, bool showMessage) override;
  bool equals(const GroupI& other) const override;
  QString getIdent() const override { return ident_; }
  QString getDescription() const override { return description_; }
  QString getHint() const override { return description_; }

  // The group row of that ident (exact case) becomes the current row of the group table;
  // the all-label is never a group.
  static bool exists(const QString& ident, bool showMessage, const QString& allLabel, DatasetKind groupTableKind);
  // After question 6, deletes the group and its memberships in one commit; the members
  // themselves stay.
  static bool remove(const GroupSettings& settings, const QString& ident);

 private:
  const GroupSettings& settings_;
  QString ident_;
  QString description_;
  QString storedIdent_;
};

std::unique_ptr<GroupI> newGroup(int kind);
std::unique_ptr<GroupI> newGroup(int kind, const QString& ident, const QString& description, const QString& storedIdent);
bool removeGroup(int kind, const QString& ident);
// Refills the combo box with the family's groups (the all-label first when asked), keeps
// its text when that is still a group, else selects the first item.
void fillGroupComboBox(int kind, QComboBox* combo, bool withAllLabel);
