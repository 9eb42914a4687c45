/*
 * Decides from the parties of selected archive rows whether they may go out together and how their
 * mails are split. Both selectedInvoicesShareSeller and planArchiveMail gather one pair of idents
 * per row and leave the verdict to compareParties. Nothing is sent or shown here; the caller gets
 * flags, message numbers and a list of sends.
 */
#include "documents/archive/ArchiveOutput.h"

#include "platform/firebird/Dataset.h"
#include "records/common/RecordSupport.h"

SelectionParties compareParties(const std::vector<RowParties>& rows) {
  SelectionParties result;
  for (size_t i = 1; i < rows.size(); ++i) {
    // Rows are compared with the first one only. A different seller ends the loop, so
    // purchasersDiffer is complete only while oneSeller holds.
    if (rows[i].seller != rows.front().seller) {
      result.oneSeller = false;
      break;
    }
    if (rows[i].purchaser != rows.front().purchaser) result.purchasersDiffer = true;
  }
  return result;
}

std::optional<RowParties> invoiceParties(const QString& invoiceNumber) {
  std::optional<RowParties> parties;
  forEachRow(QStringLiteral("SELECT ID_SPRZEDAWCY, ID_KONTRAHENTA FROM LUMENO WHERE NR_LUMENO = ?"), {invoiceNumber},
             [&](platform::Dataset& q) {
               // Trimmed so that blanks padding a stored ident do not make equal parties look
               // different.
               parties = RowParties{q.asString(QStringLiteral("ID_SPRZEDAWCY")).trimmed(),
                                    q.asString(QStringLiteral("ID_KONTRAHENTA")).trimmed()};
             });
  return parties;
}

RowParties correctionParties(const QString& correctedNumber, const RowParties& own) {
  // The corrected invoice's parties win; the row's own serve when no invoice was found.
  return invoiceParties(correctedNumber).value_or(own);
}

bool selectedInvoicesShareSeller(const QStringList& invoiceNumbers, bool& purchasersDiffer,
                                 const std::vector<RowParties>& ownParties) {
  // Up to one number needs no lookup, and purchasersDiffer keeps the caller's value.
  if (invoiceNumbers.size() <= 1) return true;
  std::vector<RowParties> rows;
  for (qsizetype i = 0; i < invoiceNumbers.size(); ++i) {
    // A list shorter than the numbers is allowed: with three numbers and two pairs, the third
    // falls back to empty idents.
    const RowParties own = size_t(i) < ownParties.size() ? ownParties[size_t(i)] : RowParties{};
    rows.push_back(correctionParties(invoiceNumbers[i], own));
  }
  const SelectionParties parties = compareParties(rows);
  // The flag is only raised, never cleared, so the caller has to initialise it.
  if (parties.purchasersDiffer) purchasersDiffer = true;
  return parties.oneSeller;
}

ArchiveMailPlan planArchiveMail(int mailKind, const std::vector<MailRow>& rows) {
  ArchiveMailPlan plan;
  if (rows.empty()) {
    plan.refusal = 89;
    return plan;
  }
  std::vector<RowParties> parties;
  for (const MailRow& row : rows) parties.push_back(row.parties);
  const SelectionParties compared = compareParties(parties);
  if (!compared.oneSeller) {
    plan.refusal = 143;
    return plan;
  }
  plan.severalRecipients = compared.purchasersDiffer;
  plan.attachPdf = mailKind == 0;
  // A single row gives one send with default fields; its contact address is not taken over.
  if (rows.size() == 1) {
    plan.sends.push_back({});
    return plan;
  }
  // Several rows give one send each, even for the same purchaser: three rows make three sends.
  for (const MailRow& row : rows) plan.sends.push_back({row.contactEmail.trimmed(), row.parties.purchaser});
  return plan;
}
