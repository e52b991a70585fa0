// Lines of a choice: how many the choice allows, counted against brute force; every refusal;
// each line holds what is included and nothing excluded; no line twice, down to the last one.
#include "picks/line_picks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "binomial.h"
#include "test_random_sources.h"

namespace {

using bet::PickChoice;
using bet::PickFault;
using bet::ZoneChoice;
using bet_test::Binomial;
using bet_test::SplitMixSource;

// Both zones are taken by value and moved into the result, so a call can pass braced lists,
// written {included, excluded, count}.
PickChoice Choice(ZoneChoice basic, ZoneChoice special) {
    return PickChoice{std::move(basic), std::move(special)};
}

bool Holds(const std::vector<int32_t>& numbers, int32_t number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// The zone's lines counted one by one: every set of `count` numbers of 1 … size (a bit mask,
// the next of the same size by Gosper's step) that holds each included number and no excluded.
int64_t CountByHand(const ZoneChoice& zone, int32_t size) {
    int64_t lines = 0;
    const uint64_t end = uint64_t{1} << size;
    // Starts from the lowest `count` bits: count 5 gives 0b11111, the numbers 1 to 5. The count
    // must be at least 1, since a zero mask would make `low` zero and the step below divide by it.
    for (uint64_t mask = (uint64_t{1} << zone.count) - 1; mask < end;) {
        const auto has = [mask](int32_t number) { return (mask >> (number - 1) & 1) != 0; };
        // Both tests hold for empty lists, so a zone with nothing included or excluded counts
        // every combination.
        if (std::all_of(zone.included.begin(), zone.included.end(), has) &&
            std::none_of(zone.excluded.begin(), zone.excluded.end(), has)) {
            ++lines;
        }
        // From 0b0110, `low` is 0b0010 and `carried` 0b1000; the changed bits 0b1110, shifted by 2
        // and divided by `low`, leave 0b0001. The next mask is 0b1001, again with two bits set.
        const uint64_t low = mask & -mask;
        const uint64_t carried = mask + low;
        mask = carried | (((carried ^ mask) >> 2) / low);
    }
    return lines;
}

TEST(PossibleLines, AgainstCountingEveryLine) {
    struct Case {
        ZoneChoice basic;
        ZoneChoice special;
    };
    const Case cases[] = {
        {{{}, {}, 5}, {{}, {}, 2}},
        {{{3, 8}, {}, 5}, {{5}, {}, 2}},
        {{{}, {20, 21, 22}, 5}, {{}, {11, 12}, 2}},
        {{{1, 35}, {2, 34}, 6}, {{12}, {1}, 3}},
        {{{7}, {1, 2, 3, 4, 5, 6, 8, 9}, 5}, {{}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2}},
        {{{1, 2, 3, 4, 5}, {}, 5}, {{1, 2}, {}, 2}},
    };
    // The zones are filled independently, so the expected total is a product. With 3 and 8
    // included, three places are filled from 33 numbers, 5456 ways, times 11 for the special zone:
    // 60016.
    for (const Case& each : cases) {
        const int64_t basic = CountByHand(each.basic, 35);
        const int64_t special = CountByHand(each.special, 12);
        EXPECT_EQ(bet::PossibleLines(Choice(each.basic, each.special)), basic * special);
    }
}

TEST(PossibleLines, BeyondThirtyTwoBits) {
    // C(35, 17) · C(12, 6) = 4,537,567,650 · 924.
    EXPECT_EQ(bet::PossibleLines(Choice({{}, {}, 17}, {{}, {}, 6})),
              Binomial(35, 17) * Binomial(12, 6));
    EXPECT_GT(Binomial(35, 17), int64_t{1} << 32);
    // The included number takes a place and both named numbers leave the pool: 17 places from 33
    // numbers, then 6 from 10.
    EXPECT_EQ(bet::PossibleLines(Choice({{1}, {2}, 18}, {{1}, {2}, 7})),
              Binomial(33, 17) * Binomial(10, 6));
}

TEST(CheckPick, EveryRefusal) {
    // `number` is the number at fault, or 0 where the fault is not about one number. `special`
    // marks the special zone for faults of its numbers; shape, cap and too-few faults carry false
    // whichever zone causes them.
    struct Case {
        PickChoice choice;
        int64_t lines;
        PickFault fault;
        bool special;
        int32_t number;
    };
    const PickChoice plain;
    // The lines times the single bets in each may not pass 10000. A 19+2 line is already C(19, 5)
    // = 11628 single bets, so even one is refused, while the default choice makes one bet a line
    // and is refused from 10001.
    const Case cases[] = {
        {plain, 0, PickFault::kNoLines, false, 0},
        {plain, -3, PickFault::kNoLines, false, 0},
        {Choice({{}, {}, 4}, {{}, {}, 2}), 1, PickFault::kShapeOutOfRange, false, 0},
        {Choice({{}, {}, 36}, {{}, {}, 2}), 1, PickFault::kShapeOutOfRange, false, 0},
        {Choice({{}, {}, 5}, {{}, {}, 1}), 1, PickFault::kShapeOutOfRange, false, 0},
        {Choice({{}, {}, 5}, {{}, {}, 13}), 1, PickFault::kShapeOutOfRange, false, 0},
        {Choice({{36}, {}, 5}, {{}, {}, 2}), 1, PickFault::kNumberOutsideZone, false, 36},
        {Choice({{}, {0}, 5}, {{}, {}, 2}), 1, PickFault::kNumberOutsideZone, false, 0},
        {Choice({{}, {}, 5}, {{13}, {}, 2}), 1, PickFault::kNumberOutsideZone, true, 13},
        {Choice({{4, 9, 4}, {}, 5}, {{}, {}, 2}), 1, PickFault::kRepeatedNumber, false, 4},
        {Choice({{}, {}, 5}, {{}, {7, 7}, 2}), 1, PickFault::kRepeatedNumber, true, 7},
        {Choice({{3, 8}, {9, 8}, 5}, {{}, {}, 2}), 1, PickFault::kIncludedAndExcluded, false, 8},
        {Choice({{}, {}, 5}, {{5}, {5}, 2}), 1, PickFault::kIncludedAndExcluded, true, 5},
        {Choice({{1, 2, 3, 4, 5, 6}, {}, 5}, {{}, {}, 2}), 1, PickFault::kTooManyIncluded, false,
         0},
        {Choice({{}, {}, 7}, {{1, 2, 3, 4}, {}, 3}), 1, PickFault::kTooManyIncluded, true, 0},
        // 7+3 is 63 single bets: 158 lines are 9954, 159 are 10017.
        {Choice({{}, {}, 7}, {{}, {}, 3}), 159, PickFault::kOverCap, false, 0},
        {Choice({{}, {}, 19}, {{}, {}, 2}), 1, PickFault::kOverCap, false, 0},
        {plain, 10001, PickFault::kOverCap, false, 0},
        // Four numbers left for the five of the basic zone; one line only.
        {Choice({{}, {}, 5}, {{}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 2}), 1,
         PickFault::kTooFewPossible, false, 0},
        {Choice({{1, 2, 3, 4, 5}, {}, 5}, {{1, 2}, {}, 2}), 2, PickFault::kTooFewPossible, false,
         0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.fault));
        const auto refusal = bet::CheckPick(each.choice, each.lines);
        // The checks below read through `refusal`, so an accepted choice must end the test here.
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->fault, each.fault);
        EXPECT_EQ(refusal->special, each.special);
        EXPECT_EQ(refusal->number, each.number);
    }
    // The accepted side of three limits: 158 · 63 = 9954 bets, exactly 10000 bets, and the single
    // line that a fully fixed choice allows.
    EXPECT_FALSE(bet::CheckPick(Choice({{}, {}, 7}, {{}, {}, 3}), 158));
    EXPECT_FALSE(bet::CheckPick(plain, 10000));
    EXPECT_FALSE(bet::CheckPick(Choice({{1, 2, 3, 4, 5}, {}, 5}, {{1, 2}, {}, 2}), 1));
}

