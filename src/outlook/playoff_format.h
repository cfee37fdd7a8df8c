#pragma once

#include <QString>

#include <optional>

namespace tv::outlook {

// How a conference's playoff places are filled: every division winner, then the best of the
// rest as wild cards; the top seeds among the division winners sit out the first round.
struct PlayoffFormat {
    int divisionWinners = 3;
    int wildCards = 3;
    int byes = 2;
    bool operator==(const PlayoffFormat&) const = default;
};

// The format of a league layout by its key: "1997" three winners, three wild cards and two
// byes; "current" four, three and one. None for any other key.
std::optional<PlayoffFormat> playoffFormat(const QString& layoutKey);

} // namespace tv::outlook
