/*
 * Checks how keyed-in texts become either a box score or a refusal with a message. The tests start
 * from one set of acceptable entries, spoil a box, the spread or a team name, and pass the result
 * to `checkEntries`. Three things are pinned down: which check speaks first when several fail,
 * which texts count as whole numbers within a box's range, and how the message names the row and
 * team. Boxes are looked up by name, so the cases do not depend on their order.
 */
#include "entry/input_checks.h"
#include "entry_test_support.h"
#include "support/recording_messenger.h"

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

// In these tests this is the away team, so its name belongs in messages about boxes ending in A;
// the home team goes with B. The case table below copies these strings during static
// initialization, so they must stay defined above it.
const QString kBills = QStringLiteral("Buffalo Bills");
const QString kDolphins = QStringLiteral("Miami Dolphins");
const QString kNoGame = QStringLiteral("No Game");

// Every check accepts these entries when both team names are real, so a refusal comes from what
// the test changed.
BoxEntries goodEntries()
{
    return test::entriesFor(test::sampleBox(21, 17, Spread::AwayCovered));
}

// Turns a box name into its index. An unknown name fails the test without ending it, and 0 is
// returned so that the caller still has a valid index to go on with.
int boxNamed(const QString& name)
{
    for (int i = 0; i < kBoxCount; ++i) {
        if (boxName(i) == name)
            return i;
    }
    ADD_FAILURE() << "no box " << name.toStdString();
    return 0;
}

// Gives the refusal in `result`, or a placeholder reading "<accepted>" if there is none, so a
// wrongly accepted entry shows up as a readable mismatch instead of an exception from `std::get`.
// The reference points into `result` and must not outlive it.
const Refusal& refusal(const std::variant<BoxScore, Refusal>& result)
{
    // Static because it is returned by reference.
    static const Refusal none{ui::information("<accepted>"), std::nullopt};
    return std::holds_alternative<Refusal>(result) ? std::get<Refusal>(result) : none;
}

TEST(InputChecksTest, GoodEntriesGiveTheirBoxScore)
{
    const auto result = checkEntries(goodEntries(), kBills, kDolphins);
    ASSERT_TRUE(std::holds_alternative<BoxScore>(result)) << refusal(result).message.text.toStdString();
    EXPECT_EQ(std::get<BoxScore>(result), test::sampleBox(21, 17, Spread::AwayCovered));
}

struct OrderCase {
    const char* name;
    bool blankBox;
    bool spreadChosen;
    QString away;
    QString home;
    ui::Message expected;
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckOrderTest : public ::testing::TestWithParam<OrderCase> {};

// Each row breaks its own rule and every later one, so only the order picks the message.
const OrderCase kOrderCases[] = {
    {"BlankBoxComesFirst", true, false, kNoGame, kNoGame,
     ui::warning("You have left a blank entry please fix and try again!\r")},
    {"ThenTheSpread", false, false, kNoGame, kNoGame, ui::warning("You must select which Team Covered The Spread!")},
    {"ThenTheAwaySlot", false, true, kNoGame, kNoGame,
     ui::warning("There is no game Scheduled!! Please go to Maintenace, Input Schedule\rto insert the Schedule!", "")},
    {"ThenTheHomeSlot", false, true, kBills, kNoGame,
     ui::warning("There is no game Scheduled for the home team!! Please go to Maintenace, Input Schedule\rto insert "
                 "the Schedule!",
                 "")},
};

TEST_P(CheckOrderTest, FirstFailingCheckSpeaks)
{
    const OrderCase& c = GetParam();
    BoxEntries entries = goodEntries();
    // Breaks the number rule in every case. That rule is checked last, so its message must not
    // appear in any row of the table.
    entries.texts[static_cast<std::size_t>(boxNamed("InterceptionsB"))] = QStringLiteral("x");
    // Blank means an empty text. A lone space is not blank: it gets past this check and is refused
    // as not a whole number.
    if (c.blankBox)
        entries.texts[static_cast<std::size_t>(boxNamed("FumblesA"))].clear();
    if (!c.spreadChosen)
        entries.spread.reset();
    const auto result = checkEntries(entries, c.away, c.home);
    ASSERT_TRUE(std::holds_alternative<Refusal>(result));
    EXPECT_EQ(refusal(result).message, c.expected);
    // Refusals from these four checks point at no box, unlike those about a number.
    EXPECT_EQ(refusal(result).box, std::nullopt);
}

// The case name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Checks, CheckOrderTest, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    const char* box;
    QString text;
    // Zero is an accepted value, so the test asks whether this is set, not whether it is nonzero.
    std::optional<std::int64_t> value; // accepted as this value, or refused with `message`
    const char* message;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.name;
}

class WholeNumberTest : public ::testing::TestWithParam<NumberCase> {};

// For text that does not read as a whole number at all; the two messages after it are for whole
// numbers outside the box's range.
const char* const kNotWhole = "Rushes-Yards for Buffalo Bills must be a whole number.";
// Counts start at 0, while yards may be negative and reach down to -32768. Hence "-5" passes in
// YardsB but "-1" is refused in RushesA.
const char* const kCountRange = "Rushes-Yards for Buffalo Bills must be a whole number from 0 to 32767.";
const char* const kYardsRange = "Rushes-Yards for Miami Dolphins must be a whole number from -32768 to 32767.";

