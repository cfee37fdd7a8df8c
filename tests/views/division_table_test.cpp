/*
 * Feeds divisionTable with generated standings of zero, three, five and six teams and checks that
 * row 0 holds the headings, the teams follow in the order given, and unused rows stay blank.
 */
#include "views/division_table.h"

#include <ostream>

#include <gtest/gtest.h>

namespace tv::views {
namespace {

std::vector<data::StandingRow> teams(int count)
{
    // Points rise with the team number while the fraction stays at 1.0, so a table that re-sorted
    // by points would put the last team first and fail.
    std::vector<data::StandingRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({QStringLiteral("Team %1").arg(i), {i, 0, 0}, 1.0, 10 * i, 0});
    return rows;
}

struct TeamCountCase {
    const char* name;
    int teams;
    int shownRows;
};

void PrintTo(const TeamCountCase& c, std::ostream* os)
{
    *os << c.name;
}

class DivisionTableTeams : public ::testing::TestWithParam<TeamCountCase> {};

TEST_P(DivisionTableTeams, ShowsAtMostFiveTeamsAndLeavesTheRestBlank)
{
    const DivisionTable table = divisionTable(teams(GetParam().teams));
    EXPECT_EQ(table[0][0], "Team");
    EXPECT_EQ(table[0][6], "PA");
    // Row 0 is the heading, so row n holds team n. With three teams, rows 1 to 3 are filled and
    // the later ones must be blank.
    for (int row = 1; row < kDivisionTableRows; ++row) {
        if (row <= GetParam().shownRows) {
            EXPECT_EQ(table[row][0], QStringLiteral("Team %1").arg(row));
            EXPECT_EQ(table[row][5], QString::number(10 * row));
        } else {
            for (const QString& cell : table[row])
                EXPECT_TRUE(cell.isEmpty()) << "row " << row;
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Counts, DivisionTableTeams,
                         ::testing::Values(TeamCountCase{"none", 0, 0}, TeamCountCase{"three", 3, 3},
                                           TeamCountCase{"five", 5, 5}, TeamCountCase{"six_shows_first_five", 6, 5}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace tv::views
