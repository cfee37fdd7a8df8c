#pragma once

#include "common/league_layout.h"

#include <QGroupBox>

class QRadioButton;

namespace tv::shell {

// LeagueChoice: the two leagues a new season may follow, today's first and chosen at first; the
// arrow keys move between them. Serves the first start's question and New Season Folder alike.
class LeagueChoice final : public QGroupBox {
    Q_OBJECT
public:
    explicit LeagueChoice(QWidget* parent = nullptr);

    common::League league() const;

private:
    QRadioButton* m_current = nullptr;
    QRadioButton* m_1997 = nullptr;
};

} // namespace tv::shell
