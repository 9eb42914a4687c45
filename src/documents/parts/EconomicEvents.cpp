/*
 * Keeps two default event texts in memory and edits the events table ZDARZENIA. Append, delete and
 * refresh go through onEvents, which opens the table when needed and turns an exception into a log
 * entry and false. settleEconomicEvent finishes a row that is still in insert or edit state, so it
 * has to run before the user leaves that row.
 */
#include "documents/parts/EconomicEvents.h"

#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "database/DataAccess.h"
#include "core/utils/Vclmethods.h"
#include "platform/firebird/Dataset.h"
#include "records/common/RecordSupport.h"

#include <QComboBox>

namespace {

const QString kSource = QStringLiteral("CommonCode\\documents\\EconomicEvents");

// The setter and the getter reach the same text through this reference; it is created on first
// use, so no start-up order matters.
QString& salesEvent() {
  static QString event;
  return event;
}
QString& purchaseEvent() {
  static QString event;
  return event;
}

// Runs an operation on the events table; a failure is logged and answers false.
template <class F>
bool onEvents(const char* method, F&& operation) {
  // A missing table answers false without a log entry; only exceptions are logged.
  platform::Dataset* table = recordTable(DatasetKind::Zdarzenia);
  if (!table) return false;
  try {
    if (!table->isOpen()) table->open();
    operation(*table);
    return true;
  } catch (const std::exception& e) {
    logRecordError(kSource, QString::fromLatin1(method), e);
    return false;
  }
}

}  // namespace

void setDefaultSalesEvent(const QString& event) { salesEvent() = event; }
QString getDefaultSalesEvent() { return salesEvent(); }
void setDefaultPurchaseEvent(const QString& event) { purchaseEvent() = event; }
QString getDefaultPurchaseEvent() { return purchaseEvent(); }

void appendEconomicEvent() {
  onEvents("appendEconomicEvent", [](platform::Dataset& table) { table.append(); });
}

bool deleteEconomicEvent() {
  platform::Dataset* table = recordTable(DatasetKind::Zdarzenia);
  // A closed table is refused here, because onEvents would open it and then delete whatever row is
  // current after opening.
  if (!table || !table->isOpen() || table->isEmpty()) return false;
  if (!askQuestionById(6)) return false;
  return onEvents("deleteEconomicEvent", [](platform::Dataset& t) { t.remove(); });
}

void refreshEconomicEvents() {
  onEvents("refreshEconomicEvents", [](platform::Dataset& table) { table.refresh(); });
}

bool settleEconomicEvent() {
  platform::Dataset* table = recordTable(DatasetKind::Zdarzenia);
  if (!table || !table->isOpen()) return true;
  // Only a row in insert or edit state has anything to settle; in other states the user may leave
  // at once.
  const platform::DatasetState state = table->state();
  if (state != platform::DatasetState::Insert && state != platform::DatasetState::Edit) return true;
  // Blanks around the ident do not count: "  " is treated as empty, and " ABC " is looked up and
  // stored as "ABC".
  const QString ident = table->asString(QStringLiteral("IDENT")).trimmed();
  if (ident.isEmpty()) {
    table->cancel();
    return true;
  }
  const QString taken = QStringLiteral("Zdarzenie gospodarcze \"%1\" już jest na liście. Wpisz inny identyfikator.").arg(ident);
  const QString sameIdent = QStringLiteral("SELECT 1 FROM ZDARZENIA WHERE IDENT = ?");
  // Only a new row is looked up beforehand. An edited row with an unchanged ident would find
  // itself in the table and be refused.
  if (state == platform::DatasetState::Insert && DataAccessI::exists(sameIdent, {ident})) {
    showMessageBox(MessageType::Warning, taken);
    return false;
  }
  try {
    table->setValue(QStringLiteral("IDENT"), ident);
    table->post();
    return true;
  } catch (const std::exception& e) {
    // A stored event renamed to another's ident is refused by the table's key.
    logRecordError(kSource, QStringLiteral("settleEconomicEvent"), e);
    // The lookup after the failed post chooses the message: the ident is named when it is in the
    // table, otherwise the general message 68 appears.
    if (DataAccessI::exists(sameIdent, {ident}))
      showMessageBox(MessageType::Warning, taken);
    else
      showMessageById(68);
    return false;
  }
}

void fillEconomicEventCombo(QComboBox* combo) {
  if (!combo) return;
  // Read before clear, which would lose the typed text.
  const QString text = combo->currentText();
  combo->clear();
  fillComboFromTable(combo, QStringLiteral("ZDARZENIA"), QStringLiteral("IDENT"), text);
  // Puts the text back even when no event in the list matches it.
  combo->setEditText(text);
}
