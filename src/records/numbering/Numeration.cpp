// The numbering scheme as a record: construction, load, save, removal and the combo box.

#include "records/numbering/Numeration.h"

#include "core/errors/Errors.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "platform/text/ErrorText.h"
#include "records/common/RecordSupport.h"

#include <QComboBox>

namespace {

const QString kSource = QStringLiteral("CommonCode\\classDb\\ClassNumeration");
constexpr DatasetKind kNumeracje = DatasetKind::Numeracje;

// Every counter starts at 1 because it holds the next number to give out, not the last one given.
std::array<int, kCounterCount> freshCounters() {
  std::array<int, kCounterCount> counters;
  counters.fill(1);
  return counters;
}

}  // namespace

const QString Numeration::kDefaultFormat = QStringLiteral("#N/#MM/#YYYY");

Numeration::Numeration() : format_(kDefaultFormat), counters_(freshCounters()) {}

// The stored name decides what save does: empty means a new scheme to insert, anything else names
// the row to update.
Numeration::Numeration(const QString& name, const QString& format, const QString& storedName)
    : name_(name), format_(format), storedName_(storedName), counters_(freshCounters()) {}

Numeration::Numeration(const QString& name, const QString& format, const QString& storedName,
                       const std::array<int, kCounterCount>& counters, bool resetNumbersEveryMonth,
                       bool commonNumerationEU)
    : name_(name),
      format_(format),
      storedName_(storedName),
      counters_(counters),
      monthlyReset_(resetNumbersEveryMonth),
      commonEu_(commonNumerationEU) {}

// The stored name is emptied too, so the object no longer refers to any row.
void Numeration::clear() { *this = Numeration(); }

// The search also moves the shared table to the row it finds; load and update depend on that
// position, so the call is more than a test.
bool Numeration::exists(const QString& name, bool showMessage) {
  const bool found = DataAccessI::locateInTable(kNumeracje, QStringLiteral("ID_NUMERACJI"), name, 0);
  if (!found && showMessage) showMessageById(81);
  return found;
}

bool Numeration::load(const QString& name) {
  if (!exists(name, true)) {
    clear();
    return false;
  }
  try {
    platform::Dataset* table = recordTable(kNumeracje);
    if (!table) throw std::runtime_error("no NUMERACJE table");
    // The row is read through a callback, so the same code also serves rows that come from a
    // statement instead of the table.
    takeRow([table](const QString& column) { return table->value(column); });
    return true;
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("Numeration::load"), e);
    showMessageById(85);
    // A failure halfway through the columns would leave old and new values mixed; clearing leaves
    // a plain empty scheme.
    clear();
    return false;
  }
}

void Numeration::takeRow(const std::function<QVariant(const QString& column)>& value) {
  name_ = value(QStringLiteral("ID_NUMERACJI")).toString();
  // From here on the scheme counts as stored, and a later change of the name alone is seen as a
  // rename.
  storedName_ = name_;
  format_ = value(QStringLiteral("FORMAT")).toString();
  for (int i = 0; i < kCounterCount; ++i) {
    // A counter holds the number the next document receives: never below 1 (columns
    // added by an upgrade may still be empty).
    counters_[size_t(i)] = std::max(1, value(QLatin1String(kCounterColumns[i])).toInt());
  }
  monthlyReset_ = value(QStringLiteral("NOWY_MIESIAC")).toInt() > 0;
  commonEu_ = value(QStringLiteral("WSP_UNIJNE_PODST")).toInt() > 0;
}

bool Numeration::save() {
  if (name_.trimmed().isEmpty()) {
    showMessageById(44);
    return false;
  }
  return storedName_.isEmpty() ? insert() : update();
}

// Returns false in every case, so that callers can log, report and leave in one statement.
bool Numeration::writeFailed(const char* method, const QString& text) {
  logRecordError(kSource, QLatin1String(method), text);
  showMessageById(68);
  return false;
}

bool Numeration::insert() {
  if (exists(name_, false)) {
    showMessageById(86);
    return false;
  }
  BusinessWork work(recordTable(kNumeracje));
  return postRow(work, true);
}

// For an edit the table must already stand on the scheme's row, since nothing here looks for it;
// update locates it just before the call.
bool Numeration::postRow(BusinessWork& work, bool append) {
  try {
    auto table = DataAccessI::newTable(kNumeracje);
    if (!table) throw std::runtime_error("no NUMERACJE table");
    if (append)
      table->append();
    else
      table->edit();
    post(*table);
    work.committedByPost();
  } catch (const std::exception& e) {
    work.undo();
    return writeFailed("Numeration::post", platform::errorText(e));
  }
  // Set only after the post has succeeded: after a failure the object still knows its old key, and
  // another save takes the same path, insert or update.
  storedName_ = name_;
  return true;
}

