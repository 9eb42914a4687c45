// Document classification: the name and code tables, the predicates and the printout texts.
#include "core/app/Weakmethods.h"
#include "records/classification/CodeTables.h"
#include "records/classification/DocumentTypes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Names to codes and codes to names have separate tables because the two directions are not
// inverse: "faktura mp" reads as 1, but 1 is named "wszystkie".
struct NameCase {
  const char* name;
  int code;
};

void expectCodes(const std::function<int(const QString&)>& fromName, std::initializer_list<NameCase> cases,
                 const char* table) {
  // The name is quoted in the failure text so that outer blanks and an empty name can be seen.
  for (const NameCase& c : cases)
    EXPECT_EQ(fromName(QString::fromUtf8(c.name)), c.code) << table << ": '" << c.name << "'";
}

struct CodeCase {
  int code;
  const char* name;
};

void expectNames(const std::function<QString(int)>& toName, std::initializer_list<CodeCase> cases,
                 const char* table) {
  for (const CodeCase& c : cases)
    EXPECT_EQ(toName(c.code), QString::fromUtf8(c.name)) << table << ": " << c.code;
}

// Sets just the fields the stock, summary and item predicates are tested on; the rest keep the
// defaults of a new record. The order matters when reading the calls: types(6, 2, 0, 1) is kind 6,
// correction 2, no pro forma, stage 1.
DocumentTypes types(int kind, int correction = 0, int proForma = 0, int advanceStage = 0) {
  DocumentTypes t;
  t.kind = kind;
  t.correction = correction;
  t.proForma = proForma;
  t.advanceStage = advanceStage;
  return t;
}

}  // namespace

TEST(CodeTables, DocumentKindsFromNames) {
  // Letter case, Polish letters included, and outer blanks are ignored, but inner blanks count: "
  // FAKTURA RR \t" gives 5, while "faktura  rr" with two spaces gives 0. An unknown or empty name
  // also gives 0, the code of "faktura", so the result alone cannot tell a real invoice from an
  // unknown name.
  expectCodes(documentTypeFromName,
              {{"faktura", 0},
               {"faktura mp", 1},
               {"Faktura Marża", 2},
               {"FAKTURA WEWNĘTRZNA", 3},
               {"rachunek", 4},
               {"  FAKTURA RR \t", 5},
               {"FAKTURA RR FUNDUSZ", 9},
               {"faktura  rr", 0},
               {"faktura zaliczkowa", 6},
               {"paragon", 7},
               {"faktura unijna", 8},
               {"faktura z przelewem", 10},
               {"faktura zakupowa", 11},
               {"Faktura eksport poza UE", 12},
               {"zlecenie", 13},
               {"faktura uproszczona", 14},
               {"WZ", 16},
               {"NOTA KSIĘGOWA", 17},
               {"nota korygująca", 18},
               {"faktura zagraniczna", 31},
               {"", 0},
               {"korekta", 0}},
              "document kind");
}

TEST(CodeTables, DocumentKindNames) {
  // Codes 5, 9, 32 and 33 share one name, so writing 9 and reading it back gives 5. Codes without
  // a name of their own, negative ones included, give "wszystkie"; 1, 2 and 14 are among them
  // although names exist that read as these codes.
  expectNames(documentTypeName,
              {{0, "faktura"},
               {3, "faktura wewnętrzna"},
               {4, "rachunek"},
               {5, "faktura RR"},
               {9, "faktura RR"},
               {32, "faktura RR"},
               {33, "faktura RR"},
               {6, "faktura zaliczkowa"},
               {7, "paragon"},
               {8, "faktura unijna"},
               {10, "faktura z przelewem"},
               {11, "faktura zakupowa"},
               {12, "faktura eksport poza UE"},
               {13, "zlecenie"},
               {16, "WZ"},
               {17, "nota księgowa"},
               {18, "nota korygująca"},
               {31, "faktura zagraniczna"},
               {1, "wszystkie"},
               {2, "wszystkie"},
               {14, "wszystkie"},
               {15, "wszystkie"},
               {19, "wszystkie"},
               {20, "wszystkie"},
               {254, "wszystkie"},
               {-1, "wszystkie"}},
              "document kind");
}

TEST(CodeTables, VatProcedures) {
  // The whole name has to match: "marża" alone is not taken as the start of one of the margin
  // procedures and falls back to 0.
  expectCodes(vatProcedureFromName,
              {{"standard", 0},
               {"uproszczona", 1},
               {"umowne ceny brutto", 2},
               {"marża - biura podróży", 3},
               {"MARŻA - TOWARY UŻYWANE", 4},
               {"marża - dzieła sztuki", 5},
               {"marża - przedmioty kolekcjonerskie i antyki", 6},
               {"odwrotne obciążenie", 7},
               {"metoda kasowa", 8},
               {" samofakturowanie ", 9},
               {"marża", 0}},
              "VAT procedure");
  // Procedure 2 has a name to be read from but is written as "standard", so a round trip turns it
  // into 0. Codes past the last procedure are written the same way.
  expectNames(vatProcedureName,
              {{0, "standard"},
               {1, "uproszczona"},
               {2, "standard"},
               {3, "marża - biura podróży"},
               {4, "marża - towary używane"},
               {5, "marża - dzieła sztuki"},
               {6, "marża - przedmioty kolekcjonerskie i antyki"},
               {7, "odwrotne obciążenie"},
               {8, "metoda kasowa"},
               {9, "samofakturowanie"},
               {10, "standard"}},
              "VAT procedure");
}

