#pragma once

#include <QString>

// The tables the program creates itself when the version chain finds them missing. Each
// operation runs one CREATE TABLE (no defaults, NOT NULL marks or keys: the keys come
// with the primary-key pass) and refreshes the schema connection; the result is whether
// the statement ran.

bool createTableKP();
bool createTableZDARZENIA();
bool createTableNOTYKSG();
bool createTableUWAGI();
bool createTableVERSION();
bool createTableUWAGI_OBRAZ();
bool createTableSTAWKIVAT_ZAL_ROZL();
bool createTableZAKUPOWE();
bool createTablePOZYCJE_ZAK();
bool createTableKSIEGA();
bool createTableZLECENIA();
bool createTablePOZYCJE_ZLECENIA();
bool createTableSAMOCHODY();
bool createTableTOCARRA();
bool createTableZBIORCZE();
bool createTablePOZYCJE_ZBIORCZE();
bool createTableZBIORCZE_FAKTURY();
// Also writes the row of the ten default service terms; the result is that of the row.
bool createTableWARUNKI_TOCARRAU();
bool createTableLUMENO_ZAGR();
bool createTableWYST_POZYCJE_ZAGR();
bool createTableKONTO_BANKOWE();
bool createTableLUMENO_KORYG_RR();
bool createTableWYST_POZYCJE_KORYG_RR();

// The creation operation of a table by its name (upper case); false for a table the
// program does not create.
bool createTableByName(const QString& table);
// The CREATE TABLE statement of a created table; empty for another table.
QString createTableStatement(const QString& table);
