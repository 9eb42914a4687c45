#pragma once

#include "platform/report/PreparedReport.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace platform {

// The preview window of a prepared report: page navigation, zoom, printing through the
// print dialog, and export to PDF, CSV and HTML.
class ReportPreview : public QDialog {
  Q_OBJECT
 public:
  ReportPreview(const PreparedReport& report, const QString& baseFileName, QWidget* parent = nullptr);

  // The printer the print dialog starts with (empty: the system's default).
  void setPrinterName(const QString& name) { printerName_ = name; }
  // Replaces the PDF export (the report form writes the PDF itself).
  void setPdfExport(std::function<void()> exporter) { pdfExport_ = std::move(exporter); }

  int currentPage() const { return page_; }
  void showPage(int page);
  void setZoom(double zoom);
  double zoom() const { return zoom_; }

  // Asks for a file to save into, starting from the base name with the extension.
  QString askSaveFile(const QString& extension, const QString& filter);

 public slots:
  void printWithDialog();
  void exportPdf();
  void exportCsv();
  void exportHtml();

 private:
  void render();

  const PreparedReport& report_;
  QString baseFileName_;
  QString printerName_;
  std::function<void()> pdfExport_;
  int page_ = 0;
  double zoom_ = 1.0;
  QScrollArea* scroll_ = nullptr;
  QLabel* sheet_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
};

}  // namespace platform
