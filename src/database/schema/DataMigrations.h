#pragma once

// The one-time data migrations of the version chain: changes to stored data that must
// never run twice on one database. Each runs as one unit of work in the business
// connection's transaction and is recorded in the table of applied migrations.

// Flips the sign of every stored discount. The nine statements run as one unit: when one
// fails, all are undone; on success they are committed together with the record that
// the migration was applied (so it never runs twice on one database) and, when
// broughtVersion is not below 0, with the schema version its step brings.
bool reverseDiscountSign(int broughtVersion = -1);
// Moves the sellers' home and foreign bank accounts into KONTO_BANKOWE, one row per
// account, and links each seller to its rows. Commits nothing.
bool moveSellerBankAccounts();
// The move above as one unit: the work before it is committed, then all or nothing, then
// recorded. False (nothing moved) when any statement or read failed.
bool moveSellerBankAccountsOnce();
