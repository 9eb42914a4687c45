// The documents the issue tab builds, each with the arguments of its class, and the
// deletion of goods-release notes merged into a saved document.

#include "DocumentsFixture.h"

#include "documents/advance/FakturaZal.h"
#include "documents/bill/Bill.h"
#include "documents/corrections/BillCorrection.h"
#include "documents/corrections/InvoiceCorrection.h"
#include "documents/corrections/InvoiceEUCorrection.h"
#include "documents/corrections/InvoiceRRCorrection.h"
#include "documents/corrections/fakturaRKorygLegacy.h"
#include "documents/eu/InvoiceEU.h"
#include "documents/export/InvoiceExport.h"
#include "documents/foreign/ForeignInvoices.h"
#include "documents/invoice/Invoice.h"
#include "documents/issuing/IssuedDocuments.h"
#include "documents/order/Zlecenie.h"
#include "documents/parts/AdvanceDocumentItems.h"
#include "documents/proforma/FakturaProForma.h"
#include "documents/purchase/FakturaRLegacy.h"
#include "documents/purchase/InvoiceRR.h"
#include "documents/purchase/PurchaseInvoice.h"
#include "documents/receipt/Paragon.h"
#include "documents/release/ReleaseRemoval.h"
#include "documents/release/Wydanie.h"

#include <functional>

namespace {

// Every test builds its document from the same set of parts. SetUp creates the objects, keeps them
// in SmartRef members and puts the raw pointers into parts, so a later pointer comparison shows
// which object a document was given, not just an equal copy of it.
class IssuedDocumentsTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    // The items and the items before correction come from one factory but are two objects. The
    // correction test can therefore tell by address which of them landed on which side.
    items = held(newDocumentItems());
    before = held(newDocumentItems());
    sellerPart = held(seller());
    buyerPart = held(buyer());
    // The recipient is made by the same buyer() call as the purchaser. Only its address sets it
    // apart, which is why the tests compare pointers and not names.
    recipientPart = held(buyer());
    // The text "Tekst dodatkowy" given here comes back in the release test, where it is expected
    // as the remarks of the document.
    headerPart = held(new DocumentHeader(QStringLiteral("Kraków"), QStringLiteral("przelewem"), QStringLiteral("7 dni"),
                                         QDate(2017, 3, 15), QDate(2017, 3, 22), QDate(2017, 3, 15),
                                         QStringLiteral("ZAM/7"), QStringLiteral("Tekst dodatkowy"), QString(), QString(),
                                         QString()));
    remarks = held(new signature(QStringLiteral("Jan"), QStringLiteral("Anna"), true, QString(), signature::NoRemarks));
    parts.printSettings = &options;
    // The blanks around the number are deliberate: the documents are expected to report "FV
    // 1/03/2017", so building without trimming would fail the class test.
    parts.number = QStringLiteral("  FV 1/03/2017 ");
    parts.items = items.get();
    parts.correctedItems = before.get();
    parts.seller = sellerPart.get();
    parts.purchaser = buyerPart.get();
    parts.remarks = remarks.get();
    parts.header = headerPart.get();
    parts.recipient = recipientPart.get();
    parts.packageWeight = QStringLiteral("12 kg");
    parts.deliveryTerms = QStringLiteral("EXW Kraków");
    parts.clientInfo = QStringLiteral("Dla klienta");
    parts.sellerInfo = QStringLiteral("Dla serwisu");
    parts.orderTitle = QStringLiteral("Zlecenie naprawy");
    parts.releaseHeading = QStringLiteral("WZ (WYDANIE ZEWNĘTRZNE)");
    parts.printPrices = true;
    parts.previousAdvances = 150.0;
    parts.previousAdvanceNumber = QStringLiteral("ZAL 1/03/2017");
    parts.correctedNumber = QStringLiteral("FV 9/02/2017");
    parts.correctionReason = QStringLiteral("Zwrot towaru");
  }

  // Only the classification and the output mode vary between calls; parts is passed unchanged each
  // time. The defaults describe a plain document in preview, so tests that want the saving
  // behaviour must pass kSaveOnly.
  std::unique_ptr<IMainDocument> build(int kind, int correction = 0, int proForma = 0,
                                       std::optional<OutputMode> output = OutputMode::Preview, int country = 0) {
    DocumentTypes types;
    types.kind = kind;
    types.correction = correction;
    types.proForma = proForma;
    types.foreignCountry = country;
    return buildIssuedDocument(types, output, parts);
  }

  SmartRef<IDocumentItems> items, before;
  SmartRef<Vendor> sellerPart;
  SmartRef<Purchaser> buyerPart, recipientPart;
  SmartRef<DocumentHeader> headerPart;
  SmartRef<signature> remarks;
  IssuedDocumentParts parts;
};

