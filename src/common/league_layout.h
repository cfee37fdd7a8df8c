#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tv::common {

// The league a season follows, chosen when its files are created and kept by every reset.
enum class League { Y1997, Current };

// The most any layout holds: the room the plain rows keep.
inline constexpr int kMaxGamesPerWeek = 16;
inline constexpr int kMaxSlotsPerWeek = 2 * kMaxGamesPerWeek;
inline constexpr int kMaxDivisionCount = 8;

struct LayoutTeam {
    QString name;     // TeamName, as stored
    QString nickname; // the club's name alone: "Cowboys"
    QString division; // Division, one of the layout's division texts
    QString fieldType;
    double latitude = 0;
    double longitude = 0;
};

// One league layout: its teams in stored order, its divisions in the order their record
// columns stand in a team's row, and its format. Plain data; owns no file.
struct LeagueLayout {
    League league = League::Y1997;
    QString key;   // "1997" or "current": the command line's word and what tv.db records
    QString title; // how the status bar and About name it
    int gamesPerWeek = 0;
    int weekCount = 0; // Schedule rows a new season starts with
    std::vector<QString> divisions;
    std::vector<QString> divisionColumns; // record column stems: "AFCeast" for AFCeastWin ...
    std::vector<LayoutTeam> teams;

    int slotsPerWeek() const { return 2 * gamesPerWeek; }
    int divisionCount() const { return static_cast<int>(divisions.size()); }
    int teamCount() const { return static_cast<int>(teams.size()); }
    // Index into divisions of an exact, case-sensitive division text.
    std::optional<int> divisionIndex(const QString& division) const;
    const LayoutTeam* team(const QString& name) const;
    // "AFC" or "NFC": the first word of a division text.
    static QString conference(const QString& division);
};

const LeagueLayout& leagueLayout(League league);
// The layout a key names ("1997", "current"); none for any other text.
std::optional<League> leagueFromKey(const QString& key);

} // namespace tv::common
