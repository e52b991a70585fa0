// A ticket's prize in yuan at one draw: the levels at the draw's announced or fixed amounts,
// the add-on on top, the multiple, what tax leaves of each single bet's prize, and levels whose
// amount the history lacks.
#include "winnings/draw_prize.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "shipped_history.h"

namespace {

using bet::DrawPrize;
using bet::DrawRecord;
using bet::Edition;
using bet::Stake;

TEST(Tax, OnlyAPrizeAboveTenThousandYuanLosesAFifth) {
    const std::pair<int64_t, int64_t> kCases[] = {
        {5, 500},       {10000, 1000000}, {10001, 800080}, {131383, 10510640},  // 105,106.40 yuan
        {6666, 666600}, {0, 0},
    };
    for (const auto& [yuan, cents] : kCases) {
        EXPECT_EQ(bet::AfterTaxCents(yuan), cents) << yuan;
    }
}

// A 2019 draw: 5+1 paid 12,000 and its add-on 9,000 per bet; 5+2 was not won.
DrawRecord Draw2019() {
    DrawRecord draw;
    draw.number = {20, 1};
    draw.levels[0] = {0, std::nullopt};
    draw.levels[1] = {3, 12000};
    draw.addOn[0] = {0, std::nullopt};
    draw.addOn[1] = {1, 9000};
    return draw;
}

bet::ClassCounts Classes(std::initializer_list<std::tuple<int, int, int32_t>> entries) {
    bet::ClassCounts classes{};
    for (const auto& [f, b, bets] : entries) {
        classes[static_cast<size_t>(f)][static_cast<size_t>(b)] = bets;
    }
    return classes;
}

TEST(DrawPrize, FloatingLevelsAtTheDrawsAmountsFixedAtTheEditions) {
    // 5+1 (level 2), 5+0 (level 3, 10,000 exactly), two of 3+1 (level 8, 15).
    const bet::ClassCounts classes = Classes({{5, 1, 1}, {5, 0, 1}, {3, 1, 2}, {0, 0, 40}});
    const DrawPrize plain = PriceAtDraw(classes, Draw2019(), {Edition::k2019, false}, {});
    ASSERT_EQ(plain.wins.size(), 3u);
    EXPECT_EQ(plain.wins[0].level, 2);
    EXPECT_EQ(plain.wins[0].yuan, 12000);
    EXPECT_EQ(plain.wins[1].level, 3);
    EXPECT_EQ(plain.wins[1].yuan, 10000);
    EXPECT_EQ(plain.wins[2].level, 8);
    EXPECT_EQ(plain.wins[2].bets, 2);
    EXPECT_EQ(plain.wins[2].yuan, 15);
    EXPECT_FALSE(plain.wins[2].addOnYuan);
    EXPECT_TRUE(plain.Complete());
    EXPECT_EQ(plain.knownYuan, 12000 + 10000 + 30);
    // 12,000 is taxed, 10,000 is not.
    EXPECT_EQ(plain.knownAfterTaxCents, 960000 + 1000000 + 3000);

    // The add-on's 9,000 is a prize of its own, below the threshold though 21,000 with the
    // basic; the fixed 2019 levels pay no add-on. Three times over: the threshold stays.
    const DrawPrize addOn =
        PriceAtDraw(classes, Draw2019(), {Edition::k2019, false}, {.addOn = true, .multiple = 3});
    EXPECT_EQ(addOn.wins[0].bets, 3);
    EXPECT_EQ(addOn.wins[0].addOnYuan, 9000);
    EXPECT_EQ(addOn.wins[1].addOnYuan, 0);
    EXPECT_EQ(addOn.wins[2].bets, 6);
    EXPECT_EQ(addOn.knownYuan, 3 * (12000 + 9000 + 10000 + 30));
    EXPECT_EQ(addOn.knownAfterTaxCents, 3 * (960000 + 900000 + 1000000 + 3000));
}

TEST(DrawPrize, TheFixedAddOnIsItsShareOfTheFixedAmount) {
    // 2009: 4+1 pays 600 and its add-on 300; 3+0 5 and no add-on.
    DrawRecord draw;
    draw.number = {12, 1};
    const DrawPrize prize = PriceAtDraw(Classes({{4, 1, 1}, {3, 0, 2}}), draw,
                                        {Edition::k2009, false}, {.addOn = true, .multiple = 2});
    ASSERT_EQ(prize.wins.size(), 2u);
    EXPECT_EQ(prize.wins[0].level, 5);
    EXPECT_EQ(prize.wins[0].addOnYuan, 300);
    EXPECT_EQ(prize.wins[1].level, 8);
    EXPECT_EQ(prize.wins[1].addOnYuan, 0);
    EXPECT_EQ(prize.knownYuan, 2 * 900 + 4 * 5);
}

TEST(DrawPrize, LevelsWithoutAKnownAmountAreNamedAndLeftOutOfTheSum) {
    // 5+2 with nobody else: the draw announced no amount for it.
    const DrawPrize first =
        PriceAtDraw(Classes({{5, 2, 1}, {0, 2, 1}}), Draw2019(), {Edition::k2019, false}, {});
    EXPECT_EQ(first.unknownLevels, std::vector<int32_t>{1});
    EXPECT_FALSE(first.wins[0].known);
    EXPECT_EQ(first.knownYuan, 5);
    // The add-on of 5+2 is unknown too; 5+1's basic amount alone is not enough with it.
    DrawRecord noAddOn = Draw2019();
    noAddOn.addOn[1].yuan.reset();
    EXPECT_TRUE(PriceAtDraw(Classes({{5, 1, 1}}), noAddOn, {Edition::k2019, false}, {}).Complete());
    EXPECT_EQ(PriceAtDraw(Classes({{5, 1, 1}}), noAddOn, {Edition::k2019, false}, {.addOn = true})
                  .unknownLevels,
              std::vector<int32_t>{2});
    // 2026 with the pool carried in unknown: its fixed amounts are unknown too, except none.
    const DrawPrize tierless = PriceAtDraw(Classes({{4, 1, 1}, {0, 2, 3}}), DrawRecord{},
                                           {Edition::k2026, std::nullopt}, {});
    EXPECT_EQ(tierless.unknownLevels, (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(tierless.knownYuan, 0);
    const DrawPrize high =
        PriceAtDraw(Classes({{4, 1, 1}, {0, 2, 3}}), DrawRecord{}, {Edition::k2026, true}, {});
    EXPECT_EQ(high.knownYuan, 380 + 3 * 7);
}

TEST(DrawPrize, ATicketOfDraw26095AtItsAnnouncedAmounts) {
    const bet::DrawHistory& history = bet_test::ShippedHistory();
    const size_t index = history.IndexOf({26, 95}).value();
    const bet::DrawPricing pricing = bet::PricingAt(history, index);
    EXPECT_EQ(pricing.edition, Edition::k2026);
    EXPECT_EQ(pricing.poolHigh, false);
    // The first prize of 7,103,866 and a 5+1 of 60,688 (add-on 48,550, 2026's 80 %).
    const DrawPrize prize = PriceAtDraw(Classes({{5, 2, 1}, {5, 1, 1}, {4, 2, 1}}),
                                        history.Draws()[index], pricing, {});
    EXPECT_EQ(prize.knownYuan, 7103866 + 60688 + 5000);
    EXPECT_EQ(prize.knownAfterTaxCents, int64_t{710386600} * 8 / 10 + 6068800 * 8 / 10 + 500000);
    // Nobody bought the add-on's first prize, so its amount is unknown.
    EXPECT_EQ(PriceAtDraw(Classes({{5, 2, 1}}), history.Draws()[index], pricing, {.addOn = true})
                  .unknownLevels,
              std::vector<int32_t>{1});
}

// A slip's lines at one draw add up exactly to the largest 64-bit total; one more yuan, cent or
// bet sets the flag of what passed, and a line already too large keeps its sum too large.
TEST(DrawPrize, TheLinesSumsAreExactUpToSixtyFourBitsAndFlaggedPastThem) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    const auto line = [](int64_t bets, int64_t yuan, int64_t cents) {
        DrawPrize prize;
        prize.wins.push_back(
            {.level = 2, .bets = bets, .yuan = 1, .addOnYuan = std::nullopt, .known = true});
        prize.knownYuan = yuan;
        prize.knownAfterTaxCents = cents;
        return prize;
    };
    const struct {
        DrawPrize second;
        bool tooLarge;
        bool afterTaxTooLarge;
    } kCases[] = {
        {line(10, 1000, 100000), false, false},
        {line(11, 1000, 100000), true, false},
        {line(10, 1001, 100000), true, false},
        {line(10, 1000, 100001), false, true},
        {line(11, 1001, 100001), true, true},
        {[&line] {
             DrawPrize carried = line(1, 1, 1);
             carried.tooLarge = true;
             carried.afterTaxTooLarge = true;
             return carried;
         }(),
         true, true},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(std::to_string(each.second.wins[0].bets) + " bets, " +
                     std::to_string(each.second.knownYuan) + " yuan, " +
                     std::to_string(each.second.knownAfterTaxCents) + " cents");
        DrawPrize total;
        AddPrize(total, line(kMax - 10, kMax - 1000, kMax - 100000));
        AddPrize(total, each.second);
        EXPECT_EQ(total.tooLarge, each.tooLarge);
        EXPECT_EQ(total.afterTaxTooLarge, each.afterTaxTooLarge);
        ASSERT_EQ(total.wins.size(), 1u);
        if (!each.tooLarge) {
            EXPECT_EQ(total.wins[0].bets, kMax);
            EXPECT_EQ(total.knownYuan, kMax);
        }
        if (!each.afterTaxTooLarge) {
            EXPECT_EQ(total.knownAfterTaxCents, kMax);
        }
    }
}

}  // namespace
