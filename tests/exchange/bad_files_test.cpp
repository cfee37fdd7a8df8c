/*
 * Feeds faulty schedule and results files to the import and checks that each is refused with the
 * exact message expected and leaves the data files as they were. A case names its kind of file,
 * the state to prepare, a function that builds the bytes, and the first problem. Many of the
 * results files come from the 1997 results with one field or a few bytes changed, so the rest of
 * the file stays acceptable. The test prepares the store, takes a snapshot, runs the import once
 * and compares.
 */
#include "exchange/csv_file.h"
#include "exchange/data_actions.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

// Games of the 1997 results file (0 for the first), with one field changed where asked.
QByteArray resultsOf(std::initializer_list<int> games, const char* column = nullptr, const char* value = nullptr)
{
    // std::get throws if parseCsv gave anything but a CsvFile, so a 1997 file that does not parse
    // stops the case here.
    const CsvFile all = std::get<CsvFile>(parseCsv(test::results1997()));
    QByteArray out = csvLine(all.header);
    for (const int game : games) {
        // A copy, so the parsed record stays as it was and the same game can be asked for twice.
        QStringList fields = all.records[static_cast<std::size_t>(game)].fields;
        // The change goes into every game asked for, which is why cases that spoil one row add the
        // unchanged rows with rowsOf. The column must exist in the header. The value is read as
        // Latin-1, so the byte A0 in "Baltimore\xA0Ravens" becomes the character U+00A0 and not a
        // stray byte.
        if (column)
            fields[*all.column(QString::fromLatin1(column))] = QString::fromLatin1(value);
        out += csvLine(fields);
    }
    return out;
}

// The same rows without the header row.
QByteArray rowsOf(std::initializer_list<int> games)
{
    const QByteArray file = resultsOf(games);
    // Cuts after the first newline, where the header row ends, so the rest can be appended to a
    // file that already has a header.
    return file.mid(file.indexOf('\n') + 1);
}

QByteArray sixteenGames()
{
    QByteArray out = "week,away,home\n";
    const std::vector<test::Game1997> games = test::season1997();
    for (int i = 0; i < 15; ++i)
        out += "1," + games[static_cast<std::size_t>(i)].away.toUtf8() + ',' + games[i].home.toUtf8() + '\n';
    return out + "1,Jets,Giants\n";
}

enum class Kind { Schedule, Results };
// What the files hold before the import is tried.
enum class Before { Fresh, TwoTeamsNamedRams, Scheduled, FirstGamePosted };

// The two flags at the end have defaults, so a case that needs neither can leave them out.
struct BadFile {
    // Also becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    Kind kind;
    Before before;
    // A plain function pointer, to which a lambda without captures converts. The bytes are built
    // when the test runs, not when the cases are registered.
    QByteArray (*file)();
    const char* problem; // the first problem reported
    // Handed to the results import; a schedule case ignores it. BlankScore sets it to show that a
    // blank score is refused even when blank figures count as 0.
    bool blankAsZero = false;
    bool onlyProblem = false; // no other problem follows it
};

// GoogleTest finds this function by its name and prints the case's name for a failing parameter
// instead of the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* os)
{
    *os << c.name;
}

class BadFileTest : public tv::test::DataFolderTest, public ::testing::WithParamInterface<BadFile> {
protected:
    // Brings the files to the state a case starts from. FirstGamePosted goes through the schedule
    // import as well, because its game must be scheduled before it can be keyed in.
    void prepare(Before before)
    {
        bookmark().write({1, 1});
        // Agrees to whatever the schedule import asks, so the preparation does not stop at a
        // question.
        const Confirm yes = [](const QString&, bool) { return true; };
        if (before == Before::TwoTeamsNamedRams) {
            // Renamed behind the open store, whose checks have passed; an opening would refuse
            // the history table left without its team.
            store().completeOpeningChecks();
            SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
            // The league already has the St. Louis Rams, so after this the nickname Rams fits two
            // teams.
            db.exec("UPDATE TeamInformation SET TeamName = 'Arizona Rams' WHERE TeamName = 'Arizona Cardinals'");
        }
        if (before == Before::Scheduled || before == Before::FirstGamePosted) {
            ASSERT_EQ(importScheduleFile(store(), bookmark(), test::season1997Path(), yes).status,
                      ActionResult::Status::Done);
        }
        // Keying in the first game moves the bookmark to week 1, game 2, the next game named in
        // the AlreadyPosted message.
        if (before == Before::FirstGamePosted)
            test::keyIn(store(), bookmark(), {test::season1997().front()});
    }
};

