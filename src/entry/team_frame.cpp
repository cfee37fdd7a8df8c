#include "entry/team_frame.h"

#include "common/text_style.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tv::entry {
namespace {

constexpr int kBoxLength = 4;
const QColor kFocusedCaption(255, 0, 0);
const QColor kCaption(0, 0, 0);

QLabel* heading(Side side, QWidget* parent)
{
    auto* label = new QLabel(side == Side::Away ? QStringLiteral("Visitor") : QStringLiteral("Home"), parent);
    label->setObjectName(side == Side::Away ? QStringLiteral("Label24") : QStringLiteral("Label25"));
    QFont font = label->font();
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

    auto* headingRow = new QHBoxLayout;
    headingRow->addStretch();
    headingRow->addWidget(heading(side, this));

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(6);
    rows->setVerticalSpacing(2);
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("-0000")) + 16;
    int row = -1;
    int column = 0;
    QLabel* caption = nullptr;
    for (int field = 0; field < kFieldsPerTeam; ++field) {
        const int box = boxIndex(side, field);
        if (startsRow(field)) {
            ++row;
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
        m_captionOfField[static_cast<std::size_t>(field)] = caption;
    }
    rows->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 6);
    layout->setSpacing(2);
    layout->addLayout(headingRow);
    layout->addLayout(rows);
    layout->addStretch();
}

bool TeamFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (int field = 0; field < kFieldsPerTeam; ++field) {
            if (m_boxes[static_cast<std::size_t>(field)] == watched) {
                ui::setTextColour(m_captionOfField[static_cast<std::size_t>(field)],
                                  event->type() == QEvent::FocusIn ? kFocusedCaption : kCaption);
            }
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace tv::entry
