// Grabs the main window on each of the archive's eleven sub-pages, at 1024×700 and at
// 1280×800, to PNG files for looking at:
//   archive_pictures [invoices] [others] [folder]
// invoices: sales invoices with 5 items (default 10); others: documents on each other
// sub-page (default: as many as invoices); folder: where the pictures go (default
// archive_pictures in the temporary folder; never the source tree). Every sub-page is offered,
// also when its table is empty, so that its layout can be seen. The files are named
// <invoices>_<width>x<height>_<index>_<sub-page>.png; the window's real size is printed beside
// each, as a window that cannot shrink to the size asked is a finding of its own.

#include "ArchiveBenchmark.h"
#include "BenchmarkModule.h"
#include "IssueBenchmark.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("TOCARRA_SOURCE_DIR")) qputenv("TOCARRA_SOURCE_DIR", TOCARRA_BENCHMARK_SOURCE_DIR);
  QApplication app(argc, argv);
  const int invoices = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;
  const int others = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : invoices;
  const QString folder =
      argc > 3 ? QString::fromLocal8Bit(argv[3]) : QDir::temp().filePath(QStringLiteral("archive_pictures"));
  QDir().mkpath(folder);

  BenchmarkProgram program;
  if (!hasBenchmarkDatabase(program) || !archivebench::fillArchive(program, invoices, others)) return 1;
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "archive_pictures: the database cannot be opened\n");
    return 1;
  }
  BenchmarkWindow started(program);
  TFormMain& window = started.window;
  for (const QSize size : {QSize(1024, 700), QSize(1280, 800)}) {
    archivebench::showArchivePage(window, size);
    auto* subTabs = window.findChild<QTabWidget*>(QStringLiteral("ZakladkiArchiwum"));
    for (int page = 0; page < subTabs->count(); ++page) subTabs->setTabVisible(page, true);
    for (const ArchiveSubTab& tab : archive::subTabs()) {
      subTabs->setCurrentIndex(tab.index);
      QCoreApplication::processEvents();
      const QString file = QDir(folder).filePath(QStringLiteral("%1_%2x%3_%4_%5.png")
                                                     .arg(invoices)
                                                     .arg(size.width())
                                                     .arg(size.height())
                                                     .arg(tab.index, 2, 10, QLatin1Char('0'))
                                                     .arg(QLatin1String(tab.sheet)));
      window.grab().save(file);
      std::printf("%s (window %dx%d)\n", qPrintable(file), window.width(), window.height());
    }
  }
  window.close();
  return 0;
}
