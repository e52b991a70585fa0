// The packed history the page carries unpacks to the very draws ReadDrawsCsv read, and bytes
// PackDraws did not write are refused rather than read as some other history.
#include "draws/packed_draws.h"

#include <gtest/gtest.h>

#include "shipped_history.h"

namespace {

TEST(PackedDraws, TheShippedHistoryUnpacksToItsDraws) {
    const auto draws = bet_test::ShippedHistory().Draws();
    const std::optional<std::string> packed = bet::PackDraws(draws);
    ASSERT_TRUE(packed);
    const auto unpacked = bet::UnpackDraws(*packed);
    ASSERT_TRUE(unpacked);
    // The sizes must agree before the loop, which indexes both lists by the same i.
    ASSERT_EQ(unpacked->size(), draws.size());
    for (size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ((*unpacked)[i], draws[i]) << "draw " << bet::DrawNumberText(draws[i].number);
    }
}

TEST(PackedDraws, KeepsUnknownFieldsApartFromZero) {
    bet::DrawRecord draw = bet_test::ShippedHistory().Latest();
    draw.sales = 0;
    draw.pool = std::nullopt;
    // A known 0 beside an unknown amount in the same level: a packing that wrote unknown as 0
    // would bring back a different record.
    draw.levels[0] = {.winners = 0, .yuan = std::nullopt};
    const auto unpacked = bet::UnpackDraws(*bet::PackDraws({&draw, 1}));
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(unpacked->front(), draw);
}

TEST(PackedDraws, RefusesWhatItCannotHoldOrDidNotWrite) {
    bet::DrawRecord negative = bet_test::ShippedHistory().Latest();
    negative.sales = -1;
    // One value that cannot be held refuses the whole history; nothing is packed in part.
    EXPECT_FALSE(bet::PackDraws({&negative, 1}));

    const std::string packed = *bet::PackDraws(bet_test::ShippedHistory().Draws().first(3));
    // The bytes must be used up exactly: one too few is refused, and so is one too many, even a
    // zero byte.
    EXPECT_FALSE(bet::UnpackDraws(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(bet::UnpackDraws(packed + '\0'));
    EXPECT_FALSE(bet::UnpackDraws(""));
    // Input too short to be three draws must come back as a refusal, not as an empty or partial
    // history.
    EXPECT_FALSE(bet::UnpackDraws("\xff\xff\xff\x0f"));
}

}  // namespace