// The check accepts T and classes derived from it. A null document gives false, because
// dynamic_cast of a null pointer is null.
template <class T>
bool is(const std::unique_ptr<IMainDocument>& document) {
  return dynamic_cast<T*>(document.get()) != nullptr;
}

TEST_F(IssuedDocumentsTest, EachClassIsBuiltWithTheTrimmedNumberAndTheSharedParts) {
  struct Case {
    const char* name;
    int kind, correction, proForma;
    std::optional<OutputMode> output;
    int country;
    // Holding the check as a std::function lets each row carry its own instantiation of is<T>, so
    // a single loop can test for different classes.
    std::function<bool(const std::unique_ptr<IMainDocument>&)> isClass;
    bool recipient;  // takes the recipient and the signature handed in
  };
  // The rows show which input decides. Kind 0 with the pro forma flag gives fakturaProForma when
  // only saving but Invoice in preview, while kind 6 with correction 2 gives InvoiceCorrection and
  // not fakturaZal.
  const Case cases[] = {
      {"Invoice", 0, 0, 0, kSaveOnly, 0, is<Invoice>, true},
      {"Bill", 4, 0, 0, OutputMode::Print, 0, is<Bill>, true},
      {"fakturaRLegacy", 9, 0, 0, kSaveOnly, 0, is<fakturaRLegacy>, true},
      {"paragon", 7, 0, 1, kSaveOnly, 0, is<paragon>, true},
      {"InvoiceEU", 8, 0, 0, OutputMode::Pdf, 0, is<InvoiceEU>, true},
      {"InvoiceRR", 33, 0, 0, OutputMode::Preview, 0, is<InvoiceRR>, true},
      {"fakturaProForma", 0, 0, 1, kSaveOnly, 0, is<fakturaProForma>, true},
      {"Invoice of a pro forma", 0, 0, 1, OutputMode::Preview, 0, is<Invoice>, true},
      {"InvoiceExport", 12, 0, 0, kSaveOnly, 0, is<InvoiceExport>, true},
      {"zlecenie", 13, 0, 0, kSaveOnly, 0, is<zlecenie>, true},
      {"fakturaZal", 6, 0, 0, kSaveOnly, 0, is<fakturaZal>, true},
      {"PurchaseInvoice", 11, 0, 0, kSaveOnly, 0, is<PurchaseInvoice>, false},
      {"invoiceGb", 31, 0, 0, kSaveOnly, 0, is<invoiceGb>, false},
      {"rechnung", 31, 0, 1, kSaveOnly, 1, is<rechnung>, false},
      {"invoiceIe", 31, 0, 0, OutputMode::Mail, 2, is<invoiceIe>, false},
      {"InvoiceCorrection", 6, 2, 0, kSaveOnly, 0, is<InvoiceCorrection>, true},
      {"BillCorrection", 4, 1, 0, kSaveOnly, 0, is<BillCorrection>, true},
      {"fakturaRKorygLegacy", 5, 3, 0, kSaveOnly, 0, is<fakturaRKorygLegacy>, true},
      {"InvoiceEUCorrection", 8, 1, 1, kSaveOnly, 0, is<InvoiceEUCorrection>, true},
      {"InvoiceRRCorrection", 32, 3, 0, kSaveOnly, 0, is<InvoiceRRCorrection>, true},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<IMainDocument> document = build(c.kind, c.correction, c.proForma, c.output, c.country);
    // This has to be an ASSERT, since the lines below dereference the document and a null one
    // would crash the test instead of naming the row.
    ASSERT_NE(document, nullptr) << c.name;
    EXPECT_TRUE(c.isClass(document)) << c.name;
    EXPECT_EQ(document->getNumber(), QStringLiteral("FV 1/03/2017")) << c.name;
    EXPECT_EQ(document->getItems(), items.get()) << c.name;
    EXPECT_EQ(document->getVendor(), sellerPart.get()) << c.name;
    EXPECT_EQ(document->getPurchaser(), buyerPart.get()) << c.name;
    EXPECT_EQ(document->getHeader(), headerPart.get()) << c.name;
    // Comparing against the flag tests both directions: a row marked false fails if the document
    // does hold the recipient handed in.
    EXPECT_EQ(document->getRecipient() == recipientPart.get(), c.recipient) << c.name;
    // The purchase invoice is the one class left out here. The foreign invoices are still checked
    // for the signature although their recipient flag is false.
    if (!is<PurchaseInvoice>(document)) EXPECT_EQ(document->getSignature(), remarks.get()) << c.name;
  }
  // The kinds without a class give nothing.
  EXPECT_EQ(build(11, 1), nullptr);
  // Kind 31 has classes for countries 0 to 2, as the table above shows, so country 5 must end in
  // null and not in one of those.
  EXPECT_EQ(build(31, 0, 0, kSaveOnly, 5), nullptr);
  EXPECT_EQ(build(20), nullptr);
}

