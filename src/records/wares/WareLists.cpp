// The wares unit beyond one card: its state for the run, the wares list, the search, the
// combo and list boxes, removal and the package check.

#include "records/wares/Ware.h"

#include "core/errors/Errors.h"
#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "platform/text/ErrorText.h"
#include "records/common/RecordSupport.h"
#include "records/common/RegisterCombo.h"
#include "records/common/SearchText.h"
#include "records/groups/GroupSettings.h"

#include <QComboBox>
#include <QListWidget>

namespace {

// Names this unit in each error entry that the functions below log.
const QString kSource = QStringLiteral("CommonCode\\classDb\\ClassWare");
constexpr DatasetKind kWares = DatasetKind::Towary;

// The choices that outlast a single call: sort() reads the group filter and the order,
// fillComboBox() the default ident. One instance serves the whole process, so a value set by one
// caller holds for all the others until it is set again.
struct WaresState {
  bool warehouseMode = false;
  QString defaultIdent;
  QString groupFilter = QStringLiteral("--wszystkie--");
  // The key's own index orders the list, so a long list is read a window at a time.
  QString order = QStringLiteral("IDENT");
};

// The instance is built on first use, so a static initialiser elsewhere may call the setters
// without depending on the order in which files are initialised.
WaresState& state() {
  static WaresState s;
  return s;
}

// Serves twice: as the SELECT list of sort() and as the list of names setSortColumn() accepts, so
// a column added here becomes sortable too. The blank before USUNIETY is the reason the names are
// trimmed before they are compared.
const QString kListColumns =
    QStringLiteral("IDENT,NAZWA,MAGAZYN,JM,NETTO,VAT,BRUTTO,KLASA,PKWIU,OPIS,MINIMUM,NOTATKA, USUNIETY");

QStringList readIdents(const QString& sql, const QVariantList& params) {
  return readColumnTexts(sql, params, QStringLiteral("IDENT"));
}

bool isAllWares(const QString& groupIdent) {
  return groupIdent.isEmpty() || groupIdent == groupSettings(0).allLabel;
}

}  // namespace

void Ware::setWarehouseMode(bool on) { state().warehouseMode = on; }
bool Ware::isWarehouseMode() { return state().warehouseMode; }
const QString& Ware::getDefaultIdent() { return state().defaultIdent; }
void Ware::setDefaultIdent(const QString& ident) { state().defaultIdent = ident; }
const QString& Ware::getGroupFilter() { return state().groupFilter; }
void Ware::setGroupFilter(const QString& groupIdent) { state().groupFilter = groupIdent; }

// Only stores the order; the list changes at the next sort(). The order is pasted into the SQL
// text and cannot be a bound parameter, so a name reaches it only after matching a known column.
// An unknown name leaves the former order in force.
void Ware::setSortColumn(const QString& column) {
  // Only the list's own columns order it; the note icon's column has no field name.
  static const QStringList known = kListColumns.split(QLatin1Char(','), Qt::SkipEmptyParts);
  const QString name = column.trimmed().toUpper();
  // An empty name therefore orders by the note; it does not bring back the order by IDENT.
  if (name.isEmpty()) {
    state().order = QStringLiteral("NOTATKA");
  } else if (name == QLatin1String("NAZWA") || name == QLatin1String("OPIS")) {
    // Lower-casing puts "beton" next to "Beton" instead of sorting the capital letters apart.
    state().order = QStringLiteral("lower(%1)").arg(name);
  } else if (name == QLatin1String("VAT")) {
    // The rate is compared as text, where "23" would come before "5". Ordering by length first
    // gives 5, 8, 23.
    state().order = QStringLiteral("char_length(VAT), VAT");
  } else if (std::any_of(known.begin(), known.end(), [&](const QString& k) { return k.trimmed() == name; })) {
    state().order = name;
  }
}

namespace {

// The longest ware column searched: NAZWA.
constexpr int kLongestWareColumn = 1000;

}  // namespace

