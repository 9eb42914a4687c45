#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the output of selected archive documents decides before anything is reopened,
// printed or sent: whether the selection belongs to one seller, whose parties a row stands
// for, and to whom each document of a mailing goes with what attached.

// A document row's seller and purchaser (ID_SPRZEDAWCY, ID_KONTRAHENTA).
struct RowParties {
  QString seller;
  QString purchaser;
};

struct SelectionParties {
  bool oneSeller = true;          // every row has the first row's seller
  bool purchasersDiffer = false;  // some row has another purchaser than the first
};

// Compares every row with the first; the comparison ends at the first other seller.
SelectionParties compareParties(const std::vector<RowParties>& rows);

// The parties of a stored sales invoice (LUMENO); empty when it is not stored.
std::optional<RowParties> invoiceParties(const QString& invoiceNumber);

// The parties of a correction: those of the invoice it corrects, or its own when that
// invoice is no longer stored.
RowParties correctionParties(const QString& correctedNumber, const RowParties& own);

// Whether the rows, named by the invoice each stands for (a correction's corrected
// invoice, a receipt's FAKTURA), belong to one seller; purchasersDiffer tells whether
// their purchasers differ. One row or none always shares; an invoice no longer stored
// counts with the parties given for its row in ownParties (same order), or with empty ones.
bool selectedInvoicesShareSeller(const QStringList& invoiceNumbers, bool& purchasersDiffer,
                                 const std::vector<RowParties>& ownParties = {});

// One selected document of a mailing, with its purchaser's contact e-mail (EMAIL2).
struct MailRow {
  RowParties parties;
  QString contactEmail;
};

// One document to send: the address and the ident the mail service is given.
struct MailSend {
  QString address;
  QString ident;
};

struct ArchiveMailPlan {
  int refusal = 0;                 // 89 nothing selected, 143 several sellers: nothing is sent
  bool severalRecipients = false;  // the purchasers differ: the mail dialog hides its recipient panel
  bool attachPdf = false;          // only the document mail (kind 0) carries the document's PDF
  std::vector<MailSend> sends;     // one per row, in order
};

// Mail kinds 0 the document, 1 payment confirmation, 2 overdue-payment notice. One row is
// sent to the recipients typed in the mail dialog (empty address and ident); several rows
// each go to their own purchaser's contact e-mail under the purchaser's ident.
ArchiveMailPlan planArchiveMail(int mailKind, const std::vector<MailRow>& rows);
