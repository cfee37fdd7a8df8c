#pragma once

#include "entry/posted_games.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QSortFilterProxyModel>

#include <vector>

namespace tv::entry {

// The list's lines as a table: week, game, away, score, home, score. Knows nothing of the store;
// the screen hands it the lines it read. Each cell answers for itself, so a view shows a season
// of any length at the cost of the rows in sight.
class PostedGamesModel final : public QAbstractTableModel {
public:
    // What a column sorts by: numbers as numbers, a game not posted below every score.
    static constexpr int kSortRole = Qt::UserRole;

    explicit PostedGamesModel(QColor notCorrectable, QObject* parent = nullptr);

    void setGames(std::vector<ListedGame> games);
    const std::vector<ListedGame>& games() const { return m_games; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ListedGame> m_games;
    QColor m_notCorrectable;
};

// The lines of one team, of one week, or both; all of them by default. Sorts by kSortRole.
class PostedGamesFilter final : public QSortFilterProxyModel {
public:
    explicit PostedGamesFilter(QObject* parent = nullptr);

    // Empty: every team.
    void setTeam(const QString& team);
    // 0: every week.
    void setWeek(int week);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_team;
    int m_week = 0;
};

} // namespace tv::entry
