// The printout vocabulary and its lookups.
#include "records/vocabulary/Dictionary.h"
#include "records/vocabulary/VocabularyTable.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// The tables below hold plain char pointers, which QStringLiteral cannot take, so their accented
// text is decoded from UTF-8 at run time.
QString u8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// translateTerm also answers an index out of range with empty text, so the check for emptiness
// catches both a gap in the table and a count larger than the table.
TEST(Vocabulary, EveryCellIsFilledAndTrimmedAsWritten) {
  for (int term = 0; term < VocabularyTermCount; ++term) {
    for (int language = 0; language < VocabularyLanguageCount; ++language) {
      const QString cell = translateTerm(term, language);
      EXPECT_FALSE(cell.isEmpty()) << term << "/" << language;
      // Only the Czech tax-number label carries its own separator.
      if (term != 17 || language != 3) {
        // Comparing a cell with its trimmed self finds stray blanks at either end. Term 17 in
        // language 3 is "DIČ: " and would fail for its closing space.
        EXPECT_EQ(cell, cell.trimmed()) << term << "/" << language;
      }
    }
  }
}

// Language 0 is the Polish column. The pairs tie term numbers to meanings, so a term inserted
// before one of them shifts the numbers and fails here.
TEST(Vocabulary, PolishTextsNameTheTerms) {
  const struct {
    int term;
    const char* polish;
  } cases[] = {{0, "Całkowita waga paczki"},
               {12, "Lp."},
               {20, "Osoba upoważniona do odbioru faktury"},
               {33, "Słownie"},
               {36, "uwagi"},
               {59, "Wartość faktury przed korektą"},
               {60, "Wartość faktury po korekcie"},
               {73, "kompensata"},
               {77, "dni"}};
  for (const auto& c : cases) EXPECT_EQ(translateTerm(c.term, 0), u8(c.polish)) << c.term;
}

// The terms of the invoice's signatures and of a correction's values name the invoice in
// the language of their column.
TEST(Vocabulary, TermsAboutTheInvoiceNameItInTheirLanguage) {
  // One word per column, in column order: Polish, English, German, Czech, French, Slovak. A new
  // language needs its word here: a missing entry is a null pointer, which u8 turns into empty
  // text, and every cell contains that.
  const char* const invoice[VocabularyLanguageCount] = {"faktury", "invoice", "Rechnung", "faktury", "facture", "faktúry"};
  for (int term : {20, 21, 59, 60}) {
    for (int language = 0; language < VocabularyLanguageCount; ++language) {
      const QString cell = translateTerm(term, language);
      EXPECT_TRUE(cell.contains(u8(invoice[language]), Qt::CaseInsensitive)) << term << "/" << language << ": " << cell.toStdString();
    }
  }
  // No cell of any term carries a word that belongs to no language.
  for (int term = 0; term < VocabularyTermCount; ++term)
    for (int language = 0; language < VocabularyLanguageCount; ++language)
      EXPECT_FALSE(translateTerm(term, language).contains(QStringLiteral("lumeno"), Qt::CaseInsensitive)) << term;
}

// The texts are compared whole, including the space that ends "DIČ: ". Some of them come back in
// the payment tests below, such as "money transfer" for "przelewem" and "Tage" in "14 Tage", so a
// changed cell may need changing there too.
TEST(Vocabulary, CellsWithARoleInCode) {
  const struct {
    int term;
    int language;
    const char* text;
  } cases[] = {
      {17, 3, "DIČ: "},
      {17, 1, "VAT"},
      {17, 2, "USt-IdNr."},
      {12, 4, "N°"},
      {13, 1, "Cash basis"},
      {10, 1, "Country of origin"},
      {49, 2, "Strasse"},
      {42, 4, "le jour de la livraison"},
      {42, 5, "dňom doručenia"},
      {64, 1, "money transfer"},
      {74, 4, "mille"},
      {75, 5, "milión"},
      {76, 3, "miliarda"},
      {77, 2, "Tage"},
      {77, 4, "jours"},
      {77, 1, "days"},
  };
  for (const auto& c : cases) EXPECT_EQ(translateTerm(c.term, c.language), u8(c.text)) << c.term << "/" << c.language;
}

// Cells that must read in the language of their column, spelt and formed correctly.
TEST(Vocabulary, CellsReadInTheLanguageOfTheirColumn) {
  // Many terms appear for both Czech (3) and Slovak (5), whose words are close: "podle smlouvy"
  // against "podľa zmluvy", "dne" against "dňa". A cell copied from one column to the other fails,
  // except where both languages really agree, as with "dní" for term 77.
  const struct {
    int term;
    int language;
    const char* text;
  } cases[] = {
      {44, 1, "according to the contract"},
      {44, 3, "podle smlouvy"},
      {44, 5, "podľa zmluvy"},
      {46, 3, "Osobní identifikační číslo"},
      {46, 5, "Osobné identifikačné číslo"},
      {47, 3, "vydal"},
      {48, 3, "dne"},
      {48, 5, "dňa"},
      {50, 3, "Místo"},
      {50, 5, "Miesto"},
      {51, 3, "Faktura - Oprava"},
      {51, 5, "Faktúra - Oprava"},
      {56, 3, "Po opravě"},
      {56, 4, "Après correction"},
      {57, 5, "Pred opravou"},
      {61, 3, "Bankovní účet"},
      {61, 5, "Bankový účet"},
      {69, 3, "dobírka"},
      {69, 4, "paiement à la livraison"},
      {70, 3, "poštovní poukázka"},
      {70, 4, "mandat postal"},
      {70, 5, "poštová poukážka"},
      {19, 3, "Přenesení daňové povinnosti"},
      {32, 2, "Gutschrift"},
      {10, 5, "Krajina"},
      {75, 2, "Millionen"},
      {77, 3, "dní"},
      {77, 5, "dní"},
  };
  for (const auto& c : cases) EXPECT_EQ(translateTerm(c.term, c.language), u8(c.text)) << c.term << "/" << c.language;
}

