/*
 * Runs commands that write the season against a disk made to fail at a chosen write, sync or
 * commit, and checks that what the command told the user matches what the files hold once
 * reopened. The fixture builds its season before a fault is armed and notes its contents and
 * bookmark generation. A test then arms one fault, runs one command, disarms and hands the answer
 * to expectTheFilesAgreeWith. Results of different types are reduced to a Said by the saidBy
 * overloads, so one set of checks serves the whole table of commands.
 */
#include "data/bookmark_commit.h"
#include "entry/correction.h"
#include "entry/correction_commit.h"
#include "entry/entry_session.h"
#include "entry/posted_games.h"
#include "entry_test_support.h"
#include "exchange/data_actions.h"
#include "exchange_test_support.h"
#include "maintenance/new_season_reset.h"
#include "support/failing_vfs.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

using ::tv::test::WriteFault;
using Kind = WriteFault::Kind;

const Confirm kYes = [](const QString&, bool) { return true; };

// What a command told the user: that the change was made, that it was not, or that the files
// could not be asked (which the text then says).
struct Said {
    bool saved = false;
    QString text;
    // While this holds, expectTheFilesAgreeWith skips the comparison of saved with the files,
    // since the command made no claim either way.
    bool unknown() const { return text.contains(QStringLiteral("could not be found out")); }
};

Said saidBy(const ActionResult& result)
{
    const bool done = result.status == ActionResult::Status::Done;
    // The report comes first, then the notes, one to a line. A result with another status speaks
    // only through its problems.
    return {done, (done ? QStringList{result.report} + result.notes : result.problems).join(QLatin1Char('\n'))};
}

Said saidBy(const entry::CorrectionOutcome& outcome)
{
    QStringList texts;
    for (const ui::Message& message : outcome.messages)
        texts << message.text;
    return {outcome.saved, texts.join(QLatin1Char('\n'))};
}

// Week 17 of the 1997 schedule with each game's teams the other way round.
QByteArray week17TurnedRound()
{
    // The import has to change the season, because a saved command is expected to leave contents
    // that differ from the fixture's. Swapping the teams of rows already imported gives such a
    // change.
    QFile file(test::season1997Path());
    file.open(QIODevice::ReadOnly);
    const QList<QByteArray> lines = file.readAll().split('\n');
    QByteArray out = lines.front() + '\n';
    for (const QByteArray& line : lines.mid(1)) {
        QList<QByteArray> fields = line.trimmed().split(',');
        // The size test guards the swap of fields 2 and 3 and drops the empty piece after the last
        // newline. A row 17,x,A,B goes out as 17,x,B,A, and rows of other weeks are left out.
        if (fields.size() > 3 && fields[0] == "17") {
            std::swap(fields[2], fields[3]);
            out += fields.join(',') + '\n';
        }
    }
    return out;
}

// What a command works on.
struct Season {
    // The store and bookmark are borrowed, so a Season must not outlive the fixture it was built
    // from.
    data::SeasonStore& store;
    const data::BookmarkFile& bookmark;
    QString folder;
};

// Goes through the whole list and keeps the row of the last posted game in list order, so posted
// rows 4 and 7 followed by an unposted game give 7. The result is 0 when no game is posted.
std::int64_t lastPostedRow(const Season& season)
{
    std::int64_t row = 0;
    for (const entry::ListedGame& game : entry::listedGames(season.store, season.bookmark))
        row = game.posted() ? game.scoresRow : row;
    return row;
}

// Each command that writes the season, as the menu or the screen runs it.
struct Command {
    const char* name;
    std::function<Said(const Season&)> run;
    bool recordsTheNextGame = true; // with its data, in tv.db
};

// A screen's own write of one thing, which says what failed or nothing.
Said saidBy(const std::function<void()>& write)
{
    // A normal return counts as saved and carries no text. A std::exception counts as not saved,
    // and its message becomes what the user was told.
    try {
        write();
        return {true, {}};
    } catch (const std::exception& e) {
        return {false, QString::fromUtf8(e.what())};
    }
}

void PrintTo(const Command& c, std::ostream* os)
{
    *os << c.name;
}