TEST_F(IssuedDocumentsTest, TheClassesTakeTheirOwnTexts) {
  {
    const auto document = build(12, 0, 0, kSaveOnly);
    // The cast is to a reference, so a wrong class throws std::bad_cast and fails the test there.
    // The reference points into document and is valid only inside this block.
    auto& exportInvoice = dynamic_cast<InvoiceExport&>(*document);
    EXPECT_EQ(exportInvoice.getWeight(), QStringLiteral("12 kg"));
    EXPECT_EQ(exportInvoice.getTerms(), QStringLiteral("EXW Kraków"));
  }
  // A pro forma keeps weight and terms only as the pro forma of an export invoice.
  for (int kind : {12, 0, 16}) {
    // Kind 16 on its own builds a release, but with the pro forma flag and saving only it becomes
    // a fakturaProForma like the other two. For kinds 0 and 16 the expected text is a null
    // QString, which compares equal to an empty one.
    const auto document = build(kind, 0, 1, kSaveOnly);
    auto& proForma = dynamic_cast<fakturaProForma&>(*document);
    EXPECT_EQ(proForma.getPackageWeight(), kind == 12 ? QStringLiteral("12 kg") : QString()) << kind;
    EXPECT_EQ(proForma.getDeliveryTerms(), kind == 12 ? QStringLiteral("EXW Kraków") : QString()) << kind;
  }
  {
    const auto document = build(13, 0, 0, kSaveOnly);
    auto& order = dynamic_cast<zlecenie&>(*document);
    EXPECT_EQ(order.getClientInfo(), QStringLiteral("Dla klienta"));
    EXPECT_EQ(order.getSellerInfo(), QStringLiteral("Dla serwisu"));
    EXPECT_EQ(order.getTitle(), QStringLiteral("Zlecenie naprawy"));
  }
  {
    const auto document = build(16, 0, 0, kSaveOnly);
    auto& release = dynamic_cast<wydanie&>(*document);
    EXPECT_EQ(release.getHeaderText(), QStringLiteral("WZ (WYDANIE ZEWNĘTRZNE)"));
    // SetUp hands in no release kind, so the 1 does not come from the values prepared there.
    EXPECT_EQ(release.getReleaseKind(), 1);
    EXPECT_TRUE(release.getPrintPrices());
    // The remarks of a release are the additional text of the header, not the signature object
    // that parts calls remarks.
    EXPECT_EQ(release.getRemarks(), QStringLiteral("Tekst dodatkowy"));
  }
  {
    const auto document = build(6, 0, 0, kSaveOnly);
    auto& advance = dynamic_cast<fakturaZal&>(*document);
    EXPECT_EQ(advance.getPredecessor(), QStringLiteral("ZAL 1/03/2017"));
    // The advance items are dereferenced next, so a null pointer must stop the test here.
    ASSERT_NE(advance.getAdvanceItems(), nullptr);
    // The advance items wrap the very object handed in as items and add the 150.0 of earlier
    // advances to it, so the items are shared and not rebuilt.
    EXPECT_EQ(advance.getAdvanceItems()->getItems(), items.get());
    EXPECT_DOUBLE_EQ(advance.getAdvanceItems()->getPreviousAdvances(), 150.0);
  }
  {
    const auto document = build(0, 1, 0, kSaveOnly);
    // The cast goes to the correction interface, so these checks depend on what it offers and not
    // on the concrete class built for kind 0.
    auto& correction = dynamic_cast<ICorrectionDocument&>(*document);
    EXPECT_EQ(correction.getCorrectedNumber(), QStringLiteral("FV 9/02/2017"));
    EXPECT_EQ(correction.getReason(), QStringLiteral("Zwrot towaru"));
    EXPECT_EQ(correction.getItemsBefore(), before.get());
  }
}

