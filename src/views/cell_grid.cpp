/*
 * Prepares table widgets as fixed, read-only grids of text. setUpCellGrid() has to run first,
 * because fillRowsToHeight() works on the rows it makes and setCellText() on its items.
 */
#include "views/cell_grid.h"

#include "common/placement.h"

#include <QHeaderView>
#include <QTableWidget>

namespace tv::views {

void placeInTwips(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(ui::twips(left), ui::twips(top), ui::twips(width), ui::twips(height));
}

void setUpCellGrid(QTableWidget* grid, int rows, int columns, const CellMaker& makeCell)
{
    // The narrow score and spacer columns and the short rows are below the headers' default minimum.
    // Hidden before the rows and columns come, the headers never measure their sections.
    for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->hide();
    }
    grid->setRowCount(rows);
    grid->setColumnCount(columns);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setWordWrap(false);
    // The table takes ownership of each item, so `makeCell` must return a new one at every call.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            grid->setItem(row, column, makeCell ? makeCell(row, column) : new QTableWidgetItem);
    }
}

void fillRowsToHeight(QTableWidget* grid, int height)
{
    // Each height is the difference of two truncated running shares, so the heights add up to
    // exactly `height`: 100 pixels over 3 rows give 33, 33 and 34.
    const int rows = grid->rowCount();
    for (int row = 0; row < rows; ++row)
        grid->setRowHeight(row, height * (row + 1) / rows - height * row / rows);
}

Qt::Alignment generalAlignment(const QString& text)
{
    bool number = false;
    // Reads in the C locale whatever the user's is: "17" and ".500" go right, an empty text goes
    // left.
    text.toDouble(&number);
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void setCellText(QTableWidget* grid, int row, int column, const QString& text, Qt::Alignment alignment)
{
    // Null for a cell without an item, so the cell must lie inside a grid that was set up.
    QTableWidgetItem* cell = grid->item(row, column);
    cell->setText(text);
    cell->setTextAlignment(alignment);
}

} // namespace tv::views
