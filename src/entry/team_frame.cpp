/*
 * Builds one team's group of entry boxes from the shared field table and lights up the caption of
 * the row being typed in. The constructor lays the fields out in table order and records, for
 * each, its box and its row's caption. The event filter on the boxes uses those two arrays to find
 * which caption to recolour when focus moves.
 */
#include "entry/team_frame.h"

#include "common/placement.h"
#include "common/text_style.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tv::entry {
namespace {

const QColor kFocusedCaption(255, 0, 0);
const QColor kCaption(0, 0, 0);

QLabel* heading(Side side, QWidget* parent)
{
    auto* label = new QLabel(side == Side::Away ? QStringLiteral("Visitor") : QStringLiteral("Home"), parent);
    label->setObjectName(side == Side::Away ? QStringLiteral("Label24") : QStringLiteral("Label25"));
    QFont font = label->font();
    // Relative to the label's own font: 8 points become 12.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    label->setFont(font);
    ui::setTextColour(label, side == Side::Away ? QColor(128, 0, 0) : QColor(0, 0, 128));
    return label;
}

} // namespace

TeamFrame::TeamFrame(Side side, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(side == Side::Away ? QStringLiteral("SSFrame1") : QStringLiteral("SSFrame2"));

    // Four digits and the box's own padding: the boxes take no more room than they need, so
    // that both frames and the spread frame stand side by side at the designed size.
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + ui::twips(150);
    auto* rows = new QGridLayout(this);
    rows->setContentsMargins(ui::twips(90), ui::twips(30), ui::twips(90), ui::twips(60));
    rows->setHorizontalSpacing(ui::twips(60));
    rows->setVerticalSpacing(ui::twips(15));
    // The first field has to start a row: that raises this to 0 and creates the caption the boxes
    // after it rely on.
    int row = -1;
    int column = 0;
    QLabel* caption = nullptr;
    for (int field = 0; field < kFieldsPerTeam; ++field) {
        const int box = boxIndex(side, field);
        if (startsRow(field)) {
            ++row;
            // Column 0 holds the caption, so boxes count from 1 in each row.
            column = 1;
            caption = new QLabel(QString::fromLatin1(kBoxFields[static_cast<std::size_t>(field)].rowCaption), this);
            caption->setObjectName(boxName(box) + QStringLiteral("Caption"));
            ui::setBold(caption);
            ui::setTextColour(caption, kCaption);
            rows->addWidget(caption, row, 0);
        }
        auto* edit = new QLineEdit(this);
        edit->setObjectName(boxName(box));
        edit->setMaxLength(kBoxLength);
        edit->setAlignment(Qt::AlignCenter);
        edit->setFixedWidth(boxWidth);
        edit->installEventFilter(this);
        rows->addWidget(edit, row, column++);
        m_boxes[static_cast<std::size_t>(field)] = edit;
        // Boxes in one row share a caption, so focus in either of them colours the same label.
        m_captionOfField[static_cast<std::size_t>(field)] = caption;
    }
    // The heading stands at the top right, beside the one box of the first row.
    rows->addWidget(heading(side, this), 0, 2, 1, 3, Qt::AlignRight | Qt::AlignVCenter);
    // The heading spans columns 2 to 4. Spare width goes to the last of these, which keeps the
    // boxes close to their captions.
    rows->setColumnStretch(4, 1);
}

bool TeamFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Moving within a row sends FocusOut for the old box before FocusIn for the new one, so the
    // shared caption ends up red.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (int field = 0; field < kFieldsPerTeam; ++field) {
            if (m_boxes[static_cast<std::size_t>(field)] == watched) {
                ui::setTextColour(m_captionOfField[static_cast<std::size_t>(field)],
                                  event->type() == QEvent::FocusIn ? kFocusedCaption : kCaption);
            }
        }
    }
    // The event is only observed and passed on, so the boxes still handle their focus themselves.
    return QGroupBox::eventFilter(watched, event);
}

} // namespace tv::entry
