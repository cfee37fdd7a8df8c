/*
 * Checks how keepOneSeason narrows a parsed file to one season or explains why it cannot. Each
 * SeasonCase goes through parseCsv, then keepOneSeason changes the parsed file in place, and the
 * test compares the problem's text and, if there is none, the line numbers of the rows left.
 */
#include "exchange/file_seasons.h"

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

struct SeasonCase {
    const char* name;
    QByteArray csv;
    // Unset when no season is asked for, which differs from asking for one the file lacks.
    std::optional<QString> picked;
    QString problem;      // empty: the file is taken
    QList<int> keptLines; // the lines of the rows taken
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of SeasonCase;
// a failure then shows the name, not the raw fields.
void PrintTo(const SeasonCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeepOneSeason : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(KeepOneSeason, TakesTheRowsOfOneSeasonOrSaysWhyNot)
{
    auto parsed = parseCsv(GetParam().csv);
    ASSERT_TRUE(std::holds_alternative<CsvFile>(parsed));
    CsvFile& file = std::get<CsvFile>(parsed);
    // Needs the file itself, not a copy, since the rows are dropped from it.
    const auto problem = keepOneSeason(file, GetParam().picked);
    EXPECT_EQ((problem ? problemText(*problem) : QString()).toStdString(), GetParam().problem.toStdString());
    // A refused case ends here, so its keptLines is not looked at and stays empty in the table.
    if (problem)
        return;
    QList<int> lines;
    for (const CsvRecord& record : file.records)
        lines << record.line;
    EXPECT_EQ(lines, GetParam().keptLines);
}

const QByteArray kThreeSeasons = "season,week,away,home\n2003,1,Jets,Bills\n2002,1,Jets,Bills\n 2002 ,2,Bills,Jets\n"
                                 "2004,1,Jets,Bills\n";

// Years in an unbroken run are named by their ends, as 2002 to 2004, while a set with a gap is
// listed one by one. The cases also cover a header spelled with a capital and a picked year with a
// leading blank.
INSTANTIATE_TEST_SUITE_P(
    Files, KeepOneSeason,
    ::testing::Values(
        SeasonCase{"NoSeasonColumn", "week,away,home\n1,Jets,Bills\n", {}, {}, {2}},
        SeasonCase{"NoSeasonColumnToPickFrom",
                   "week,away,home\n1,Jets,Bills\n",
                   QStringLiteral("2002"),
                   QStringLiteral("line 1: the header row has no column \"season\" to pick the season 2002 from."),
                   {}},
        SeasonCase{"OneSeason", "Season,week,away,home\n2002,1,Jets,Bills\n2002,2,Bills,Jets\n", {}, {}, {2, 3}},
        SeasonCase{"SeveralSeasons",
                   kThreeSeasons,
                   {},
                   QStringLiteral("The file holds the games of 3 seasons, 2002 to 2004 (its column \"season\"): "
                                  "import one season at a time, picking it with --season YEAR."),
                   {}},
        SeasonCase{"SeasonPicked", kThreeSeasons, QStringLiteral(" 2002"), {}, {3, 4}},
        SeasonCase{"SeasonNotInTheFile",
                   kThreeSeasons,
                   QStringLiteral("2005"),
                   QStringLiteral("The file holds no games of the season 2005: its column \"season\" holds 2002 to "
                                  "2004."),
                   {}},
        // A gap, a text that is no year and a blank one are each named as they are.
        SeasonCase{"SeasonsOtherThanARun",
                   "season,week,away,home\n2010,1,Jets,Bills\n,1,Jets,Bills\n2008,1,Jets,Bills\nspring,1,Jets,"
                   "Bills\n2007,1,Jets,Bills\n",
                   {},
                   QStringLiteral("The file holds the games of 5 seasons, 2007, 2008, 2010, a blank one and spring "
                                  "(its column \"season\"): import one season at a time, picking it with --season "
                                  "YEAR."),
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::exchange
