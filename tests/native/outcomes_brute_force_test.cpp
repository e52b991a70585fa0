// Every draw of the game, one zone at a time, against a ticket of real numbers: each draw is
// classified by the ticket's numbers it hits, and each outcome's prize is worked out by laying
// every single bet of the ticket beside one draw of that outcome. Nothing here uses a count
// formula; the engine's table must say the same.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "outcome_tickets.h"

namespace {

using bet_test::FormBet;
using bet_test::FormKind;
using bet_test::GroupHits;
using Mask = uint64_t;

constexpr int kBasicZone = 35;
constexpr int kSpecialZone = 12;

struct ZoneGroups {
    Mask bankers = 0;
    Mask drags = 0;
};

// Numbers are handed out in a scrambled order (a step coprime with the zone's size), so that
// no group is a run of neighbours.
ZoneGroups Numbers(int zone, int step, int bankers, int drags) {
    ZoneGroups groups;
    for (int i = 0; i < bankers + drags; ++i) {
        const Mask number = Mask{1} << ((i * step) % zone);
        (i < bankers ? groups.bankers : groups.drags) |= number;
    }
    return groups;
}

// Calls visit with the mask of every k-subset of the numbers in `from`.
template <class Visit>
void ForEachSubset(Mask from, int k, Mask chosen, Visit& visit) {
    if (k == 0) {
        visit(chosen);
        return;
    }
    if (std::popcount(from) < k) {
        return;
    }
    const Mask lowest = from & (~from + 1);
    ForEachSubset(from & ~lowest, k - 1, chosen | lowest, visit);
    ForEachSubset(from & ~lowest, k, chosen, visit);
}

struct ZoneClass {
    int64_t draws = 0;
    Mask example = 0;  // one draw of the class
};

// Draws of the zone by (bankers hit, drags hit).
using ZoneTally = std::map<std::pair<int, int>, ZoneClass>;

ZoneTally TallyDraws(int zone, int drawn, const ZoneGroups& groups) {
    ZoneTally tally;
    int64_t all = 0;
    auto count = [&](Mask draw) {
        ZoneClass& cls =
            tally[{std::popcount(draw & groups.bankers), std::popcount(draw & groups.drags)}];
        if (cls.draws++ == 0) {
            cls.example = draw;
        }
        ++all;
    };
    ForEachSubset((Mask{1} << zone) - 1, drawn, 0, count);
    EXPECT_EQ(all, zone == kBasicZone ? 324632 : 66);
    return tally;
}

// The zone parts of the ticket's single bets, by how many numbers of the draw each holds.
std::vector<int64_t> PartsByHits(const ZoneGroups& groups, int pick, Mask draw) {
    std::vector<int64_t> parts(pick + 1, 0);
    auto count = [&](Mask dragsChosen) {
        ++parts[std::popcount((groups.bankers | dragsChosen) & draw)];
    };
    ForEachSubset(groups.drags, pick - std::popcount(groups.bankers), 0, count);
    return parts;
}

struct Prize {
    int64_t a = 0;
    int64_t b = 0;
    int64_t c = 0;
    int64_t yuan = 0;

