#pragma once

#include "RegisterPagesFixture.h"
#include "RecordingArchiveDialogs.h"

#include "mainwindow/archive/ArchivePage.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/sorting/Sorting.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

// The archive page alone over a copy of the shipped database, its lists' filter settings
// made as the window makes them, the issue tab and the windows recording stand-ins.
class ArchivePageFixture : public RegisterPagesFixture {
 protected:
  void SetUp() override {
    RegisterPagesFixture::SetUp();
    model.sorting = newSorting(*ini);
    model.sorting->init();
    seller(QStringLiteral("SPRZEDAWCA"));
    purchaser(QStringLiteral("NABYWCA"));
    purchaser(QStringLiteral("INNY"));
  }

  ArchivePage& openArchive(const QSize& size = QSize(1024, 700)) {
    archive = &open<ArchivePage>(size);
    // The windows are opened only by the user's actions, which come after this.
    archive->setDialogs(&archiveDialogs);
    subTabs = control<QTabWidget>("ZakladkiArchiwum");
    return *archive;
  }

  // A sales invoice (or, with table, a document of that table and number column).
  void document(const QString& number, const QString& purchaserIdent = QStringLiteral("NABYWCA"),
                const QString& sellerIdent = QStringLiteral("SPRZEDAWCA"), const char* table = "LUMENO",
                const char* numberColumn = "NR_LUMENO") {
    exec(QStringLiteral("INSERT INTO %1 (%2, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, NOTATKA) "
                        "VALUES (?, ?, ?, '2017-03-01', '')")
             .arg(QLatin1String(table), QLatin1String(numberColumn)),
         {number, sellerIdent, purchaserIdent});
  }

  // Shows the sub-page as the user picks it (every sub-page offered).
  void showSubTab(int index) {
    for (int page = 0; page < subTabs->count(); ++page) subTabs->setTabVisible(page, true);
    if (subTabs->currentIndex() == index)
      archive->ZakladkiArchiwumChange();
    else
      subTabs->setCurrentIndex(index);
    QApplication::processEvents();
  }

  // Selects the rows of the numbers alone and makes the row of current the current one.
  static void selectNumbers(QTableView* view, const QStringList& numbers, const QString& current,
                            const QString& column = QStringLiteral("NR_LUMENO")) {
    platform::Dataset& rows = rowsOf(view);
    auto rowOfNumber = [&rows, &column](const QString& number) {
      for (int row = 0; row < rows.recordCount(); ++row)
        if (rows.valueAt(row, rows.fieldIndex(column)).toString().trimmed() == number) return row;
      return -1;
    };
    gridOf(view)->clearSelection();
    for (const QString& number : numbers) gridOf(view)->setRowSelected(rowOfNumber(number), true);
    rows.moveTo(rowOfNumber(current));
  }

  // Shows the sub-page and selects the documents alone, the first one current (with none, the
  // list stays on its row); what was recorded before is forgotten.
  void showAndSelect(int subTab, const QStringList& numbers) {
    showSubTab(subTab);
    if (numbers.isEmpty())
      gridOf(archive->gridOf(subTab))->clearSelection();
    else
      selectNumbers(archive->gridOf(subTab), numbers, numbers.front(),
                    QLatin1String(archive::subTab(subTab)->numberColumn));
    issueTab.calls.clear();
    archiveDialogs.opened.clear();
    shown.clear();
  }

  bool visible(const char* button) const { return control<QPushButton>(button)->isVisibleTo(archive); }

  RecordingArchiveDialogs archiveDialogs;
  ArchivePage* archive = nullptr;
  QTabWidget* subTabs = nullptr;
};
