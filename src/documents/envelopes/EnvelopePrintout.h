#pragma once

#include "documents/base/OutputMode.h"
#include "platform/report/ReportDataset.h"
#include "records/parties/Envelope.h"

#include <QString>

#include <memory>

namespace platform {
class Report;
struct PreparedReport;
}  // namespace platform

namespace Envelope {

// The envelope sizes, in the order the dialog reads its radio buttons.
enum Format { C4 = 0, C5 = 1, C6 = 2, DL = 3 };

// One run of envelopes: the pairs, the printer and the options of the envelope dialog.
struct Data {
  const PersonsList* list = nullptr;
  QString printer;
  bool withCountry = false;
  bool withLogo = false;
  // Printed on the envelope itself from the printer's envelope feed; otherwise laid out
  // on an A4 sheet.
  bool fromTray = false;
  bool printerDialog = false;
  int format = C6;
};

// The address lines of a party: company, name, street line, postal code and place, and the
// country when asked; blank pieces left out, lines joined by CR LF, in the quoted form
// report variables take (quoteText).
QString composeAddressBlock(const Person& person, bool withCountry);
// The template of a format: "C4", "C5", "C6", "DL" on envelope paper, with the suffix "a"
// ("C6a") laid out on A4.
QString templateName(int format, bool fromTray);

}  // namespace Envelope

// The envelope printout: one page per pair of the list on the template of the format and
// layout, each page with the sender block (and the seller's logo when asked and stored) at
// the top left and the receiver block bottom-aligned to the right.
class EnvelopePrintout {
 public:
  EnvelopePrintout();
  ~EnvelopePrintout();
  EnvelopePrintout(const EnvelopePrintout&) = delete;
  EnvelopePrintout& operator=(const EnvelopePrintout&) = delete;

  // Lays out every envelope of the data; false (nothing prepared) for an empty list, and
  // for a template that cannot be read or laid out (shown to the user and logged).
  bool prepare(const Envelope::Data& data);
  // The pages of the last prepare.
  const platform::PreparedReport* prepared() const;
  // The template used by the last prepare ("C6a").
  QString templateUsed() const { return templateName_; }

  // Prepares and shows the envelopes in the preview or prints them on the data's printer,
  // after the printer dialog when asked; other modes put out nothing. False when nothing
  // came out.
  bool run(const Envelope::Data& data, OutputMode mode);

 private:
  // The logo switch of the run: without it the logo is hidden and the sender block moves up.
  static void setLogo(platform::Report& report, bool withLogo);
  // Lays out one envelope after those before it (append), or as the first one.
  void fill(platform::Report& report, const Envelope::Pair& pair, bool withCountry, bool append);
  bool print(const Envelope::Data& data);

  // The sender's logo as the template's dataset "Koperta" (field LOGO), one row per page.
  platform::MemoryDataset logo_;
  platform::ReportDataAdapter sender_;
  std::unique_ptr<platform::Report> report_;
  QString templateName_;
};