TEST(CodeTables, LanguagesKnowOnlyTheForeignNames) {
  // "polski" gives the same 0 as an unknown name, so Polish needs no entry of its own. The names
  // are the Polish ones: "english" is unknown and gives 0.
  expectCodes(languageFromName,
              {{"polski", 0},
               {"angielski", 1},
               {"Niemiecki", 2},
               {"czeski", 3},
               {"francuski", 4},
               {"SŁOWACKI", 5},
               {"english", 0},
               {"", 0}},
              "language");
  expectNames(languageName,
              {{0, "polski"}, {1, "angielski"}, {2, "niemiecki"}, {3, "czeski"}, {4, "francuski"},
               {5, "słowacki"}, {6, "polski"}},
              "language");
}

TEST(CodeTables, ForeignCountries) {
  // A country outside the list reads as 0, the code of Wielka Brytania.
  expectCodes(foreignCountryFromName, {{"Wielka Brytania", 0}, {"NIEMCY", 1}, {"irlandia", 2}, {"francja", 0}},
              "foreign country");
  expectNames(foreignCountryName,
              {{0, "Wielka Brytania"}, {1, "Niemcy"}, {2, "Irlandia"}, {7, "Wielka brytania"}}, "foreign country");
}

TEST(CodeTables, TitleVariantsAndStages) {
  // Here 1 is the special value: names other than "VAT" read as 0, and codes other than 1 are
  // written "no vat".
  expectCodes(vatVariantFromName, {{"VAT", 1}, {"no vat", 0}, {"", 0}}, "VAT variant");
  expectNames(vatVariantName, {{1, "vat"}, {0, "no vat"}, {2, "no vat"}}, "VAT variant");
  // The fallbacks of this pair point in opposite directions. An empty name reads as 1, the bill,
  // while an unknown code such as 5 is written "standard", which reads as 0.
  expectCodes(billVariantFromName, {{"Standard", 0}, {"rachunek", 1}, {"", 1}}, "bill variant");
  expectNames(billVariantName, {{1, "rachunek"}, {0, "standard"}, {5, "standard"}}, "bill variant");
  // Case is ignored but accents are not: "KOŃCOWA" gives 2 and "koncowa" falls back to 0.
  expectCodes(advanceStageFromName, {{"nowa", 0}, {"Kontynuacja", 1}, {"KOŃCOWA", 2}, {"koncowa", 0}},
              "advance stage");
  expectNames(advanceStageName, {{0, "nowa"}, {1, "kontynuacja"}, {2, "końcowa"}, {3, "nowa"}}, "advance stage");
  expectCodes(priceBasisFromName, {{"BRUTTO", 1}, {"netto", 0}, {"", 0}}, "price basis");
  expectNames(priceBasisName, {{1, "brutto"}, {0, "netto"}, {2, "netto"}}, "price basis");
}

TEST(DocumentTypes, NewRecordIsAPolishStandardVatInvoice) {
  // These defaults are relied on elsewhere: the types helper sets four of the fields and leaves
  // the others as they are built here.
  const DocumentTypes t;
  EXPECT_EQ(t.language, 0);
  EXPECT_EQ(t.kind, 0);
  EXPECT_EQ(t.vatProcedure, 0);
  EXPECT_EQ(t.correction, 0);
  EXPECT_EQ(t.proForma, 0);
  EXPECT_EQ(t.advanceStage, 0);
  EXPECT_TRUE(t.title.isEmpty());
}

TEST(DocumentTypes, AffectsStock) {
  // Kinds 5, 32 and 33 are all named "faktura RR", yet only 5 moves stock, so the test must go by
  // code and not by name. Kind 0 moves stock by itself but no longer does so as a pro forma or a
  // correction.
  EXPECT_TRUE(affectsStock(types(0)));
  EXPECT_TRUE(affectsStock(types(4)));
  EXPECT_TRUE(affectsStock(types(16)));
  EXPECT_TRUE(affectsStock(types(5)));
  EXPECT_FALSE(affectsStock(types(11)));
  EXPECT_FALSE(affectsStock(types(13)));
  EXPECT_FALSE(affectsStock(types(32)));
  EXPECT_FALSE(affectsStock(types(33)));
  EXPECT_FALSE(affectsStock(types(0, 0, 1)));  // pro forma VAT invoice
  EXPECT_FALSE(affectsStock(types(0, 1)));     // correcting invoice
  // Correction 2, which makes the items of an advance invoice editable in canModifyItems, does not
  // bring the stock movement back.
  EXPECT_FALSE(affectsStock(types(6, 2)));
}

