/*
 * Shows one page of a report at a time, painted into an image that a label inside a scroll area
 * displays. Page, zoom and width changes only set members and then call render(), which paints the
 * current page anew. Printing and exporting work on the whole report, whatever page or zoom is
 * shown. The report is held by reference and must outlive the window.
 */
#include "platform/report/ReportPreview.h"

#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPainter.h"
#include "platform/system/Folders.h"
#include "platform/widgets/ScreenFit.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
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
// A screen of 96 dpi: about 3.78 pixels per millimetre, so an A4 page 210 mm wide takes 794 pixels
// at zoom 1.
constexpr double kScreenPixelsPerMm = 96.0 / 25.4;
// The zoom box's item that follows the window's width.
constexpr double kPageWidth = 0.0;
// Room around the page: the scroll area's frame and its vertical scroll bar.
constexpr int kAroundPage = 28;

// The folder each kind of exported file was last saved in during this run.
QHash<QString, QString>& lastExportFolders() {
  // Keyed by file extension and shared by all preview windows.
  static QHash<QString, QString> folders;
  return folders;
}
}  // namespace

ReportPreview::ReportPreview(const PreparedReport& report, const QString& baseFileName, QWidget* parent)
    : QDialog(parent), report_(report), baseFileName_(baseFileName) {
  setObjectName(QStringLiteral("ReportPreview"));
  setWindowTitle(QStringLiteral("Podgląd wydruku - %1").arg(report.title));

  auto* bar = new QHBoxLayout;
  // Buttons stand in the bar in the order of these calls. The slot may be a member function or a
  // lambda.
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
  // May ask for page -1 here, or one past the end below; showPage brings it back into range.
  button(QStringLiteral("btnPrior"), QStringLiteral("<"), [this] { showPage(page_ - 1); });
  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName(QStringLiteral("lblPage"));
  bar->addWidget(pageLabel_);
  button(QStringLiteral("btnNext"), QStringLiteral(">"), [this] { showPage(page_ + 1); });
  button(QStringLiteral("btnLast"), QStringLiteral(">|"), [this] { showPage(report_.pageCount() - 1); });
  bar->addSpacing(16);
  zoomBox_ = new QComboBox(this);
  zoomBox_->setObjectName(QStringLiteral("cmbZoom"));
  zoomBox_->addItem(QStringLiteral("Szerokość strony"), kPageWidth);
  for (int percent : {50, 75, 100, 125, 150, 200}) zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
  zoomBox_->setCurrentIndex(0);
  // Connected after the items are filled in and the first is chosen, so no signal calls render()
  // before the scroll area and the sheet exist. The value 0 marks the page width item; the fixed
  // zooms run from 0.5 to 2.0.
  connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this](int i) {
    const double zoom = zoomBox_->itemData(i).toDouble();
    if (zoom == kPageWidth)
      zoomToWidth();
    else
      setZoom(zoom);
  });
  bar->addWidget(zoomBox_);
  bar->addStretch();
  button(QStringLiteral("btnClose"), QStringLiteral("Zamknij"), &QDialog::reject);

  scroll_ = new QScrollArea(this);
  scroll_->setAlignment(Qt::AlignHCenter);
  scroll_->setBackgroundRole(QPalette::Dark);
  sheet_ = new QLabel;
  // The scroll area takes ownership of the label, which has no parent until here.
  scroll_->setWidget(sheet_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(scroll_, 1);
  render();
}

void ReportPreview::showPage(int page) {
  // With 5 pages, 7 becomes 4 and -1 becomes 0. The inner max keeps the upper bound from being -1
  // for an empty report, as clamp needs its bounds in order.
  page_ = std::clamp(page, 0, std::max(0, report_.pageCount() - 1));
  render();
}

void ReportPreview::setZoom(double zoom) {
  // Cleared before render(), which would otherwise replace the zoom with the one for the width.
  zoomToWidth_ = false;
  zoom_ = std::clamp(zoom, 0.25, 4.0);
  render();
}

void ReportPreview::zoomToWidth() {
  zoomToWidth_ = true;
  render();
}

double ReportPreview::widthZoom() const {
  if (report_.pages.empty()) return 1.0;
  const double pageWidth = report_.pages[page_].size.width() * kScreenPixelsPerMm;
  // Taken from the scroll area, not its viewport, so a scroll bar that comes or goes does not
  // change the zoom. With a width of 1000 an A4 page gets 972 / 793.7, about 1.22. An area too
  // narrow to show anything gives 1.0.
  const int shown = scroll_->width() - kAroundPage;
  return pageWidth > 0 && shown > 0 ? shown / pageWidth : 1.0;
}

