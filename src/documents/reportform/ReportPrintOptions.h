#pragma once

#include <QString>

// What the report form reads of the print options of the run. The print-settings holder
// answers these; until it exists (and in tests) DefaultReportPrintOptions gives the values
// of a fresh holder.
class ReportPrintOptions {
 public:
  virtual ~ReportPrintOptions() = default;
  virtual QString getPrinter() const = 0;
  virtual int getCopies() const = 0;
  virtual int getFontSize() const = 0;
  virtual float getPaperMargin() const = 0;
  virtual QString getProgramLine() const = 0;
  virtual QString getPdfFolder() const = 0;
  virtual bool getAutoPdf() const = 0;
  // The footer when the footer option is on, else an empty text.
  virtual QString getFooter() const = 0;
  // false standard, true mirrored (the number block on the other side).
  virtual bool getHeaderStyle() const = 0;
  // Grey bars on documents.
  virtual bool getGradient() const = 0;
};

// The values of a fresh print-settings holder; every field can be set (tests).
class DefaultReportPrintOptions : public ReportPrintOptions {
 public:
  QString getPrinter() const override { return printer; }
  int getCopies() const override { return copies; }
  int getFontSize() const override { return fontSize; }
  float getPaperMargin() const override { return paperMargin; }
  QString getProgramLine() const override { return programLine; }
  QString getPdfFolder() const override { return pdfFolder; }
  bool getAutoPdf() const override { return autoPdf; }
  QString getFooter() const override { return footer; }
  bool getHeaderStyle() const override { return headerMirrored; }
  bool getGradient() const override { return gradient; }

  QString printer;
  int copies = 1;
  int fontSize = 9;
  float paperMargin = 10.0f;
  QString programLine;
  QString pdfFolder;
  bool autoPdf = false;
  QString footer;
  bool headerMirrored = false;
  bool gradient = true;
};
