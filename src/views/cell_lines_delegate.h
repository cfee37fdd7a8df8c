#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace tv::views {

// Draws the lines between a grid's cells in fixed colours, whatever the style would choose:
// one colour round the header row's cells (row 0), another round all the others.
class CellLinesDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    CellLinesDelegate(QColor headerLines, QColor lines, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QColor m_headerLines;
    QColor m_lines;
};

} // namespace tv::views
