/*
 * Presents the listed games to a Qt table view and narrows them by team and week. PostedGamesModel
 * serves each cell twice, as text for display and as a raw value under kSortRole;
 * PostedGamesFilter sits on top and uses the raw values for both sorting and filtering. setGames
 * replaces the whole list at once, and the filter keeps its team and week until they are set
 * again.
 */
#include "entry/posted_games_model.h"

#include <array>

namespace tv::entry {
namespace {

// The order must agree with kHeadings and with the column numbers in ListedGame::cell, which is
// called with these values.
enum Column { Week, Game, Away, AwayScore, Home, HomeScore, ColumnCount };

constexpr std::array<const char*, ColumnCount> kHeadings = {"Week", "Game", "Away", "Score", "Home", "Score"};

bool isNumber(int column)
{
    return column != Away && column != Home;
}

} // namespace

PostedGamesModel::PostedGamesModel(QColor notCorrectable, QObject* parent)
    : QAbstractTableModel(parent), m_notCorrectable(notCorrectable)
{
}

void PostedGamesModel::setGames(std::vector<ListedGame> games)
{
    // The swap must stay between the two reset calls, so that attached views and the filter drop
    // indexes into the old list.
    beginResetModel();
    m_games = std::move(games);
    endResetModel();
}

int PostedGamesModel::rowCount(const QModelIndex& parent) const
{
    // Cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_games.size());
}

int PostedGamesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PostedGamesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ListedGame& game = m_games[static_cast<std::size_t>(index.row())];
    // Only posted games without a stored entry are coloured and explained; a game not yet posted
    // is not correctable either, but keeps the normal look.
    const bool old = game.posted() && !game.correctable;
    switch (role) {
    case Qt::DisplayRole:
        return game.cell(index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (isNumber(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ForegroundRole:
        return old ? QVariant(m_notCorrectable) : QVariant();
    case Qt::ToolTipRole:
        return old ? QVariant(notCorrectable().text) : QVariant();
    case kSortRole:
        // Numbers are given as numbers, since as text week 10 would sort before week 9.
        switch (index.column()) {
        case Week:
            return qlonglong{game.week};
        case Game:
            return qlonglong{game.game};
        case Away:
            return game.away;
        case Home:
            return game.home;
        default:
            // An unposted game sorts below a score of 0 instead of level with it.
            if (!game.posted())
                return qlonglong{-1};
            return qlonglong{index.column() == AwayScore ? game.awayScore : game.homeScore};
        }
    default:
        return {};
    }
}

QVariant PostedGamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(kHeadings[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (isNumber(section) ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

PostedGamesFilter::PostedGamesFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(PostedGamesModel::kSortRole);
}

void PostedGamesFilter::setTeam(const QString& team)
{
    m_team = team;
    // Changing the member alone would leave the shown rows as they were; this has them tested
    // again.
    invalidateFilter();
}

void PostedGamesFilter::setWeek(int week)
{
    m_week = week;
    invalidateFilter();
}

// Both conditions must hold: week 3 with a team chosen leaves that team's games of week 3, home or
// away. Week 0 and an empty team each let every row through.
bool PostedGamesFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto cell = [&](int column) {
        return sourceModel()->index(sourceRow, column, sourceParent).data(PostedGamesModel::kSortRole);
    };
    if (m_week != 0 && cell(Week).toInt() != m_week)
        return false;
    return m_team.isEmpty() || cell(Away).toString() == m_team || cell(Home).toString() == m_team;
}

} // namespace tv::entry
