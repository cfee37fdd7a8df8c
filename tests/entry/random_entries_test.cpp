/*
 * Drives one entry session through 2500 random box scores over a random season, checking that a
 * bad box changes nothing while a good score is posted once. The fixture makes the schedule and
 * the texts; the test fills every box, usually spoils one, and works out the expected refusal
 * itself. Week and team names are read before each save, because a successful save moves the
 * session to another game. At the end the store's scores and team totals are compared with a list
 * the test kept alongside.
 */
#include "entry/entry_session.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

// The test draws a kind with below(6) and casts it, so a kind added here needs that bound raised
// too.
enum class Spoil { Letters, LoneSpace, SignAlone, Fraction, BeyondSixteenBits, NegativeCount };

class RandomEntriesTest : public tv::test::DataFolderTest {
protected:
    // The fixed seed makes a failing round fail again under the same number, given the same
    // standard library.
    std::mt19937 random{1997};

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    template <typename T, std::size_t N> const T& pick(const T (&choices)[N])
    {
        return choices[below(static_cast<int>(N))];
    }

    // Twenty-four weeks of fifteen games each, teams paired at random.
    void scheduleSeason()
    {
        QStringList teams = store().teamNames();
        for (int week = 1; week <= store().weekCount(); ++week) {
            // Neighbours in the shuffled list are paired, 0 with 1 up to 28 with 29, so no team
            // plays twice in a week. The league must have at least thirty teams.
            std::shuffle(teams.begin(), teams.end(), random);
            std::vector<std::pair<QString, QString>> games;
            for (int g = 0; g < 15; ++g)
                games.emplace_back(teams[2 * g], teams[2 * g + 1]);
            scheduleWeek(week, games);
        }
    }

    // A text any box takes, in the forms a user might type it.
    QString goodText(bool mayBeNegative)
    {
        // Signed boxes get -60 to 339, the others 0 to 59.
        const int value = mayBeNegative ? below(400) - 60 : below(60);
        // Draws 4 to 7 reach the default, so at least half of the texts are plain numbers.
        switch (below(8)) {
        case 0:
            return QStringLiteral(" %1").arg(value);
        case 1:
            return value >= 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
        case 2:
            return value >= 0 && value < 10 ? QStringLiteral("00%1").arg(value) : QString::number(value);
        case 3:
            // The ends of the accepted range, and a minus sign before zero, which even an unsigned
            // box takes.
            return mayBeNegative ? pick({"-32768", "32767", "-0"}) : pick({"0", "32767", "-0"});
        default:
            return QString::number(value);
        }
    }

    QString badText(Spoil spoil)
    {
        switch (spoil) {
        case Spoil::Letters:
            return pick({"abc", "x", "1a", "a1", "O", "ten"});
        case Spoil::LoneSpace:
            return QStringLiteral(" ");
        case Spoil::SignAlone:
            return pick({"-", "+"});
        case Spoil::Fraction:
            return pick({"2.5", "1/2", ".5", "3,5", "0.0"});
        case Spoil::BeyondSixteenBits:
            return pick({"32768", "-32769", "99999", "100000", "-40000"});
        case Spoil::NegativeCount:
            // Gives -1 to -99, which fit in sixteen bits, so the refusal has to come from the
            // sign.
            return QString::number(-1 - below(99));
        }
        return {};
    }
};

// Most box scores carry one bad box: each is refused, naming its box, with every file as it
// was; the good ones are each posted once, in order.
TEST_F(RandomEntriesTest, BadBoxesAreRefusedAndGoodScoresPostedOnce)
{
    scheduleSeason();
    bookmark().write({1, 1});
    EntrySession session(store(), bookmark());
    ASSERT_FALSE(session.open().close);

    std::vector<data::ScoreRow> posted;
    QByteArray files = snapshotFiles();
    for (int round = 0; round < 2500; ++round) {
        BoxEntries entries;
        for (int i = 0; i < kBoxCount; ++i)
            entries.texts[static_cast<std::size_t>(i)] =
                goodText(kBoxFields[static_cast<std::size_t>(fieldOfBox(i))].mayBeNegative);
        entries.spread = static_cast<Spread>(below(3));

        const bool spoiled = below(100) < 92;
        int box = below(kBoxCount);
        Spoil spoil = static_cast<Spoil>(below(6));
        // A negative number is good in a signed box, so the box is drawn again until it is an
        // unsigned one.
        if (spoil == Spoil::NegativeCount) {
            while (kBoxFields[static_cast<std::size_t>(fieldOfBox(box))].mayBeNegative)
                box = below(kBoxCount);
        }
        if (spoiled)
            entries.texts[static_cast<std::size_t>(box)] = badText(spoil);

        const int week = session.week();
        const QString away = session.awayName();
        const QString home = session.homeName();
        const EntryStep step = session.save(entries);
        if (spoiled) {
            const BoxField& field = kBoxFields[static_cast<std::size_t>(fieldOfBox(box))];
            QString expected = QStringLiteral("%1 for %2 must be a whole number")
                                   .arg(QLatin1String(field.rowCaption), sideOfBox(box) == Side::Away ? away : home);
            // Numbers outside the range have the range in their message; text that is no whole
            // number gets the plain sentence. For -40000 in an unsigned box the ending is "from 0
            // to 32767".
            if (spoil == Spoil::BeyondSixteenBits || spoil == Spoil::NegativeCount)
                expected += QStringLiteral(" from %1 to 32767").arg(field.mayBeNegative ? -32768 : 0);
            ASSERT_FALSE(step.posted) << "round " << round << ": " << entries.texts[box].toStdString();
            ASSERT_EQ(step.messages, std::vector<ui::Message>{ui::warning(expected + ".")}) << "round " << round;
            ASSERT_EQ(step.focusBox, box);
            // The snapshot dates from the last good save, so small writes adding up over several
            // refusals would show as well.
            ASSERT_EQ(snapshotFiles(), files) << "round " << round;
        } else {
            ASSERT_TRUE(step.posted) << "round " << round << ": "
                                     << (step.messages.empty() ? "" : step.messages[0].text.toStdString());
            // Trimming removes the leading space goodText may add. The home team's boxes follow
            // the away team's, so its score is at kFieldsPerTeam.
            posted.push_back({week, away, entries.texts[0].trimmed().toLongLong(), home,
                              entries.texts[kFieldsPerTeam].trimmed().toLongLong()});
            ASSERT_FALSE(step.close);
            files = snapshotFiles();
        }
    }

    // About 8 rounds in 100 are good, some 200 of 2500. The floor shows that enough were posted
    // for the totals to mean something, and 200 stays well below the 360 scheduled games.
    ASSERT_GT(posted.size(), 150u);
    EXPECT_EQ(store().allScores(), posted);
    for (const data::TeamRow& team : store().teams()) {
        std::int64_t games = 0;
        std::int64_t pointsFor = 0;
        std::int64_t pointsAgainst = 0;
        for (const data::ScoreRow& game : posted) {
            if (game.away == team.name || game.home == team.name) {
                ++games;
                pointsFor += game.away == team.name ? game.awayScore : game.homeScore;
                pointsAgainst += game.away == team.name ? game.homeScore : game.awayScore;
            }
        }
        EXPECT_EQ(team.gamesPlayed, games) << team.name.toStdString();
        EXPECT_EQ(team.season.games(), games) << team.name.toStdString();
        EXPECT_EQ(team.pointsFor, pointsFor) << team.name.toStdString();
        EXPECT_EQ(team.pointsAgainst, pointsAgainst) << team.name.toStdString();
    }
}

} // namespace
} // namespace tv::entry
