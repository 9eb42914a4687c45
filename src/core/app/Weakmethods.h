#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

// Today's date and the time of day as the program sees them. Everything that stamps,
// filters or names by date reads them here, so tests can fix the clock.
QDate currentDate();
QTime currentTime();
// The present moment in UTC (a fixed clock gives its moment, converted to UTC).
QDateTime currentUtcDateTime();

// Fixes the program's clock at a moment; nothing returns to the system clock.
void setCurrentDateTime(std::optional<QDateTime> moment);
