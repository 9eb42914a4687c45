// The class the issue tab builds for a classification and an output mode, and the rules it
// checks a document by before issuing it.

#include "documents/issuing/IssueChecks.h"
#include "documents/issuing/IssuedDocuments.h"
#include "records/classification/DocumentTypes.h"

#include <gtest/gtest.h>

namespace {

using C = IssuedClass;

// One row per kind: its own class, the class of its pro forma when saved, the class of its
// correction.
struct KindRow {
  int kind;
  // The country tells rows apart only for kind 31; the other kinds have it at 0.
  int foreignCountry;
  C own;
  // This column applies when the pro forma flag is set and the document is only saved. With an
  // output mode the expected class is own again.
  C proFormaSaved;
  // One column is enough because corrections 1, 2 and 3 are expected to give the same class,
  // whatever the pro forma flag and the mode.
  C correction;
};

// None in the last column marks kinds that can be issued but not corrected, such as 11 to 13. Rows
// with None throughout cover kinds without a class, including -1, and for kind 31 the countries
// just outside 0 to 2, namely -1 and 3.
const KindRow kRows[] = {
    {0, 0, C::Invoice, C::ProForma, C::InvoiceCorrection},
    {1, 0, C::Invoice, C::ProForma, C::InvoiceCorrection},
    {2, 0, C::Invoice, C::ProForma, C::InvoiceCorrection},
    {3, 0, C::Invoice, C::ProForma, C::InvoiceCorrection},
    {10, 0, C::Invoice, C::ProForma, C::InvoiceCorrection},
    {14, 0, C::Invoice, C::ProForma, C::InvoiceCorrection},
    {4, 0, C::Bill, C::ProForma, C::BillCorrection},
    {5, 0, C::RLegacy, C::ProForma, C::RLegacyCorrection},
    {9, 0, C::RLegacy, C::ProForma, C::RLegacyCorrection},
    {6, 0, C::Advance, C::ProForma, C::InvoiceCorrection},
    // A receipt stays a receipt, pro forma or not.
    {7, 0, C::Receipt, C::Receipt, C::InvoiceCorrection},
    {8, 0, C::EU, C::ProForma, C::EUCorrection},
    {11, 0, C::Purchase, C::ProForma, C::None},
    {12, 0, C::Export, C::ProForma, C::None},
    {13, 0, C::Order, C::ProForma, C::None},
    {16, 0, C::Release, C::ProForma, C::None},
    // A foreign invoice has no pro forma: saved as itself.
    {31, 0, C::ForeignGb, C::ForeignGb, C::None},
    {31, 1, C::ForeignDe, C::ForeignDe, C::None},
    {31, 2, C::ForeignIe, C::ForeignIe, C::None},
    {31, 3, C::None, C::None, C::None},
    {31, -1, C::None, C::None, C::None},
    {32, 0, C::RR, C::ProForma, C::RRCorrection},
    {33, 0, C::RR, C::ProForma, C::RRCorrection},
    {15, 0, C::None, C::None, C::None},
    {17, 0, C::None, C::None, C::None},
    {25, 0, C::None, C::None, C::None},
    {30, 0, C::None, C::None, C::None},
    {34, 0, C::None, C::None, C::None},
    {-1, 0, C::None, C::None, C::None},
};

// Fields not set here, such as the advance stage, keep the defaults of DocumentTypes.
DocumentTypes typesOf(const KindRow& row, int correction, int proForma) {
  DocumentTypes types;
  types.kind = row.kind;
  types.foreignCountry = row.foreignCountry;
  types.correction = correction;
  types.proForma = proForma;
  return types;
}

// Saving only, then every output mode: the index is told when a case fails.
const std::optional<OutputMode> kOutputs[] = {kSaveOnly,          OutputMode::Preview, OutputMode::Print,
                                              OutputMode::Pdf,    OutputMode::PdfForMail, OutputMode::Mail,
                                              OutputMode::SetUpOnly};

// Each row is checked with four corrections, two pro forma values and seven modes, 56 combinations
// in all, so a change to one rule shows up wherever it spills over.
TEST(IssuedClass, EveryKindByCorrectionProFormaAndMode) {
  for (const KindRow& row : kRows) {
    for (int correction = 0; correction <= 3; ++correction) {
      for (int proForma = 0; proForma <= 1; ++proForma) {
        for (std::size_t mode = 0; mode < std::size(kOutputs); ++mode) {
          const std::optional<OutputMode> output = kOutputs[mode];
          const DocumentTypes types = typesOf(row, correction, proForma);
          // The order of the conditions is the rule: a correction wins over a pro forma, and a pro
          // forma counts only when saving. Kind 4 with the flag set gives ProForma when saved and
          // Bill when printed, but with correction 2 it gives BillCorrection in both.
          const C expected = correction != 0                      ? row.correction
                             : proForma == 1 && output == kSaveOnly ? row.proFormaSaved
                                                                    : row.own;
          // EXPECT lets the loops go on after a failure, so one run lists every wrong combination
          // together with both class names.
          EXPECT_EQ(issuedClassFor(types, output), expected)
              << "kind " << row.kind << " country " << row.foreignCountry << " correction " << correction
              << " pro forma " << proForma << " output " << mode << ": "
              << issuedClassName(issuedClassFor(types, output)) << " instead of " << issuedClassName(expected);
        }
      }
    }
  }
}

TEST(IssuedClass, WhetherAKindCanBeIssuedDoesNotDependOnTheMode) {
  // The tab tells a kind without a class once, before anything is saved or output.
  for (const KindRow& row : kRows)
    for (int correction = 0; correction <= 3; ++correction)
      for (int proForma = 0; proForma <= 1; ++proForma) {
        const DocumentTypes types = typesOf(row, correction, proForma);
        // Only being None is compared, not the class itself. A pro forma of kind 0 is ProForma
        // when saved and Invoice in preview, which passes because neither is None; a correction of
        // kind 11 must be None in every mode.
        for (std::size_t mode = 0; mode < std::size(kOutputs); ++mode)
          EXPECT_EQ(issuedClassFor(types, kOutputs[mode]) == C::None, issuedClassFor(types, kSaveOnly) == C::None)
              << row.kind << " " << correction << " " << proForma << " " << mode;
      }
}

TEST(StoredParty, WinsOnlyInABatchOfArchivedDocumentsNamingOne) {
  struct Case {
    bool fromArchive;
    const char* stored;
    bool interactive;
    bool wins;
  };
  // The first row meets all three conditions: from the archive, a stored party named, and not
  // interactive. The others break at least one of them, and the second differs from the first only
  // in being interactive.
  const Case cases[] = {
      {true, "ODB", false, true},  {true, "ODB", true, false}, {false, "ODB", false, false},
      {true, "", false, false},    {false, "", true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(storedPartyApplies(c.fromArchive, QString::fromUtf8(c.stored), c.interactive), c.wins)
        << c.fromArchive << " '" << c.stored << "' " << c.interactive;
}

TEST(IssueChecks, TheFirstBlankFieldIsToldAndAReceiptNeedsNoPurchaser) {
  struct Case {
    IssueFieldTexts texts;
    int kind;
    int message;  // 0: nothing missing
    const char* control;
  };
  // This is the complete set of texts. The cases below blank one field of it at a time, so the
  // message can be traced to that field.
  const IssueFieldTexts full{QStringLiteral("1/03/2017"), QStringLiteral("Faktura VAT"), QStringLiteral("SERWIS"),
                             QStringLiteral("ZGODA")};
  // The index picks the field in the order number, kind name, seller, purchaser. It is not range
  // checked, so it must stay within 0 to 3.
  auto with = [&](int field, const QString& text) {
    IssueFieldTexts t = full;
    // The pointers lead into the local copy t, so full stays unchanged for the next case.
    QString* fields[] = {&t.number, &t.kindName, &t.seller, &t.purchaser};
    *fields[field] = text;
    return t;
  };
  // Blanks alone count as missing, just as an empty text does. Seller and purchaser share message
  // 116, so only the control name tells which of them was found. The same empty purchaser is
  // reported for kind 0 and accepted for kind 7.
  const Case cases[] = {
      {full, 0, 0, ""},
      {with(0, QStringLiteral("   ")), 0, 93, "edtWystawNumerDokumentu"},
      {with(1, QString()), 0, 51, "comboRodzaj"},
      {with(2, QStringLiteral(" ")), 0, 116, "cbbWystawSprzedawca"},
      {with(3, QString()), 0, 116, "cbbWystawNabywca"},
      {with(3, QString()), 7, 0, ""},
      // Both parties blank: the seller is told first.
      {IssueFieldTexts{full.number, full.kindName, QString(), QString()}, 0, 116, "cbbWystawSprzedawca"},
      // The number is told before everything after it.
      {IssueFieldTexts{}, 0, 93, "edtWystawNumerDokumentu"},
  };
  for (const Case& c : cases) {
    const std::optional<MissingField> missing = firstMissingField(c.texts, c.kind);
    if (c.message == 0) {
      // The control name is read only if the expectation fails, and then the optional does hold a
      // value, so the dereference is valid.
      EXPECT_FALSE(missing.has_value()) << missing->control.toStdString();
      continue;
    }
    // A missing result must stop the test here, because the next two checks dereference it.
    ASSERT_TRUE(missing.has_value()) << c.control;
    EXPECT_EQ(missing->message, c.message) << c.control;
    EXPECT_EQ(missing->control, QString::fromUtf8(c.control));
  }
}

TEST(IssueChecks, PurchaserMustBeStoredUnlessAReceiptWithoutItsNipOrAllPurchasers) {
  struct Case {
    int kind;
    bool printNip;
    bool all;
    bool mustExist;
  };
  // With all set, the purchaser need not exist for either kind. Otherwise kind 0 requires it
  // whatever printNip says, and kind 7 requires it only when printNip is true.
  const Case cases[] = {{0, false, false, true}, {0, true, false, true},  {7, false, false, false},
                        {7, true, false, true},  {0, false, true, false}, {7, true, true, false}};
  for (const Case& c : cases)
    EXPECT_EQ(purchaserMustExist(c.kind, c.printNip, c.all), c.mustExist) << c.kind << c.printNip << c.all;
}

TEST(IssueChecks, AnAdvanceIsNeededToStartAChainOnly) {
  struct Case {
    int kind;
    int correction;
    int stage;
    bool fromArchive;
    double paid;
    bool reads;
    bool missing;
  };
  // The first two rows differ only in the amount: at stage 0 a payment of 0.0 is missing and 100.0
  // is not. At stage 1 the amount is still read, but 0.0 is accepted.
  const Case cases[] = {
      {6, 0, 0, false, 0.0, true, true},      // "nowa" with nothing paid
      {6, 0, 0, false, 100.0, true, false},   // "nowa" with an advance
      {6, 0, 1, false, 0.0, true, false},     // a continuation may take nothing
      {6, 0, 2, false, 0.0, false, false},    // the final stage settles the rest
      {6, 2, 0, false, 0.0, false, true},     // a correction is not read
      {6, 0, 0, true, 0.0, false, true},      // nor a document loaded from the archive
      {0, 0, 0, false, 0.0, false, true},     // an invoice is not an advance invoice
  };
  for (const Case& c : cases) {
    DocumentTypes types;
    types.kind = c.kind;
    types.correction = c.correction;
    types.advanceStage = c.stage;
    // Whether the amount is read depends on the classification and the archive flag, not on the
    // amount paid, which is why paid is not passed here.
    EXPECT_EQ(readsAdvanceAmount(types, c.fromArchive), c.reads) << c.kind << c.correction << c.stage << c.fromArchive;
    // Message 56 is shown only where the amount is read.
    if (c.reads) EXPECT_EQ(advanceAmountMissing(types, c.paid), c.missing) << c.stage << " " << c.paid;
  }
}

TEST(IssueChecks, TheExemptionGoesWithTheItemsOnlyWhenItIsOnTheDocument) {
  struct Case {
    bool exempt;
    bool onDocument;
    const char* basis;
    bool interactive;
    int storedType;
    const char* storedBasis;
    bool missing;
  };
  // Type and basis are kept together or dropped together: if either flag is false, the stored type
  // is 0 and the basis empty, even though a basis was typed in. A basis of three blanks is stored
  // as it is and still counts as missing.
  const Case cases[] = {
      {true, true, "art. 43 ust. 1 pkt 2", true, 2, "art. 43 ust. 1 pkt 2", false},
      {true, true, "", true, 2, "", true},
      {true, true, "   ", true, 2, "   ", true},
      {true, true, "", false, 2, "", false},  // a batch asks nothing
      {true, false, "art. 43", true, 0, "", false},
      {false, true, "art. 43", true, 0, "", false},
  };
  for (const Case& c : cases) {
    // The 2 is the type handed in for each row, so a stored type of 2 means it was passed through
    // and 0 means it was dropped.
    const Exemption stored = exemptionToStore(c.exempt, c.onDocument, 2, QString::fromUtf8(c.basis));
    EXPECT_EQ(stored.type, c.storedType) << c.basis;
    EXPECT_EQ(stored.basis, QString::fromUtf8(c.storedBasis));
    // The check is given the result of the step above and not the typed text, so the two functions
    // are tested in sequence.
    EXPECT_EQ(exemptionBasisMissing(c.exempt, c.onDocument, stored, c.interactive), c.missing)
        << c.exempt << c.onDocument << "'" << c.basis << "'" << c.interactive;
  }
}

TEST(IssueChecks, RateDateCurrencyTextAndTheMergedNotesQuestion) {
  // The first argument chooses between the two dates: 0 takes the first and 1 the second. They are
  // a day apart, so a swap would be noticed.
  EXPECT_EQ(rateDateOf(0, QStringLiteral("2017-03-14"), QStringLiteral("2017-03-13")), QStringLiteral("2017-03-14"));
  EXPECT_EQ(rateDateOf(1, QStringLiteral("2017-03-14"), QStringLiteral("2017-03-13")), QStringLiteral("2017-03-13"));
  // PLN is replaced by its symbol, while EUR comes back unchanged.
  EXPECT_EQ(currencyTextOf(QStringLiteral("PLN")), QStringLiteral("zł"));
  EXPECT_EQ(currencyTextOf(QStringLiteral("EUR")), QStringLiteral("EUR"));
  // Each number goes on a new line after a dash and two spaces, and the four spaces with the
  // question mark follow the last one directly.
  EXPECT_EQ(mergedNotesQuestion({QStringLiteral("WZ 1/03/2017"), QStringLiteral("WZ 2/03/2017")}),
            QStringLiteral("Usunąć wczytane dokumenty o numerach:\n-  WZ 1/03/2017\n-  WZ 2/03/2017    ?"));
  // With no numbers the opening text and the ending are simply joined, without a line break
  // between them.
  EXPECT_EQ(mergedNotesQuestion({}), QStringLiteral("Usunąć wczytane dokumenty o numerach:    ?"));
}

}  // namespace