TEST(PickLines, EachLineHoldsTheIncludedAndNoExcludedNumber) {
    // Five basic places are filled from 29 free numbers and two special ones from 9, so 150 lines
    // are a small part of the 4,275,180 possible. At 63 single bets each they make 9450, within
    // the cap.
    const PickChoice choice = Choice({{1, 35}, {2, 3, 17, 34}, 7}, {{12}, {1, 11}, 3});
    SplitMixSource source(29);
    const auto lines = bet::PickLines(choice, 150, source);
    ASSERT_EQ(lines.size(), 150U);
    std::set<std::pair<std::vector<int32_t>, std::vector<int32_t>>> distinct;
    for (const bet::PickedLine& line : lines) {
        ASSERT_EQ(line.basic.size(), 7U);
        ASSERT_EQ(line.special.size(), 3U);
        // is_sorted accepts equal neighbours, so adjacent_find has to rule them out. Sorted order
        // also lets front() and back() bound the whole line, and the size checks above keep both
        // calls valid.
        ASSERT_TRUE(std::is_sorted(line.basic.begin(), line.basic.end()));
        ASSERT_TRUE(std::is_sorted(line.special.begin(), line.special.end()));
        ASSERT_EQ(std::adjacent_find(line.basic.begin(), line.basic.end()), line.basic.end());
        ASSERT_EQ(std::adjacent_find(line.special.begin(), line.special.end()), line.special.end());
        ASSERT_GE(line.basic.front(), 1);
        ASSERT_LE(line.basic.back(), 35);
        ASSERT_GE(line.special.front(), 1);
        ASSERT_LE(line.special.back(), 12);
        for (const int32_t number : choice.basic.included) {
            EXPECT_TRUE(Holds(line.basic, number));
        }
        for (const int32_t number : choice.basic.excluded) {
            EXPECT_FALSE(Holds(line.basic, number));
        }
        EXPECT_TRUE(Holds(line.special, 12));
        EXPECT_FALSE(Holds(line.special, 1) || Holds(line.special, 11));
        // The set drops a line equal in both zones, so its size matches only if no line repeats.
        // Lines that share just one zone still count as different.
        distinct.emplace(line.basic, line.special);
    }
    EXPECT_EQ(distinct.size(), lines.size());
}

