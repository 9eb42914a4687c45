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

}  // namespace

ListStatement invoicesListStatement(const IFilterPreferences& preferences) {
  return filtered(QStringLiteral("SELECT * FROM V_ZESTAWIENIE_FAKTUR_ALL FKT"), preferences);
}

ListStatement purchaseInvoicesListStatement(const IFilterPreferences& preferences) {
  return filtered(QStringLiteral("SELECT FKT.*, KONTRAHENCI.NIP, KONTRAHENCI.FIRMA FROM V_ZESTAWIENIE_FAKTUR_ZAK FKT "
                                 "LEFT JOIN KONTRAHENCI ON FKT.ID_KONTRAHENTA_DANE = KONTRAHENCI.IDENT"),
                  preferences);
}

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

std::pair<bool, QString> InvoicesList::prepare(int mode) {
  platform::Report* report = getReport(25);
  if (!report || !preferences_) return {false, QString()};
  const ListStatement statement = invoicesListStatement(*preferences_);
  return ListPrintout("CommonCode\\reports\\RepInvoicesList", "InvoicesList::prepare")
      .run(mode, report, &statement,
           [&](platform::Report& r) {
             r.setVariable(QStringLiteral("dSuma"), 0);
             r.setVariable(QStringLiteral("bDataSprzedazy"), preferences_->getBySaleDate());
             setTextVariable(r, QStringLiteral("sTitle"), periodTitle(*preferences_));
           },
           QStringLiteral("Zestawienie"));
}

std::pair<bool, QString> PurchaseInvoicesList::prepare(int mode) {
  platform::Report* report = getReport(24);
  if (!report || !preferences_) return {false, QString()};
  const ListStatement statement = purchaseInvoicesListStatement(*preferences_);
  return ListPrintout("CommonCode\\reports\\RepPurchaseInvoicesList", "PurchaseInvoicesList::prepare")
      .run(mode, report, &statement,
           [&](platform::Report& r) {
             r.setVariable(QStringLiteral("dSuma"), 0);
             setTextVariable(r, QStringLiteral("sTitle"), periodTitle(*preferences_));
           },
           QStringLiteral("Zestawienie"));
}

std::pair<bool, QString> DebtorsList::prepare(int mode) {
  platform::Report* report = getReport(23);
  if (!report) return {false, QString()};
  const ListStatement statement = debtorsListStatement();
  return ListPrintout("CommonCode\\reports\\RepDebtorsList", "DebtorsList::prepare")
      .run(mode, report, &statement, {}, QStringLiteral("Zestawienie_dłużników"));
}

PaymentsList::PaymentsList(const QDate& from, const QDate& to)
    : title_(QStringLiteral("za okres od ") + formatDateDots(from) + QStringLiteral(" do ") + formatDateDots(to)) {}

std::pair<bool, QString> PaymentsList::prepare(int mode) {
  platform::Report* report = getReport(26);
  if (!report) return {false, QString()};
  // The cash list's own query, with the rows, filter and order the list shows.
  DatasetRows cashRows(FormDatabase ? FormDatabase->getQuery(DatasetKind::KP) : nullptr);
  const DataModuleBinding binding(QStringLiteral("Q_KP"), &cashRows);
  return ListPrintout("CommonCode\\reports\\RepPaymentsList", "PaymentsList::prepare")
      .run(mode, report, nullptr,
           [&](platform::Report& r) {
             r.setVariable(QStringLiteral("dSuma"), 0);
             setTextVariable(r, QStringLiteral("sTitle"), title_);
           },
           QStringLiteral("Zestawienie_kasa"));
}
