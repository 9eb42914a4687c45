/*
 * Stores groups and their memberships for each family of groups, with the table and column names
 * taken from the family's settings. An empty stored ident marks a new group, which save() inserts;
 * otherwise save() updates the stored row. Changes that touch both tables write the memberships
 * first, because posting or removing the group's own row commits everything together. The lookup
 * in exists() also moves the group table to the row found, and load(), save() and remove() depend
 * on that position.
 */
#include "records/groups/Group.h"

#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "core/utils/Vclmethods.h"
#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "platform/text/ErrorText.h"
#include "records/common/RecordSupport.h"

#include <QComboBox>

namespace {
const QString kSource = QStringLiteral("CommonCode\\classDb\\ClassGroup");
}

// The settings are kept by reference, so they must outlive the group.
Group::Group(const GroupSettings& settings, const QString& ident, const QString& description, const QString& storedIdent)
    : settings_(settings), ident_(ident), description_(description), storedIdent_(storedIdent) {}

bool Group::exists(const QString& ident, bool showMessage, const QString& allLabel, DatasetKind groupTableKind) {
  // The all-label is turned down without message 61, even when messages are wanted.
  if (ident == allLabel) return false;
  const bool found = DataAccessI::locateInTable(groupTableKind, QStringLiteral("IDENT"), ident, 0);
  if (!found && showMessage) showMessageById(61);
  return found;
}

bool Group::load(const QString& ident, bool showMessage) {
  // A missing group shows message 61 if asked, a failing read always shows message 62, and both
  // end with the fields cleared below.
  if (exists(ident, showMessage, settings_.allLabel, settings_.groupTableKind)) {
    try {
      platform::Dataset* table = recordTable(settings_.groupTableKind);
      if (!table) throw std::runtime_error("no group table");
      ident_ = table->asString(QStringLiteral("IDENT"));
      description_ = table->asString(QStringLiteral("OPIS"));
      return true;
    } catch (const std::exception& e) {
      logRecordError(kSource, QStringLiteral("Group::load"), e);
      showMessageById(62);
    }
  }
  ident_.clear();
  description_.clear();
  storedIdent_.clear();
  return false;
}

bool Group::equals(const GroupI& other) const {
  // The stored ident takes no part, so a saved group and an unsaved one with the same texts are
  // equal.
  return getIdent() == other.getIdent() && getDescription() == other.getDescription();
}

bool Group::save() {
  if (ident_.trimmed().isEmpty()) {
    showMessageById(44);
    return false;
  }
  // With "A" stored, an ident of "B" is a rename, while "A" again is a plain update. Only new and
  // renamed groups are checked for a duplicate, since an unchanged ident would find its own row.
  const bool renamed = !storedIdent_.isEmpty() && ident_ != storedIdent_;
  if ((storedIdent_.isEmpty() || renamed) && exists(ident_, false, settings_.allLabel, settings_.groupTableKind)) {
    showMessageById(63);
    return false;
  }
  auto failed = [](const QString& text) {
    logRecordError(kSource, QStringLiteral("Group::post"), text);
    showMessageById(68);
    return false;
  };
  BusinessWork work(recordTable(settings_.groupTableKind));
  // The memberships follow a new ident in the commit of the group's own row.
  if (renamed && !work.run(QStringLiteral("UPDATE %1 SET ID_GRUPY = ? WHERE ID_GRUPY = ?").arg(settings_.membershipTable),
                           {ident_.trimmed(), storedIdent_}))
    return failed(QStringLiteral("the memberships could not follow the new ident"));
  // The duplicate check above looked for the new ident, so the table has to be moved back to the
  // stored row before edit() changes it. This also notices a row that has disappeared in the
  // meantime.
  if (!storedIdent_.isEmpty() && !exists(storedIdent_, false, settings_.allLabel, settings_.groupTableKind))
    return failed(QStringLiteral("the group ") + storedIdent_ + QStringLiteral(" is gone"));
  try {
    auto table = DataAccessI::newTable(settings_.groupTableKind);
    if (!table) throw std::runtime_error("no group table");
    if (storedIdent_.isEmpty())
      table->append();
    else
      table->edit();
    table->setString(QStringLiteral("IDENT"), ident_);
    table->setString(QStringLiteral("OPIS"), description_);
    table->post();
    work.committedByPost();
  } catch (const std::exception& e) {
    work.undo();
    return failed(platform::errorText(e));
  }
  // The stored ident changes only after the commit: a failed save can be tried again as the same
  // insert or rename, and the next save of this object becomes an update.
  storedIdent_ = ident_;
  return true;
}

