/*
 * Lays out a run of envelopes as the pages of one report and then previews or prints them. run()
 * calls prepare(), which loads the template, applies the logo switch once and calls fill() for
 * each pair; preview and print() then read the finished pages from report_. The addresses travel
 * as report variables, the logo as the single row of a memory dataset refilled before each page.
 * report_ is dropped at the start of each prepare() and after a report error, so pages of an
 * earlier run are not mistaken for the current ones.
 */
#include "documents/envelopes/EnvelopePrintout.h"

#include "core/convert/Converter.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include <array>

// The templates are compiled into a static library: they are registered on first use (the
// resource initializer must be declared at global scope).
static void initEnvelopeResources() { Q_INIT_RESOURCE(envelopes); }

namespace {

const QString kSource = QStringLiteral("LumenoCode\\forms\\EnvelopeF");

// Appends a piece that is not blank, on a line of its own after the first one.
void appendPiece(QString& block, const QString& piece) {
  // Trimming serves the test only; the piece itself is appended with its spaces.
  if (trimText(piece).isEmpty()) return;
  if (!block.isEmpty()) block += QStringLiteral("\r\n");
  block += piece;
}

void showReportFault(const QString& method, const QString& text) {
  getLogging().error(kSource + QLatin1Char(' ') + method + QLatin1Char(' ') + text);
  showMessageBox(MessageType::Error, QStringLiteral("Nie można przygotować wydruku kopert.\n") + text);
}

}  // namespace

namespace Envelope {

// Code "00-950" and place "Warszawa" share the line "00-950 Warszawa"; if one is blank the other
// stands alone, and if both are, appendPiece drops the line. Quoting comes last so that it covers
// the whole block with its line breaks.
QString composeAddressBlock(const Person& person, bool withCountry) {
  QString block;
  appendPiece(block, person.company);
  appendPiece(block, person.name);
  appendPiece(block, person.street);
  const bool code = !trimText(person.postalCode).isEmpty();
  const bool place = !trimText(person.place).isEmpty();
  appendPiece(block, code && place ? person.postalCode + QLatin1Char(' ') + person.place
                                   : (code ? person.postalCode : person.place));
  if (withCountry) appendPiece(block, person.country);
  return quoteText(block);
}

// The names are indexed by the Format values, so both must keep the same order. A format outside
// the range falls back to DL: 2 without the tray gives "C6a", 9 with the tray gives "DL".
QString templateName(int format, bool fromTray) {
  static const std::array<const char*, 4> names = {"C4", "C5", "C6", "DL"};
  const int index = format >= C4 && format <= DL ? format : DL;
  return QString::fromLatin1(names[static_cast<size_t>(index)]) + (fromTray ? QString() : QStringLiteral("a"));
}

}  // namespace Envelope

// sender_ keeps the address of logo_, and the report later gets the address of sender_. The
// members are declared in that order, so they are destroyed in reverse and no pointer outlives its
// target.
EnvelopePrintout::EnvelopePrintout() : logo_({QStringLiteral("LOGO")}), sender_(QStringLiteral("Koperta")) {
  sender_.bind(&logo_);
}
// Defined here because the header only forward-declares Report, and unique_ptr needs the complete
// type to delete it.
EnvelopePrintout::~EnvelopePrintout() = default;

// The pointer leads into report_, so the next prepare() makes it invalid.
const platform::PreparedReport* EnvelopePrintout::prepared() const {
  return report_ && report_->isPrepared() ? &report_->prepared() : nullptr;
}

// Hiding and moving change the loaded template itself; prepare() loads a new one for each run,
// which brings the original layout back.
void EnvelopePrintout::setLogo(platform::Report& report, bool withLogo) {
  report.setVariable(QStringLiteral("Logo"), withLogo);
  if (withLogo) return;
  // Without the logo the sender block moves up to the template's top without logo.
  if (auto* block = report.findObject(QStringLiteral("Memo1")))
    block->move(block->geometry().left(), report.variable(QStringLiteral("dBezLogo")).toDouble());
  for (const char* name : {"logo", "logoMiejsce"})
    if (auto* object = report.findObject(QLatin1String(name))) object->setVisible(false);
}

// The variables and the logo row must be set before report.prepare(), which lays out the page from
// them. Clearing first keeps the dataset at one row, so the previous sender's logo does not stay.
void EnvelopePrintout::fill(platform::Report& report, const Envelope::Pair& pair, bool withCountry, bool append) {
  report.setVariable(QStringLiteral("sN"), Envelope::composeAddressBlock(pair.sender, withCountry));
  report.setVariable(QStringLiteral("sO"), Envelope::composeAddressBlock(pair.receiver, withCountry));
  logo_.clear();
  logo_.addRow({pair.sender.logo});
  logo_.first();
  report.prepare(append);
}

bool EnvelopePrintout::prepare(const Envelope::Data& data) {
  report_.reset();
  if (!data.list || data.list->empty()) return false;
  initEnvelopeResources();
  // Stored before loading, so templateUsed() names the template even when it cannot be read.
  templateName_ = Envelope::templateName(data.format, data.fromTray);
  try {
    report_ = platform::Report::load(QStringLiteral(":/reports/envelopes/%1.xml").arg(templateName_));
    report_->addDataset(&sender_);
    setLogo(*report_, data.withLogo);
    // False for the first pair starts the pages, true for the later ones adds to them: three pairs
    // give false, true, true.
    bool append = false;
    for (const Envelope::Pair& pair : *data.list) {
      fill(*report_, pair, data.withCountry, append);
      append = true;
    }
    return true;
  } catch (const platform::ReportError& e) {
    // Also discards envelopes laid out before the failing one, so a partial run cannot be printed.
    report_.reset();
    showReportFault(QStringLiteral("TFormEnvelope::runEnvelopes"), e.text());
    return false;
  }
}

// Needs a successful prepare(), since report_ is used without a test; run() ensures that.
// Cancelling the dialog returns false.
bool EnvelopePrintout::print(const Envelope::Data& data) {
  QPrinter printer(QPrinter::HighResolution);
  platform::configurePrinter(printer, data.printer, 1);
  if (data.printerDialog) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Drukowanie kopert"));
    if (dialog.exec() != QDialog::Accepted) return false;
  }
  return platform::printPrepared(report_->prepared(), printer);
}

bool EnvelopePrintout::run(const Envelope::Data& data, OutputMode mode) {
  if (mode != OutputMode::Preview && mode != OutputMode::Print) return false;
  if (!prepare(data)) return false;
  if (mode == OutputMode::Print) return print(data);
  // Closing the preview counts as success, whether or not the user printed from it.
  platform::ReportPreview preview(report_->prepared(), QStringLiteral("Koperty"), QApplication::activeWindow());
  preview.setPrinterName(data.printer);
  preview.exec();
  return true;
}
