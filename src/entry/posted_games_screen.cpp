#include "entry/posted_games_screen.h"

#include "common/messenger.h"
#include "common/placement.h"
#include "common/text_style.h"
#include "data/season_store.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tv::entry {
namespace {

constexpr const char* kHeadings[] = {"Week", "Game", "Away", "Score", "Home", "Score"};
constexpr int kColumns = static_cast<int>(std::size(kHeadings));

QTableWidgetItem* cell(const QString& text, bool number)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    return item;
}

} // namespace

PostedGamesScreen::PostedGamesScreen(data::SeasonStore& store, const data::BookmarkFile& bookmark,
                                     ui::Messenger& messenger, QWidget* parent)
    : QWidget(parent), m_store(store), m_bookmark(bookmark), m_messenger(messenger)
{
    setObjectName(QStringLiteral("PostedGames"));
    setWindowTitle(QStringLiteral("Correct a Posted Game"));
    buildControls();
    ui::placeCentred(this, 7800, 5400);
    refresh();
}

void PostedGamesScreen::buildControls()
{
    m_grid = new QTableWidget(0, kColumns, this);
    m_grid->setObjectName(QStringLiteral("GamesGrid"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] { updateCommands(); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] {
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
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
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
    layout->addWidget(m_grid);
    layout->addWidget(m_note);
    layout->addLayout(buttons);
}

void PostedGamesScreen::refresh()
{
    try {
        m_games = listedGames(m_store, m_bookmark);
    } catch (const std::exception& e) {
        m_games.clear();
        m_messenger.show(ui::failure(QStringLiteral("The posted games could not be read: %1"), e), this);
    }
    const int current = m_grid->currentRow();
    m_grid->clearContents();
    m_grid->setRowCount(1 + static_cast<int>(m_games.size()));
    for (int column = 0; column < kColumns; ++column) {
        QTableWidgetItem* heading = cell(QString::fromLatin1(kHeadings[column]), false);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(0, column, heading);
    }
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
    for (std::size_t i = 0; i < m_games.size(); ++i) {
        const ListedGame& game = m_games[i];
        for (int column = 0; column < kColumns; ++column) {
            const bool number = column == 0 || column == 1 || column == 3 || column == 5;
            QTableWidgetItem* item = cell(game.cells[static_cast<std::size_t>(column)], number);
            if (game.posted() && !game.correctable) {
                item->setForeground(grey);
                item->setToolTip(notCorrectable().text);
            }
            m_grid->setItem(static_cast<int>(i) + 1, column, item);
        }
    }
    const int last = m_grid->rowCount() - 1;
    if (last >= 1)
        m_grid->setCurrentCell(current >= 1 && current <= last ? current : last, 0);
    updateCommands();
}

const ListedGame* PostedGamesScreen::selected() const
{
    const int row = m_grid->currentRow();
    if (row < 1 || row > static_cast<int>(m_games.size()))
        return nullptr;
    return &m_games[static_cast<std::size_t>(row - 1)];
}

void PostedGamesScreen::setChangesEnabled(bool enabled)
{
    if (enabled == m_changesEnabled)
        return;
    m_changesEnabled = enabled;
    if (enabled)
        refresh();
    else
        updateCommands();
}

void PostedGamesScreen::updateCommands()
{
    const ListedGame* game = selected();
    const bool usable = m_changesEnabled && game && game->correctable;
    m_correct->setEnabled(usable);
    m_delete->setEnabled(usable);
    m_enter->setEnabled(m_changesEnabled && game && !game->posted());
    bool anyOld = false;
    for (const ListedGame& listed : m_games)
        anyOld = anyOld || (listed.posted() && !listed.correctable);
    if (const QString refusal = m_store.writeRefusal(); !refusal.isEmpty())
        m_note->setText(refusal);
    else if (m_games.empty())
        m_note->setText(QStringLiteral("No games have been posted this season."));
    else if (!m_changesEnabled)
        m_note->setText(QStringLiteral("Close Enter Statistics or Team Matchup to correct a game."));
    else if (game && !game->posted())
        m_note->setText(QStringLiteral("This game of the schedule has no score: Enter keys it in."));
    else if (game && !game->correctable)
        m_note->setText(notCorrectable().text);
    else if (anyOld)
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
    const ListedGame* game = selected();
    if (!game || !game->correctable || refused())
        return;
    if (m_messenger.show(takeBackQuestion(*game), this) != ui::MessageAnswer::Yes)
        return;
    for (const ui::Message& message : takeBack(m_store, m_bookmark, game->scoresRow))
        m_messenger.show(message, this);
    refresh();
}

} // namespace tv::entry
