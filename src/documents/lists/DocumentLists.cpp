/*
 * Prepares four list printouts by one route: fetch the report by its kind, build a statement or
 * bind a query, then let ListPrintout run it with the variables the report needs. The sales and
 * purchase lists share printDocumentList and differ in their view, report kind and sale date flag.
 * The debtors list has a fixed statement and sets no variables, while the cash list runs without a
 * statement on rows bound by name. When the report is missing, each returns false with an empty
 * text.
 */
#include "documents/lists/DocumentLists.h"

#include "core/convert/Converter.h"
#include "database/TFormDatabase.h"
#include "database/reporting/DatasetRows.h"
#include "documents/lists/ListFilter.h"
#include "documents/lists/ListPrintout.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"

namespace {

// Documents of one day in the order of their numbers: shorter trimmed numbers first
// (9/2017 before 10/2017), then alphabetically.
const QString kDocumentOrder = QStringLiteral(
    " ORDER BY FKT.DATA_WYST, extract (month from FKT.DATA_WYST), extract (day from FKT.DATA_WYST), "
    "char_length(trim(FKT.NR_LUMENO)), trim(FKT.NR_LUMENO)");

ListStatement filtered(const QString& select, const IFilterPreferences& preferences) {
  ListStatement statement{select, {}};
  // The condition and its values are added together or not at all, so the number of '?' marks
  // matches the bound values. A filter that is on but blank adds no WHERE, which would otherwise
  // stand before ORDER BY with nothing after it.
  if (preferences.getFilterOn() && !preferences.whereClause().trimmed().isEmpty()) {
    statement.sql += QStringLiteral(" WHERE ") + preferences.whereClause();
    statement.params = preferences.whereValues();
  }
  statement.sql += kDocumentOrder;
  return statement;
}

QString periodTitle(const IFilterPreferences& preferences) {
  return QStringLiteral("Za okres od ") + formatDateDots(preferences.getDateFrom()) + QStringLiteral(" do ") +
         formatDateDots(preferences.getDateTo());
}

// The sales and the purchase list: the filter's statement, the period in the title.
std::pair<bool, QString> printDocumentList(OutputMode mode, int kind, const char* source, const char* operation,
                                           const IFilterPreferences* preferences,
                                           ListStatement (*statementOf)(const IFilterPreferences&), bool saleDateFlag) {
  platform::Report* report = getReport(kind);
  if (!report || !preferences) return {false, QString()};
  // Passed to run by address, so it has to live until run returns.
  const ListStatement statement = statementOf(*preferences);
  return ListPrintout(source, operation)
      .run(mode, report, &statement,
           [&](platform::Report& r) {
             r.setVariable(QStringLiteral("dSuma"), 0);
             // Set only for the sales list; the purchase list passes false and its report never
             // receives this variable from here.
             if (saleDateFlag) r.setVariable(QStringLiteral("bDataSprzedazy"), preferences->getBySaleDate());
             setTextVariable(r, QStringLiteral("sTitle"), periodTitle(*preferences));
           },
           QStringLiteral("Zestawienie"));
}

}  // namespace

// The alias FKT is required: both the filter condition and the common ORDER BY name their columns
// through it.
ListStatement invoicesListStatement(const IFilterPreferences& preferences) {
  return filtered(QStringLiteral("SELECT * FROM V_ZESTAWIENIE_FAKTUR_ALL FKT"), preferences);
}

// The left join keeps an invoice whose contractor row is missing, with NIP and FIRMA null. The
// invoice view keeps the alias FKT for the filter and the order.
ListStatement purchaseInvoicesListStatement(const IFilterPreferences& preferences) {
  return filtered(QStringLiteral("SELECT FKT.*, KONTRAHENCI.NIP, KONTRAHENCI.FIRMA FROM V_ZESTAWIENIE_FAKTUR_ZAK FKT "
                                 "LEFT JOIN KONTRAHENCI ON FKT.ID_KONTRAHENTA_DANE = KONTRAHENCI.IDENT"),
                  preferences);
}

// A gross of 1000 with 200 and 300 paid leaves 500; at kurs 4.25 and przelicznik 1 that is 2125,
// at kurs 1.20 and przelicznik 100 it is 6. The cast comes before the division, so the quotient is
// computed in double precision and not at a fixed scale. The join is an inner one, so an invoice
// without a matching contractor is left out. The last column counts the unpaid invoices of each
// contractor.
ListStatement debtorsListStatement() {
  // Unpaid invoices (ZAPLACONA not 0), what remains of each in złoty: the rate converts
  // per unit of its quote, and a paid amount never stored counts as nothing.
  return {QStringLiteral("select kontrahenci.ident, kontrahenci.firma, "
                         "sum(cast((lumeno.brutto - coalesce(lumeno.wplacono_kp, 0) - coalesce(lumeno.wplacono, 0)) "
                         "* lumeno.kurs as double precision) / lumeno.przelicznik), count(*) "
                         "from lumeno, kontrahenci "
                         "where (lumeno.zaplacona<>0) AND (kontrahenci.ident=lumeno.id_kontrahenta) "
                         "group by kontrahenci.ident, kontrahenci.firma"),
          {}};
}

std::pair<bool, QString> InvoicesList::prepare(OutputMode mode) {
  return printDocumentList(mode, 25, "CommonCode\\reports\\RepInvoicesList", "InvoicesList::prepare", preferences_,
                           invoicesListStatement, true);
}

std::pair<bool, QString> PurchaseInvoicesList::prepare(OutputMode mode) {
  return printDocumentList(mode, 24, "CommonCode\\reports\\RepPurchaseInvoicesList", "PurchaseInvoicesList::prepare",
                           preferences_, purchaseInvoicesListStatement, false);
}

std::pair<bool, QString> DebtorsList::prepare(OutputMode mode) {
  platform::Report* report = getReport(23);
  if (!report) return {false, QString()};
  const ListStatement statement = debtorsListStatement();
  // The empty braces stand for the callback that sets variables in the other lists.
  return ListPrintout("CommonCode\\reports\\RepDebtorsList", "DebtorsList::prepare")
      .run(mode, report, &statement, {}, QStringLiteral("Zestawienie_dłużników"));
}

// The title is fixed at construction; prepare does not compare it with the rows the cash query
// currently holds.
PaymentsList::PaymentsList(const QDate& from, const QDate& to)
    : title_(QStringLiteral("za okres od ") + formatDateDots(from) + QStringLiteral(" do ") + formatDateDots(to)) {}

std::pair<bool, QString> PaymentsList::prepare(OutputMode mode) {
  platform::Report* report = getReport(26);
  if (!report) return {false, QString()};
  // The cash list's own query, with the rows, filter and order the list shows.
  DatasetRows cashRows(FormDatabase ? FormDatabase->getQuery(DatasetKind::KP) : nullptr);
  // The binding holds the address of cashRows, so it is declared after it and destroyed before it.
  // Both stay in scope until run has returned.
  const DataModuleBinding binding(QStringLiteral("Q_KP"), &cashRows);
  // The statement is null because the rows come from the Q_KP binding.
  return ListPrintout("CommonCode\\reports\\RepPaymentsList", "PaymentsList::prepare")
      .run(mode, report, nullptr,
           [&](platform::Report& r) {
             r.setVariable(QStringLiteral("dSuma"), 0);
             setTextVariable(r, QStringLiteral("sTitle"), title_);
           },
           QStringLiteral("Zestawienie_kasa"));
}
