#pragma once

#include "platform/report/PreparedReport.h"

#include <QStringList>

// Reads laid-out pages as a buyer, an accountant or a tax inspector would and names what
// would stop them:
// - a page other than the last that ends in its upper third while the next page goes on
//   with the body (a block pushed over, leaving a nearly empty page behind), unless the
//   page ended on the template's request (a title page, a run of pages of its own);
// - a continuation page that opens with rows or totals of a table, so that the reader
//   meets figures without the table's heading.
// It works on the prepared pages alone, so the check of every template can run it on
// pages it has rendered for its other checks.
namespace platform {

// One line per fault, naming the page and the band; empty when the pages read well.
QStringList readerFaults(const PreparedReport& report);

}  // namespace platform