TEST(PickLines, AsManyLinesAsTheChoiceAllowsAreEachOfThem) {
    // Two basic numbers left for the fifth place, three special ones for the second: six lines.
    const PickChoice choice = Choice({{1, 2, 3, 4},
                                      {5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                       20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33},
                                      5},
                                     {{12}, {1, 2, 3, 4, 5, 6, 7, 8}, 2});
    ASSERT_EQ(bet::PossibleLines(choice), 6);
    ASSERT_FALSE(bet::CheckPick(choice, 6));
    // Asking for all six leaves no spare: the last pick has a single line left to find. Twenty
    // seeds try this.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SplitMixSource source(seed);
        std::set<std::pair<std::vector<int32_t>, std::vector<int32_t>>> lines;
        for (const bet::PickedLine& line : bet::PickLines(choice, 6, source)) {
            lines.emplace(line.basic, line.special);
        }
        ASSERT_EQ(lines.size(), 6U);
        // The lines are sorted, so the free basic number, above 1 to 4, comes last, and the free
        // special one, below 12, comes first.
        for (const auto& [basic, special] : lines) {
            EXPECT_TRUE(basic.back() == 34 || basic.back() == 35);
            EXPECT_TRUE(special.front() >= 9 && special.front() <= 11);
        }
    }
}

}  // namespace