TEST(DocumentTypes, HasVatSummary) {
  // Independent of the stock rule: kinds 4 and 16 move stock but have no VAT summary, while 11 and
  // 32 have the summary and move none.
  for (int kind : {4, 12, 13, 16}) EXPECT_FALSE(hasVatSummary(types(kind))) << kind;
  for (int kind : {0, 1, 5, 6, 7, 8, 11, 31, 32}) EXPECT_TRUE(hasVatSummary(types(kind))) << kind;
}

TEST(DocumentTypes, CanModifyItems) {
  // For kind 6 the first stage is open and stages 1 and 2 are locked. Correction 2 lifts the lock
  // in both stages; correction 1 does not, as the fourth line shows for stage 2.
  EXPECT_TRUE(canModifyItems(types(6, 0, 0, 0)));
  EXPECT_FALSE(canModifyItems(types(6, 0, 0, 1)));
  EXPECT_FALSE(canModifyItems(types(6, 0, 0, 2)));
  EXPECT_FALSE(canModifyItems(types(6, 1, 0, 2)));
  EXPECT_TRUE(canModifyItems(types(6, 2, 0, 2)));
  EXPECT_TRUE(canModifyItems(types(6, 2, 0, 1)));
  EXPECT_TRUE(canModifyItems(types(0, 0, 0, 2)));  // the stage counts only for advance invoices
}

// Fixes the program's clock for the label and gives it back afterwards; without TearDown, later
// tests in the same process would still see March 2017.
class DuplicateLabel : public ::testing::Test {
 protected:
  void SetUp() override { setCurrentDateTime(QDateTime(QDate(2017, 3, 5), QTime(14, 30))); }
  void TearDown() override { setCurrentDateTime(std::nullopt); }
};

TEST_F(DuplicateLabel, CarriesTodaysDateInDots) {
  // Day and month are padded to two digits, so 5 March becomes 05.03. The quotation marks belong
  // to the text itself.
  EXPECT_EQ(duplicateLabel(1), QStringLiteral("\"DUPLIKAT z dnia 05.03.2017\""));
  // Values other than 1 give a pair of quotation marks with nothing between them, not an empty
  // string.
  EXPECT_EQ(duplicateLabel(0), QStringLiteral("\"\""));
  EXPECT_EQ(duplicateLabel(2), QStringLiteral("\"\""));
}

TEST(VatProcedureAnnotation, QuotesTheTermOfTheProcedure) {
  // The first argument is the procedure and the second the language, with the codes of the tables
  // above: 8 with 1 is the cash method in English, 1 with 2 the simplified invoice in German, 3
  // with 4 the travel agents' margin in French.
  EXPECT_EQ(vatProcedureAnnotation(8, 1), QStringLiteral("\"Cash basis\""));
  EXPECT_EQ(vatProcedureAnnotation(7, 0), QString::fromUtf8("\"Odwrotne obciążenie\""));
  EXPECT_EQ(vatProcedureAnnotation(1, 2), QStringLiteral("\"Vereinfachte Rechnung\""));
  EXPECT_EQ(vatProcedureAnnotation(3, 4), QStringLiteral("\"Le régime de la marge pour les agents de voyages\""));
  EXPECT_EQ(vatProcedureAnnotation(9, 0), QStringLiteral("\"Samofakturowanie\""));
  EXPECT_EQ(vatProcedureAnnotation(5, 1), QStringLiteral("\"The margin scheme - works of art\""));
  EXPECT_EQ(vatProcedureAnnotation(6, 0),
            QString::fromUtf8("\"Procedura marży - przedmioty kolekcjonerskie i antyki\""));
  EXPECT_EQ(vatProcedureAnnotation(4, 1), QStringLiteral("\"The margin scheme - second-hand goods\""));
  // Procedures without a term give an empty string, without the quotation marks that
  // duplicateLabel returns in the like case.
  EXPECT_EQ(vatProcedureAnnotation(0, 1), QString());
  EXPECT_EQ(vatProcedureAnnotation(2, 0), QString());
  EXPECT_EQ(vatProcedureAnnotation(10, 0), QString());
}

// Every default kind the editors propose is a kind the issue tab reads back.
TEST(CodeTables, TheEditorsProposeOnlyKnownDocumentKinds) {
  ASSERT_EQ(defaultDocumentTypeChoices().size(), 13);
  // An unknown name reads as 0, the same as "faktura", so that name is accepted by its text and
  // the others must give a code other than 0.
  for (const QString& name : defaultDocumentTypeChoices())
    EXPECT_TRUE(name == QLatin1String("faktura") || documentTypeFromName(name) != 0) << name.toStdString();
  EXPECT_EQ(defaultCurrencyChoices().size(), 36);
  // The złoty has to head the list, whatever the order of the rest.
  EXPECT_EQ(defaultCurrencyChoices().front(), QStringLiteral("PLN"));
}
