#pragma once

#include <QString>
#include <Qt>

#include <functional>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace tv::views {

// Gives a widget its place and size in twips inside its parent.
void placeInTwips(QWidget* widget, double left, double top, double width, double height);

// The item for one cell, made complete before it joins the grid (so the grid hears of it once).
using CellMaker = std::function<QTableWidgetItem*(int row, int column)>;

// Makes `grid` a plain rows x columns grid of read-only cells: the table's own headers
// hidden (so the grid's row 0 is the table's row 0), no scroll bars, every cell holding an
// item from `makeCell` (blank when none is given) that later steps may retext.
void setUpCellGrid(QTableWidget* grid, int rows, int columns, const CellMaker& makeCell = {});

// Shares `height` pixels out over the grid's rows so that they fill it without a gap.
void fillRowsToHeight(QTableWidget* grid, int height);

// The grid's general alignment: numbers to the right, other text to the left, both centred
// vertically.
Qt::Alignment generalAlignment(const QString& text);

void setCellText(QTableWidget* grid, int row, int column, const QString& text, Qt::Alignment alignment);

} // namespace tv::views
