#pragma once

// The start-up error state: the most severe problem met while bringing the database into
// use. Level 7 means no problem, lower is more severe; the database is usable at 6 and 7.
//   0 no database server service found        4 schema upgrade stopped early (code: version)
//   1 a stopped service could not be opened    5 a table could not be opened
//     (code: system error)                     6 saved settings could not be loaded
//   2 opening a service was refused (rights)   7 no problem
//   3 no connection, server unreachable, or the upgrade failed with an exception
int getErrorLevel();
int getErrorCode();
// Records a problem when it is at least as severe as the one recorded; among reports of
// the same level the last code stays.
void raiseErrorLevel(int level, int code);
void resetErrorLevel();
bool isStartupOk();
