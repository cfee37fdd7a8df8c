#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <variant>

namespace tv::exchange {

// Finds the season's team a name in a file stands for, from the season's own team names and
// the table of club names: the full name, the nickname alone ("Cowboys"), the place, an
// abbreviation ("DAL", "JAC"), or a name the same club carried in another season ("Oakland
// Raiders" is the Las Vegas Raiders of today's league; "Titans" the Tennessee Oilers of 1997).
// Case, full stops and runs of spaces do not count. A name of the season's own teams wins over
// a name their clubs carried elsewhen, so "Houston" is the Texans where they play and the
// Oilers where they do not. A team missing from the table is known by its full name and the
// last word of it.
class TeamMatcher {
public:
    explicit TeamMatcher(QStringList teams);

    // The team's name as the league spells it, or why none could be chosen.
    struct NoMatch {
        QString reason;
    };
    std::variant<QString, NoMatch> match(const QString& text) const;

private:
    using Meanings = QHash<QString, QList<int>>; // a written form -> indexes into m_teams

    QStringList m_teams;
    // Tried in order, the first holding the form deciding: the teams' exact names, the names
    // of the season's own teams, then the names their clubs carried in other seasons.
    std::array<Meanings, 3> m_tiers;
    QHash<QString, QStringList> m_absentClubs; // forms of clubs with no team this season
};

} // namespace tv::exchange
