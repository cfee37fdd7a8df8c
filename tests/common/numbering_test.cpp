/*
 * Pins three small conversions: game numbers to slot ordinals and back, exact matching of league
 * texts, and twips to pixels.
 */
#include "common/league.h"
#include "common/slots.h"
#include "common/twips.h"

#include <gtest/gtest.h>

namespace tv::common {
namespace {

TEST(SlotNumbering, GameGSitsAtOrdinalsTwoGMinusOneAndTwoG)
{
    EXPECT_EQ(awayOrdinal(1), 1);
    EXPECT_EQ(homeOrdinal(1), 2);
    EXPECT_EQ(awayOrdinal(4), 7);
    EXPECT_EQ(homeOrdinal(4), 8);
    EXPECT_EQ(awayOrdinal(15), 29);
    EXPECT_EQ(homeOrdinal(15), 30);
    // Both ordinals of a pair lead to the same game: 17 is the away slot of game 9 and 18 its home
    // slot.
    EXPECT_EQ(gameOfOrdinal(17), 9);
    EXPECT_EQ(gameOfOrdinal(18), 9);
}

TEST(League, DivisionsAndSurfacesMatchExactly)
{
    EXPECT_EQ(divisionIndex("NFC East"), 3);
    EXPECT_EQ(divisionIndex("nfc east"), std::nullopt);
    EXPECT_EQ(surfaceFromText("Turf"), Surface::Turf);
    EXPECT_EQ(surfaceFromText("turf"), std::nullopt);
    EXPECT_TRUE(isNoGame("No Game"));
    EXPECT_FALSE(isNoGame("no game"));
}

TEST(Twips, FifteenToThePixelAt96Dpi)
{
    // 9360 / 15 is exactly 624, while 1900 / 15 is 126.67 and rounds to 127. At 120 dpi the 1440
    // twips of an inch make 120 pixels.
    EXPECT_EQ(twipsToPixels(9360, 96), 624);
    EXPECT_EQ(twipsToPixels(1900, 96), 127);
    EXPECT_EQ(twipsToPixels(1440, 120), 120);
}

} // namespace
} // namespace tv::common
