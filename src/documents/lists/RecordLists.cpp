/*
 * Turns a group name into a statement, title and PDF base name, and prints them through
 * ListPrintout on the report of the list's kind. The plan functions only build text and parameters
 * and open no query; the group's name reaches the SQL as a bound value. Each prepare keeps its
 * plan as a local until the run returns, because the callbacks refer to it.
 */
#include "documents/lists/RecordLists.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/lists/ListPrintout.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"

namespace {

// The comparison is exact, and the two group boxes spell their entry differently: "-- wszyscy --"
// has blanks inside the dashes, "--wszystkie--" has none. A spelling that does not match is
// searched for as an ordinary group.
bool isAll(const QString& group, const char* allEntry) { return group.isEmpty() || group == QLatin1String(allEntry); }

// A group's name in a PDF file name: only what a file name may hold.
QString groupFileName(const char* prefix, const QString& group) { return QString::fromUtf8(prefix) + makeFileName(group); }

// The two callbacks differ in time: beforeQuery sets its variables before the statement is opened,
// variables runs once the rows are bound. A refused statement therefore ends the printout after
// the first and before the second.
std::pair<bool, QString> runRecordList(int kind, const char* source, const char* operation, OutputMode mode,
                                       const RecordListPlan& plan,
                                       const std::function<void(platform::Report&)>& beforeQuery,
                                       const std::function<void(platform::Report&)>& variables) {
  platform::Report* report = getReport(kind);
  if (!report) return {false, QString()};
  if (beforeQuery) beforeQuery(*report);
  const ListStatement statement{plan.sql, plan.params};
  return ListPrintout(source, operation).run(mode, report, &statement, variables, plan.baseFileName);
}

// Without print settings the caption falls back to the fixed "j.m.".
QString measureCaption(const LumenoPrintSettings* settings) {
  return settings ? settings->getMeasureCaption() : QStringLiteral("j.m.");
}

}  // namespace

// WIDOCZNY and USUNIETY are conditions of the full list only; a group's list follows the entries
// in GRUPY_KONTR. For the group "Hurt" the title is "Nabywcy w grupie Hurt", and the bound value
// is "Hurt" unchanged, while the file name gets it through makeFileName.
RecordListPlan purchasersListPlan(const QString& group) {
  if (isAll(group, "-- wszyscy --"))
    return {QStringLiteral("SELECT * FROM KONTRAHENCI WHERE WIDOCZNY = 1 AND USUNIETY = 0 ORDER BY (KONTRAHENCI.IDENT)"),
            {},
            QStringLiteral("Zestawienie nabywców"),
            QStringLiteral("Zestawienie_nabywców")};
  return {QStringLiteral("SELECT KONTRAHENCI.* FROM KONTRAHENCI INNER JOIN GRUPY_KONTR ON GRUPY_KONTR.ID_GRUPY = ? "
                         "AND KONTRAHENCI.IDENT = GRUPY_KONTR.ID_KONTRAHENTA ORDER BY KONTRAHENCI.IDENT"),
          {group},
          QStringLiteral("Nabywcy w grupie ") + group,
          groupFileName("Nabywcy_", group)};
}

// The full list carries today's date in its title, so the same call gives another plan on another
// day; a group's title has no date.
RecordListPlan waresListPlan(const QString& group) {
  if (isAll(group, "--wszystkie--"))
    return {QStringLiteral("SELECT * FROM TOWARY ORDER BY (TOWARY.IDENT)"),
            {},
            QStringLiteral("Zestawienie towarów z dnia ") + formatDateDots(currentDate()),
            QStringLiteral("Zestawienie_towarów")};
  return {QStringLiteral("SELECT TOWARY.* FROM TOWARY INNER JOIN GRUPY_TOWARY ON GRUPY_TOWARY.ID_GRUPY = ? "
                         "AND TOWARY.IDENT = GRUPY_TOWARY.ID_TOWARU ORDER BY TOWARY.IDENT"),
          {group},
          QStringLiteral("Towary w grupie ") + group,
          groupFileName("Towarów_", group)};
}

RecordListPlan warehouseListPlan(const QString& group) {
  // A collective package names in IDENT2 the unit ware it holds: only single wares count.
  RecordListPlan plan{QStringLiteral("SELECT * FROM TOWARY a WHERE a.IDENT = a.IDENT2"), {},
                      QStringLiteral("Zestawienie towarów"), QStringLiteral("Zestawienie_towarów")};
  // The condition and its value are added together, which keeps the number of '?' marks equal to
  // the parameters. EXISTS yields a ware once even if the group names it twice, where a join would
  // repeat the row.
  if (!isAll(group, "--wszystkie--")) {
    // The group is compared as it is: a '%' or '_' in its name is no wildcard.
    plan.sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM GRUPY_TOWARY g WHERE a.IDENT = g.ID_TOWARU AND g.ID_GRUPY = ?)");
    plan.params = {group};
    plan.title = QStringLiteral("Towary w grupie ") + group;
    plan.baseFileName = groupFileName("Towary_", group);
  }
  // The order clause comes last because the group condition above still belongs to WHERE.
  plan.sql += QStringLiteral(" ORDER BY a.NAZWA ASC");
  return plan;
}

std::pair<bool, QString> PurchasersList::prepare(OutputMode mode) {
  const RecordListPlan plan = purchasersListPlan(group_);
  return runRecordList(27, "CommonCode\\reports\\RepPurchasersList", "PurchasersList::prepare", mode, plan, {},
                       [&](platform::Report& r) { setTextVariable(r, QStringLiteral("sTitle"), plan.title); });
}

std::pair<bool, QString> VendorsList::prepare(OutputMode mode) {
  // The title stays empty because no callback passes it to the template.
  const RecordListPlan plan{QStringLiteral("SELECT * FROM SPRZEDAWCY WHERE WIDOCZNY = 1 AND USUNIETY = 0"), {}, {},
                            QStringLiteral("Zestawienie_sprzedawców")};
  return runRecordList(29, "CommonCode\\reports\\RepVendorsList", "VendorsList::prepare", mode, plan, {}, {});
}

std::pair<bool, QString> WaresList::prepare(OutputMode mode) {
  const RecordListPlan plan = waresListPlan(group_);
  // Here the caption goes through setTextVariable and is quoted, unlike the one of the warehouse
  // list.
  return runRecordList(
      30, "CommonCode\\reports\\RepWaresList", "WaresList::prepare", mode, plan,
      [&](platform::Report& r) { setTextVariable(r, QStringLiteral("MiaraName"), measureCaption(settings_)); },
      [&](platform::Report& r) { setTextVariable(r, QStringLiteral("sTitle"), plan.title); });
}

std::pair<bool, QString> WarehouseList::prepare(OutputMode mode) {
  const RecordListPlan plan = warehouseListPlan(group_);
  return runRecordList(
      28, "CommonCode\\reports\\RepWarehouseList", "WarehouseList::prepare", mode, plan,
      // The caption is a typed value of the template: it is printed as it is, quotes and all.
      [&](platform::Report& r) { r.setVariable(QStringLiteral("MiaraName"), measureCaption(settings_)); },
      [&](platform::Report& r) {
        setTextVariable(r, QStringLiteral("sTitle"), plan.title);
        // These are numbers and are set directly; setTextVariable would turn them into quoted
        // text.
        r.setVariable(QStringLiteral("sumaNetto"), 0);
        r.setVariable(QStringLiteral("sumaBrutto"), 0);
        r.setVariable(QStringLiteral("netto"), 0);
      });
}
