/*
 * Checks which file name the chooser returns for each output mode and whether it asks for one
 * first. A lambda stands in for the save dialog, so the tests need no window. The first test runs
 * a table of modes against one chooser; the second covers a dialog that gives no answer and a
 * chooser that has no dialog.
 */
#include "documents/reportform/PdfFileChooser.h"

#include "core/config/Editions.h"
#include "core/config/IConfiguration.h"
#include "core/print/PrintSettings.h"

#include "TempHome.h"

#include <gtest/gtest.h>

namespace {

// Where each output mode puts its PDF, with and without automatic PDFs; the save dialog
// stands in and answers with a file of its own.
TEST(PdfFileChooser, EachModeGoesToItsPlaceAndOnlyPdfWithoutAutomaticFilesAndThePreviewAsk) {
  TempHome home;  // the data folder is made under it
  ReleasePtr<IConfiguration> configuration =
      newConfiguration(2, QStringLiteral("2017.02"), QStringLiteral("/opt/tocarra/tocarra"));
  LumenoPrintSettings options;
  options.setPdfFolder(QStringLiteral("/dokumenty/pdf/"));
  QStringList proposed;
  // Records each proposed name, so a case can tell whether it was asked. The answer ends in ".PDF"
  // while the table expects "/wybrane/plik", so the extension must be cut in upper case too.
  PdfFileChooser chooser(&options, configuration.get(), [&](const QString& file) {
    proposed << file;
    return QStringLiteral("/wybrane/plik.PDF");
  });
  const QString data = configuration->getDataFolder();
  const struct {
    OutputMode mode;
    bool autoPdf;
    QString file;
    bool asks;
  } cases[] = {
      {OutputMode::Pdf, true, QStringLiteral("/dokumenty/pdf/FV_1"), false},
      {OutputMode::Pdf, false, QStringLiteral("/wybrane/plik"), true},
      {OutputMode::Preview, true, QStringLiteral("/wybrane/plik"), true},
      {OutputMode::Preview, false, QStringLiteral("/wybrane/plik"), true},
      {OutputMode::PdfForMail, true, data + QStringLiteral("FV_1"), false},
      {OutputMode::PdfForMail, false, data + QStringLiteral("FV_1"), false},
      {OutputMode::Mail, true, data + QStringLiteral("FV_1"), false},
      {OutputMode::Mail, false, data + QStringLiteral("FV_1"), false},
      {OutputMode::Print, true, QStringLiteral("FV_1"), false},
      {OutputMode::SetUpOnly, false, QStringLiteral("FV_1"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " auto " << c.autoPdf);
    proposed.clear();
    // The chooser was built with a pointer to options, so this change has to reach it without
    // building a new one.
    options.setAutoPdf(c.autoPdf);
    EXPECT_EQ(chooser.choosePdfFile(c.mode, QStringLiteral("FV_1")), c.file);
    // An empty list means that the dialog was not called at all.
    EXPECT_EQ(proposed, c.asks ? QStringList{QStringLiteral("FV_1.pdf")} : QStringList());
  }
}

// An empty answer stands for a cancel. Mail doesn't ask, so it still returns a name, and with a
// null configuration that is the bare "FV_1" without a folder.
TEST(PdfFileChooser, WhereTheUserIsAskedACancelOrNoDialogChoosesNothing) {
  LumenoPrintSettings options;
  options.setAutoPdf(false);
  PdfFileChooser cancelled(&options, nullptr, [](const QString&) { return QString(); });
  PdfFileChooser withoutDialog(&options, nullptr);
  for (PdfFileChooser* chooser : {&cancelled, &withoutDialog}) {
    EXPECT_TRUE(chooser->choosePdfFile(OutputMode::Pdf, QStringLiteral("FV_1")).isEmpty());
    EXPECT_TRUE(chooser->choosePdfFile(OutputMode::Preview, QStringLiteral("FV_1")).isEmpty());
    EXPECT_EQ(chooser->choosePdfFile(OutputMode::Mail, QStringLiteral("FV_1")), QStringLiteral("FV_1"));
  }
}

}  // namespace
