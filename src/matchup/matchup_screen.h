#pragma once

#include "matchup/game_navigation.h"
#include "matchup/graph_measures.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;

namespace tv::data {
class BookmarkFile;
class SeasonStore;
} // namespace tv::data

namespace tv::forecast {
class WeekForecaster;
}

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
    // `forecaster` outlives the screen and serves each of its openings.
    MatchupScreen(data::SeasonStore& store, const data::BookmarkFile& bookmark, ui::Messenger& messenger,
                  ui::Desktop& desktop, forecast::WeekForecaster& forecaster, QWidget* parent = nullptr);
    ~MatchupScreen() override;

    // Opens at game 1 of the bookmarked week; false when there is nothing to open on (the
    // screen has then said why and is not to be shown).
    bool open();

    // The room the screen has, maximised, in the main window at its designed size: the tabs
    // make their widgets only when first shown, so their contents cannot size the screen.
    QSize sizeHint() const override;

Q_SIGNALS:
    void closeRequested();

private:
    struct Step;
    enum class Move { First, Previous, Next };

    // The game `move` leads to from `from`, with everything shown there, read before any
    // widget changes: a failing read leaves the screen as it was.
    Step readStep(GameNavigation from, Move move) const;
    // The counter, the names and, for a real game, every figure of the step.
    void showStep(const Step& step);
    void previous();
    void next();
    void showCounter();
    void disableAfterEmptyOpening();
    void drawGraph(GraphMeasure measure);
    void showYardsPerPlay(const Step& step);
    void checkLines();
    void weather();
    void tell(const QString& text, const QString& title);
    // Runs a user action; a failing store is reported in a message that takes, at its %1,
    // what could not be read, and the action changes nothing shown.
    bool guarded(const QString& failure, const std::function<void()>& action);
    QWidget* buildButtonBar();

    data::SeasonStore& m_store;
    const data::BookmarkFile& m_bookmark;
    ui::Messenger& m_messenger;
    ui::Desktop& m_desktop;
    std::optional<GameNavigation> m_navigation;
    forecast::WeekForecaster& m_forecaster;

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
