// The sellers for the whole run: the default seller, lookups, the sellers list, combo
// boxes, the numbering scheme and removal.

#include "records/sellers/Vendor.h"

#include "core/convert/Converter.h"
#include "core/errors/Errors.h"
#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/ErrorText.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/parties/PartyLists.h"
#include "records/parties/PartyRow.h"
#include "records/sellers/VendorTables.h"

#include <QComboBox>

namespace {

// Handles the sellers as a whole, through two separate datasets. The table serves exact lookups by
// ident and changes to a single row; the query is the list the user sees, which sort() reopens and
// locate() searches. The default ident and the list order live in one shared state for the whole
// run. exists() leaves the table on the row it finds, and setNumeration() relies on that.
const QString kSource = QStringLiteral("CommonCode\\classDb\\ClassVendor");
constexpr DatasetKind kVendors = DatasetKind::Sprzedawcy;

struct VendorsState {
  QString defaultIdent;
  // Ignores letter case, and applies until setSortColumn() replaces it.
  QString order = QStringLiteral("lower(IDENT)");
};

// The state is built on the first call, so it does not depend on the order in which other static
// objects are set up.
VendorsState& state() {
  static VendorsState s;
  return s;
}

// The columns handed to partySortKey() for the list. They are the same ten that the SELECT below
// reads, so the two must be changed together.
const QStringList kListColumns = {QStringLiteral("IDENT"),       QStringLiteral("NAZWISKO"), QStringLiteral("FIRMA"),
                                  QStringLiteral("NIP"),         QStringLiteral("PESEL"),    QStringLiteral("MIEJSCOWOSC"),
                                  QStringLiteral("ULICA"),       QStringLiteral("TELEFON"),  QStringLiteral("NOTATKA"),
                                  QStringLiteral("USUNIETY")};
const QString kListSelect =
    QStringLiteral("SELECT IDENT, NAZWISKO, FIRMA, NIP, PESEL, MIEJSCOWOSC, ULICA, TELEFON, NOTATKA, USUNIETY");
// Kept apart from the column list because the reopening call takes the two parts separately;
// sort() appends the WHERE clause to this one.
const QString kListFrom = QStringLiteral("FROM SPRZEDAWCY");

}  // namespace

void Vendor::setDefaultIdent(const QString& ident) { state().defaultIdent = ident; }
QString Vendor::getDefaultIdent() { return state().defaultIdent; }

// An empty ident gives false at once, with no message even when one is asked for, and leaves the
// current row where it was.
bool Vendor::exists(const QString& ident, bool showMessage) {
  if (ident.isEmpty()) return false;
  const bool found = DataAccessI::locateInTable(kVendors, QStringLiteral("IDENT"), ident, 0);
  if (!found && showMessage) showMessageById(117);
  return found;
}

// Searches the list, not the table, so a seller that the present filter leaves out is not found.
bool Vendor::locate(const QString& ident, bool showMessage) {
  const bool found = DataAccessI::locateInQuery(kVendors, QStringLiteral("IDENT"), ident, 2);
  if (!found && showMessage) showMessageById(117);
  return found;
}

// An unknown ident is passed over without a message. Otherwise exists() has already made the
// seller's row current, and that row is edited.
void Vendor::setNumeration(const QString& ident, const QString& numerationId) {
  if (!exists(ident, false)) return;
  platform::Dataset* table = recordTable(kVendors);
  BusinessWork work(table);
  try {
    table->edit();
    table->setValue(QStringLiteral("ID_NUMERACJI"), trimText(numerationId));
    table->post();
    // Reached only when the post succeeded; an exception from any step above goes to undo()
    // instead.
    work.committedByPost();
  } catch (const std::exception& e) {
    work.undo();
    logRecordError(kSource, QStringLiteral("Vendor::setNumeration"), e);
    showMessageById(68);
  }
}

void Vendor::fillComboBox(QComboBox* combo, bool addEmptyItem) {
  if (!combo || !isStartupOk()) return;
  const QString remembered = combo->currentText();
  const QStringList idents = readColumnTexts(
      QStringLiteral("SELECT IDENT FROM SPRZEDAWCY WHERE WIDOCZNY = 1 AND USUNIETY = 0 ORDER BY lower(IDENT)"), {},
      QStringLiteral("IDENT"));
  const QSignalBlocker blocker(combo);
  combo->clear();
  if (addEmptyItem) combo->addItem(QString());
  combo->addItems(idents);
  // The text the box already had takes precedence; the default seller is used only when the box
  // was empty.
  selectComboItem(combo, remembered.isEmpty() ? state().defaultIdent : remembered, true);
  // A text that names no seller in use gives the first item.
  const QString chosen = combo->currentText();
  // The lookup also moves the sellers table to the chosen seller. With the empty item added and
  // nothing chosen, index 0 is that empty item; a box without items gets -1.
  if (chosen.isEmpty() || !exists(chosen, false)) {
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    if (combo->isEditable()) combo->setEditText(combo->currentText());
  }
}

// An empty list counts as success, since there is nothing to remove. The use check comes before
// the deletion because documents refer to the seller by ident. Each failure goes through one
// helper that shows the message, logs it and gives false.
bool Vendor::remove(platform::Dataset* list) {
  if (!list) return false;
  auto failed = [](const std::exception& e) {
    showMessageById(40);
    logRecordError(kSource, QStringLiteral("Vendor::remove"), e);
    return false;
  };
  QString ident;
  try {
    if (list->isEmpty()) return true;
    ident = list->asString(QStringLiteral("IDENT"));
  } catch (const std::exception& e) {
    return failed(e);
  }
  if (isUsed(ident)) {
    showMessageById(114);
    if (markPartyRemoved(vendorReferences(), ident)) return true;
    return failed(std::runtime_error("the seller could not be marked removed"));
  }
  BusinessWork work(list);
  try {
    list->remove();
    work.committedByPost();
    return true;
  } catch (const std::exception& e) {
    work.undo();
    return failed(e);
  }
}

// Only stores the new order; the list changes at the next sort(). The present order is passed in
// along with the column.
void Vendor::setSortColumn(const QString& column) {
  state().order = partySortKey(column,
                               {QStringLiteral("NAZWISKO"), QStringLiteral("FIRMA"), QStringLiteral("MIEJSCOWOSC"),
                                QStringLiteral("ULICA")},
                               kListColumns, state().order);
}

// Belongs with filterParameters(): both must be given the same text, so that the values fit the
// placeholders of the condition.
QString Vendor::filterCondition(const QString& text) { return partyFilterCondition(QStringLiteral("SPRZEDAWCY"), text); }

QVariantList Vendor::filterParameters(const QString& text) { return partyFilterParameters(text); }

// If the filtered query fails, the error is logged with its SQL and the list is reopened with all
// visible sellers, unfiltered and unordered, so the user still has a list. A result of 0 can mean
// no match, no list or a second failure.
int Vendor::sort(const QString& text) {
  platform::Dataset* list = recordQuery(kVendors);
  if (!list) return 0;
  const QString from = kListFrom + QStringLiteral(" WHERE ") + filterCondition(text);
  try {
    return reopenAndCountOnServer(*list, kListSelect, from, state().order, filterParameters(text));
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("Vendor::sort"), platform::errorText(e) + QStringLiteral(" >> SQL: ") + from);
  }
  try {
    return reopenAndCountOnServer(*list, kListSelect, kListFrom + QStringLiteral(" WHERE WIDOCZNY = 1"), QString(), {});
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("Vendor::sort"), e);
    return 0;
  }
}
