/*
 * Makes the disk report an error during a commit, before or after the point at which the data
 * counts as saved, and checks that the program tells the user what really happened. Each fault is
 * tried on posting a game and on resetting the season. After it the message, the scores, the
 * bookmark recorded in the store and the separate bookmark must all tell the same story.
 */
#include "data/bookmark_commit.h"
#include "entry/entry_session.h"
#include "entry_test_support.h"
#include "maintenance/new_season_reset.h"
#include "support/failing_vfs.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

using ::tv::test::CommitFault;

// A commit that reports an error after the commit point is saved all the same; one that
// reports it before is not. The message says which, and the bookmark follows the data.
struct FaultCase {
    const char* name;
    CommitFault fault;
    // Whether the data is in the files in spite of the error. The expected message, scores and
    // bookmark all follow from it.
    bool lands;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

const FaultCase kFaultCases[] = {
    {"ErrorAfterTheCommitPoint", CommitFault::AfterTheCommitPoint, true},
    {"ErrorBeforeTheCommitPoint", CommitFault::BeforeTheCommitPoint, false},
};

// Runs the store over the failing vfs, with two games scheduled in week 1 and the bookmark on the
// first.
class CommitFaultTest : public tv::test::DataFolderTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    CommitFaultTest()
    {
        // The base class is constructed before m_vfs, so a store opened there does not use it yet.
        reopenStore(); // through the shim
        const QStringList teams = store().teamNames();
        // The second game gives a repeated save somewhere to go when the first one has landed.
        scheduleWeek(1, {{teams[0], teams[1]}, {teams[2], teams[3]}});
        bookmark().write({1, 1});
    }
    // m_vfs is destroyed before the base class that holds the store, so the store is closed here
    // while its vfs still exists.
    ~CommitFaultTest() override { closeStore(); }

    EntryStep save(EntrySession& session) { return session.save(test::entriesFor(test::generatedBox(1, 1))); }

    ::tv::test::FailingVfs m_vfs;
};

TEST_P(CommitFaultTest, PostingSaysWhatIsTrueAndASecondSaveDoesNotPostTwice)
{
    const FaultCase& c = GetParam();
    EntrySession session(store(), bookmark());
    ASSERT_FALSE(session.open().close);
    // Armed only after the session is open, so that the fault meets the commit of the save.
    m_vfs.arm(c.fault);
    const EntryStep step = save(session);
    // Without this the test could pass on an ordinary save that met no fault.
    ASSERT_TRUE(m_vfs.fired());

    EXPECT_EQ(step.posted, c.lands);
    EXPECT_EQ(step.messages,
              std::vector<ui::Message>{
                  c.lands ? ui::information("The game is saved, although the disk reported an error as it was being "
                                            "saved: disk I/O error")
                          : ui::warning("The game could not be saved: disk I/O error\nNothing has been written.")});
    // A landed save moves on to game 2; a failed one stays on game 1 so that it can be repeated.
    const data::Bookmark next = c.lands ? data::Bookmark{1, 2} : data::Bookmark{1, 1};
    EXPECT_EQ(store().allScores().size(), c.lands ? 1u : 0u);
    EXPECT_EQ(store().recordedBookmark()->bookmark, next);
    EXPECT_EQ(bookmark().read().bookmark, next);

    // The same entries saved again: after a landed posting the screen stands on game 2.
    EXPECT_TRUE(save(session).posted);
    reopenStore();
    const auto scores = store().allScores();
    // If the first save landed, the second posts game 2 and there are two rows. If not, it posts
    // game 1, and front and back are the same single row.
    ASSERT_EQ(scores.size(), c.lands ? 2u : 1u);
    EXPECT_EQ(scores.front().away, store().week(1)->away(1));
    EXPECT_EQ(scores.back().away, store().week(1)->away(c.lands ? 2 : 1));
}

TEST_P(CommitFaultTest, ResetSaysWhatIsTrue)
{
    const FaultCase& c = GetParam();
    EntrySession session(store(), bookmark());
    ASSERT_FALSE(session.open().close);
    // Gives the reset something to clear and moves the bookmark to game 2, so that a reset that
    // landed differs from one that did not.
    ASSERT_TRUE(save(session).posted);
    m_vfs.arm(c.fault);
    QString note;
    QString failure;
    // A reset that landed returns its note, and one that did not throws, so exactly one of the two
    // texts is filled.
    try {
        note = maintenance::resetSeason(store(), bookmark(), [](maintenance::ResetStep) {});
    } catch (const maintenance::ResetError& e) {
        failure = QString::fromUtf8(e.what());
    }
    ASSERT_TRUE(m_vfs.fired());

    if (c.lands) {
        EXPECT_EQ(note, "The season has been reset, although the disk reported an error as it was being saved: disk "
                        "I/O error");
        EXPECT_EQ(failure, "");
    } else {
        EXPECT_EQ(failure, "The season could not be reset: disk I/O error\n\nNothing has been changed.");
    }
    // Reopened so that the figures are read afresh from the files.
    reopenStore();
    const data::Bookmark next = c.lands ? data::Bookmark{1, 1} : data::Bookmark{1, 2};
    EXPECT_EQ(store().allScores().size(), c.lands ? 0u : 1u);
    EXPECT_EQ(store().recordedBookmark()->bookmark, next);
    EXPECT_EQ(bookmark().read().bookmark, next);
}

INSTANTIATE_TEST_SUITE_P(Faults, CommitFaultTest, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::entry
