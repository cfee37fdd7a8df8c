#pragma once

#include "entry/box_score.h"

#include <QGroupBox>

#include <array>

class QLabel;
class QLineEdit;

namespace tv::entry {

// One team's frame of Enter Statistics: the "Visitor" or "Home" heading, the eleven row
// captions and the fifteen entry boxes. While a box has the focus its row caption is red.
// Knows nothing of posting; the screen reads and clears the boxes.
class TeamFrame : public QGroupBox {
    Q_OBJECT

public:
    TeamFrame(Side side, QWidget* parent = nullptr);

    QLineEdit* box(int field) const { return m_boxes[static_cast<std::size_t>(field)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLineEdit*, kFieldsPerTeam> m_boxes{};
    std::array<QLabel*, kFieldsPerTeam> m_captionOfField{};
};

} // namespace tv::entry
