/*
 * Lists the season's games in a sortable, filtered table and hands the chosen one on to be
 * corrected, entered or taken back. refresh() reads the lines from the store into a source model,
 * which the grid sees through a filtering proxy, so a grid row is mapped back before it names a
 * game. A change of current row, filter or permission ends in updateCommands(), which sets the
 * buttons and the note. Correcting and entering leave as signals; deleting is done here and
 * followed by a fresh read.
 */
#include "entry/posted_games_screen.h"

#include "common/messenger.h"
#include "common/placement.h"
#include "common/text_style.h"
#include "data/season_store.h"
#include "entry/posted_games_model.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace tv::entry {
namespace {

// Follows the order of the model's columns, because the values serve as section numbers of the
// header: Away is 2, Home is 4.
enum Column { Week, Game, Away, AwayScore, Home, HomeScore };

// The same game after the list is read again, wherever it now stands.
bool sameGame(const ListedGame& a, const ListedGame& b)
{
    // A posted game is known by its scores row. One without a score is known by its place in the
    // schedule: week position 5, game 3 matches only an unposted line with the same two numbers.
    return a.posted() ? a.scoresRow == b.scoresRow
                      : !b.posted() && a.weekPosition == b.weekPosition && a.game == b.game;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

PostedGamesScreen::PostedGamesScreen(data::SeasonStore& store, const data::BookmarkFile& bookmark,
                                     ui::Messenger& messenger, QWidget* parent)
    : QWidget(parent), m_store(store), m_bookmark(bookmark), m_messenger(messenger)
{
    setObjectName(QStringLiteral("PostedGames"));
    setWindowTitle(QStringLiteral("Correct a Posted Game"));
    buildControls();
    // Wide enough for two of the longest team names beside the figures.
    ui::placeCentred(this, 9000, 5400);
    refresh();
}

void PostedGamesScreen::buildControls()
{
    m_games = new PostedGamesModel(palette().color(QPalette::Disabled, QPalette::Text), this);
    m_shown = new PostedGamesFilter(this);
    m_shown->setSourceModel(m_games);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("GamesGrid"));
    m_grid->setModel(m_shown);
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setWordWrap(false);
    // Sizes from the font alone: opening costs the same for a week of games as for a season.
    QHeaderView* header = m_grid->horizontalHeader();
    const QFontMetrics metrics = fontMetrics();
    const int padding = 2 * metrics.averageCharWidth();
    // These columns never look at the cells: each is as wide as the text given here plus two
    // average characters.
    for (const auto& [column, widest] :
         {std::pair{Week, "Week"}, {Game, "Game"}, {AwayScore, "not posted"}, {HomeScore, "Score"}}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, metrics.horizontalAdvance(QLatin1String(widest)) + padding);
    }
    header->setSectionResizeMode(Away, QHeaderView::Stretch);
    header->setSectionResizeMode(Home, QHeaderView::Stretch);
    // One and a half text heights in whole pixels: a height of 17 gives 17 + 8 = 25.
    m_grid->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.height() / 2);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Posting order until a heading is clicked; a third click on it gives that order back.
    header->setSortIndicatorClearable(true);
    // Must come before sorting is switched on, since setSortingEnabled() sorts at once by the
    // section the indicator names; -1 names none and keeps the source order.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    m_grid->setSortingEnabled(true);
    // setModel() gives the view its selection model, so this connection can only be made after it.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updateCommands(); });
    // Going by the buttons' state holds a double click to their conditions: on a posted game that
    // cannot be corrected, neither branch runs.
    connect(m_grid, &QTableView::doubleClicked, this, [this] {
        if (m_correct->isEnabled())
            correct();
        else if (m_enter->isEnabled())
            enter();
    });

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lblNote"));
    m_note->setWordWrap(true);

    m_correct = new QPushButton(QStringLiteral("&Correct"), this);
    m_correct->setObjectName(QStringLiteral("cmdCorrect"));
    m_delete = new QPushButton(QStringLiteral("&Delete"), this);
    m_delete->setObjectName(QStringLiteral("cmdDelete"));
    m_enter = new QPushButton(QStringLiteral("&Enter"), this);
    m_enter->setObjectName(QStringLiteral("cmdEnter"));
    auto* close = new QPushButton(QStringLiteral("C&lose"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(m_correct, &QPushButton::clicked, this, &PostedGamesScreen::correct);
    connect(m_delete, &QPushButton::clicked, this, &PostedGamesScreen::takeBackSelected);
    connect(m_enter, &QPushButton::clicked, this, &PostedGamesScreen::enter);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_correct);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_enter);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    // The filters' handlers call updateCommands(), which needs the buttons and the note, so those
    // are created first.
    layout->addWidget(buildFilters());
    layout->addWidget(m_grid);
    layout->addWidget(m_note);
    layout->addLayout(buttons);
}

QWidget* PostedGamesScreen::buildFilters()
{
    auto* filters = new QWidget(this);
    auto* team = new QComboBox(filters);
    team->setObjectName(QStringLiteral("cboTeam"));
    team->addItem(QStringLiteral("All teams"));
    auto* week = new QComboBox(filters);
    week->setObjectName(QStringLiteral("cboWeek"));
    week->addItem(QStringLiteral("All weeks"), 0);
    try {
        team->addItems(m_store.teamNames());
        for (int position = 1, weeks = m_store.weekCount(); position <= weeks; ++position)
            week->addItem(QString::number(position), position);
    } catch (const std::exception&) {
        // The list itself says what could not be read.
    }
    // Connected once the items are in, so that filling the box does not set off the handler. The
    // first item is told by its position and passed on as an empty name. A new filter can hide the
    // current row, hence the update.
    connect(team, &QComboBox::currentIndexChanged, this, [this, team](int index) {
        m_shown->setTeam(index == 0 ? QString() : team->currentText());
        updateCommands();
    });
    connect(week, &QComboBox::currentIndexChanged, this, [this, week] {
        m_shown->setWeek(week->currentData().toInt());
        updateCommands();
    });
    auto* layout = new QHBoxLayout(filters);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buddyLabel(QStringLiteral("&Team:"), team, filters));
    layout->addWidget(team, 1);
    layout->addWidget(buddyLabel(QStringLiteral("&Week:"), week, filters));
    layout->addWidget(week);
    return filters;
}

