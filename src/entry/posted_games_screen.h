#pragma once

#include "entry/posted_games.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace tv::data {
class BookmarkFile;
class SeasonStore;
} // namespace tv::data

namespace tv::ui {
class Messenger;
}

namespace tv::entry {

class PostedGamesFilter;
class PostedGamesModel;

// PostedGames: this season's posted games in posting order, each to be corrected or taken
// back, then the games of the schedule before the next one that have no score, to be entered;
// sorted by any column and shown for one team or week on request.
// The files opened read-only, it says so and changes nothing. The form for either is opened by
// the main window (asked through correctionRequested() and
// entryRequested()), which also says when changes are allowed: not while one of its frame
// screens is open.
class PostedGamesScreen final : public QWidget {
    Q_OBJECT

public:
    PostedGamesScreen(data::SeasonStore& store, const data::BookmarkFile& bookmark, ui::Messenger& messenger,
                      QWidget* parent = nullptr);

    void setChangesEnabled(bool enabled);
    // Reads the posted games again.
    void refresh();

Q_SIGNALS:
    void correctionRequested(std::int64_t scoresRow);
    void entryRequested(int weekPosition, int game);

private:
    void buildControls();
    QWidget* buildFilters();
    const ListedGame* selected() const;
    void updateCommands();
    // Says why, when the files are open read-only.
    bool refused();
    void correct();
    void enter();
    void takeBackSelected();

    data::SeasonStore& m_store;
    const data::BookmarkFile& m_bookmark;
    ui::Messenger& m_messenger;
    bool m_changesEnabled = true;
    bool m_anyOld = false; // a listed game posted before whole entries were kept
    PostedGamesModel* m_games = nullptr;
    PostedGamesFilter* m_shown = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_note = nullptr;
    QPushButton* m_correct = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_enter = nullptr;
};

} // namespace tv::entry
