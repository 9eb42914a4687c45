#include "platform/report/ReportPreview.h"

#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPainter.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

namespace {
constexpr double kScreenPixelsPerMm = 96.0 / 25.4;
}

ReportPreview::ReportPreview(const PreparedReport& report, const QString& baseFileName, QWidget* parent)
    : QDialog(parent), report_(report), baseFileName_(baseFileName) {
  setObjectName(QStringLiteral("ReportPreview"));
  setWindowTitle(QStringLiteral("Podgląd wydruku - %1").arg(report.title));
  resize(900, 1000);

  auto* bar = new QHBoxLayout;
  const auto button = [&](const QString& name, const QString& text, auto slot) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(text);
    connect(b, &QToolButton::clicked, this, slot);
    bar->addWidget(b);
    return b;
  };
  button(QStringLiteral("btnPrint"), QStringLiteral("Drukuj..."), &ReportPreview::printWithDialog);
  auto* exportButton = new QToolButton(this);
  exportButton->setObjectName(QStringLiteral("btnExport"));
  exportButton->setText(QStringLiteral("Eksport"));
  exportButton->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(exportButton);
  menu->addAction(QStringLiteral("Plik PDF..."), this, &ReportPreview::exportPdf);
  menu->addAction(QStringLiteral("Plik CSV..."), this, &ReportPreview::exportCsv);
  menu->addAction(QStringLiteral("Plik HTML..."), this, &ReportPreview::exportHtml);
  exportButton->setMenu(menu);
  bar->addWidget(exportButton);
  bar->addSpacing(16);
  button(QStringLiteral("btnFirst"), QStringLiteral("|<"), [this] { showPage(0); });
  button(QStringLiteral("btnPrior"), QStringLiteral("<"), [this] { showPage(page_ - 1); });
  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName(QStringLiteral("lblPage"));
  bar->addWidget(pageLabel_);
  button(QStringLiteral("btnNext"), QStringLiteral(">"), [this] { showPage(page_ + 1); });
  button(QStringLiteral("btnLast"), QStringLiteral(">|"), [this] { showPage(report_.pageCount() - 1); });
  bar->addSpacing(16);
  zoomBox_ = new QComboBox(this);
  zoomBox_->setObjectName(QStringLiteral("cmbZoom"));
  for (int percent : {50, 75, 100, 125, 150, 200}) zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
  zoomBox_->setCurrentIndex(2);
  connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this](int i) { setZoom(zoomBox_->itemData(i).toDouble()); });
  bar->addWidget(zoomBox_);
  bar->addStretch();
  button(QStringLiteral("btnClose"), QStringLiteral("Zamknij"), &QDialog::reject);

  scroll_ = new QScrollArea(this);
  scroll_->setAlignment(Qt::AlignHCenter);
  scroll_->setBackgroundRole(QPalette::Dark);
  sheet_ = new QLabel;
  scroll_->setWidget(sheet_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(scroll_, 1);
  render();
}

void ReportPreview::showPage(int page) {
  page_ = std::clamp(page, 0, std::max(0, report_.pageCount() - 1));
  render();
}

void ReportPreview::setZoom(double zoom) {
  zoom_ = std::clamp(zoom, 0.25, 4.0);
  render();
}

void ReportPreview::render() {
  pageLabel_->setText(QStringLiteral("Strona %1 z %2").arg(report_.pageCount() ? page_ + 1 : 0).arg(report_.pageCount()));
  if (report_.pages.empty()) return;
  const auto& page = report_.pages[page_];
  const double s = kScreenPixelsPerMm * zoom_;
  QImage image(QSize(qRound(page.size.width() * s), qRound(page.size.height() * s)), QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(96.0 / 0.0254));
  image.setDotsPerMeterY(qRound(96.0 / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  paintPage(painter, page, s);
  painter.end();
  sheet_->setPixmap(QPixmap::fromImage(image));
  sheet_->resize(image.size());
}

QString ReportPreview::askSaveFile(const QString& extension, const QString& filter) {
  QFileDialog dialog(this, QStringLiteral("Zapisz jako"));
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(extension);
  dialog.selectFile(baseFileName_ + u'.' + extension);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

void ReportPreview::printWithDialog() {
  QPrinter printer(QPrinter::HighResolution);
  configurePrinter(printer, printerName_, 1);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!printPrepared(report_, printer))
    QMessageBox::warning(this, QStringLiteral("Uwaga!"), QStringLiteral("Nie udało się wydrukować dokumentu."));
}

void ReportPreview::exportPdf() {
  if (pdfExport_) {
    pdfExport_();
    return;
  }
  const QString path = askSaveFile(QStringLiteral("pdf"), QStringLiteral("Plik PDF (*.pdf)"));
  if (!path.isEmpty() && !writePdf(report_, path))
    QMessageBox::warning(this, QStringLiteral("Uwaga!"), QStringLiteral("Nie udało się zapisać pliku %1.").arg(path));
}

void ReportPreview::exportCsv() {
  const QString path = askSaveFile(QStringLiteral("csv"), QStringLiteral("Plik CSV (*.csv)"));
  if (!path.isEmpty() && !platform::exportCsv(report_, path))
    QMessageBox::warning(this, QStringLiteral("Uwaga!"), QStringLiteral("Nie udało się zapisać pliku %1.").arg(path));
}

void ReportPreview::exportHtml() {
  const QString path = askSaveFile(QStringLiteral("html"), QStringLiteral("Plik HTML (*.html)"));
  if (!path.isEmpty() && !platform::exportHtml(report_, path))
    QMessageBox::warning(this, QStringLiteral("Uwaga!"), QStringLiteral("Nie udało się zapisać pliku %1.").arg(path));
}

}  // namespace platform
