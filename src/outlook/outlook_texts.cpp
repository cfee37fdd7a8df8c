/*
 * Turns the outlook's numbers into the texts of the table, the line on what they stand on and the
 * CSV. outlookTexts() builds its rows with recordText() and chanceText(), which rounds and marks
 * settled chances, while outlookCsv() writes plain numbers to six decimals and does not show
 * whether a chance is settled. Both keep the order of the outlook's teams.
 */
#include "outlook/outlook_texts.h"

#include "common/rounding.h"

#include <QLocale>

namespace tv::outlook {
namespace {

QString recordText(const TeamOutlook& team)
{
    QString text = QStringLiteral("%1-%2").arg(team.wins).arg(team.losses);
    if (team.ties > 0)
        text += QStringLiteral("-%1").arg(team.ties);
    return text;
}

// Quoted when it holds a comma, a quote or a line break.
QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair goes on, or the outer pair would be doubled
    // as well.
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString number(double value)
{
    // QString::number() writes a point in any locale, so a decimal comma cannot split the field.
    return QString::number(value, 'f', 6);
}

} // namespace

QString chanceText(const Chance& chance)
{
    if (chance.decided)
        return QStringLiteral("\u2014");
    // The limits are tested on the rounded percent: 0.004 becomes 0 and shows "<1%", 0.006 becomes
    // 1 and shows "1%", while 0.996 becomes 100 and shows ">99%".
    const double percent = common::roundHalfAwayFromZero(100 * chance.share);
    if (percent < 1)
        return QStringLiteral("<1%");
    if (percent > 99)
        return QStringLiteral(">99%");
    return QStringLiteral("%1%").arg(static_cast<int>(percent));
}

OutlookTexts outlookTexts(const SeasonOutlook& outlook)
{
    OutlookTexts texts;
    texts.headings = {QStringLiteral("Team"),
                      QStringLiteral("Division"),
                      QStringLiteral("W-L-T"),
                      QStringLiteral("Expected wins"),
                      QStringLiteral("Division title"),
                      QStringLiteral("Playoffs"),
                      QStringLiteral("Bye")};
    for (const TeamOutlook& team : outlook.teams) {
        texts.rows.push_back({team.team, team.division, recordText(team),
                              QString::number(common::roundHalfAwayFromZero(team.expectedWins, 1), 'f', 1),
                              chanceText(team.divisionTitle), chanceText(team.playoffs), chanceText(team.bye)});
    }
    return texts;
}

QString asOfText(const OutlookSeason& season, const SeasonOutlook& outlook)
{
    const QString seasons = QLocale(QLocale::English).toString(outlook.simulations);
    const QString counts =
        QStringLiteral("%1 games posted, %2 to play").arg(outlook.postedGames).arg(outlook.remainingGames);
    if (season.posted.empty())
        return QStringLiteral("Before the first game (%1); from %2 simulated seasons.").arg(counts, seasons);
    // This is the latest game only if posted is kept in playing order.
    const forecast::Game& last = season.posted.back();
    // The names go in together in one call, so a percent sign with a digit in a name is not taken
    // for a placeholder.
    return QStringLiteral("As of week %1, %2 at %3 (%4); from %5 simulated seasons.")
        .arg(last.week)
        .arg(last.away, last.home, counts, seasons);
}

QString outlookCsv(const SeasonOutlook& outlook)
{
    QString csv = QStringLiteral("team,division,wins,losses,ties,expected_wins,division_title,playoffs,bye\n");
    for (const TeamOutlook& team : outlook.teams) {
        // The values must follow the order of the header line.
        csv += QStringList{csvField(team.team),
                           csvField(team.division),
                           QString::number(team.wins),
                           QString::number(team.losses),
                           QString::number(team.ties),
                           number(team.expectedWins),
                           number(team.divisionTitle.share),
                           number(team.playoffs.share),
                           number(team.bye.share)}
                   .join(QLatin1Char(','));
        csv += QLatin1Char('\n');
    }
    return csv;
}

} // namespace tv::outlook
