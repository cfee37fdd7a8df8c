#include "exchange/team_matcher.h"

#include "common/league.h"

namespace tv::exchange {

std::variant<QString, TeamMatcher::NoMatch> TeamMatcher::match(const QString& text) const
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return NoMatch{QStringLiteral("no team is named: the field is empty.")};
    for (const QString& team : m_teams) {
        if (team.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return team;
    }
    QStringList byNickname;
    for (const QString& team : m_teams) {
        if (common::nickname(team).compare(wanted, Qt::CaseInsensitive) == 0)
            byNickname << team;
    }
    if (byNickname.size() == 1)
        return byNickname.front();
    if (byNickname.size() > 1) {
        return NoMatch{QStringLiteral("\"%1\" could be any of %2; write the team's full name.")
                           .arg(wanted, byNickname.join(QStringLiteral(", ")))};
    }
    return NoMatch{QStringLiteral("no team of the league is called \"%1\".").arg(wanted)};
}

} // namespace tv::exchange
