#pragma once

#include <QString>

#include <memory>

class GroupI;
class QComboBox;
class QListWidget;

// What the group windows work with for one kind of groups (0 wares, 1 purchasers): the
// groups, their members, the records that may join, and the list printout of a group.
class IGroupStore {
 public:
  virtual ~IGroupStore() = default;
  virtual int kind() const = 0;
  // A group of the kind: empty, or with its texts and the ident it is stored under.
  virtual std::unique_ptr<GroupI> makeGroup(const QString& ident = {}, const QString& description = {},
                                            const QString& storedIdent = {}) = 0;
  // The group idents of the kind; the former text kept when it is still a group.
  virtual void fillGroups(QComboBox* combo) = 0;
  virtual void fillMembers(QListWidget* list, const QString& groupIdent) = 0;
  // Every record of the kind in use.
  virtual void fillAll(QListWidget* list) = 0;
  // After question 6, the group and its memberships go; the records stay.
  virtual bool removeGroup(const QString& ident) = 0;
  // The list printout of the group's members in the preview.
  virtual void preview(const QString& groupIdent) = 0;
};
