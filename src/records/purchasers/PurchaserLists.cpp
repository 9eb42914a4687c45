// The purchasers register, the search dialog, the combo and list boxes, and the lookup by
// NIP, with their state for the run.

#include "records/purchasers/Purchaser.h"

#include "core/errors/Errors.h"
#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/ErrorText.h"
#include "records/common/RecordSupport.h"
#include "records/common/RegisterCombo.h"
#include "records/groups/GroupSettings.h"
#include "records/parties/PartyLists.h"

#include <QComboBox>
#include <QListWidget>

namespace {

const QString kSource = QStringLiteral("CommonCode\\classDb\\ClassPurchaser");
constexpr DatasetKind kPurchasers = DatasetKind::Kontrahenci;

// The label doubles as the value that means "no group filter", so callers pass it where a group's
// key would otherwise go.
const QString& allPurchasers() { return groupSettings(1).allLabel; }

// What the register and the combo boxes remember between calls. There is one copy, shared by all
// callers and kept in memory only.
struct PurchasersState {
  QString defaultIdent;
  QString groupFilter = allPurchasers();
  // The key's own index orders the list, so a long list is read a window at a time.
  QString order = QStringLiteral("IDENT");
};

// Built at the first call instead of during static initialisation, because the starting
// groupFilter already reads the group settings. Later calls return the same object.
PurchasersState& state() {
  static PurchasersState s;
  return s;
}

// Names the same eight columns as kListSelect, in the same order. setSortColumn hands them to
// partySortKey, so keep the two lists in step when a column is added or dropped.
const QStringList kListColumns = {QStringLiteral("IDENT"),       QStringLiteral("NAZWISKO"), QStringLiteral("FIRMA"),
                                  QStringLiteral("NIP"),         QStringLiteral("MIEJSCOWOSC"),
                                  QStringLiteral("TELEFON"),     QStringLiteral("NOTATKA"),  QStringLiteral("USUNIETY")};
const QString kListSelect =
    QStringLiteral("SELECT Kontrahenci.IDENT, Kontrahenci.NAZWISKO, Kontrahenci.FIRMA, Kontrahenci.NIP, "
                   "Kontrahenci.MIEJSCOWOSC, Kontrahenci.TELEFON, Kontrahenci.NOTATKA, Kontrahenci.USUNIETY");
const QString kListFrom = QStringLiteral("FROM KONTRAHENCI Kontrahenci");
// Unfinished on purpose: it ends in ORDER BY, and the caller must append the sort expression. Its
// one parameter is the group's key; removed purchasers and hidden versions are left out even when
// they are still members.
const QString kMembers = QStringLiteral(
    "SELECT grupy_kontr.ID_KONTRAHENTA AS IDENT FROM grupy_kontr JOIN kontrahenci ON grupy_kontr.ID_KONTRAHENTA = "
    "kontrahenci.Ident WHERE kontrahenci.USUNIETY = 0 AND kontrahenci.WIDOCZNY = 1 AND grupy_kontr.id_grupy = ? "
    "ORDER BY ");

bool isAllPurchasers(const QString& groupIdent) { return groupIdent.isEmpty() || groupIdent == allPurchasers(); }

}  // namespace

void Purchaser::setDefaultIdent(const QString& ident) { state().defaultIdent = ident; }
QString Purchaser::getDefaultIdent() { return state().defaultIdent; }
// Takes effect at the next sort(), which adds the group to its query; find() searches all groups
// whatever is set here.
void Purchaser::setGroupFilter(const QString& groupIdent) { state().groupFilter = groupIdent; }
QString Purchaser::getGroupFilter() { return state().groupFilter; }

// Only stores the order. An open register keeps its rows as they are until sort() runs again.
void Purchaser::setSortColumn(const QString& column) {
  state().order = partySortKey(column, {QStringLiteral("NAZWISKO"), QStringLiteral("FIRMA"), QStringLiteral("MIEJSCOWOSC")},
                               kListColumns, state().order);
}

// The alias equals the table's own name, so the same condition fits both the aliased FROM of
// sort() and the plain one of find().
QString Purchaser::filterCondition(const QString& text) { return partyFilterCondition(QStringLiteral("Kontrahenci"), text); }

QVariantList Purchaser::filterParameters(const QString& text) { return partyFilterParameters(text); }

int Purchaser::sort(const QString& text) {
  platform::Dataset* list = recordQuery(kPurchasers);
  if (!list) return 0;
  QString from = kListFrom;
  QVariantList params;
  // Placeholders are filled by position. The group's stands in the JOIN, ahead of those in the
  // WHERE, so its value has to go into params before the filter's values.
  if (state().groupFilter != allPurchasers()) {
    from += QStringLiteral(" JOIN Grupy_Kontr ON Grupy_Kontr.id_grupy = ? AND Kontrahenci.ident = Grupy_Kontr.ID_KONTRAHENTA");
    params << state().groupFilter;
  }
  from += QStringLiteral(" WHERE ") + filterCondition(text);
  params << filterParameters(text);
  try {
    return reopenAndCountOnServer(*list, kListSelect, from, state().order, params);
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("Purchaser::sort"), platform::errorText(e) + QStringLiteral(" >> SQL: ") + from);
  }
  // The second try drops the group, the text and the order, so that a failing filter still leaves
  // a usable list. The stored filter and order are not reset, and the next sort() starts with them
  // again. If this try fails too, the answer is 0.
  try {
    return reopenAndCountOnServer(*list, kListSelect, kListFrom + QStringLiteral(" WHERE USUNIETY = 0 AND WIDOCZNY = 1"),
                                  QString(), {});
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("Purchaser::sort"), e);
    return 0;
  }
}

