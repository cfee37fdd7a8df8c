#pragma once

#include "outlook/season_outlook.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tv::outlook {

// A chance as shown: a whole percent, "<1%" and ">99%" at the ends, "—" once it is settled.
QString chanceText(const Chance& chance);

// The outlook as one table of texts, the same in the window and the report: a heading and a
// row per team (its name first), in the outlook's order.
struct OutlookTexts {
    QStringList headings;
    std::vector<QStringList> rows;
};
OutlookTexts outlookTexts(const SeasonOutlook& outlook);

// The line saying what the figures stand on: the last game posted and how many seasons were played.
QString asOfText(const OutlookSeason& season, const SeasonOutlook& outlook);

// One CSV row per team under a header: team, division, wins, losses, ties, expected_wins,
// division_title, playoffs, bye, the chances as fractions.
QString outlookCsv(const SeasonOutlook& outlook);

} // namespace tv::outlook