TEST_P(BadFileTest, IsRefusedWithItsProblemAndNothingIsWritten)
{
    const BadFile& c = GetParam();
    prepare(c.before);
    const QString file = path(QStringLiteral("import.csv"));
    ASSERT_TRUE(test::writeFile(file, c.file()));
    // Taken after the preparation and after the import file is written, so neither counts as a
    // change made by the import.
    const QByteArray before = snapshotFiles();

    // The confirmation sets the flag and answers yes, so a schedule import that got as far as
    // asking would be free to go on and write. The results import is given no such question, and
    // the flag stays false there.
    bool asked = false;
    const ActionResult result =
        c.kind == Kind::Schedule
            ? importScheduleFile(store(), bookmark(), file, [&](const QString&, bool) { return asked = true; })
            : importResultsFile(store(), bookmark(), file, {c.blankAsZero}, [](int, int) {});

    ASSERT_EQ(result.status, ActionResult::Status::Refused);
    // Fatal, because front() below needs a list that is not empty.
    ASSERT_FALSE(result.problems.isEmpty());
    EXPECT_EQ(result.problems.front().toStdString(), c.problem);
    // Without the flag, further problems may follow and are not looked at.
    if (c.onlyProblem) {
        EXPECT_EQ(result.problems.size(), 1) << result.problems.join('\n').toStdString();
    }
    EXPECT_FALSE(asked);
    // Closing first means that a write made by the closing itself would show in the comparison
    // too.
    closeStore();
    EXPECT_EQ(snapshotFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(
        BadFile{"UnknownTeam", Kind::Schedule, Before::Fresh,
                [] { return QByteArray("week,away,home\n1,Jetz,Ravens\n"); },
                "line 2, column 2: no team of the league is called \"Jetz\"."},
        BadFile{"AmbiguousNickname", Kind::Schedule, Before::TwoTeamsNamedRams,
                [] { return QByteArray("week,away,home\n1,Rams,Ravens\n"); },
                "line 2, column 2: \"Rams\" could be any of Arizona Rams, St. Louis Rams; write the team's full name."},
        BadFile{"WeekZero", Kind::Schedule, Before::Fresh, [] { return QByteArray("week,away,home\n0,Jets,Ravens\n"); },
                "line 2, column 1: the week \"0\" is not a week of the schedule, which has weeks 1 to 24."},
        BadFile{"Week25", Kind::Schedule, Before::Fresh,
                [] { return QByteArray("Week,Away,Home\r\n25,Jets,Ravens\r\n"); },
                "line 2, column 1: the week \"25\" is not a week of the schedule, which has weeks 1 to 24."},
        BadFile{"SixteenGamesInAWeek", Kind::Schedule, Before::Fresh, sixteenGames,
                "line 17, column 1: week 1 has more than 15 games."},
        BadFile{"TeamTwiceInAWeek", Kind::Schedule, Before::Fresh,
                [] { return QByteArray("week,away,home\n1,Jets,Ravens\n2,Jets,Bills\n1,Bills,Jets\n"); },
                "line 4, column 3: New York Jets plays twice in week 1 (also on line 2)."},
        BadFile{"MissingColumn", Kind::Schedule, Before::Fresh,
                [] { return QByteArray("week,visitor,home\n1,Jets,Ravens\n"); },
                "line 1: the header row has no column \"away\"."},
        BadFile{"UnterminatedQuote", Kind::Schedule, Before::Fresh,
                [] { return QByteArray("week,away,home\n1,Jets,Ravens\n2,\"Jets,Ravens\n3,Bills,Jets\n"); },
                "line 3, column 2: a quoted field is not closed: its closing quote is missing."},
        BadFile{"NotUtf8InAColumnNotRead", Kind::Schedule, Before::Fresh,
                [] { return QByteArray("week,away,home,note\n1,Jets,Ravens,caf\xE9\n"); },
                "line 2, column 18: the file is not UTF-8 text. Save it as CSV in the UTF-8 encoding and try again."},
        BadFile{"EmptyFile", Kind::Schedule, Before::Fresh, [] { return QByteArray(); },
                "line 1: the file is empty: it needs a header row naming its columns."},
        BadFile{"UnscheduledGame", Kind::Results, Before::Scheduled, [] { return resultsOf({0}, "away", "Jets"); },
                "line 2, column 3: week 1 of the schedule has no game of New York Jets at Baltimore Ravens."},
        BadFile{"AlreadyPosted", Kind::Results, Before::FirstGamePosted,
                [] {
                    // The second row is the very game to enter next, yet the whole file is refused
                    // for the first, which lies behind the bookmark.
                    return resultsOf({0, 1});
                },
                "line 2, column 1: week 1, game 1 (Jacksonville Jaguars at Baltimore Ravens) has been posted "
                "already; the next game to enter is week 1, game 2 (Minnesota Vikings at Buffalo Bills)."},
        BadFile{"TwiceInTheFile", Kind::Results, Before::Scheduled,
                [] {
                    return resultsOf({0, 1, 0});
                },
                "line 4, column 1: week 1, game 1 (Jacksonville Jaguars at Baltimore Ravens) is in the file twice "
                "(also on line 2)."},
        BadFile{"LetterInAFigure", Kind::Results, Before::Scheduled, [] { return resultsOf({0}, "RushesA", "3O"); },
                "line 2, column 11: RushesA: Rushes-Yards for Jacksonville Jaguars must be a whole number."},
        BadFile{"FigureOutOfRange", Kind::Results, Before::Scheduled, [] { return resultsOf({0}, "PenaltiesB", "-1"); },
                "line 2, column 37: PenaltiesB: Penalties-Yards for Baltimore Ravens must be a whole number from 0 "
                "to 32767."},
        BadFile{"BlankScore", Kind::Results, Before::Scheduled, [] { return resultsOf({0}, "ScoreB", ""); },
                "line 2, column 24: ScoreB: You have left a blank entry please fix and try again!", true},
        BadFile{"NotUtf8InResults", Kind::Results, Before::Scheduled,
                [] {
                    // The row begins "1,8/31/1997", eleven characters, so the added byte is the
                    // twelfth.
                    return resultsOf({0, 1}).replace("8/31/1997", "8/31/1997\xFF");
                },
                "line 2, column 12: the file is not UTF-8 text. Save it as CSV in the UTF-8 encoding and try again."},
        BadFile{"SpreadWithoutFavorite", Kind::Results, Before::Scheduled,
                [] { return resultsOf({0}, "favorite", ""); },
                "line 2, column 7: the spread is -3 but no favorite is named: name the team it favors, or make the "
                "spread 0 for a game without a favorite.",
                false, true},
        BadFile{"FigureLongerThanItsBox", Kind::Results, Before::Scheduled,
                [] { return resultsOf({0}, "PassingA", "12345"); },
                "line 2, column 13: PassingA: \"12345\" is longer than the 4 characters its entry box takes.", false,
                true},
        BadFile{"RepeatedColumn", Kind::Results, Before::Scheduled,
                [] { return resultsOf({0}).replace("PuntsB", "puntsA"); },
                "line 1, column 35: the header row names the column \"puntsA\" twice (also column 20).", false, true},
        BadFile{"BadFigureInTheFirstRowGivesOneMessage", Kind::Results, Before::Scheduled,
                [] {
                    return resultsOf({0}, "RushesA", "3O") + rowsOf({1, 2});
                },
                "line 2, column 11: RushesA: Rushes-Yards for Jacksonville Jaguars must be a whole number.", false,
                true},
        BadFile{"UnknownTeamInTheFirstRowGivesOneMessage", Kind::Results, Before::Scheduled,
                [] { return resultsOf({0}, "away", "Jacksonvile Jaguars") + rowsOf({1}); },
                "line 2, column 3: no team of the league is called \"Jacksonvile Jaguars\".", false, true},
        BadFile{"NoBreakSpaceInAName", Kind::Results, Before::Scheduled,
                [] { return resultsOf({0}, "home", "Baltimore\xA0Ravens"); },
                "line 2, column 4: no team of the league is called \"Baltimore\u00A0Ravens\": its character 10 is a "
                "no-break space (U+00A0), not a plain space.",
                false, true},
        BadFile{"ZeroWidthSpaceInTheFavorite", Kind::Results, Before::Scheduled,
                [] { return resultsOf({0}).replace(",Jacksonville Jaguars,-3", ",Jacksonville\u200B Jaguars,-3"); },
                "line 2, column 7: the favorite \"Jacksonville\u200B Jaguars\" is neither Jacksonville Jaguars nor "
                "Baltimore Ravens: its character 13 is an invisible character (U+200B).",
                false, true},
        BadFile{"NoScoresEvenWithBlankFiguresAsZero", Kind::Results, Before::Scheduled,
                [] { return QByteArray("week,away,home,favorite,spread\n1,Jaguars,Ravens,Jaguars,-3\n"); },
                "line 1: the header row has no column for the figures ScoreA (or away_score), ScoreB (or home_score).",
                true, true},
        BadFile{
            "FiguresMissingWithoutBlankFiguresAsZero", Kind::Results, Before::Scheduled,
            [] { return QByteArray("week,away,home,away_score,home_score,covered\n1,Jaguars,Ravens,28,27,away\n"); },
            "line 1: the header row has no column for the figures FirstdownA, RushesA, YardsA, PassingA, "
            "PuntreturnsA, KickoffReturnsA, CompletionsA, AttemptsA, InterceptionsA, SacksA, PuntsA, FumblesA, "
            "PenaltiesA, PyardsA, FirstdownB, RushesB, YardsB, PassingB, PuntreturnsB, KickoffReturnsB, "
            "CompletionsB, AttemptsB, InterceptionsB, SacksB, PuntsB, FumblesB, PenaltiesB, PyardsB. Counting blank "
            "figures as 0 (the import's choice, or --blank-as-zero) takes a figure column left out as blank.",
            false, true},
        BadFile{"SemicolonFileCountsColumnsBySemicolons", Kind::Results, Before::Scheduled,
                [] {
                    // Semicolons separate the fields here, so the commas in "-3,5,0" belong to the
                    // spread, which is the seventh field; counting by commas would give another
                    // column. Blank figures count as 0 in this case because the file gives the
                    // scores and no other figures.
                    return QByteArray("week;away;home;away_score;home_score;favorite;spread\n"
                                      "1;Jaguars;Ravens;28;27;Jaguars;-3,5,0\n");
                },
                "line 2, column 7: the spread \"-3,5,0\" is not a number.", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::exchange
