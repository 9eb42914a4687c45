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
// print dialog, and export to PDF, CSV and HTML. It opens as high as the screen leaves it
// room and as wide as its widest page (or the screen), the page zoomed to the window's
// width, portrait and landscape pages alike, until the user picks a zoom of their own.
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
  // A zoom of its own (1.0 is the page's size on the screen); the page no longer follows the
  // window's width.
  void setZoom(double zoom);
  // The page as wide as the window shows it, also as the window is resized.
  void zoomToWidth();
  double zoom() const { return zoom_; }
  bool zoomsToWidth() const { return zoomToWidth_; }

  // Asks for a file to save into, starting from the base name with the extension.
  QString askSaveFile(const QString& extension, const QString& filter);

 public slots:
  void printWithDialog();
  void exportPdf();
  void exportCsv();
  void exportHtml();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void render();
  // The zoom at which the current page fills the width the window shows.
  double widthZoom() const;

  const PreparedReport& report_;
  QString baseFileName_;
  QString printerName_;
  std::function<void()> pdfExport_;
  int page_ = 0;
  double zoom_ = 1.0;
  bool zoomToWidth_ = true;
  bool sized_ = false;
  QScrollArea* scroll_ = nullptr;
  QLabel* sheet_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
};

}  // namespace platform
