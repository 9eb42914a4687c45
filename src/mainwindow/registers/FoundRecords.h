#pragma once

#include <QString>

// The label under a register's search field: what the search found. Empty while nothing
// is searched for, whatever the count.
QString foundRecordsText(int count, const QString& searchText);
