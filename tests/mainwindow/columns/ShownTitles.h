#pragma once

#include "mainwindow/columns/GridColumns.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

#include <gtest/gtest.h>

// What a user sees of a grid that shows its design-time columns: every designed field is in
// the grid's dataset (a misspelt one would silently vanish) and shows under its Polish title,
// no shown title is a bare field name or cut,
// the number column (a document list's; none for an items grid) takes a whole number such as
// "100000/12/2016", and a list with notes ends with the untitled note column.
inline void expectPolishTitles(QTableView* grid, const QString& numberField = QString()) {
  SCOPED_TRACE(grid->objectName().toStdString());
  const GridColumns* columns = GridColumns::of(grid);
  ASSERT_NE(columns, nullptr);
  ASSERT_FALSE(columns->designTime().empty());
  QAbstractItemModel* model = grid->model();
  ASSERT_NE(model, nullptr);
  QHeaderView* header = grid->horizontalHeader();

  auto sectionOf = [&](const QString& field) {
    for (int section = 0; section < header->count(); ++section)
      if (GridColumns::fieldOfSection(grid, section) == field) return section;
    return -1;
  };
  QStringList fields;
  for (int section = 0; section < header->count(); ++section) fields << GridColumns::fieldOfSection(grid, section);
  for (const GridColumn& column : columns->designTime()) {
    const int section = sectionOf(column.field);
    EXPECT_GE(section, 0) << "no field " << column.field.toStdString() << " among " << fields.join(' ').toStdString();
    if (section >= 0) {
      EXPECT_EQ(model->headerData(section, Qt::Horizontal).toString(), column.title);
    }
  }

  QList<int> shown;
  for (int visual = 0; visual < header->count(); ++visual)
    if (!header->isSectionHidden(header->logicalIndex(visual))) shown << header->logicalIndex(visual);
  ASSERT_FALSE(shown.isEmpty());
  for (int section : shown) {
    const QString field = GridColumns::fieldOfSection(grid, section);
    const QString title = model->headerData(section, Qt::Horizontal).toString();
    EXPECT_NE(title, field);
    EXPECT_GE(header->sectionSize(section), header->sectionSizeHint(section)) << "cut: " << title.toStdString();
  }

  if (!numberField.isEmpty()) {
    const int number = sectionOf(numberField);
    ASSERT_GE(number, 0);
    EXPECT_FALSE(header->isSectionHidden(number));
    const int numberWidth = grid->fontMetrics().horizontalAdvance(QStringLiteral("100000/12/2016")) + 8;
    EXPECT_GE(header->sectionSize(number), numberWidth);
  }
  if (sectionOf(QStringLiteral("NOTATKA")) >= 0) {
    EXPECT_EQ(GridColumns::fieldOfSection(grid, shown.back()), QStringLiteral("NOTATKA"));
    EXPECT_TRUE(model->headerData(shown.back(), Qt::Horizontal).toString().isEmpty());
  }
}
