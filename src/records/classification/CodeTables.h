#pragma once

#include <QString>
#include <QStringList>

// Code tables of the document classification: the Polish names that the issue tab shows
// and the integer codes that the document tables store.
//
// Name to code: the name is trimmed (characters below code 33 at both ends), lower-cased
// and compared with the accepted names; an unknown name gives the table's fallback code.
// Code to name: a plain choice by code with a fallback text for any other code.

// Printout languages.
enum PrintoutLanguage : int {
  LanguagePolish = 0,
  LanguageEnglish = 1,
  LanguageGerman = 2,
  LanguageCzech = 3,
  LanguageFrench = 4,
  LanguageSlovak = 5,
};

// Document kinds: 0 VAT invoice, 1 invoice mp, 2 margin invoice, 3 internal, 4 bill,
// 5 and 9 VAT RR (sales table), 6 advance, 7 sales receipt, 8 intra-EU, 10 VAT invoice by
// transfer, 11 purchase, 12 export, 13 service order, 14 simplified, 16 goods-release note,
// 17 accounting note, 18 correcting note, 19 tax-ledger entry, 20 cash receipt KP,
// 31 foreign invoice, 32 and 33 VAT RR (purchase table), 254 any correcting invoice.
int documentTypeFromName(const QString& name);
QString documentTypeName(int code);

// VAT procedures 0..9; 2 ("umowne ceny brutto") is read but shown as "standard".
int vatProcedureFromName(const QString& name);
QString vatProcedureName(int code);

// Printout languages; only the five foreign names are known, anything else is Polish.
int languageFromName(const QString& name);
QString languageName(int code);

// Country variant of a foreign invoice: 0 Great Britain, 1 Germany, 2 Ireland.
int foreignCountryFromName(const QString& name);
QString foreignCountryName(int code);

// Title of the British variant: 1 "vat", 0 "no vat".
int vatVariantFromName(const QString& name);
QString vatVariantName(int code);

// Title of the Irish variant: 0 "standard", 1 "rachunek" (also for an empty name).
int billVariantFromName(const QString& name);
QString billVariantName(int code);

// Stage of an advance invoice: 0 "nowa", 1 "kontynuacja", 2 "końcowa".
int advanceStageFromName(const QString& name);
QString advanceStageName(int code);

// Price basis of an item list: 1 "brutto" (gross prices), 0 "netto".
int priceBasisFromName(const QString& name);
QString priceBasisName(int code);

// The document kinds the purchaser and seller editors propose as a default kind, in their
// order (the names the issue tab knows).
const QStringList& defaultDocumentTypeChoices();
// The currency codes the purchaser editor proposes as a default currency.
const QStringList& defaultCurrencyChoices();
