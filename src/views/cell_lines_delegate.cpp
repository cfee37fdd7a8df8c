#include "views/cell_lines_delegate.h"

#include <QPainter>

namespace tv::views {

CellLinesDelegate::CellLinesDelegate(QColor headerLines, QColor lines, QObject* parent)
    : QStyledItemDelegate(parent), m_headerLines(headerLines), m_lines(lines)
{
}

// Each cell draws its own right and bottom edge, so neighbouring cells share one line.
void CellLinesDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QRect cell = option.rect;
    painter->save();
    painter->setPen(index.row() == 0 ? m_headerLines : m_lines);
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
}

} // namespace tv::views