void ReportPreview::showEvent(QShowEvent* event) {
  // Only the first showing sizes the window; later ones keep the size the user gave it.
  if (!sized_) {
    sized_ = true;
    // As high as the screen leaves room for, as wide as the widest page needs.
    double widest = 0;
    for (const auto& page : report_.pages) widest = std::max(widest, page.size.width() * kScreenPixelsPerMm);
    const QRect room = screenRoomOf(this);
    const QMargins frame = frameMarginsOf(this);
    const QSize inner = room.size().shrunkBy(frame);
    // The width the window needs besides the page: what lies beside the scroll area, plus the same
    // allowance widthZoom() subtracts. A window of the wanted width therefore shows its widest
    // page at about zoom 1.
    const int chrome = width() - scroll_->width() + kAroundPage;
    const QSize wanted(std::min(inner.width(), qRound(widest) + chrome), inner.height());
    // The screen's bound comes last, so it wins over the minimum size.
    const QSize size = wanted.expandedTo(minimumSizeHint()).boundedTo(inner);
    // In the middle of the room, its frame around it.
    const QPoint corner(room.left() + frame.left() + (inner.width() - size.width()) / 2,
                        room.top() + frame.top() + (inner.height() - size.height()) / 2);
    // setGeometry leaves out the window's frame, hence the frame margins in the corner. A changed
    // size leads to resizeEvent, which renders the page for the new width.
    setGeometry(QRect(corner, size));
  }
  QDialog::showEvent(event);
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // At a fixed zoom the image does not depend on the window's size.
  if (zoomToWidth_) render();
}

void ReportPreview::render() {
  // An empty report reads as page 0 of 0 and paints nothing.
  pageLabel_->setText(QStringLiteral("Strona %1 z %2").arg(report_.pageCount() ? page_ + 1 : 0).arg(report_.pageCount()));
  if (report_.pages.empty()) return;
  const auto& page = report_.pages[page_];
  // Stored in zoom_, so zoom() also tells the zoom in use while the page follows the width.
  if (zoomToWidth_) zoom_ = std::clamp(widthZoom(), 0.25, 4.0);
  const double s = kScreenPixelsPerMm * zoom_;
  QImage image(QSize(qRound(page.size.width() * s), qRound(page.size.height() * s)), QImage::Format_RGB32);
  // The painter scales fonts by the image's dpi. At 96 dpi, matching kScreenPixelsPerMm, the point
  // size is multiplied by just the zoom.
  image.setDotsPerMeterX(qRound(96.0 / 0.0254));
  image.setDotsPerMeterY(qRound(96.0 / 0.0254));
  // A new QImage holds undefined pixels, and a page need not have a background.
  image.fill(Qt::white);
  QPainter painter(&image);
  paintPage(painter, page, s);
  painter.end();
  sheet_->setPixmap(QPixmap::fromImage(image));
  // The scroll area does not resize its widget by itself, so the label must follow the image for
  // the scroll bars to fit.
  sheet_->resize(image.size());
}

// Returns an empty string when the user cancels, which the exports take as a silent stop. The
// folder is remembered once a file is chosen, before anything is written.
QString ReportPreview::askSaveFile(const QString& extension, const QString& filter) {
  QFileDialog dialog(this, QStringLiteral("Zapisz jako"));
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(extension);
  // Among the user's documents, or where the last file of the kind went in this run.
  dialog.setDirectory(fileDialogFolder(lastExportFolders().value(extension)));
  dialog.selectFile(baseFileName_ + u'.' + extension);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  const QString chosen = dialog.selectedFiles().constFirst();
  lastExportFolders().insert(extension, QFileInfo(chosen).absolutePath());
  return chosen;
}

void ReportPreview::printWithDialog() {
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog opens, so it starts from this printer; the dialog puts the user's
  // choices into the same object.
  configurePrinter(printer, printerName_, 1);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!printPrepared(report_, printer))
    QMessageBox::warning(this, QStringLiteral("Uwaga!"), QStringLiteral("Nie udało się wydrukować dokumentu."));
}

void ReportPreview::exportPdf() {
  // A replacement does the whole job: no file is asked for here and no failure is reported.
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
  // The namespace is spelled out because the plain name would find this method instead of the
  // function. A cancelled dialog skips the write and the warning.
  if (!path.isEmpty() && !platform::exportCsv(report_, path))
    QMessageBox::warning(this, QStringLiteral("Uwaga!"), QStringLiteral("Nie udało się zapisać pliku %1.").arg(path));
}

void ReportPreview::exportHtml() {
  const QString path = askSaveFile(QStringLiteral("html"), QStringLiteral("Plik HTML (*.html)"));
  if (!path.isEmpty() && !platform::exportHtml(report_, path))
    QMessageBox::warning(this, QStringLiteral("Uwaga!"), QStringLiteral("Nie udało się zapisać pliku %1.").arg(path));
}

}  // namespace platform