int Purchaser::find(platform::Dataset* query, const QString& text, platform::BackgroundCount& count,
                    const std::function<void(int rows)>& counted) {
  if (!query) return 0;
  // Ordered by the key, so the dialog reads only the rows it shows.
  QString from = QStringLiteral("FROM Kontrahenci WHERE ");
  // Both branches test USUNIETY, which keeps removed purchasers out of the dialog. WIDOCZNY is
  // spelled out only for an empty text, since filterCondition already limits the rows to visible
  // ones.
  if (text.isEmpty())
    from += QStringLiteral("USUNIETY = 0 AND WIDOCZNY = 1");
  else
    from += filterCondition(text) + QStringLiteral(" AND USUNIETY = 0");
  try {
    return reopenCountingLater(
        *query, QStringLiteral("SELECT IDENT, NAZWISKO, FIRMA, MIEJSCOWOSC, ULICA, TELEFON, NIP, NOTATKA, USUNIETY"), from,
        QStringLiteral("IDENT"), filterParameters(text), count, counted);
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("Purchaser::find"), e);
    return 0;
  }
}

QString Purchaser::locateNip(const QString& nip) {
  if (nip.isEmpty()) return {};
  // Hidden versions keep the NIP they had; a removed purchaser is found only when no
  // purchaser in use has the NIP.
  QString ident;
  // The order decides between purchasers sharing a NIP: a null USUNIETY counts as 0 and comes
  // before 1, then the lowest key wins. With A removed and B and C in use, the answer is B.
  const bool read = forEachRow(
      QStringLiteral("SELECT FIRST 1 IDENT FROM KONTRAHENCI WHERE NIP = ? AND WIDOCZNY = 1 ORDER BY "
                     "COALESCE(USUNIETY, 0), IDENT"),
      {nip}, [&ident](platform::Dataset& q) { ident = q.asString(QStringLiteral("IDENT")); });
  if (!read) {
    logRecordError(kSource, QStringLiteral("Purchaser::locateNip"), QStringLiteral("the NIP could not be looked up"));
    return {};
  }
  // More than a check: the query above reads only the key, and it is exists() that makes the row
  // current in the purchasers table, as callers expect.
  if (ident.isEmpty() || !exists(ident, false)) return {};
  return ident;
}

// Refills the list while keeping the choice. The text shown is read before anything is cleared,
// and the default purchaser is wanted only when that text is empty.
void Purchaser::fillComboBox(QComboBox* combo, const QString& groupIdent, bool addEmptyItem) {
  if (!combo || !isStartupOk()) return;
  const QString remembered = combo->currentText();
  const QString wanted = remembered.isEmpty() ? state().defaultIdent : remembered;
  // Clearing and refilling change the current item several times. Slots connected to the combo
  // hear none of it, nor the final selection, so a caller that depends on the result must read the
  // combo afterwards.
  const QSignalBlocker blocker(combo);
  if (isAllPurchasers(groupIdent)) {
    // Every purchaser: a long register's come on demand.
    fillIdentCombo(combo, addEmptyItem ? QStringList{QString()} : QStringList(),
                   {QStringLiteral("Kontrahenci"), QStringLiteral("Usuniety = 0 AND WIDOCZNY = 1")}, wanted);
  } else {
    const QStringList idents = trimmedIdents(kMembers + QStringLiteral("lower(kontrahenci.Ident)"), {groupIdent});
    combo->clear();
    if (addEmptyItem) combo->addItem(QString());
    combo->addItem(allPurchasers());
    combo->addItems(idents);
  }
  selectComboItem(combo, wanted, false);
  // The wanted key may have been renamed or deleted meanwhile, or the combo may show the
  // all-purchasers label, which is an item but normally no key. The selection then goes to the
  // empty text. A purchaser marked removed still counts as existing here.
  const QString chosen = combo->currentText();
  if (chosen.isEmpty() || !exists(chosen, false)) selectComboItem(combo, QString(), false);
}

// Keeps no selection, unlike fillComboBox. When start-up did not succeed, the list is left as it
// was, not emptied.
void Purchaser::fillListBox(QListWidget* list, const QString& groupIdent) {
  if (!list || !isStartupOk()) return;
  list->clear();
  if (isAllPurchasers(groupIdent))
    list->addItems(trimmedIdents(
        QStringLiteral("SELECT IDENT FROM Kontrahenci WHERE Usuniety = '0' AND WIDOCZNY = 1 ORDER BY Ident"), {}));
  else
    list->addItems(trimmedIdents(kMembers + QStringLiteral("kontrahenci.Ident"), {groupIdent}));
}