// Each call steps just past one bound while the other index stays valid: terms run from 0 to 77,
// languages from 0 to 5. Adding a term or a language makes 78 or 6 valid, and these numbers must
// then move. QString() equals any empty string, so null and empty are not told apart.
TEST(Vocabulary, OutOfRangeGivesEmptyText) {
  EXPECT_EQ(translateTerm(78, 0), QString());
  EXPECT_EQ(translateTerm(-1, 0), QString());
  EXPECT_EQ(translateTerm(0, 6), QString());
  EXPECT_EQ(translateTerm(0, -1), QString());
}

// The text is lower-cased before the lookup, Polish letters included, and stays so when nothing
// matches: "Inne" gives "inne" even in Polish. In "7 DNI od daty" just the word for days is
// replaced, giving "7 days od daty". A date gets slashes in English but keeps its dots in German,
// and with a further dot at the end it no longer counts as a date.
TEST(PaymentTerm, TranslatesByLowerCasedText) {
  const struct {
    const char* term;
    int language;
    const char* expected;
  } cases[] = {
      {"Zgodnie z umową", 1, "according to the contract"},
      {"Zgodnie z umową", 0, "zgodnie z umową"},
      {"ZGODNIE Z UMOWĄ", 4, "en conformité avec le contrat"},
      {"W dniu dostawy", 2, "nach Erhalt"},
      {"w dniu dostawy", 0, "w dniu dostawy"},
      {"14 dni", 2, "14 Tage"},
      {"14 dni", 1, "14 days"},
      {"14 dni", 3, "14 dní"},
      {"14 dni", 4, "14 jours"},
      {"14 dni", 0, "14 dni"},
      {"14 dni", 5, "14 dní"},
      {"7 DNI od daty", 1, "7 days od daty"},
      {"31.12.2017", 1, "31/12/2017"},
      {"31.12.2017", 2, "31.12.2017"},
      {"31.12.2017.", 1, "31.12.2017."},
      {"Inne", 1, "inne"},
      {"Inne", 0, "inne"},
      {"", 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(translatePaymentTerm(u8(c.term), c.language), u8(c.expected)) << c.term << " / " << c.language;
}

// Unlike payment terms, forms are matched with their case: "Przelewem" comes back unchanged. The "
// - " is put before a known form when asked for, but not in Polish and not before an unknown form.
// So " - bacs" shows that "bacs" is known although its text stays the same, while "payU" is
// returned bare.
TEST(PaymentForm, TranslatesKnownFormsWithCase) {
  const struct {
    const char* form;
    int language;
    bool withSeparator;
    const char* expected;
  } cases[] = {
      {"przelewem", 1, true, " - money transfer"},
      {"przelewem", 1, false, "money transfer"},
      {"przelewem", 0, true, "przelewem"},
      {"Przelewem", 1, true, "Przelewem"},
      {"bacs", 2, true, " - bacs"},
      {"paypall", 3, false, "paypall"},
      {"payU", 1, true, "payU"},
      {"gotówką", 2, true, " - Bargeld"},
      {"zapłacono gotówką", 1, false, "paid by cash"},
      {"czekiem", 4, false, "chèque"},
      {"kartą płatniczą", 5, false, "platobnou kartou"},
      {"kartą kredytową", 1, false, "credit card"},
      {"za pobraniem", 3, false, "dobírka"},
      {"przekaz pocztowy", 4, false, "mandat postal"},
      {"wekslem", 2, false, "Wechsel"},
      {"akredytywą", 1, false, "letter of credit"},
      {"kompensata", 3, false, "vzájemný zápočet"},
      {"zapłacono przelewem", 5, true, " - splatné bankovým prevodom"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(translatePaymentForm(u8(c.form), c.language, c.withSeparator), u8(c.expected))
        << c.form << " / " << c.language;
}

// The leading "Uwagi" is the same in all languages; the word in brackets follows the language, so
// Polish repeats it in lower case, as term 36 spells it.
TEST(RemarksLabel, WrapsTheWordForRemarks) {
  EXPECT_EQ(remarksLabel(0), QStringLiteral("Uwagi (uwagi):"));
  EXPECT_EQ(remarksLabel(1), QStringLiteral("Uwagi (remarks):"));
  EXPECT_EQ(remarksLabel(3), u8("Uwagi (poznámky):"));
  EXPECT_EQ(remarksLabel(4), QStringLiteral("Uwagi (commentaires):"));
}