// The rows sit on both sides of each limit: 32767 passes and 32768 does not, -32768 passes and
// -32769 does not. The 23-digit number fits no 64-bit integer, yet must still get the range
// message, not the one for text that is no number. "-0" is a valid count because its value is 0.
const NumberCase kNumberCases[] = {
    {"Zero", "RushesA", "0", 0, nullptr},
    {"SurroundingSpaces", "RushesA", " 12 ", 12, nullptr},
    {"PlusSign", "RushesA", "+3", 3, nullptr},
    {"LeadingZeros", "RushesA", "007", 7, nullptr},
    {"MinusZeroCount", "RushesA", "-0", 0, nullptr},
    {"LargestCount", "RushesA", "32767", 32767, nullptr},
    {"LostYards", "YardsB", "-5", -5, nullptr},
    {"SmallestYards", "YardsB", "-32768", -32768, nullptr},
    {"Letters", "RushesA", "abc", std::nullopt, kNotWhole},
    {"DigitThenLetter", "RushesA", "1a", std::nullopt, kNotWhole},
    {"LoneSpace", "RushesA", " ", std::nullopt, kNotWhole},
    {"MinusAlone", "RushesA", "-", std::nullopt, kNotWhole},
    {"PlusAlone", "RushesA", "+", std::nullopt, kNotWhole},
    {"DecimalFraction", "RushesA", "2.5", std::nullopt, kNotWhole},
    {"CommaFraction", "RushesA", "2,5", std::nullopt, kNotWhole},
    {"SlashFraction", "RushesA", "1/2", std::nullopt, kNotWhole},
    {"Exponent", "RushesA", "1e3", std::nullopt, kNotWhole},
    {"SpaceInside", "RushesA", "1 2", std::nullopt, kNotWhole},
    {"DoubleSign", "RushesA", "--1", std::nullopt, kNotWhole},
    {"OtherScriptDigits", "RushesA", QString::fromUtf8("\u0661\u0662"), std::nullopt, kNotWhole},
    {"NegativeCount", "RushesA", "-1", std::nullopt, kCountRange},
    {"CountBeyondSixteenBits", "RushesA", "32768", std::nullopt, kCountRange},
    {"FarBeyondAnyInteger", "RushesA", "99999999999999999999999", std::nullopt, kCountRange},
    {"YardsBelowSixteenBits", "YardsB", "-32769", std::nullopt, kYardsRange},
    {"YardsBeyondSixteenBits", "YardsB", "40000", std::nullopt, kYardsRange},
};

TEST_P(WholeNumberTest, BoxMustHoldAWholeNumberOfSixteenBits)
{
    const NumberCase& c = GetParam();
    const int box = boxNamed(c.box);
    BoxEntries entries = goodEntries();
    entries.texts[static_cast<std::size_t>(box)] = c.text;
    const auto result = checkEntries(entries, kBills, kDolphins);
    if (c.value) {
        ASSERT_TRUE(std::holds_alternative<BoxScore>(result)) << refusal(result).message.text.toStdString();
        const BoxScore& score = std::get<BoxScore>(result);
        // Reads the figure back from the side and field the box index stands for, which also shows
        // that the text landed in the right place.
        const TeamBox& team = sideOfBox(box) == Side::Away ? score.away : score.home;
        EXPECT_EQ(team.*kBoxFields[static_cast<std::size_t>(fieldOfBox(box))].figure, *c.value);
    } else {
        ASSERT_TRUE(std::holds_alternative<Refusal>(result));
        EXPECT_EQ(refusal(result).message, ui::warning(c.message));
        // A refused number names its box by index, here the one box that was changed.
        EXPECT_EQ(refusal(result).box, box);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, WholeNumberTest, ::testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The message names the row caption the user sees, for every box of both teams.
TEST(InputChecksTest, MessageNamesTheRowAndTeamOfEachBox)
{
    // Boxes that share a row share its caption: Comp-Att-Int covers three of them. The names are
    // those of the away team, and the loop derives the home team's from them.
    const std::pair<const char*, const char*> captions[] = {
        {"ScoreA", "Score"},
        {"FirstdownA", "First Downs"},
        {"RushesA", "Rushes-Yards"},
        {"YardsA", "Rushes-Yards"},
        {"PassingA", "Passing"},
        {"PuntreturnsA", "Punt Returns"},
        {"KickoffReturnsA", "Kickoff Returns"},
        {"CompletionsA", "Comp-Att-Int"},
        {"AttemptsA", "Comp-Att-Int"},
        {"InterceptionsA", "Comp-Att-Int"},
        {"SacksA", "Sacked"},
        {"PuntsA", "Punts"},
        {"FumblesA", "Fumbles"},
        {"PenaltiesA", "Penalties-Yards"},
        {"PyardsA", "Penalties-Yards"},
    };
    for (const auto& [awayBox, caption] : captions) {
        for (const auto& [suffix, team] : {std::pair{"A", kBills}, std::pair{"B", kDolphins}}) {
            // Swaps the last letter for the team's suffix: "ScoreA" is cut to "Score" and becomes
            // "ScoreA" again or "ScoreB".
            QString name = QString::fromLatin1(awayBox);
            name.chop(1);
            name += QLatin1String(suffix);
            BoxEntries entries = goodEntries();
            entries.texts[static_cast<std::size_t>(boxNamed(name))] = QStringLiteral("?");
            // With "?" in ScoreB the text must be "Score for Miami Dolphins must be a whole
            // number." The temporary result lives until the end of this statement, so the
            // reference from `refusal` is still valid during the comparison.
            EXPECT_EQ(refusal(checkEntries(entries, kBills, kDolphins)).message.text,
                      QStringLiteral("%1 for %2 must be a whole number.").arg(QLatin1String(caption), team))
                << name.toStdString();
        }
    }
}

} // namespace
} // namespace tv::entry