// Builds the condition with one placeholder for each of the five columns. filterParameters() must
// be called with the same text, since both take the same branches and their counts have to agree.
QString Ware::filterCondition(const QString& text) {
  if (text.isEmpty()) return {};
  // Keeps the statement valid while returning no rows. It holds no placeholder, which is why
  // filterParameters() returns an empty list in this case.
  if (searchText(text, kLongestWareColumn).matchesNothing) return QStringLiteral("1 = 0");
  QStringList parts;
  // CONTAINING ignores the letter case and takes every character literally, without an
  // UPPER call for every column of every row the server passes.
  for (const char* column : {"Towary.Ident", "Towary.Nazwa", "Towary.PKWIU", "Towary.Opis", "Towary.Kod"})
    parts << QLatin1String(column) + containingParameter(kLongestWareColumn);
  // The parentheses matter in find(), which puts "USUNIETY = 0 AND" in front: without them the AND
  // would bind to the first column alone and deleted wares would match through the other four.
  return QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// The values for filterCondition(), one copy of the text per column. A column added to the loop
// there needs one more entry here.
QVariantList Ware::filterParameters(const QString& text) {
  if (text.isEmpty()) return {};
  const SearchText search = searchText(text, kLongestWareColumn);
  if (search.matchesNothing) return {};
  return {search.text, search.text, search.text, search.text, search.text};
}

// Reopens the shared wares list with the stored group filter, the stored order and the given
// search text, and returns its row count. If that statement fails, the error is logged and the
// plain register is opened instead, so the list still has content. The result is 0 when there is
// no dataset or when the second attempt fails too.
int Ware::sort(const QString& filterText) {
  platform::Dataset* list = recordQuery(kWares);
  if (!list) return 0;
  QString from = QStringLiteral("FROM TOWARY");
  QVariantList params;
  const QString condition = filterCondition(filterText);
  if (!isAllWares(state().groupFilter)) {
    // Placeholders are filled by position and the join stands before the WHERE, so the group has
    // to be the first parameter. A group "G" with the search "abc" gives G followed by the five
    // search texts.
    from += QStringLiteral(" JOIN GRUPY_TOWARY ON ID_TOWARU = IDENT AND ID_GRUPY = ?");
    params << state().groupFilter;
  }
  if (!condition.isEmpty()) {
    from += QStringLiteral(" WHERE ") + condition;
    params << filterParameters(filterText);
  }
  const QString select = QStringLiteral("SELECT ") + kListColumns;
  try {
    return reopenAndCountOnServer(*list, select, from, state().order, params);
  } catch (const std::exception& e) {
    // Of the statement, only the FROM part with its conditions is logged; the columns, the order
    // and the bound values are not added.
    logRecordError(kSource, QStringLiteral("Ware::sort"), platform::errorText(e) + QStringLiteral(" >> SQL: ") + from);
  }
  try {
    // Group, search and order are all dropped, as any of them may have caused the failure.
    return reopenAndCountOnServer(*list, select, QStringLiteral("FROM TOWARY"), QString(), {});
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("Ware::sort"), e);
    return 0;
  }
}

// Fills the caller's dataset and takes neither the group filter nor the order from the shared
// state. A null dataset and a failed query both give 0, which the caller cannot tell from a search
// without hits.
int Ware::find(platform::Dataset* dataset, const QString& text) {
  if (!dataset) return 0;
  // Ordered by the key (also without a text), so the dialog reads only the rows it shows.
  QString from = QStringLiteral("FROM Towary");
  if (!text.isEmpty()) from += QStringLiteral(" WHERE USUNIETY = 0 AND ") + filterCondition(text);
  try {
    return reopenAndCountOnServer(
        *dataset, QStringLiteral("SELECT IDENT,NAZWA,JM,NETTO,VAT,BRUTTO,PKWIU,OPIS,KLASA,MAGAZYN,MINIMUM,NOTATKA,USUNIETY"),
        from, QStringLiteral("IDENT"), filterParameters(text));
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("Ware::find"), e);
    return 0;
  }
}

bool Ware::locate(const QString& ident, bool partial) {
  return DataAccessI::locateInQuery(kWares, QStringLiteral("IDENT"), ident, partial ? 2 : 0);
}