// A rename from "A" to "B" first checks that "B" is free, then moves the sellers, then rewrites
// the row still stored as "A".
bool Numeration::update() {
  if (name_ != storedName_ && exists(name_, false)) {
    showMessageById(86);
    return false;
  }
  BusinessWork work(recordTable(kNumeracje));
  // The sellers follow a renamed scheme in the same commit as the scheme's row.
  if (name_ != storedName_ &&
      !work.run(QStringLiteral("UPDATE SPRZEDAWCY SET ID_NUMERACJI = ? WHERE ID_NUMERACJI = ?"),
                {name_.trimmed(), storedName_}))
    return writeFailed("Numeration::update", QStringLiteral("the sellers could not follow the new name"));
  // Looked up by the old name, which the row bears until the post. This also brings the table back
  // to that row after the search for the new name, so it has to stay the last lookup before
  // postRow.
  if (!exists(storedName_, false))
    return writeFailed("Numeration::update", QStringLiteral("the scheme ") + storedName_ + QStringLiteral(" is gone"));
  return postRow(work, false);
}

void Numeration::post(DataAccessI& table) {
  // A blank format is replaced in the object as well as in the row, so both agree after the save.
  if (format_.trimmed().isEmpty()) format_ = kDefaultFormat;
  table.setString(QStringLiteral("ID_NUMERACJI"), name_);
  table.setString(QStringLiteral("FORMAT"), format_);
  // All counters are written as this object holds them, unlike incrementCounter, which moves a
  // single column from its stored value.
  for (int i = 0; i < kCounterCount; ++i) table.setInt(QLatin1String(kCounterColumns[i]), counters_[size_t(i)]);
  table.setInt(QStringLiteral("NOWY_MIESIAC"), monthlyReset_ ? 1 : 0);
  table.setInt(QStringLiteral("WSP_UNIJNE_PODST"), commonEu_ ? 1 : 0);
  table.post();
}

// Only sellers with WIDOCZNY = 1 count as users, and the given seller is left out, so its own use
// of the scheme does not prevent a removal.
bool Numeration::isUnusedByOtherVendors(const QString& name, const QString& vendorIdent) {
  int users = 0;
  const bool read =
      forEachRow(QStringLiteral("SELECT IDENT FROM SPRZEDAWCY WHERE WIDOCZNY = 1 AND IDENT <> ? AND ID_NUMERACJI = ?"),
                 {vendorIdent, name}, [&](platform::Dataset&) { ++users; });
  // A list that cannot be read proves nothing: the scheme counts as used.
  return read && users == 0;
}

// False covers a declined question as well as a scheme in use, a missing row and a failed write;
// only the scheme in use is reported with a message here.
bool Numeration::remove(const QString& name, const QString& vendorIdent) {
  if (!askQuestionById(6)) return false;
  if (!isUnusedByOtherVendors(name, vendorIdent)) {
    showMessageById(84);
    return false;
  }
  if (!exists(name, false)) return false;
  BusinessWork work(recordTable(kNumeracje));
  if (!work.run(QStringLiteral("DELETE FROM NUMERACJE WHERE ID_NUMERACJI = ?"), {name})) return false;
  if (!work.commit()) return false;
  if (platform::Dataset* table = recordTable(kNumeracje)) {
    try {
      // The row was deleted by a statement, not through the table, which has to read its rows
      // again. The deletion is already committed, so a failed refresh is logged and the result
      // stays true.
      table->refresh();
    } catch (const std::exception& e) {
      logRecordError(kSource, QStringLiteral("Numeration::remove"), e);
    }
  }
  return true;
}

void Numeration::fillComboBox(QComboBox* combo) {
  if (!combo || !isStartupOk()) return;
  // Taken before the list is cleared, which would lose the user's choice.
  const QString remembered = combo->currentText();
  QStringList names;
  forEachRow(QStringLiteral("SELECT ID_NUMERACJI FROM NUMERACJE ORDER BY ID_NUMERACJI"), {}, [&](platform::Dataset& q) {
    const QString name = q.asString(QStringLiteral("ID_NUMERACJI")).trimmed();
    if (!name.isEmpty()) names << name;
  });
  // Refilling passes through several selections; with signals blocked, slots connected to the
  // combo box do not react to them, nor to the final one.
  const QSignalBlocker blocker(combo);
  combo->clear();
  combo->addItems(names);
  // A name no longer in the list gives index -1 and an empty text, which leads to the fallback:
  // "standard" if present, else the first name, else no selection.
  combo->setCurrentIndex(combo->findText(remembered));
  if (combo->currentText().isEmpty()) {
    const int standard = combo->findText(QStringLiteral("standard"));
    combo->setCurrentIndex(standard >= 0 ? standard : (combo->count() > 0 ? 0 : -1));
  }
}
