#pragma once

#include "documents/base/OutputMode.h"

#include <QString>

#include <memory>

class DocumentHeader;
class IDocumentItems;
class IMainDocument;
class LumenoPrintSettings;
class Purchaser;
class Vendor;
class signature;
struct DocumentTypes;

// The document classes the issue tab turns a classification into. The tab builds one
// object per operation: for saving (no output mode, kSaveOnly) and, after the save, for its
// output in a mode.
enum class IssuedClass {
  None,
  Invoice,
  Bill,
  RLegacy,
  Advance,
  Receipt,
  EU,
  Purchase,
  Export,
  Order,
  Release,
  ForeignGb,
  ForeignDe,
  ForeignIe,
  RR,
  ProForma,
  InvoiceCorrection,
  BillCorrection,
  RLegacyCorrection,
  EUCorrection,
  RRCorrection,
};

// The class of a classification for an output mode. A pro forma is stored as a pro forma
// only when saved (kSaveOnly); for any output its kind's own class prints it (the printout
// reads the pro-forma flag). A correction takes the correction class of its kind. None for
// kinds and combinations that have no class: corrections of purchase, export, order,
// goods-release and foreign documents, a foreign invoice of an unknown country, and the
// kinds 15, 17 to 30 and any other code.
IssuedClass issuedClassFor(const DocumentTypes& types, std::optional<OutputMode> output);

// The class's own name, for logs and test messages.
const char* issuedClassName(IssuedClass issuedClass);

// What the issue tab hands the document it builds: the shared parts (each document takes a
// reference of its own) and the texts some classes take.
struct IssuedDocumentParts {
  const LumenoPrintSettings* printSettings = nullptr;
  QString number;  // used trimmed at both ends
  IDocumentItems* items = nullptr;
  IDocumentItems* correctedItems = nullptr;  // the items before a correction
  Vendor* seller = nullptr;
  Purchaser* purchaser = nullptr;
  signature* remarks = nullptr;
  DocumentHeader* header = nullptr;  // its extra text is also a goods release's remarks
  Purchaser* recipient = nullptr;
  // Export invoice: the package weight and the delivery terms (a pro forma keeps them only
  // when it is the pro forma of an export invoice).
  QString packageWeight;
  QString deliveryTerms;
  // Service order: information for the client and for the seller, and the title.
  QString clientInfo;
  QString sellerInfo;
  QString orderTitle;
  // Goods release: the heading and whether prices are printed.
  QString releaseHeading;
  bool printPrices = false;
  // Advance invoice: the sum paid by the earlier advances of the chain and the number of
  // the advance invoice it continues.
  double previousAdvances = 0.0;
  QString previousAdvanceNumber;
  // Correction: the number corrected and the reason.
  QString correctedNumber;
  QString correctionReason;
};

// A new document of the class of the classification for the output (kSaveOnly: to be
// saved), or null when it has none. The caller owns it.
std::unique_ptr<IMainDocument> buildIssuedDocument(const DocumentTypes& types, std::optional<OutputMode> output,
                                                   const IssuedDocumentParts& parts);

// The party stored with a document reopened from the archive takes the place of the one in
// the tab's box only while a batch of archived documents is issued (not interactively),
// and only when the document named one; the caller still checks that it exists.
bool storedPartyApplies(bool fromArchive, const QString& storedIdent, bool interactive);