// The name becomes half of a generated test name, so it must be unique here and hold only letters,
// digits and underscores.
const Command kCommands[] = {
    {"ResultsImport",
     [](const Season& s) {
         // Week 1 is already in the season, so week 2 is the file that brings something new.
         return saidBy(
             importResultsFile(s.store, s.bookmark, QDir(s.folder).filePath("week2.csv"), {}, [](int, int) {}));
     }},
    {"ScheduleImport",
     [](const Season& s) {
         return saidBy(importScheduleFile(s.store, s.bookmark, QDir(s.folder).filePath("week17.csv"), kYes));
     }},
    {"Posting",
     [](const Season& s) {
         entry::EntrySession session(s.store, s.bookmark);
         session.open();
         const entry::EntryStep step = session.save(entry::test::entriesFor(entry::test::generatedBox(2, 1)));
         // The step's posted flag and messages are repackaged as a CorrectionOutcome to share that
         // overload of saidBy.
         return saidBy(entry::CorrectionOutcome{step.posted, step.messages});
     }},
    {"Correction",
     [](const Season& s) {
         // The row is found before commitCorrection starts, so the action passed to it does only
         // the write.
         const std::int64_t row = lastPostedRow(s);
         return saidBy(
             entry::commitCorrection(s.store, s.bookmark, QStringLiteral("The correction could not be saved: %1"), [&] {
                 entry::correctGame(s.store, row, entry::test::sampleBox(31, 3, entry::Spread::AwayCovered));
             }));
     }},
    {"TakeBack",
     [](const Season& s) {
         const std::int64_t row = lastPostedRow(s);
         return saidBy(entry::commitCorrection(s.store, s.bookmark,
                                               QStringLiteral("The game could not be taken back: %1"),
                                               [&] { entry::takeBackGame(s.store, row); }));
     }},
    {"Reset",
     [](const Season& s) {
         // Success returns the report itself. Only ResetError is turned into an answer; another
         // exception would escape and fail the test instead of passing as a refusal.
         try {
             return Said{true, maintenance::resetSeason(s.store, s.bookmark, [](maintenance::ResetStep) {})};
         } catch (const maintenance::ResetError& e) {
             return Said{false, QString::fromUtf8(e.what())};
         }
     }},
    {"ScheduleEntry",
     [](const Season& s) {
         return saidBy([&] {
             s.store.saveWeekSlots(17, {{1, QStringLiteral("Dallas Cowboys")}, {2, QStringLiteral("Chicago Bears")}});
         });
     },
     false},
    {"WeatherAddress",
     [](const Season& s) {
         return saidBy(
             [&] { s.store.setWeatherUrl(s.store.teamNames().front(), QStringLiteral("https://example.org")); });
     },
     false},
    {"LineAddress",
     [](const Season& s) { return saidBy([&] { s.store.setLineUrl(QStringLiteral("https://example.org/lines")); }); },
     false},
};

// Deriving from WriteFault lets a case go straight to arm() and keeps kind readable in the test.
// In the table the inner braces fill the base and the string after them fills name.
struct WriteFaultCase : WriteFault {
    const char* name;
};

void PrintTo(const WriteFaultCase& c, std::ostream* os)
{
    *os << c.name;
}

// A season with the 1997 schedule and its first week posted, opened through the failing VFS.
class SeasonOnAFailingDisk : public tv::test::DataFolderTest {
protected:
    SeasonOnAFailingDisk()
    {
        // m_vfs is a member of this class and so does not exist while the base is constructed.
        // Opening the store again here, with the VFS in place, lets the later writes pass through
        // it.
        reopenStore();
        EXPECT_TRUE(test::writeFile(path("week1.csv"), test::resultsOfWeek(1)));
        EXPECT_TRUE(test::writeFile(path("week2.csv"), test::resultsOfWeek(2)));
        EXPECT_TRUE(test::writeFile(path("week17.csv"), week17TurnedRound()));
        EXPECT_EQ(importScheduleFile(store(), bookmark(), test::season1997Path(), kYes).status,
                  ActionResult::Status::Done);
        EXPECT_EQ(importResultsFile(store(), bookmark(), path("week1.csv"), {}, [](int, int) {}).status,
                  ActionResult::Status::Done);
        // Taken after both imports, so the setup itself does not count as a change made by the
        // command.
        m_before = test::contentsOf(store());
        m_generation = store().recordedBookmark()->generation;
    }
    // Members are destroyed after this body and the base after them, so the store has to let go of
    // its files here, while m_vfs still exists.
    ~SeasonOnAFailingDisk() override { closeStore(); }

    Said run(const Command& command) { return command.run({store(), bookmark(), folder()}); }

    // What the command said is what the files hold at the next opening: the change in all of
    // them or in none, GTL.tv following tv.db, and a whole season that may be written.
    void expectTheFilesAgreeWith(const Command& command, const Said& said)
    {
        EXPECT_FALSE(said.text.contains(QStringLiteral("Unknown error"))) << said.text.toStdString();
        // A new connection reads the files instead of cached pages, and SQLite rolls back a
        // journal left by an interrupted commit before the contents are compared.
        reopenStore();
        EXPECT_EQ(store().writeRefusal(), "");
        const auto recorded = store().recordedBookmark();
        ASSERT_TRUE(recorded);
        const bool changed = test::contentsOf(store()) != m_before;
        if (!said.unknown()) {
            EXPECT_EQ(changed, said.saved) << said.text.toStdString();
        }
        // The generation must rise only when the files changed and the command records the next
        // game. A landed schedule import has to raise it; a landed weather address changes the
        // contents but must leave it alone.
        EXPECT_EQ(recorded->generation > m_generation, changed && command.recordsTheNextGame);
        EXPECT_EQ(bookmark().read().bookmark, recorded->bookmark);
    }

    ::tv::test::FailingVfs m_vfs;

private:
    QString m_before;
    std::int64_t m_generation = 0;
};

