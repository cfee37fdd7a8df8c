/*
 * Turns one row of a schedule or results file into a week and two team names in the league's
 * spelling. findGameColumns must succeed first, since readGame takes its positions unchecked.
 * Faults are added to the caller's list rather than ending the read, so one pass over a file can
 * report them all.
 */
#include "exchange/file_games.h"

#include "entry/input_checks.h"
#include "exchange/team_matcher.h"

namespace tv::exchange {

std::optional<int> requireColumn(const CsvFile& file, const QString& name, FileProblems& problems)
{
    const auto column = file.column(name);
    if (!column)
        problems.push_back({1, 0, QStringLiteral("the header row has no column \"%1\".").arg(name)});
    return column;
}

std::optional<GameColumns> findGameColumns(const CsvFile& file, FileProblems& problems)
{
    // All three are looked up before the test, so a header lacking several gets a problem for
    // each.
    const auto week = requireColumn(file, QStringLiteral("week"), problems);
    const auto away = requireColumn(file, QStringLiteral("away"), problems);
    const auto home = requireColumn(file, QStringLiteral("home"), problems);
    if (!week || !away || !home)
        return std::nullopt;
    return GameColumns{*week, *away, *home};
}

std::optional<FileGame> readGame(const CsvRecord& record, const GameColumns& columns, const TeamMatcher& teams,
                                 int weekCount, FileProblems& problems)
{
    // The list may already hold problems of other rows; only growth during this call rejects the
    // game.
    const std::size_t before = problems.size();
    FileGame game;
    game.line = record.line;
    const auto week = entry::wholeNumber(record.field(columns.week));
    if (!week || *week < 1 || *week > weekCount) {
        // Columns count from 0 here and from 1 in a problem, where 0 means the whole line.
        problems.push_back({record.line, columns.week + 1,
                            QStringLiteral("the week \"%1\" is not a week of the schedule, which has weeks 1 to %2.")
                                .arg(record.field(columns.week).trimmed())
                                .arg(weekCount)});
    } else {
        game.week = static_cast<int>(*week);
    }
    for (const auto& [column, name] : {std::pair{columns.away, &game.away}, std::pair{columns.home, &game.home}}) {
        const auto team = teams.match(record.field(column));
        if (const auto* none = std::get_if<TeamMatcher::NoMatch>(&team))
            problems.push_back({record.line, column + 1, none->reason});
        else
            *name = std::get<QString>(team);
    }
    if (problems.size() != before)
        return std::nullopt;
    return game;
}

} // namespace tv::exchange
