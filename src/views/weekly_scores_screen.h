#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace tv::data {
class SeasonStore;
}
namespace tv::ui {
class Messenger;
}

namespace tv::views {

// The Weekly Scores window: the posted games of one week, read afresh at every step between
// weeks 1 and 23. It only reads. A week without games is reported; after a step to one the
// window closes, at opening it stays on week 1.
class WeeklyScoresScreen final : public QWidget {
    Q_OBJECT

public:
    WeeklyScoresScreen(data::SeasonStore& store, ui::Messenger& messenger, QWidget* parent = nullptr);

private:
    // What the grid and the window grow by beyond the 1997 layout's fifteen games.
    double extraRowsTwips() const;
    void buildControls();
    void setWeek(int week);
    // Shows the week in the label; false when it has no posted games.
    bool showWeek();
    void step(int by);

    data::SeasonStore& m_store;
    ui::Messenger& m_messenger;
    int m_week = 1;
    QPushButton* m_previous = nullptr;
    QLabel* m_weekLabel = nullptr;
    QPushButton* m_next = nullptr;
    QTableWidget* m_grid = nullptr;
    int m_games = 0; // games in a week of the season's layout
};

} // namespace tv::views
