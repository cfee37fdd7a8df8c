/*
 * Resolves a written team name to one of the season's own by looking up a normalised key in tables
 * prepared beforehand. The constructor fills the three tiers and the table of absent clubs; match
 * only reads them and lets the first tier that holds the key decide. A key that stands for several
 * teams in that tier is refused with the candidates named, and later tiers are not asked. Stored
 * and wanted names both pass through formKey, so a change there affects the two sides alike.
 */
#include "exchange/team_matcher.h"

#include "exchange/club_names.h"
#include "exchange/invisible_characters.h"

#include <algorithm>

namespace tv::exchange {
namespace {

// How two writings of a name are compared: without case, full stops ("St Louis") or runs of
// plain spaces. Other spaces stay, so a look-alike name is not taken for the real one.
QString formKey(const QString& text)
{
    const QString folded = text.toCaseFolded();
    QString key;
    bool space = false;
    for (const QChar c : folded) {
        if (c == QLatin1Char('.'))
            continue;
        if (c == QLatin1Char(' ')) {
            space = true;
            continue;
        }
        // A space is written only when another character follows it, which drops leading and
        // trailing spaces and shortens runs: "  St.  Louis " becomes "st louis".
        if (space && !key.isEmpty())
            key += QLatin1Char(' ');
        space = false;
        key += c;
    }
    return key;
}

QStringList split(const char* list)
{
    return QString::fromUtf8(list).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// Every way of writing one name of a club: whole, its place, its nickname, its abbreviation,
// and a place or abbreviation before the nickname ("LA Rams", "KC Chiefs").
QStringList formsOf(const ClubName& row)
{
    QStringList forms{QString::fromUtf8(row.name)};
    const QStringList nicknames = split(row.nicknames);
    const QStringList prefixes = split(row.places) + split(row.abbreviations);
    forms << nicknames << prefixes;
    for (const QString& prefix : prefixes) {
        for (const QString& nickname : nicknames)
            forms << prefix + QLatin1Char(' ') + nickname;
    }
    return forms;
}

void addMeaning(QHash<QString, QList<int>>& meanings, const QString& form, int team)
{
    QList<int>& teams = meanings[formKey(form)];
    // Several forms can fold to one key. Without this check a team would be listed twice, and
    // match would report it as ambiguous with itself.
    if (!teams.contains(team))
        teams << team;
}

} // namespace

TeamMatcher::TeamMatcher(QStringList teams) : m_teams(std::move(teams))
{
    QHash<QString, QList<int>> clubTeams; // a club of today -> its teams this season
    for (int team = 0; team < m_teams.size(); ++team) {
        const QString name = m_teams[team].trimmed();
        addMeaning(m_tiers[0], name, team);
        bool known = false;
        for (const ClubName& row : clubNames()) {
            if (formKey(QString::fromUtf8(row.name)) != formKey(name))
                continue;
            known = true;
            clubTeams[QString::fromUtf8(row.club)] << team;
            for (const QString& form : formsOf(row))
                addMeaning(m_tiers[1], form, team);
        }
        // Without a space lastIndexOf gives -1, so mid starts at 0 and a one-word name is kept
        // whole.
        if (!known)
            addMeaning(m_tiers[1], name.mid(name.lastIndexOf(QLatin1Char(' ')) + 1), team);
    }
    // This needs its own pass: whether a club plays this season is known only once every team has
    // been entered in clubTeams.
    for (const ClubName& row : clubNames()) {
        const QString club = QString::fromUtf8(row.club);
        const auto playing = clubTeams.constFind(club);
        for (const QString& form : formsOf(row)) {
            // Forms of a club without a team never enter a tier. They serve only to word the
            // refusal in match.
            if (playing == clubTeams.cend()) {
                QStringList& clubs = m_absentClubs[formKey(form)];
                if (!clubs.contains(club))
                    clubs << club;
                continue;
            }
            for (const int team : *playing)
                addMeaning(m_tiers[2], form, team);
        }
    }
}

std::variant<QString, TeamMatcher::NoMatch> TeamMatcher::match(const QString& text) const
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return NoMatch{QStringLiteral("no team is named: the field is empty.")};
    const QString key = formKey(wanted);
    for (const Meanings& tier : m_tiers) {
        const auto found = tier.constFind(key);
        if (found == tier.cend())
            continue;
        QList<int> teams = *found;
        if (teams.size() == 1)
            return m_teams[teams.front()];
        // Sorted indexes name the candidates in the order of the season's team list.
        std::sort(teams.begin(), teams.end());
        QStringList names;
        for (const int team : teams)
            names << m_teams[team];
        return NoMatch{QStringLiteral("\"%1\" could be any of %2; write the team's full name.")
                           .arg(wanted, names.join(QStringLiteral(", ")))};
    }
    if (const auto absent = m_absentClubs.constFind(key); absent != m_absentClubs.cend()) {
        return NoMatch{QStringLiteral("no team of the league is called \"%1\" (%2: not in this season's league).")
                           .arg(wanted, absent->join(QStringLiteral(", ")))};
    }
    return NoMatch{
        QStringLiteral("no team of the league is called \"%1\"%2.").arg(wanted, invisibleCharacterNote(wanted))};
}

} // namespace tv::exchange