    friend bool operator==(const Prize&, const Prize&) = default;
};

// The windows' prize table, written out: floating 5+2, 5+1, 5+0, then the fixed amounts.
Prize PrizeOf(const std::vector<int64_t>& basic, const std::vector<int64_t>& special) {
    const auto n = [&](int f, int b) { return basic[f] * special[b]; };
    return {n(5, 2), n(5, 1), n(5, 0),
            3000 * n(4, 2) + 500 * n(4, 1) + 200 * (n(4, 0) + n(3, 2)) + 10 * (n(3, 1) + n(2, 2)) +
                5 * (n(3, 0) + n(2, 1) + n(1, 2) + n(0, 2))};
}

struct Expected {
    int64_t draws;
    Prize prize;
};

void ExpectMatchesBruteForce(const FormBet& form) {
    SCOPED_TRACE(form.Name());
    const bet_test::TicketShape shape = form.Shape();
    const ZoneGroups basic = Numbers(kBasicZone, 13, shape.basicBankers, shape.basicDrags);
    const ZoneGroups special = Numbers(kSpecialZone, 5, shape.specialBankers, shape.specialDrags);
    const ZoneTally basicDraws = TallyDraws(kBasicZone, 5, basic);
    const ZoneTally specialDraws = TallyDraws(kSpecialZone, 2, special);

    std::map<std::vector<int32_t>, Expected> expected;
    int64_t all = 0;
    int64_t winning = 0;
    for (const auto& [basicHits, basicClass] : basicDraws) {
        const std::vector<int64_t> basicParts = PartsByHits(basic, 5, basicClass.example);
        for (const auto& [specialHits, specialClass] : specialDraws) {
            const GroupHits hits{basicHits.first, basicHits.second, specialHits.first,
                                 specialHits.second};
            const Prize prize = PrizeOf(basicParts, PartsByHits(special, 2, specialClass.example));
            const int64_t draws = basicClass.draws * specialClass.draws;
            expected[form.HitArguments(hits)] = {draws, prize};
            all += draws;
            winning += prize == Prize{} ? 0 : draws;
        }
    }
    ASSERT_EQ(all, 21425712);

    const bet::OutcomeTable table = form.Outcomes();
    ASSERT_EQ(table.status, bet::OutcomeStatus::kComputed);
    EXPECT_EQ(table.draws, all);
    EXPECT_EQ(table.winningDraws, winning);
    EXPECT_EQ(table.outcomes.size(), expected.size());
    for (const bet::BetOutcome& outcome : table.outcomes) {
        SCOPED_TRACE(outcome.hits.text);
        const auto found = expected.find(outcome.hits.counts);
        ASSERT_NE(found, expected.end()) << "an outcome no draw gives";
        EXPECT_EQ(outcome.draws, found->second.draws);
        const Prize engine{outcome.prize.a, outcome.prize.b, outcome.prize.c,
                           outcome.prize.fixedYuan};
        EXPECT_EQ(engine, found->second.prize);
    }
}

TEST(OutcomesBruteForce, Compound) {
    for (const std::vector<uint32_t>& bet :
         std::vector<std::vector<uint32_t>>{{5, 2}, {7, 3}, {6, 12}, {10, 9}, {18, 2}, {9, 12}}) {
        ExpectMatchesBruteForce({FormKind::kCompound, bet});
    }
}

TEST(OutcomesBruteForce, FrontBanker) {
    // Among them tickets that name all 35 basic numbers, so every draw hits five of them.
    for (const std::vector<uint32_t>& bet : std::vector<std::vector<uint32_t>>{
             {1, 5, 2}, {2, 10, 5}, {4, 31, 12}, {3, 32, 2}, {1, 23, 2}, {2, 33, 2}}) {
        ExpectMatchesBruteForce({FormKind::kFront, bet});
    }
}

TEST(OutcomesBruteForce, RearBanker) {
    // 11 drags and the banker name every special number.
    for (const std::vector<uint32_t>& bet :
         std::vector<std::vector<uint32_t>>{{5, 2}, {7, 2}, {16, 2}, {12, 11}, {5, 11}, {8, 5}}) {
        ExpectMatchesBruteForce({FormKind::kRear, bet});
    }
}

TEST(OutcomesBruteForce, MixedBanker) {
    for (const std::vector<uint32_t>& bet : std::vector<std::vector<uint32_t>>{
             {1, 5, 2}, {2, 10, 5}, {2, 28, 3}, {4, 31, 11}, {1, 14, 9}, {3, 6, 4}}) {
        ExpectMatchesBruteForce({FormKind::kMixed, bet});
    }
}

}  // namespace
