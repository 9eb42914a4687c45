#pragma once

// What the archive's benchmark and its picture tool share: the stored documents filled into
// the database copy before the data module connects, and the started window they show it in.

#include "ArchiveDocuments.h"
#include "BenchmarkFigures.h"
#include "BenchmarkProgram.h"

#include "mainwindow/TFormMain.h"
#include "mainwindow/archive/ArchiveSubTabs.h"

#include <QApplication>
#include <QString>
#include <QTabWidget>

#include <firebird/Interface.h>

#include <cstdio>

namespace archivebench {

// Runs a filling block; false (the server's words printed) when it failed.
inline bool filled(BenchmarkProgram& program, const char* what, const QString& block) {
  try {
    std::printf("%-58s %9.0f ms\n", what, program.fill(block));
    return true;
  } catch (const Firebird::FbException& e) {
    char text[1024];
    Firebird::fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
    std::fprintf(stderr, "%s failed: %s\n", what, text);
    return false;
  }
}

// The parties, `invoices` sales invoices and `others` documents on each other sub-page, before
// the data module connects; false when a block failed.
inline bool fillArchive(BenchmarkProgram& program, int invoices, int others) {
  return filled(program, "making the parties", partiesBlock()) &&
         (invoices <= 0 || filled(program, "making the invoices", invoicesBlock(invoices))) &&
         (others <= 0 || filled(program, "making the other documents", otherDocumentsBlock(others)));
}

// The started window at that size, shown, on its archive page.
inline void showArchivePage(TFormMain& window, const QSize& size) {
  window.resize(size);
  window.show();
  window.findChild<QTabWidget*>(QStringLiteral("ZakladkaMain"))->setCurrentIndex(archive::kArchivePage);
  QCoreApplication::processEvents();
}

}  // namespace archivebench
