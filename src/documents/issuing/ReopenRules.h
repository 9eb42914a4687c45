#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

struct AdvanceChainLink;

// The rules a stored document follows when it is reopened into the issue tab: what the
// payment-date preset shows, which advance stage and correction kind the tab takes, the
// amounts it derives from stored columns.
namespace reopenrules {

// The payment-date preset of a reopened document: "dzisiaj" (any case) on a document issued
// on another day than today becomes "Wybierz datę", so that the stored payment date stays
// instead of moving to today; any other preset is kept.
QString paymentTermAfterReopen(const QString& storedTerm, const QDate& issueDate, const QDate& today);

// The advance stage of a stored advance invoice: 2 final (KONCOWA 1 or more), else 1 when it
// names a predecessor (NR_POD), else 0.
int advanceStage(int finalFlag, const QString& predecessor);

// A stored yes/no text such as RODZAJ_KOR: true for a text beginning with T, t, Y or y.
bool storedFlag(const QString& text);

// The correction kind of a stored sales correction: 2 (an advance invoice) when it is marked
// as one and the corrected number is a stored advance invoice; 1 when it is not marked and
// the number is a stored sales invoice; otherwise 2 when the number is a stored advance
// invoice; else 1.
int salesCorrectionKind(bool markedAsAdvance, bool advanceStored, bool invoiceStored);

// What had been paid on the corrected advance invoice: its gross less its remaining amount.
double correctedAdvancePaid(double gross, double remaining);

// The delivery date an export invoice comes back with: its stored delivery date; the issue
// date when none was stored.
QDate exportDeliveryDate(const QDate& issueDate, const QDate& storedDelivery);

// The unit gross of a reopened item: the line gross by its quantity (the line gross itself
// for a quantity of 0), rounded half away from zero at the precision code.
double unitGross(double gross, double quantity, int precisionCode);

// WPLACONO of the earlier invoices of an advance chain: from the predecessor back along the
// links, the invoice itself left out. The walk ends at an empty, missing or already visited
// number (an invoice naming itself has no earlier ones); what was summed up to there counts.
double earlierAdvancePayments(const QString& ownNumber, const QString& predecessor,
                              const std::function<std::optional<AdvanceChainLink>(const QString&)>& find);

}  // namespace reopenrules
