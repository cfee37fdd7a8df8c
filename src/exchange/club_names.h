#pragma once

#include <span>

namespace tv::exchange {

// One name a club has carried, with the ways people write it. A club is known by its name of
// today; its earlier names (Oakland Raiders, Houston Oilers) are rows of the same club. Lists
// are separated by "|".
struct ClubName {
    const char* club;          // the club's name today: "Las Vegas Raiders"
    const char* name;          // the full name it carried: "Oakland Raiders"
    const char* places;        // "Oakland"
    const char* nicknames;     // "Raiders"
    const char* abbreviations; // "OAK"
};

// Every club of the 1997 league and of today's, each under every name it has carried.
std::span<const ClubName> clubNames();

} // namespace tv::exchange
