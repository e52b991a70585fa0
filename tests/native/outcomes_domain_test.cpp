// Every bet of every form: refused exactly when the windows or the special zone refuse it, and
// otherwise a table whose draws add up to all the game's draws, whose outcomes each hold the
// draws of the product formula and the very prize the form's query gives for those hits, in
// order from the best prize down.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "arith/rules.h"
#include "binomial.h"
#include "compound/compound_bet.h"
#include "compound/compound_outcomes.h"
#include "front_banker/front_banker_bet.h"
#include "front_banker/front_banker_outcomes.h"
#include "mixed_banker/mixed_banker_bet.h"
#include "mixed_banker/mixed_banker_outcomes.h"
#include "outcome_tickets.h"
#include "rear_banker/rear_banker_bet.h"
#include "rear_banker/rear_banker_outcomes.h"

namespace {

using bet::BetOutcome;
using bet::OutcomeStatus;
using bet::OutcomeTable;
using bet_test::Binomial;
using bet_test::FormBet;
using bet_test::FormKind;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// Draws of one zone that hit exactly these counts of its groups.
int64_t ZoneDraws(int64_t zone, int64_t drawn, int64_t bankers, int64_t drags, int64_t bankerHits,
                  int64_t dragHits) {
    // Chooses the hits from each group and the rest of the draw from the numbers the ticket does
    // not name. In the special zone with 1 banker and 3 drags, hitting just the banker takes 1 * 1
    // * C(8, 1) = 8 draws. TableHolds also asks for hits that cannot happen, such as 4 bankers and
    // 5 drags among 5 numbers, and relies on a product of 0 for them.
    return Binomial(bankers, bankerHits) * Binomial(drags, dragHits) *
           Binomial(zone - bankers - drags, drawn - bankerHits - dragHits);
}

// What the form's query says for the bet and these hits: its prize and hit-type texts.
struct QueryTexts {
    std::string prize;
    std::string hitType;
};

// The hits must be in the order HitArguments gives for the form, since they are passed on by
// position. A compound query answers for the whole prize table at once, so its cell is looked up
// by the hits; the banker forms take the hits as arguments and answer for that one case.
QueryTexts Query(const FormBet& form, const std::vector<int32_t>& hits,
                 const bet::PrizeRules& rules) {
    const auto h = [&hits](size_t i) { return static_cast<uint32_t>(hits[i]); };
    const std::vector<uint32_t>& b = form.bet;
    bet::BankerBetResult result;
    switch (form.kind) {
        case FormKind::kCompound: {
            const bet::CompoundResult compound = bet::QueryCompoundBet(b[0], b[1], rules);
            for (size_t cell = 0; cell < bet::kPrizeTable.size(); ++cell) {
                if (bet::kPrizeTable[cell].basicHits == hits[0] &&
                    bet::kPrizeTable[cell].specialHits == hits[1]) {
                    return {compound.texts.prizes[cell], bet::MatchClassName(hits[0], hits[1])};
                }
            }
            // The outcomes without a cell of their own win nothing: no single bet can hit more
            // than the outcome does.
            return {"0", bet::MatchClassName(hits[0], hits[1])};
        }
        case FormKind::kFront:
            result = bet::QueryFrontBankerBet({b[0], b[1], b[2], h(0), h(1), h(2)}, rules);
            break;
        case FormKind::kRear:
            result = bet::QueryRearBankerBet({b[0], b[1], h(0), h(1), h(2)}, rules);
            break;
        case FormKind::kMixed:
            // The literal 1 is the single special banker, which the bet part does not carry; it
            // has to agree with Shape.
            result = bet::QueryMixedBankerBet({b[0], b[1], 1, b[2], h(0), h(1), h(2), h(3)}, rules);
            break;
    }
    // A refusal becomes a text of its own, so TableHolds reports it as a mismatch instead of
    // comparing texts that were not worked out.
    if (result.outcome != bet::QueryOutcome::kComputed) {
        return {"query refused", ""};
    }
    return {result.texts.prize, result.texts.hitType};
}

// The refusal a bet must get, worked out from its shape; kComputed when there is none.
OutcomeStatus ExpectedStatus(const FormBet& form) {
    // The order of the tests matters, as a bet can break several limits and gets the status of the
    // first. Front {4, 34, 12} names 38 basic numbers and stops at kCheckFailed, whatever its
    // number of bets. Rear {5, 12} names 13 special numbers but makes only 12 bets, so it passes
    // the cap and ends at kZoneOverrun.
    const bet_test::TicketShape shape = form.Shape();
    if (shape.basicBankers + shape.basicDrags > 35) {
        return OutcomeStatus::kCheckFailed;
    }
    // Bankers are in every single bet, so the drags fill only the places left. Mixed {2, 28, 3}
    // makes C(28, 3) * C(3, 1) = 3276 * 3 = 9828 bets.
    const int64_t bets = Binomial(shape.basicDrags, 5 - shape.basicBankers) *
                         Binomial(shape.specialDrags, 2 - shape.specialBankers);
    if (bets > kMaxBets) {
        return OutcomeStatus::kOverCap;
    }
    if (shape.specialBankers + shape.specialDrags > 12) {
        return OutcomeStatus::kZoneOverrun;
    }
    return OutcomeStatus::kComputed;
}

// Reads the text and not the amounts, so the winning total summed from it also ties the texts to
// the table's own winningDraws.
bool Wins(const BetOutcome& outcome) {
    return outcome.prizeText != "0";
}

// A player ranks prizes by a, then b, then c, then yuan, more before fewer; equal prizes go by
// hits, more before fewer.
auto Rank(const BetOutcome& outcome) {
    // Tuples compare from left to right, so the field order is the ranking and the larger tuple is
    // the better outcome. The hits come last and only settle equal prizes.
    return std::make_tuple(outcome.prize.a, outcome.prize.b, outcome.prize.c,
                           outcome.prize.fixedYuan, outcome.hits.counts);
}

// Checks one bet's table in stages: the status, each listed outcome against the query and its
// neighbour, each possible hit combination against the product formula, then the totals. The first
// mismatch is returned as the failure text, to which the callers add the bet's name.
AssertionResult TableHolds(const FormBet& form, const bet::PrizeRules& rules) {
    const OutcomeTable table = form.Outcomes(rules);
    const OutcomeStatus status = ExpectedStatus(form);
    if (table.status != status) {
        return AssertionFailure() << "status " << static_cast<int>(table.status) << ", expected "
                                  << static_cast<int>(status);
    }
    if (status != OutcomeStatus::kComputed) {
        // A bet refused for one of ExpectedStatus's reasons must say why and list nothing; there
        // is then no table left to check.
        if (table.message.empty() || !table.outcomes.empty()) {
            return AssertionFailure() << "refused without a message or with outcomes";
        }
        return AssertionSuccess();
    }
    const bet_test::TicketShape shape = form.Shape();
    int64_t draws = 0;
    int64_t winning = 0;
    std::set<std::vector<int32_t>> seen;
    const BetOutcome* previous = nullptr;
    for (const BetOutcome& outcome : table.outcomes) {
        // insert reports false for hits already seen. Ruling out repeats here is what lets the
        // comparison of sizes further down prove that nothing extra is listed.
        if (!seen.insert(outcome.hits.counts).second) {
            return AssertionFailure() << outcome.hits.text << " listed twice";
        }
        const QueryTexts query = Query(form, outcome.hits.counts, rules);
        if (outcome.prizeText != query.prize || outcome.hits.text != query.hitType) {
            return AssertionFailure()
                   << outcome.hits.text << ": " << outcome.prizeText << ", the query says "
                   << query.hitType << ": " << query.prize;
        }
        // Comparing neighbours is enough, because an order that holds for each adjacent pair holds
        // for the whole list.
        if (previous != nullptr && Rank(*previous) < Rank(outcome)) {
            return AssertionFailure() << previous->hits.text << " before " << outcome.hits.text;
        }
        // Points into table.outcomes, which stays unchanged for the whole loop, so the pointer
        // remains valid.
        previous = &outcome;
        draws += outcome.draws;
        winning += Wins(outcome) ? outcome.draws : 0;
    }
    // Every hit combination that some draw gives must be listed.
    int64_t possible = 0;
    // Bankers hit run up to the bankers named, at most 4 and 1, and drags hit up to the numbers
    // drawn, 5 and 2. Combinations beyond what a draw or the ticket can hold are walked too and
    // drop out with a count of 0.
    for (int32_t bb = 0; bb <= shape.basicBankers; ++bb) {
        for (int32_t bd = 0; bd <= 5; ++bd) {
            for (int32_t sb = 0; sb <= shape.specialBankers; ++sb) {
                for (int32_t sd = 0; sd <= 2; ++sd) {
                    // The zones are drawn independently, so their counts multiply. Compound {5, 2}
                    // with no hits at all has C(30, 5) * C(10, 2) = 142506 * 45 = 6412770 draws.
                    const int64_t count =
                        ZoneDraws(35, 5, shape.basicBankers, shape.basicDrags, bb, bd) *
                        ZoneDraws(12, 2, shape.specialBankers, shape.specialDrags, sb, sd);
                    // A combination without draws must not be expected in the table. Front {1, 34,
                    // 2} names all 35 basic numbers, so missing all of them is impossible.
                    if (count == 0) {
                        continue;
                    }
                    ++possible;
                    const std::vector<int32_t> hits = form.HitArguments({bb, bd, sb, sd});
                    const auto listed = std::find_if(
                        table.outcomes.begin(), table.outcomes.end(),
                        [&hits](const BetOutcome& each) { return each.hits.counts == hits; });
                    if (listed == table.outcomes.end() || listed->draws != count) {
                        return AssertionFailure() << "hits of " << count << " draws missing or "
                                                  << "miscounted";
                    }
                }
            }
        }
    }
    // Each possible combination has been found and none is listed twice, so equal sizes mean that
    // no outcome is listed which no draw gives.
    if (possible != static_cast<int64_t>(table.outcomes.size())) {
        return AssertionFailure() << table.outcomes.size() << " outcomes, " << possible
                                  << " possible";
    }
    // 21425712 is C(35, 5) * C(12, 2) = 324632 * 66. The fixed number is needed beside the table's
    // own total, which would still match the sum if both were wrong alike.
    if (draws != 21425712 || table.draws != draws || table.winningDraws != winning) {
        return AssertionFailure() << "draws " << draws << " (table " << table.draws << "), winning "
                                  << winning << " (table " << table.winningDraws << ")";
    }
    const int64_t bets = Binomial(shape.basicDrags, 5 - shape.basicBankers) *
                         Binomial(shape.specialDrags, 2 - shape.specialBankers);
    if (table.bets != bets) {
        return AssertionFailure() << table.bets << " bets, expected " << bets;
    }
    return AssertionSuccess();
}

// Every bet part of the form within the window's ranges.
std::vector<FormBet> Domain(FormKind kind) {
    std::vector<FormBet> bets;
    switch (kind) {
        case FormKind::kCompound:
            // N and M stay within 35 and 12, so a compound bet can be refused only for its number
            // of bets.
            for (uint32_t N = 5; N <= 35; ++N)
                for (uint32_t M = 2; M <= 12; ++M)
                    bets.push_back({kind, {N, M}});
            break;
        case FormKind::kFront:
            // The ranges are taken independently, so D + T reaches 38. This is the only form here
            // whose basic numbers can overrun the zone, which makes it the one that exercises
            // kCheckFailed.
            for (uint32_t D = 1; D <= 4; ++D)
                for (uint32_t T = 5; T <= 34; ++T)
                    for (uint32_t M = 2; M <= 12; ++M)
                        bets.push_back({kind, {D, T, M}});
            break;
        case FormKind::kRear:
            // With its banker, a T of 12 names 13 special numbers, so those bets must be refused,
            // as kOverCap or kZoneOverrun depending on N.
            for (uint32_t N = 5; N <= 32; ++N)
                for (uint32_t T = 2; T <= 12; ++T)
                    bets.push_back({kind, {N, T}});
            break;
        case FormKind::kMixed:
            // FB + FD is at most 4 + 31 = 35, so the basic zone is never overrun; an RD of 12
            // overruns the special one, as for the rear form.
            for (uint32_t FB = 1; FB <= 4; ++FB)
                for (uint32_t FD = 5; FD <= 31; ++FD)
                    for (uint32_t RD = 2; RD <= 12; ++RD)
                        bets.push_back({kind, {FB, FD, RD}});
            break;
    }
    return bets;
}

void ExpectWholeDomain(FormKind kind) {
    int computed = 0;
    for (const FormBet& form : Domain(kind)) {
        // ASSERT_TRUE leaves this function at the first bet that fails, so one fault does not
        // print a failure for each bet of the form.
        ASSERT_TRUE(TableHolds(form, {})) << form.Name();
        computed += ExpectedStatus(form) == OutcomeStatus::kComputed ? 1 : 0;
    }
    // Guards against a run in which each bet is refused, where TableHolds would pass without
    // having looked at a single outcome.
    EXPECT_GT(computed, 0);
}

TEST(OutcomesDomain, Compound) {
    ExpectWholeDomain(FormKind::kCompound);
}

TEST(OutcomesDomain, FrontBanker) {
    ExpectWholeDomain(FormKind::kFront);
}

TEST(OutcomesDomain, RearBanker) {
    ExpectWholeDomain(FormKind::kRear);
}

TEST(OutcomesDomain, MixedBanker) {
    ExpectWholeDomain(FormKind::kMixed);
}

// Just outside each range of the windows: nothing worked out, no message of the program's own.
TEST(OutcomesDomain, ValuesOutsideTheWindowsRangesAreNotTabulated) {
    // Each pair puts one argument just below and just above its range and keeps the others inside,
    // so only that argument can cause the refusal. The engine is called directly because FormBet
    // fixes the special banker at 1, while the mixed rows also try 0 and 2.
    const OutcomeTable tables[] = {
        bet::CompoundOutcomes(4, 2),          bet::CompoundOutcomes(36, 2),
        bet::CompoundOutcomes(5, 1),          bet::CompoundOutcomes(5, 13),
        bet::FrontBankerOutcomes(0, 5, 2),    bet::FrontBankerOutcomes(5, 5, 2),
        bet::FrontBankerOutcomes(1, 4, 2),    bet::FrontBankerOutcomes(1, 35, 2),
        bet::FrontBankerOutcomes(1, 5, 1),    bet::FrontBankerOutcomes(1, 5, 13),
        bet::RearBankerOutcomes(4, 2),        bet::RearBankerOutcomes(33, 2),
        bet::RearBankerOutcomes(5, 1),        bet::RearBankerOutcomes(5, 13),
        bet::MixedBankerOutcomes(0, 5, 1, 2), bet::MixedBankerOutcomes(5, 5, 1, 2),
        bet::MixedBankerOutcomes(1, 4, 1, 2), bet::MixedBankerOutcomes(1, 32, 1, 2),
        bet::MixedBankerOutcomes(1, 5, 0, 2), bet::MixedBankerOutcomes(1, 5, 2, 2),
        bet::MixedBankerOutcomes(1, 5, 1, 1), bet::MixedBankerOutcomes(1, 5, 1, 13),
    };
    for (const OutcomeTable& table : tables) {
        EXPECT_EQ(table.status, OutcomeStatus::kOutOfRange);
        // The opposite of the refusals in TableHolds, which must carry a message.
        EXPECT_TRUE(table.message.empty());
        EXPECT_TRUE(table.outcomes.empty());
    }
}

// The rules reach every outcome's prize as they reach the query's.
TEST(OutcomesDomain, OtherRulesPriceAsTheQuery) {
    // Fields not named keep their defaults. ExpectedStatus takes no rules, so TableHolds also
    // requires that edition, add-on, pool and multiple leave a bet's acceptance unchanged.
    const bet::PrizeRules rules[] = {
        {.edition = bet::Edition::k2019, .addOn = true, .multiple = 3},
        {.edition = bet::Edition::k2026, .poolHigh = true, .multiple = 2},
        {.edition = bet::Edition::k2014, .addOn = true},
    };
    // One bet per form, each small enough to be computed (the mixed one makes 9828 bets), so
    // prizes are compared and not just refusals.
    const FormBet bets[] = {{FormKind::kCompound, {7, 3}},
                            {FormKind::kFront, {2, 10, 5}},
                            {FormKind::kRear, {8, 5}},
                            {FormKind::kMixed, {2, 28, 3}}};
    for (const bet::PrizeRules& each : rules) {
        for (const FormBet& form : bets) {
            ASSERT_TRUE(TableHolds(form, each)) << form.Name();
        }
    }
}

}  // namespace