class ReleaseRemovalTest : public DocumentsFixture {
 protected:
  // One call stores a note as one head row and two item rows with LP 1 and 2. An untouched note
  // therefore counts 1 and 2, and a deleted one 0 and 0.
  void note(const QString& number) {
    exec(QStringLiteral("INSERT INTO ZBIORCZE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST) "
                        "VALUES (?, 'SERWIS', 'ZGODA', '2017-03-10')"),
         {number});
    for (int lp = 1; lp <= 2; ++lp)
      exec(QStringLiteral("INSERT INTO POZYCJE_ZBIORCZE (NR_LUMENO, LP, NAZWA, ILOSC, VAT) VALUES (?, ?, 'Kabel', 1, '23')"),
           {number, lp});
  }
  // The argument of count is a table name with its condition, and the number is bound to the
  // placeholder instead of being pasted into the text.
  int notes(const QString& number) { return count(QStringLiteral("ZBIORCZE WHERE NR_LUMENO = ?"), {number}); }
  int noteItems(const QString& number) { return count(QStringLiteral("POZYCJE_ZBIORCZE WHERE NR_LUMENO = ?"), {number}); }
};

TEST_F(ReleaseRemovalTest, TheNotesGoWithTheirItemsAndOthersStay) {
  for (const char* number : {"WZ 1/03/2017", "WZ 2/03/2017", "WZ 3/03/2017"}) note(QString::fromUtf8(number));
  // The list names the first and third note plus "WZ 9/03/2017", which was never stored. A number
  // without a note must not turn the result into false or keep the numbers after it from being
  // deleted.
  EXPECT_TRUE(deleteReleaseNotes({QStringLiteral("WZ 1/03/2017"), QStringLiteral("WZ 9/03/2017"),
                                  QStringLiteral("WZ 3/03/2017")}));
  for (const char* gone : {"WZ 1/03/2017", "WZ 3/03/2017"}) {
    EXPECT_EQ(notes(QString::fromUtf8(gone)), 0) << gone;
    EXPECT_EQ(noteItems(QString::fromUtf8(gone)), 0) << gone;
  }
  // The second note lies between the two deleted ones and must keep its head and both items, which
  // shows that rows are matched by exact number.
  EXPECT_EQ(notes(QStringLiteral("WZ 2/03/2017")), 1);
  EXPECT_EQ(noteItems(QStringLiteral("WZ 2/03/2017")), 2);
  // Nothing may be added to the shown list, even for the number that matches no note. On failure
  // its entries are printed, joined by a bar.
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

}  // namespace
