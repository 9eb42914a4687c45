#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct DocumentTypes;

// The rules the issue tab checks a document by before it is saved or output, in the order
// the tab applies them.

// The texts of the tab's first four fields.
struct IssueFieldTexts {
  QString number;     // edtWystawNumerDokumentu
  QString kindName;   // comboRodzaj
  QString seller;     // cbbWystawSprzedawca
  QString purchaser;  // cbbWystawNabywca
};

// A field left empty: the message that tells it and the control to focus.
struct MissingField {
  int message = 0;
  QString control;
};

// The first of number (93), kind (51), seller (116) and purchaser (116) that is blank; a
// receipt (kind 7) needs no purchaser.
std::optional<MissingField> firstMissingField(const IssueFieldTexts& texts, int kind);

// The purchaser in the box must be a stored contractor, except on a receipt that does not
// print the purchaser's NIP and while the box stands for all purchasers (each one is
// checked when its own document is issued).
bool purchaserMustExist(int kind, bool printPurchaserNip, bool allPurchasers);

// The advance taken with a new advance invoice is read from the paid field before it is
// checked: not for a document loaded from the archive, a correction or the final stage.
bool readsAdvanceAmount(const DocumentTypes& types, bool fromArchive);
// A new chain of advance invoices (stage "nowa") needs an advance: message 56.
bool advanceAmountMissing(const DocumentTypes& types, double paid);

// The exemption from VAT stored with the items: the kind and basis chosen while an item is
// exempt and the basis goes on the document; otherwise kind 0 and no basis.
struct Exemption {
  int type = 0;
  QString basis;
};
Exemption exemptionToStore(bool hasExemptRate, bool basisOnDocument, int type, const QString& basis);
// The user must type the basis (message 79): it goes on the document and is blank. A batch
// of archived documents asks nothing.
bool exemptionBasisMissing(bool hasExemptRate, bool basisOnDocument, const Exemption& stored, bool interactive);

// The date a rate is stamped with: that of the list it was taken from (0 NBP, 1 ECB).
QString rateDateOf(int list, const QString& nbpDate, const QString& ecbDate);

// The currency text of the process while the document's currency is shown: "zł" for the
// Polish currency, the code for any other.
QString currencyTextOf(const QString& code);

// The question asked before the goods-release notes merged into a saved document are
// deleted: one line per number.
QString mergedNotesQuestion(const QStringList& numbers);
