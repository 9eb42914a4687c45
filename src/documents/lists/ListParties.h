#pragma once

#include <QString>

#include <functional>
#include <optional>

// What the register and the ledger print of a seller. The seller records fill it once they
// are part of the program (setListSellerReader); until then it is read from SPRZEDAWCY.
struct ListSeller {
  QString company;      // FIRMA
  QString displayName;  // the company, or the person's name when it has none
  QString addressLine;  // street, house and flat, postal code and place on one line
  QString nip;
  QString printText;    // the details block of printouts: address, NIP, REGON, contact
};

using ListSellerReader = std::function<std::optional<ListSeller>(const QString& ident)>;

// Replaces the reader of sellers; an empty function restores the one over SPRZEDAWCY.
void setListSellerReader(ListSellerReader reader);
// The seller of that ident (exact), or nothing.
std::optional<ListSeller> readListSeller(const QString& ident);

// Whether a seller, respectively a contractor, of exactly that ident is stored.
bool listSellerExists(const QString& ident);
bool listPurchaserExists(const QString& ident);
