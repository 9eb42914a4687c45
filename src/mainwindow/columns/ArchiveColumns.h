#pragma once

#include "mainwindow/columns/GridColumns.h"

class QTableView;

// The columns the archive's document lists, its items grid and the orders tab's grids show
// until the user arranges them (a saved column layout replaces them): Polish titles, widths
// that show a whole document number such as "100000/12/2016", dates and amounts, and on the
// lists with notes the untitled note column last. Of the fields a list's dataset holds, the
// kind code and the paid flag are left out: ZAPLACONA is 0 for a paid document, which reads
// wrong as a number, and the row colour and the paid box already show it.

// The design-time columns of the grid of that object name; empty for any other grid.
GridColumnList archiveDesignColumns(const QString& gridName);

// Gives the grid its design-time columns (by its object name).
void attachArchiveColumns(QTableView* grid);
