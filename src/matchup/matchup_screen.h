#pragma once

#include "matchup/game_navigation.h"
#include "matchup/graph_measures.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;

namespace tv::data {
class BookmarkFile;
class SeasonStore;
} // namespace tv::data

namespace tv::ui {
class Desktop;
class Messenger;
} // namespace tv::ui

namespace tv::matchup {

class GraphTab;
class OverviewTab;
class PredictionTab;
class StatisticsTab;

// The Team Matchup screen: the two teams of one game of the bookmarked week side by side on
// four tabs, stepped through with "<" and ">", and the line and weather look-ups. It reads the
// store at every step and writes nothing. The main window hosts it and owns its menu state.
class MatchupScreen final : public QWidget {
    Q_OBJECT

public:
    MatchupScreen(data::SeasonStore& store, const data::BookmarkFile& bookmark, ui::Messenger& messenger,
                  ui::Desktop& desktop, QWidget* parent = nullptr);
    ~MatchupScreen() override;

    // Opens at game 1 of the bookmarked week; false when there is nothing to open on (the
    // screen has then said why and is not to be shown).
    bool open();

Q_SIGNALS:
    void closeRequested();

private:
    using Tail = std::function<void()>;

    // Moves CurrentColumn by `step` and shows that game; the caller's tail says what follows
    // for a real game and for an empty slot.
    void showMatchup(int step, const Tail& realGame, const Tail& emptySlot);
    void previous();
    void next();
    void showCounter();
    void disableAfterEmptyOpening();
    void drawGraph(GraphMeasure measure);
    void drawYardsPerPlay();
    void checkLines();
    void weather();
    void tell(const QString& text, const QString& title);
    // Runs a user action; a failing store is reported and leaves the screen as it is.
    bool guarded(const std::function<void()>& action);
    QWidget* buildButtonBar();

    data::SeasonStore& m_store;
    const data::BookmarkFile& m_bookmark;
    ui::Messenger& m_messenger;
    ui::Desktop& m_desktop;
    std::optional<GameNavigation> m_navigation;

    QTabWidget* m_tabs = nullptr;
    OverviewTab* m_overview = nullptr;
    StatisticsTab* m_statistics = nullptr;
    PredictionTab* m_prediction = nullptr;
    GraphTab* m_graph = nullptr;
    QPushButton* m_previous = nullptr;
    QLabel* m_counter = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_week = nullptr;
    QPushButton* m_checkLines = nullptr;
    QPushButton* m_weather = nullptr;
};

} // namespace tv::matchup