// Refills the box while keeping what the user had in it. The default ident is used only for a box
// that is empty: a box showing "T8" asks for "T8" again, an empty one with the default "T5" asks
// for "T5".
void Ware::fillComboBox(QComboBox* combo, const QString& groupIdent, bool onlySingle) {
  if (!combo || !isStartupOk()) return;
  const QString remembered = combo->currentText();
  const bool keepText = !remembered.isEmpty() || state().defaultIdent.isEmpty();
  const QString wanted = keepText ? remembered : state().defaultIdent;
  // Clearing and refilling would otherwise emit index changes, and connected slots would react to
  // choices nobody made. Signals stay blocked until the function returns.
  const QSignalBlocker blocker(combo);
  // COALESCE lets a NULL in USUNIETY count as not deleted and a NULL in ZESTAW as 1, so rows
  // without these values are still offered.
  if (onlySingle || isAllWares(groupIdent)) {
    // Every ware (or every single one): a long register's come on demand.
    const QString condition = onlySingle ? QStringLiteral("COALESCE(USUNIETY, 0) = 0 AND COALESCE(ZESTAW, 1) = 1")
                                         : QStringLiteral("COALESCE(USUNIETY, 0) = 0");
    fillIdentCombo(combo, {QString()}, {QStringLiteral("TOWARY"), condition}, wanted);
    return;
  }
  const QStringList idents =
      readIdents(QStringLiteral("SELECT t.IDENT FROM GRUPY_TOWARY g JOIN TOWARY t ON t.IDENT = g.ID_TOWARU "
                                "WHERE g.ID_GRUPY = ? AND COALESCE(t.USUNIETY, 0) = 0 ORDER BY LOWER(t.IDENT)"),
                 {groupIdent});
  combo->clear();
  // The blank first entry lets the user choose no ware, and it is also what an empty wanted text
  // finds.
  combo->addItem(QString());
  combo->addItems(idents);
  // A wanted ware outside the group gives -1 here, which leaves the box without a selection.
  combo->setCurrentIndex(combo->findText(wanted));
}

// Loads all the idents at once and, unlike the combo box, adds no blank entry and restores no
// selection.
void Ware::fillListBox(QListWidget* list, const QString& groupIdent) {
  if (!list || !isStartupOk()) return;
  list->clear();
  if (isAllWares(groupIdent)) {
    list->addItems(readIdents(QStringLiteral("SELECT IDENT FROM TOWARY WHERE COALESCE(USUNIETY, 0) = 0 ORDER BY IDENT"), {}));
  } else {
    list->addItems(readIdents(QStringLiteral("SELECT t.IDENT FROM GRUPY_TOWARY g JOIN TOWARY t ON t.IDENT = g.ID_TOWARU "
                                             "WHERE g.ID_GRUPY = ? AND COALESCE(t.USUNIETY, 0) = 0 ORDER BY t.IDENT"),
                              {groupIdent}));
  }
}

// Tells whether a collective package contains this ware, which makes remove() refuse it. A ware
// that cannot be loaded also gives true, so in doubt nothing is deleted. If a row has IDENT2 =
// 'T5' and ZESTAW = 10, then T5 is in a package.
bool Ware::isInPackage(const QString& ident) {
  Ware ware;
  if (!ware.load(ident, false)) return true;
  // A ware that is itself a package of two or more pieces is not looked up as the content of
  // another one.
  if (ware.getPackageContentQuantity() >= 2) return false;
  return DataAccessI::exists(QStringLiteral("SELECT 1 FROM TOWARY WHERE IDENT2 = ? AND ZESTAW > 1"), {ware.getIdent()});
}

// Deletes the ware in the dataset's current row together with its group memberships, or nothing at
// all. A ware held in a package gets message 99 and a failure message 40; both return false.
bool Ware::remove(platform::Dataset* dataset) {
  if (!dataset) return false;
  BusinessWork work(dataset);
  try {
    const QString ident = dataset->asString(QStringLiteral("IDENT"));
    if (isInPackage(ident)) {
      showMessageById(99);
      return false;
    }
    // A failed statement is reported by its result, so it is turned into an exception to reach the
    // one handler below that undoes the work.
    if (!work.run(QStringLiteral("DELETE FROM GRUPY_TOWARY WHERE ID_TOWARU = ?"), {ident}))
      throw std::runtime_error("the group memberships could not be deleted");
    // The card's row and its memberships go in one commit.
    dataset->remove();
    if (!work.commit()) throw std::runtime_error("the commit failed");
    return true;
  } catch (const std::exception& e) {
    // The work is undone before the message is shown, so no half-finished deletion is left pending
    // meanwhile.
    work.undo();
    logRecordError(kSource, QStringLiteral("Ware::remove"), e);
    showMessageById(40);
    return false;
  }
}
