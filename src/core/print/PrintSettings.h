#pragma once

#include <QString>

// The print options of the run: one holder, created by the start routine before any
// window, filled by the settings tab and read by the report form and the printouts.
// Setters store what they are given; nothing is persisted here.
class CommonPrintSettings {
 public:
  void setPrinter(const QString& printer) { printer_ = printer; }
  QString getPrinter() const { return printer_; }
  void setProgramLine(const QString& line) { programLine_ = line; }
  QString getProgramLine() const { return programLine_; }
  void setPdfFolder(const QString& folder) { pdfFolder_ = folder; }
  QString getPdfFolder() const { return pdfFolder_; }
  // 10 on plain paper; on letterhead paper the letterhead height in centimetres times 10.
  void setPaperMargin(float value, bool letterhead);
  float getPaperMargin() const { return paperMargin_; }
  void setCopies(int copies) { copies_ = copies; }
  int getCopies() const { return copies_; }
  void setFontSize(int size) { fontSize_ = size; }
  int getFontSize() const { return fontSize_; }
  void setAutoPdf(bool on) { autoPdf_ = on; }
  bool getAutoPdf() const { return autoPdf_; }

 private:
  QString printer_;
  QString programLine_;
  QString pdfFolder_;
  float paperMargin_ = 10.0F;
  int copies_ = 1;
  int fontSize_ = 9;
  bool autoPdf_ = false;
};

class LumenoPrintSettings : public CommonPrintSettings {
 public:
  void setFooter(const QString& footer) { footer_ = footer; }
  // The footer while it is switched on, else empty; the text itself stays stored.
  QString getFooter() const { return footerEnabled_ ? footer_ : QString(); }
  void setFooterEnabled(bool on) { footerEnabled_ = on; }
  void setMeasureCaption(const QString& caption) { measureCaption_ = caption; }
  QString getMeasureCaption() const { return measureCaption_; }
  void setPkwiuCaption(const QString& caption) { pkwiuCaption_ = caption; }
  QString getPkwiuCaption() const { return pkwiuCaption_; }
  // False standard, true mirrored (document number on the right).
  void setHeaderStyle(bool mirrored) { headerMirrored_ = mirrored; }
  bool getHeaderStyle() const { return headerMirrored_; }
  void setPrintSwift(bool on) { printSwift_ = on; }
  bool getPrintSwift() const { return printSwift_; }
  void setGradient(bool on) { gradient_ = on; }
  bool getGradient() const { return gradient_; }
  void setPrintWareDescription(bool on) { printWareDescription_ = on; }
  bool getPrintWareDescription() const { return printWareDescription_; }
  // The printouts read this choice from the document model's print flags.
  void setPrintExtraColumns(bool on) { printExtraColumns_ = on; }
  void setPrintNetBeforeDiscount(bool on) { printNetBeforeDiscount_ = on; }
  bool getPrintNetBeforeDiscount() const { return printNetBeforeDiscount_; }
  void setPrintBalance(bool on) { printBalance_ = on; }
  bool getPrintBalance() const { return printBalance_; }
  void setPaymentTermDate(bool on) { paymentTermDate_ = on; }
  bool getPaymentTermDate() const { return paymentTermDate_; }

 private:
  QString footer_;
  QString measureCaption_ = QStringLiteral("Miara");
  QString pkwiuCaption_ = QStringLiteral("PKWiU");
  bool footerEnabled_ = false;
  bool headerMirrored_ = false;
  bool printSwift_ = false;
  bool gradient_ = true;
  bool printWareDescription_ = false;
  bool printExtraColumns_ = false;
  bool printNetBeforeDiscount_ = false;
  bool printBalance_ = false;
  bool paymentTermDate_ = false;
};

// The one holder of the run; null before the start routine creates it and after the
// shut-down deletes it. The start routine owns it.
LumenoPrintSettings* getPrintSettings();
void setPrintSettings(LumenoPrintSettings* holder);
