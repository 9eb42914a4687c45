#pragma once

#include <QString>

namespace platform {

// Formats a number by a display format of the "#0.00" kind: as many decimals as the
// format has digits after its point, the process's decimal separator, no thousands
// separators (unless the format has a ',' before its point).
QString formatWithDisplayFormat(double value, const QString& format);

}  // namespace platform
