#include "platform/report/ReportPreview.h"

#include "ReportTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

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
  ASSERT_EQ(report->prepared().pageCount(), 4);
  platform::ReportPreview preview(report->prepared(), QStringLiteral("podglad"));
  auto* label = preview.findChild<QLabel*>(QStringLiteral("lblPage"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("Strona 1 z 4"));
  preview.findChild<QToolButton*>(QStringLiteral("btnNext"))->click();
  EXPECT_EQ(label->text(), QStringLiteral("Strona 2 z 4"));
  preview.findChild<QToolButton*>(QStringLiteral("btnLast"))->click();
  EXPECT_EQ(preview.currentPage(), 3);
  preview.findChild<QToolButton*>(QStringLiteral("btnNext"))->click();
  EXPECT_EQ(preview.currentPage(), 3);
  preview.findChild<QToolButton*>(QStringLiteral("btnFirst"))->click();
  preview.findChild<QToolButton*>(QStringLiteral("btnPrior"))->click();
  EXPECT_EQ(label->text(), QStringLiteral("Strona 1 z 4"));

  auto* zoom = preview.findChild<QComboBox*>(QStringLiteral("cmbZoom"));
  zoom->setCurrentIndex(zoom->findText(QStringLiteral("200%")));
  EXPECT_DOUBLE_EQ(preview.zoom(), 2.0);
}

TEST_F(PreviewTest, ExportsCsvIntoTheFileTheUserNames) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("eksport.csv"));
  platform::ReportPreview preview(report->prepared(), QStringLiteral("podglad"));
  QString offered;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    offered = edit->text();
    edit->setText(target);
    static_cast<QDialog*>(dialog)->accept();
  });
  timer.start(10);
  preview.exportCsv();
  EXPECT_EQ(offered, QStringLiteral("podglad.csv"));
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString csv = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(csv.contains(QStringLiteral("Wiersz 1\r\n")));
  EXPECT_TRUE(csv.contains(QStringLiteral("Wiersz 150\r\n")));
}

}  // namespace