void Group::addMember(const QString& memberIdent) {
  const QString member = memberIdent.trimmed();
  const QString group = ident_.trimmed();
  // The membership table's key allows one row per member and group.
  if (DataAccessI::exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND ID_GRUPY = ?")
                              .arg(settings_.membershipTable, settings_.memberColumn),
                          {member, group}))
    return;
  auto table = DataAccessI::newTable(settings_.membershipTableKind);
  // Without a table the member is not added, and the caller gets no sign of it.
  if (!table) return;
  table->append();
  table->setString(settings_.memberColumn, member);
  table->setString(QStringLiteral("ID_GRUPY"), group);
  table->post();
  if (platform::Dataset* dataset = recordTable(settings_.membershipTableKind)) dataset->close();
}

void Group::removeMember(const QString& memberIdent) {
  BusinessWork work;
  // The deletion is committed only when the statement succeeded; the caller is not told the
  // outcome.
  if (work.run(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND ID_GRUPY = ?")
                   .arg(settings_.membershipTable, settings_.memberColumn),
               {memberIdent, ident_}))
    work.commit();
}

bool Group::remove(const GroupSettings& settings, const QString& ident) {
  if (!askQuestionById(6)) return false;
  // This check also makes the group's row current, and table->remove() below deletes whichever row
  // is current.
  if (!exists(ident, false, settings.allLabel, settings.groupTableKind)) return false;
  BusinessWork work(recordTable(settings.groupTableKind));
  if (!work.run(QStringLiteral("DELETE FROM %1 WHERE ID_GRUPY = ?").arg(settings.membershipTable), {ident})) return false;
  try {
    platform::Dataset* table = recordTable(settings.groupTableKind);
    if (!table) throw std::runtime_error("no group table");
    // The table commits the memberships' deletion together with its own row.
    table->remove();
    work.committedByPost();
  } catch (const std::exception& e) {
    work.undo();
    logRecordError(kSource, QStringLiteral("Group::remove"), e);
    return false;
  }
  return true;
}

// The empty stored ident makes the first save() an insert.
std::unique_ptr<GroupI> newGroup(int kind) { return newGroup(kind, QString(), QString(), QString()); }

std::unique_ptr<GroupI> newGroup(int kind, const QString& ident, const QString& description, const QString& storedIdent) {
  return std::make_unique<Group>(groupSettings(kind), ident, description, storedIdent);
}

bool removeGroup(int kind, const QString& ident) { return Group::remove(groupSettings(kind), ident); }

void fillGroupComboBox(int kind, QComboBox* combo, bool withAllLabel) {
  if (!combo) return;
  const GroupSettings& settings = groupSettings(kind);
  // The text has to be read before clear() empties the box.
  const QString remembered = combo->currentText();
  // Signals stay blocked to the end of the function, so listeners hear of neither the refill nor
  // the final choice.
  const QSignalBlocker blocker(combo);
  combo->clear();
  if (withAllLabel) combo->addItem(settings.allLabel);
  fillComboFromTable(combo, settings.groupTable, QStringLiteral("IDENT"), remembered);
  // When the remembered group is gone, the first item is chosen, which is the all-label if it was
  // added; an empty box stays without a choice.
  if (combo->currentText().isEmpty() && combo->count() > 0) combo->setCurrentIndex(0);
}