void PostedGamesScreen::refresh()
{
    // selected() points into the model's vector, which setGames() replaces below, so the game is
    // copied first.
    const ListedGame* chosen = selected();
    const std::optional<ListedGame> before = chosen ? std::optional(*chosen) : std::nullopt;
    std::vector<ListedGame> games;
    try {
        games = listedGames(m_store, m_bookmark);
    } catch (const std::exception& e) {
        m_messenger.show(ui::failure(QStringLiteral("The posted games could not be read: %1"), e), this);
    }
    // Worked out before the lines are moved away, and over the whole list, so the note on grey
    // games can appear while a filter hides them.
    m_anyOld = std::any_of(games.begin(), games.end(),
                           [](const ListedGame& game) { return game.posted() && !game.correctable; });
    m_games->setGames(std::move(games));
    // The last row shown is the fallback when nothing was chosen or the chosen game is gone or
    // filtered out: row 11 of 12. An empty table gives -1, and no row is made current.
    int row = m_shown->rowCount() - 1;
    for (int i = 0; before && i < m_shown->rowCount(); ++i) {
        const int source = m_shown->mapToSource(m_shown->index(i, 0)).row();
        if (sameGame(m_games->games()[static_cast<std::size_t>(source)], *before))
            row = i;
    }
    if (row >= 0)
        m_grid->setCurrentIndex(m_shown->index(row, 0));
    // Called outright, because an empty table sets no current row and so cannot count on the
    // selection's signal.
    updateCommands();
}

// Null when no row is current. The pointer holds only until the next setGames(), so it must not be
// used after a refresh().
const ListedGame* PostedGamesScreen::selected() const
{
    const QModelIndex current = m_shown->mapToSource(m_grid->currentIndex());
    if (!current.isValid())
        return nullptr;
    return &m_games->games()[static_cast<std::size_t>(current.row())];
}

void PostedGamesScreen::setChangesEnabled(bool enabled)
{
    if (enabled == m_changesEnabled)
        return;
    // Set before refresh(), whose closing updateCommands() reads it. Allowing changes again
    // rereads the list, as the games may have changed in the meantime.
    m_changesEnabled = enabled;
    if (enabled)
        refresh();
    else
        updateCommands();
}

// Correct and Delete need a correctable game, Enter one not yet posted, and all three need changes
// to be allowed. Read-only files do not disable them: refused() answers the click instead.
void PostedGamesScreen::updateCommands()
{
    const ListedGame* game = selected();
    const bool usable = m_changesEnabled && game && game->correctable;
    m_correct->setEnabled(usable);
    m_delete->setEnabled(usable);
    m_enter->setEnabled(m_changesEnabled && game && !game->posted());
    // The first case that applies wins: what holds for the whole screen comes before what holds
    // for the current game, and the general hint is left for last.
    if (const QString refusal = m_store.writeRefusal(); !refusal.isEmpty())
        m_note->setText(refusal);
    else if (m_games->games().empty())
        m_note->setText(QStringLiteral("No games have been posted this season."));
    else if (!m_changesEnabled)
        m_note->setText(QStringLiteral("While Enter Statistics or Team Matchup is open in the main window, games are "
                                       "only listed here."));
    else if (game && !game->posted())
        m_note->setText(QStringLiteral("This game of the schedule has no score: Enter keys it in."));
    else if (game && !game->correctable)
        m_note->setText(notCorrectable().text);
    else if (m_anyOld)
        m_note->setText(QStringLiteral("Games in grey were posted before whole entries were kept and cannot be "
                                       "corrected."));
    else
        m_note->setText(QStringLiteral("Choose a game, then Correct or Delete."));
}

bool PostedGamesScreen::refused()
{
    const QString refusal = m_store.writeRefusal();
    if (refusal.isEmpty())
        return false;
    m_messenger.show(ui::warning(refusal), this);
    return true;
}

void PostedGamesScreen::correct()
{
    if (refused())
        return;
    if (const ListedGame* game = selected(); game && game->correctable)
        Q_EMIT correctionRequested(game->scoresRow);
}

void PostedGamesScreen::enter()
{
    if (refused())
        return;
    if (const ListedGame* game = selected(); game && !game->posted())
        Q_EMIT entryRequested(game->weekPosition, game->game);
}

void PostedGamesScreen::takeBackSelected()
{
    // The game is checked before refused(), so the read-only warning appears only when there is
    // something to take back.
    const ListedGame* game = selected();
    if (!game || !game->correctable || refused())
        return;
    if (m_messenger.show(takeBackQuestion(*game), this) != ui::MessageAnswer::Yes)
        return;
    for (const ui::Message& message : takeBack(m_store, m_bookmark, game->scoresRow))
        m_messenger.show(message, this);
    // Runs whatever the messages said, so the list shows what the store now holds. After it, game
    // no longer points to a valid line.
    refresh();
}

} // namespace tv::entry
