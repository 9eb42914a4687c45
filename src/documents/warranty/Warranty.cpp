/*
 * Fills one report template from the values given to the constructor and hands the report to
 * runReport together with a file name built from the document and serial numbers. The report and
 * the seller are checked before any variable is set, and a failed check makes prepare return false
 * with an empty text.
 */
#include "documents/warranty/Warranty.h"

#include "core/convert/Converter.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"
#include "records/sellers/Vendor.h"

namespace {

constexpr int kWarrantyReport = 32;
constexpr int kMaxFileNameLength = 100;

// A part of a file name: path and reserved characters become '_', blanks too.
QString fileNamePart(const QString& text) {
  QString part = sanitizeFileName(text);
  // Works on the text sanitizeFileName returned and swaps character for character, so this loop
  // never changes its length.
  for (QChar& c : part)
    if (c.isSpace() || c.unicode() < 32) c = QLatin1Char('_');
  return part;
}

}  // namespace

Warranty::Warranty(const Vendor* seller, const QString& documentNumber, const QString& serialNumber,
                   const QString& place, const QString& period, const QString& ware, const QDate& issueDate,
                   const QDate& saleDate, const QString& remarks)
    : seller_(seller),
      documentNumber_(documentNumber),
      serialNumber_(serialNumber),
      place_(place),
      period_(period),
      ware_(ware),
      remarks_(remarks),
      issueDate_(issueDate),
      saleDate_(saleDate) {}

QString Warranty::baseFileName() const {
  QString name = QStringLiteral("Warranty");
  for (const QString& part : {documentNumber_, serialNumber_}) {
    // An empty number drops out together with its underscore: no document number and serial number
    // "77" give "Warranty_77".
    const QString safe = fileNamePart(part);
    if (!safe.isEmpty()) name += QLatin1Char('_') + safe;
  }
  return truncateText(name, kMaxFileNameLength);
}

std::pair<bool, QString> Warranty::prepare(OutputMode mode) {
  platform::Report* report = getReport(kWarrantyReport);
  // The null test has to come first, since the next line already reads through seller_.
  if (!report || !seller_) return {false, QString()};
  if (!Vendor::exists(seller_->getIdent(), true)) return {false, QString()};
  // A report variable takes its text as a quoted string, so each value goes through quoteText here
  // rather than at the calls.
  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  text("sData1", formatDateDots(issueDate_));
  text("sMiejsce", place_);
  text("sData2", formatDateDots(saleDate_));
  text("sNumer", documentNumber_);
  text("sFabryka", serialNumber_);
  text("sOkres", period_);
  text("sTowar", ware_);
  text("sUwagi", remarks_);
  text("sSprzedawcaBold", seller_->getDisplayName());
  text("sSprzedawca", seller_->getPrintText(0));
  // A template without this object still prints; only an object that is found is switched on or
  // off.
  if (auto* logo = report->findObject(QStringLiteral("logo"))) logo->setVisible(seller_->printsLogo());
  if (auto* signature = report->findObject(QStringLiteral("podpis"))) signature->setVisible(seller_->printsSignature());
  PrintoutData data;
  data.bindSeller(*seller_);
  return runReport(mode, report, baseFileName());
}
