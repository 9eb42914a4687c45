/*
 * Writes a party's row and everything that names it as one unit of work. Insert and update first
 * refuse a taken key, then open the unit on the party's table, bring that table into insert or
 * edit state and hand both to the caller's post callback. The callback is expected to end in
 * postPartyRow, whose dataset post commits the unit together with the statements run before it.
 * Failures before the callback go through one helper that undoes, logs and reports them. Marking a
 * party removed is a smaller unit of its own.
 */
#include "records/parties/PartyRow.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/ErrorText.h"
#include "platform/text/Formats.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/parties/PartyReferences.h"

namespace {

// Version keys fit the 100 characters of the parties' keys and of the snapshot columns.
constexpr int kVersionPrefix = 80;
constexpr int kVersionKeyLimit = 99;

// With both parts the text has 10 + 1 + 8 = 19 characters, so an 80-character prefix just fills
// the 99 that a version key may have.
QString momentText() {
  const QTime time = currentTime();
  QString text = platform::formatShortDate(currentDate());
  if (time != QTime(0, 0)) text += QLatin1Char(' ') + platform::formatLongTime(time);
  return text;
}

bool keyTaken(const PartyReferences& references, const QString& key) {
  return DataAccessI::exists(
      QStringLiteral("SELECT 1 FROM %1 WHERE IDENT = ?").arg(QString::fromLatin1(references.partyTable)), {key});
}

// Answers false in every case, so that callers can return its result directly; the unit is undone
// before the message is shown.
bool failed(const PartyReferences& references, BusinessWork& work, const QString& why) {
  work.undo();
  logRecordError(QString::fromLatin1(references.source),
                 QString::fromLatin1(references.className) + QStringLiteral("::save"), why);
  showMessageById(68);
  return false;
}

}  // namespace

QString newVersionKey(const PartyReferences& references, const QString& storedKey) {
  const QString moment = momentText();
  QString candidate = truncateText(storedKey, kVersionPrefix) + moment;
  for (int n = 2; keyTaken(references, candidate); ++n) {
    const QString suffix = QLatin1Char('_') + QString::number(n);
    // With a 19-character moment, "_2" leaves 99 - 21 = 78 characters of the stored key and "_10"
    // leaves 77. At midnight the moment has 10, the room is 87 and the prefix limit of 80 decides.
    const int room = kVersionKeyLimit - int(moment.size() + suffix.size());
    candidate = truncateText(storedKey, qMin(kVersionPrefix, room)) + moment + suffix;
  }
  return candidate;
}

bool postPartyRow(const PartyReferences& references, platform::Dataset& dataset, BusinessWork& work,
                  const std::function<void(platform::Dataset&)>& write, const QString& key) {
  const QString source = QString::fromLatin1(references.source);
  const QString method = QString::fromLatin1(references.className) + QStringLiteral("::post");
  bool posted = false;
  try {
    write(dataset);
    dataset.post();
    work.committedByPost();
    posted = true;
  } catch (const std::exception& e) {
    work.undo();
    logRecordError(source, method, e);
    showMessageById(68);
  }
  // Runs after a failed post too. Trouble while reopening the list is only logged and leaves the
  // result as it was, because the row may already be committed.
  if (platform::Dataset* list = recordQuery(references.tableKind); list && list->isOpen()) {
    try {
      list->close();
      list->open();
    } catch (const std::exception& e) {
      logRecordError(source, method, e);
    }
    DataAccessI::locateInQuery(references.tableKind, QStringLiteral("IDENT"), key, 2);
  }
  return posted;
}

bool insertPartyRow(const PartyReferences& references, const QString& key, int keyTakenMessage,
                    const PartyRowPost& post) {
  if (keyTaken(references, key)) {
    showMessageById(keyTakenMessage);
    return false;
  }
  platform::Dataset* table = recordTable(references.tableKind);
  BusinessWork work(table);
  try {
    if (!table) throw std::runtime_error("no table of the parties");
    table->append();
    table->setValue(QStringLiteral("USUNIETY"), 0);
  } catch (const std::exception& e) {
    return failed(references, work, platform::errorText(e));
  }
  return post(*table, work);
}

bool updatePartyRow(const PartyReferences& references, const QString& storedKey, const QString& key, int mode,
                    int keyTakenMessage, const PartyRowPost& post, const PartyRename& alsoRename) {
  // An unchanged key would find the party's own row, so only a changed one is looked up. The
  // comparison is exact: a change of letter case alone counts as a new key.
  if (key != storedKey && keyTaken(references, key)) {
    showMessageById(keyTakenMessage);
    return false;
  }
  // Asked while the references still carry the stored key; once they are moved, the same question
  // would no longer find them.
  const bool keepVersion = mode == 1 && isPartyUsed(references, storedKey);
  platform::Dataset* table = recordTable(references.tableKind);
  BusinessWork work(table);
  try {
    if (!table) throw std::runtime_error("no table of the parties");
    QString why;
    if (!keyFitsReferences(references, storedKey, key, &why)) return failed(references, work, why);
    // Only the stored party's own row may be written; it may have gone meanwhile.
    if (!DataAccessI::locateInTable(references.tableKind, QStringLiteral("IDENT"), storedKey, 0))
      return failed(references, work, QStringLiteral("the row of ") + storedKey + QStringLiteral(" is gone"));
    // Read while the table stands on the former row, since the append below moves it to a new one.
    const bool removed = table->asInteger(QStringLiteral("USUNIETY")) != 0;
    QString versionKey = key;
    // The former row itself becomes the version by taking the version key, which frees the stored
    // key for the row appended below. Without a version, versionKey equals key and no snapshot is
    // tied.
    if (keepVersion) {
      versionKey = newVersionKey(references, storedKey);
      if (!work.run(QStringLiteral("UPDATE %1 SET IDENT = ?, WIDOCZNY = 0 WHERE IDENT = ?")
                        .arg(QString::fromLatin1(references.partyTable)),
                    {versionKey, storedKey}))
        return failed(references, work, QStringLiteral("the version of ") + storedKey + QStringLiteral(" failed"));
    }
    // The further renames run only when the references have been carried, and within the same
    // unit.
    if (!renamePartyReferences(work, references, storedKey, key, versionKey) || (alsoRename && !alsoRename(work)))
      return failed(references, work, QStringLiteral("the references of ") + storedKey + QStringLiteral(" failed"));
    if (keepVersion) {
      table->append();
      table->setValue(QStringLiteral("USUNIETY"), removed ? 1 : 0);
    } else {
      // The located row still holds the stored key here; the new one reaches it when the callback
      // writes the fields.
      table->edit();
    }
  } catch (const std::exception& e) {
    return failed(references, work, platform::errorText(e));
  }
  // Outside the try block because the callback undoes and reports its own failures; going through
  // failed as well would report them twice.
  return post(*table, work);
}

bool markPartyRemoved(const PartyReferences& references, const QString& key) {
  // A party without a row has nothing to mark, which counts as success.
  if (!DataAccessI::locateInTable(references.tableKind, QStringLiteral("IDENT"), key, 0)) return true;
  platform::Dataset* table = recordTable(references.tableKind);
  BusinessWork work(table);
  try {
    table->edit();
    table->setValue(QStringLiteral("USUNIETY"), 1);
    table->post();
    work.committedByPost();
    return true;
  } catch (const std::exception& e) {
    work.undo();
    logRecordError(QString::fromLatin1(references.source),
                   QString::fromLatin1(references.className) + QStringLiteral("::remove"), platform::errorText(e));
    return false;
  }
}