// The fixture is already a test class, so the parameter comes in through WithParamInterface.
// Combining 9 commands with 17 faults gives 153 tests, each on a newly built season.
class FailingWrite : public SeasonOnAFailingDisk,
                     public ::testing::WithParamInterface<std::tuple<Command, WriteFaultCase>> {};

// Each file SQLite writes: the disk filling, the device failing, one write or one sync failing.
const WriteFaultCase kFaults[] = {
    {{"tv.db", 1, Kind::DiskFull}, "SeasonFull"},
    {{"tv.db", 2, Kind::DiskFull}, "SeasonFullLater"},
    {{"tv.db", 1, Kind::DeviceFailure}, "SeasonDeviceFailing"},
    {{"tv.db", 1, Kind::WriteError}, "SeasonWriteError"},
    {{"tv.db", 1, Kind::SyncError}, "SeasonSyncError"},
    {{"Teamhist.db", 1, Kind::DiskFull}, "HistoryFull"},
    {{"Teamhist.db", 1, Kind::DeviceFailure}, "HistoryDeviceFailing"},
    {{"Teamhist.db", 2, Kind::WriteError}, "HistoryWriteErrorLater"},
    {{"Teamhist.db", 1, Kind::SyncError}, "HistorySyncError"},
    {{"tv.db-journal", 1, Kind::DiskFull}, "SeasonJournalFull"},
    {{"tv.db-journal", 3, Kind::DiskFull}, "SeasonJournalFullLater"},
    {{"tv.db-journal", 1, Kind::WriteError}, "SeasonJournalWriteError"},
    {{"tv.db-journal", 2, Kind::SyncError}, "SeasonJournalSecondSyncError"},
    {{"Teamhist.db-journal", 1, Kind::DiskFull}, "HistoryJournalFull"},
    {{"Teamhist.db-journal", 1, Kind::SyncError}, "HistoryJournalSyncError"},
    {{"tv.db-mj", 1, Kind::DiskFull}, "SuperJournalFull"},
    {{"tv.db-mj", 1, Kind::SyncError}, "SuperJournalSyncError"},
};

// Whatever write fails, the command says what became of the change, a full disk by name.
TEST_P(FailingWrite, TheCommandSaysWhatBecameOfTheChangeAndTheFilesAgree)
{
    const auto& [command, fault] = GetParam();
    m_vfs.arm(fault);
    const Said said = run(command);
    const bool fired = m_vfs.fired();
    // Disarmed before the checks, because they reopen the store and read the files, and that needs
    // a working disk.
    m_vfs.disarm();

    if (fired && fault.kind == Kind::DiskFull && !said.saved) {
        EXPECT_TRUE(said.text.contains(QStringLiteral("the disk is full"))) << said.text.toStdString();
    }
    // A command need not reach the armed write. SQLite makes a super-journal only for a
    // transaction over several databases, for instance, so a write to one file leaves the tv.db-mj
    // faults unfired and has to succeed.
    if (!fired) {
        EXPECT_TRUE(said.saved) << said.text.toStdString();
    }
    expectTheFilesAgreeWith(command, said);
}

INSTANTIATE_TEST_SUITE_P(Files, FailingWrite,
                         ::testing::Combine(::testing::ValuesIn(kCommands), ::testing::ValuesIn(kFaults)),
                         [](const auto& info) {
                             // Gives names such as Reset_HistorySyncError, unique because both
                             // halves are unique in their tables.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// The commit over both files fails on either side of its commit point, where the outcome can
// only be known by looking at the files afterwards.
class FailingCommit : public SeasonOnAFailingDisk,
                      public ::testing::WithParamInterface<std::tuple<Command, ::tv::test::CommitFault>> {};

TEST_P(FailingCommit, TheCommandSaysWhatTheFilesHold)
{
    const auto& [command, fault] = GetParam();
    m_vfs.arm(fault);
    const Said said = run(command);
    const bool fired = m_vfs.fired();
    m_vfs.disarm();

    // The change stands if the fault was not met or came after the commit point: fired before
    // gives false, fired after gives true, not fired gives true.
    const bool lands = !fired || fault == ::tv::test::CommitFault::AfterTheCommitPoint;
    EXPECT_EQ(said.saved, lands) << said.text.toStdString();
    // A screen's own write that landed is saved without a word, as any saved change.
    if (fired && (!lands || command.recordsTheNextGame)) {
        // This is SQLite's own wording for an I/O failure, so the user learns the cause and not
        // just the outcome.
        EXPECT_TRUE(said.text.contains(QStringLiteral("disk I/O error"))) << said.text.toStdString();
    }
    expectTheFilesAgreeWith(command, said);
}

INSTANTIATE_TEST_SUITE_P(Commits, FailingCommit,
                         ::testing::Combine(::testing::ValuesIn(kCommands),
                                            ::testing::Values(::tv::test::CommitFault::BeforeTheCommitPoint,
                                                              ::tv::test::CommitFault::AfterTheCommitPoint)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == ::tv::test::CommitFault::AfterTheCommitPoint
                                         ? "_ErrorAfterTheCommitPoint"
                                         : "_ErrorBeforeTheCommitPoint");
                         });

} // namespace
} // namespace tv::exchange
