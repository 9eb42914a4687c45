/*
 * Fills a combo box with printer names from a replaceable source function and restores a selection
 * by index.
 */
#include "core/print/LocalPrinters.h"

#include "core/log/Logging.h"
#include "platform/text/ErrorText.h"

#include <QComboBox>
#include <QPrinterInfo>

namespace LocalPrinters {
namespace {

QStringList systemPrinters() { return QPrinterInfo::availablePrinterNames(); }

Source& currentSource() {
  static Source source = &systemPrinters;
  return source;
}

void logFailure(const std::exception& e) {
  getLogging().error(QStringLiteral("CommonCode\\code\\LocalPrinters load ") + platform::errorText(e));
}

}  // namespace

// Passing null restores the system's printer list.
void setSource(Source source) { currentSource() = source ? source : &systemPrinters; }

void load(QComboBox* combo, int index) {
  combo->clear();
  try {
    for (const QString& name : currentSource()()) combo->addItem(name);
  } catch (const std::exception& e) {
    // Execution continues after a failure, so the selection below still runs on whatever was
    // added.
    logFailure(e);
  }
  try {
    // With 3 printers, index 7 becomes -1, which clears the selection; the last step then picks
    // entry 0.
    combo->setCurrentIndex(index < combo->count() ? index : -1);
  } catch (const std::exception& e) {
    logFailure(e);
  }
  if (combo->currentText().isEmpty() && combo->count() > 0) combo->setCurrentIndex(0);
}

}  // namespace LocalPrinters
