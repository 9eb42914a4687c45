#pragma once

#include <QString>

// A typed exchange rate as the document takes it: reduced to its digits, a leading sign and
// the first decimal comma (a point counts as a comma), so "4.25" reads "4,25". A rate that
// is not above 0, or a rate other than 1 for the złoty itself ("PLN"), becomes "1".
QString checkedRateText(const QString& typed, const QString& code);
