/*
 * Drives the preview window as a user would: clicking its page buttons, choosing zooms, resizing
 * it and answering its file dialog. The fixture prepares a report of 150 numbered rows once, and
 * the tests open previews on the result of prepared(). Widgets are found by their object names, so
 * renaming one in the preview breaks these tests. The screen test builds its own portrait and
 * landscape reports on the fixture's adapter.
 */
#include "platform/report/ReportPreview.h"
#include "platform/widgets/ScreenFit.h"

#include "ReportTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The report is prepared in the constructor, so prepared() already has pages when a test starts.
// The dataset, the adapter bound to it and the report using the adapter are declared in that order
// and destroyed in reverse.
class PreviewTest : public ::testing::Test {
 protected:
  PreviewTest() : rows({"N"}), adapter(QStringLiteral("dane")) {
    for (int i = 0; i < 150; ++i) rows.addRow({QStringLiteral("Wiersz %1").arg(i + 1)});
    adapter.bind(&rows);
    report = reportFromXml(QStringLiteral(
        "<report name=\"P\" title=\"Podgląd\"><master dataset=\"dane\"><data height=\"6\">"
        "<text x=\"0\" y=\"0\" width=\"80\" height=\"6\">[dane.N]</text></data></master></report>"));
    report->addDataset(&adapter);
    report->prepare();
  }
  platform::MemoryDataset rows;
  platform::ReportDataAdapter adapter;
  std::unique_ptr<platform::Report> report;
};

TEST_F(PreviewTest, NavigatesPagesAndZooms) {
  // 150 rows of height 6 make 900 in all, which must come out as four pages; the labels and page
  // numbers below rest on this count.
  ASSERT_EQ(report->prepared().pageCount(), 4);
  platform::ReportPreview preview(report->prepared(), QStringLiteral("podglad"));
  auto* label = preview.findChild<QLabel*>(QStringLiteral("lblPage"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("Strona 1 z 4"));
  preview.findChild<QToolButton*>(QStringLiteral("btnNext"))->click();
  EXPECT_EQ(label->text(), QStringLiteral("Strona 2 z 4"));
  preview.findChild<QToolButton*>(QStringLiteral("btnLast"))->click();
  // currentPage() counts from 0 while the label counts from 1, so page 3 is "Strona 4 z 4".
  EXPECT_EQ(preview.currentPage(), 3);
  // Next on the last page must stay there, and so must Prior on the first page below.
  preview.findChild<QToolButton*>(QStringLiteral("btnNext"))->click();
  EXPECT_EQ(preview.currentPage(), 3);
  preview.findChild<QToolButton*>(QStringLiteral("btnFirst"))->click();
  preview.findChild<QToolButton*>(QStringLiteral("btnPrior"))->click();
  EXPECT_EQ(label->text(), QStringLiteral("Strona 1 z 4"));

  auto* zoom = preview.findChild<QComboBox*>(QStringLiteral("cmbZoom"));
  EXPECT_EQ(zoom->currentText(), QStringLiteral("Szerokość strony"));
  EXPECT_TRUE(preview.zoomsToWidth());
  // Choosing a fixed percentage also ends fitting to the width; choosing the width entry turns it
  // on again.
  zoom->setCurrentIndex(zoom->findText(QStringLiteral("200%")));
  EXPECT_DOUBLE_EQ(preview.zoom(), 2.0);
  EXPECT_FALSE(preview.zoomsToWidth());
  zoom->setCurrentIndex(zoom->findText(QStringLiteral("Szerokość strony")));
  EXPECT_TRUE(preview.zoomsToWidth());
}

// The preview opens inside the screen, its page as wide as the window shows it, portrait
// and landscape pages alike; a larger window shows the page larger. With
// TOCARRA_SCREENSHOTS set, each is saved there.
TEST_F(PreviewTest, OpensInsideTheScreenWithThePageAsWideAsTheWindow) {
  for (const char* orientation : {"portrait", "landscape"}) {
    SCOPED_TRACE(orientation);
    const auto wide = reportFromXml(QStringLiteral(
        "<report name=\"P\" title=\"Podgląd\"><page size=\"A4\" orientation=\"%1\"/><master dataset=\"dane\">"
        "<data height=\"6\"><text x=\"0\" y=\"0\" width=\"80\" height=\"6\">[dane.N]</text></data></master></report>")
                                         .arg(QLatin1String(orientation)));
    wide->addDataset(&adapter);
    wide->prepare();
    platform::ReportPreview preview(wide->prepared(), QStringLiteral("podglad"));
    preview.show();
    // Lets the pending show and layout events run, so that the geometry read below is the final
    // one.
    QApplication::processEvents();
    const QRect room = platform::screenRoomOf(&preview);
    EXPECT_TRUE(room.contains(preview.frameGeometry()))
        << preview.frameGeometry().x() << "," << preview.frameGeometry().y() << " " << preview.frameGeometry().width() << "x" << preview.frameGeometry().height() << " geo " << preview.geometry().x() << "," << preview.geometry().y() << " in " << room.x() << "," << room.y() << " " << room.width() << "x" << room.height();
    // The window must take the full height of the room, not merely fit inside it.
    EXPECT_EQ(preview.frameGeometry().height(), room.height());
    auto* area = preview.findChild<QScrollArea*>();
    auto* sheet = qobject_cast<QLabel*>(area->widget());
    ASSERT_NE(sheet, nullptr);
    EXPECT_LE(sheet->width(), area->viewport()->width());
    // The page may be up to 40 pixels narrower than the viewport, but never wider, which would
    // need sideways scrolling.
    EXPECT_GE(sheet->width(), area->viewport()->width() - 40);
    if (qEnvironmentVariableIsSet("TOCARRA_SCREENSHOTS"))
      preview.grab().save(qEnvironmentVariable("TOCARRA_SCREENSHOTS") + QStringLiteral("/preview_%1.png").arg(QLatin1String(orientation)));
    const double shown = preview.zoom();
    // The zoom follows the window while it fits the width: 100 pixels less must give a smaller
    // zoom, with the sheet still inside the viewport.
    preview.resize(preview.width() - 100, preview.height());
    QApplication::processEvents();
    EXPECT_LT(preview.zoom(), shown);
    EXPECT_LE(sheet->width(), area->viewport()->width());
  }
}

TEST_F(PreviewTest, ExportsCsvIntoTheFileTheUserNames) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("eksport.csv"));
  platform::ReportPreview preview(report->prepared(), QStringLiteral("podglad"));
  QString offered;
  QTimer timer;
  // exportCsv() does not return until its modal dialog closes, so the answer has to come from a
  // timer started beforehand, which runs inside the dialog's own event loop. Ticks that come
  // before the dialog is up do nothing.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // This is the name of the edit field inside Qt's own file dialog, so the test depends on that
    // dialog being shown rather than the system's.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    offered = edit->text();
    edit->setText(target);
    // accept() is protected in QFileDialog but public in QDialog. Being virtual, it still runs the
    // file dialog's version.
    static_cast<QDialog*>(dialog)->accept();
  });
  timer.start(10);
  preview.exportCsv();
  EXPECT_EQ(offered, QStringLiteral("podglad.csv"));
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString csv = QString::fromUtf8(file.readAll());
  // The line ending keeps "Wiersz 1" from matching "Wiersz 10". Finding the first and the last row
  // shows that the export covers all pages, not just the one displayed.
  EXPECT_TRUE(csv.contains(QStringLiteral("Wiersz 1\r\n")));
  EXPECT_TRUE(csv.contains(QStringLiteral("Wiersz 150\r\n")));
}

}  // namespace
