// Every valid input of every form, checked against counts worked out another way: the bet count
// by the product formula, the letter counts by closed formulas, the fixed total from the
// classes, and each prize text read back under the notation's rules.
#include <gtest/gtest.h>

#include <string>

#include "banker_cases.h"
#include "binomial.h"
#include "compound/compound_bet.h"
#include "front_banker/front_banker_bet.h"
#include "mixed_banker/mixed_banker_bet.h"
#include "prize_notation.h"
#include "rear_banker/rear_banker_bet.h"

namespace {

using bet::ClassCounts;
using bet_test::Binomial;
using bet_test::PrizeParts;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// Adds in 64 bits although each cell is an int32_t. The total covers winning and losing classes
// alike, so it must equal the number of bets, which is how the tests use it.
int64_t Sum(const ClassCounts& counts) {
    int64_t sum = 0;
    for (const auto& row : counts) {
        for (const int32_t count : row) {
            sum += count;
        }
    }
    return sum;
}

// The first index is the count of front numbers matched and the second the count of special
// numbers matched. The row for five front matches is left out because those prizes are written as
// letters, and the cells that win nothing, such as n[2][0] or n[1][1], do not appear either. With
// n[4][2] = 1 and n[3][2] = 2 the total is 3000 + 200 * 2 = 3400.
int64_t FixedYuan(const ClassCounts& n) {
    return 3000 * n[4][2] + 500 * n[4][1] + 200 * (n[4][0] + n[3][2]) + 10 * (n[3][1] + n[2][2]) +
           5 * (n[3][0] + n[2][1] + n[1][2] + n[0][2]);
}

// The prize text must follow the notation and say what the classes win.
AssertionResult PrizeMatchesClasses(const std::string& text, const ClassCounts& classes,
                                    const PrizeParts& letters) {
    const std::optional<PrizeParts> parts = bet_test::ReadPrizeText(text);
    if (!parts) {
        return AssertionFailure() << "prize text \"" << text << "\" breaks the notation";
    }
    // The fourth field of `letters` is not read: the fixed total is worked out here from the
    // classes, so callers pass 0 for it.
    const PrizeParts expected{letters.a, letters.b, letters.c, FixedYuan(classes)};
    // The letters are held against both the text and the classes. FixedYuan does not look at row
    // 5, so without the second check a wrong top row would go unnoticed as long as the text was
    // right.
    if (*parts != expected || classes[5][2] != letters.a || classes[5][1] != letters.b ||
        classes[5][0] != letters.c) {
        return AssertionFailure() << "prize text \"" << text << "\" does not match the classes";
    }
    return AssertionSuccess();
}

// A query over the cap or evaluated, with its bet count worked out independently.
AssertionResult BetMatches(const bet::BankerBetResult& result, int64_t bets) {
    // Going over the cap means strictly more than kMaxBets, so a bet of exactly kMaxBets has to be
    // evaluated. Callers sort out kCheckFailed beforehand, because any outcome other than kOverCap
    // is compared below as an evaluated one.
    if (result.outcome == bet::QueryOutcome::kOverCap) {
        if (bets <= kMaxBets || !bet_test::AllOutputsEmpty(result.texts)) {
            return AssertionFailure() << "refused " << bets << " bets or kept outputs";
        }
        return AssertionSuccess();
    }
    // Each bet costs 2, and the classes have to share out all the bets with none lost or counted
    // twice.
    if (bets > kMaxBets || result.texts.betCount != std::to_string(bets) ||
        result.texts.cost != std::to_string(2 * bets) || Sum(result.classes) != bets) {
        return AssertionFailure() << "bets " << result.texts.betCount << ", cost "
                                  << result.texts.cost << ", classes " << Sum(result.classes)
                                  << " for " << bets << " bets";
    }
    return AssertionSuccess();
}

TEST(WholeDomain, Compound) {
    for (uint32_t basic = 5; basic <= 35; ++basic) {
        for (uint32_t special = 2; special <= 12; ++special) {
            SCOPED_TRACE(std::to_string(basic) + " + " + std::to_string(special));
            const bet::CompoundResult result = bet::QueryCompoundBet(basic, special);
            // Any 5 of the basic numbers go with any 2 of the special ones: 7 + 3 gives 21 * 3 =
            // 63 bets at a cost of 126.
            const int64_t bets = Binomial(basic, 5) * Binomial(special, 2);
            if (bets > kMaxBets) {
                ASSERT_EQ(result.outcome, bet::CompoundOutcome::kOverCap);
                continue;
            }
            ASSERT_EQ(result.outcome, bet::CompoundOutcome::kComputed);
            ASSERT_EQ(result.texts.betCount, std::to_string(bets));
            ASSERT_EQ(result.texts.cost, std::to_string(2 * bets));
            const int64_t m = special;
            // Cells 0, 1 and 2 have all five front numbers drawn, with two, one and no special
            // numbers hit. Just one front combination then wins, so the letters count only pairs
            // out of the m specials. For m = 4 the rows are 1, 4, 1, then 0, 3, 3, then 0, 0, 6,
            // and each adds up to C(4, 2) = 6.
            const PrizeParts topLetters[] = {
                {1, 2 * (m - 2), Binomial(m - 2, 2), 0},
                {0, m - 1, Binomial(m - 1, 2), 0},
                {0, 0, Binomial(m, 2), 0},
            };
            for (size_t cell = 0; cell < bet::kPrizeTable.size(); ++cell) {
                SCOPED_TRACE("cell " + std::to_string(cell));
                const ClassCounts& classes = result.cellClasses[cell];
                // Every cell is a different result for the same bet, so the total stays the same
                // while its split among the classes changes.
                ASSERT_EQ(Sum(classes), bets);
                // From cell 3 on the expected letters are all zero, which also requires row 5 of
                // the classes to be empty.
                const PrizeParts letters = cell < 3 ? topLetters[cell] : PrizeParts{};
                ASSERT_TRUE(PrizeMatchesClasses(result.texts.prizes[cell], classes, letters));
            }
        }
    }
}

TEST(WholeDomain, FrontBanker) {
    for (uint32_t D = 1; D <= 4; ++D)
        for (uint32_t T = 5; T <= 34; ++T)
            for (uint32_t M = 2; M <= 12; ++M)
                for (uint32_t Dh = 0; Dh <= 4; ++Dh)
                    for (uint32_t Th = 0; Th <= 5; ++Th)
                        for (uint32_t Mh = 0; Mh <= 2; ++Mh) {
                            const bet::BankerBetResult result =
                                bet::QueryFrontBankerBet({D, T, M, Dh, Th, Mh});
                            // The loops also form combinations that cannot occur together, such as
                            // Dh = 4 with D = 1. The query itself decides which inputs are valid,
                            // and those it refuses have no counts to compare.
                            if (result.outcome == bet::QueryOutcome::kCheckFailed) {
                                continue;
                            }
                            SCOPED_TRACE(testing::Message() << D << ' ' << T << ' ' << M << ' '
                                                            << Dh << ' ' << Th << ' ' << Mh);
                            // Each bet holds all D numbers and fills the other 5 - D places from
                            // the T. For D = 2, T = 6, M = 3 that is C(6, 3) * C(3, 2) = 20 * 3 =
                            // 60 bets.
                            ASSERT_TRUE(BetMatches(result, Binomial(T, 5 - D) * Binomial(M, 2)));
                            // An over-cap result has passed its check in BetMatches and has no
                            // classes or prize to go on with.
                            if (result.outcome != bet::QueryOutcome::kComputed) {
                                continue;
                            }
                            // The number of front combinations with all five numbers right. It is
                            // zero unless every one of the D hit and the hits among the T can fill
                            // the remaining places. D = 2, Dh = 2, Th = 4 gives C(4, 3) = 4.
                            const int64_t w = Dh == D && Th + D >= 5 ? Binomial(Th, 5 - D) : 0;
                            // Each winning front combination meets every pair of the M specials,
                            // sorted by how many of the pair hit. With w = 4, M = 5, Mh = 2 the
                            // letters are 4, 4 * 2 * 3 = 24 and 4 * 3 = 12, together 40 = 4 * C(5,
                            // 2).
                            const PrizeParts letters{Mh == 2 ? w : 0, w * Mh * (M - Mh),
                                                     w * Binomial(M - Mh, 2), 0};
                            ASSERT_TRUE(
                                PrizeMatchesClasses(result.texts.prize, result.classes, letters));
                            ASSERT_EQ(result.texts.betType, std::to_string(D) + "胆+" +
                                                                std::to_string(T) + "托+" +
                                                                std::to_string(M) + "特");
                        }
}

TEST(WholeDomain, RearBanker) {
    for (uint32_t N = 5; N <= 32; ++N)
        for (uint32_t T = 2; T <= 12; ++T)
            for (uint32_t F = 0; F <= 5; ++F)
                for (uint32_t d = 0; d <= 1; ++d)
                    for (uint32_t t = 0; t <= 2; ++t) {
                        const bet::BankerBetResult result =
                            bet::QueryRearBankerBet({N, T, F, d, t});
                        if (result.outcome == bet::QueryOutcome::kCheckFailed) {
                            continue;
                        }
                        SCOPED_TRACE(testing::Message()
                                     << N << ' ' << T << ' ' << F << ' ' << d << ' ' << t);
                        // The special pair is one fixed number plus one of the T, hence a factor T
                        // where the other forms have C(M, 2). N = 6 and T = 3 give 6 * 3 = 18
                        // bets.
                        ASSERT_TRUE(BetMatches(result, Binomial(N, 5) * T));
                        if (result.outcome != bet::QueryOutcome::kComputed) {
                            continue;
                        }
                        const bool allBasic = F == 5;
                        // With F = 5 just one of the C(N, 5) front combinations is fully right, so
                        // the letters split the T special pairs alone. When the fixed special hits
                        // (d = 1), a pair whose other number also hits counts for a and the rest
                        // for b. When it misses, the same split moves down to b and c: T = 4, t =
                        // 2 gives b = 2, c = 2.
                        const PrizeParts letters{allBasic && d == 1 && t == 1 ? 1 : 0,
                                                 allBasic ? (d == 1 ? T - t : t) : 0,
                                                 allBasic && d == 0 ? T - t : 0, 0};
                        ASSERT_TRUE(
                            PrizeMatchesClasses(result.texts.prize, result.classes, letters));
                        // This label is built from the hits F, d and t, not from the sizes of the
                        // bet.
                        ASSERT_EQ(result.texts.hitType, std::to_string(F) + "特+" +
                                                            std::to_string(d) + "胆+" +
                                                            std::to_string(t) + "托");
                    }
}

TEST(WholeDomain, MixedBanker) {
    for (uint32_t FB = 1; FB <= 4; ++FB)
        for (uint32_t FD = 5; FD <= 31; ++FD)
            for (uint32_t RD = 2; RD <= 12; ++RD)
                for (uint32_t FBh = 0; FBh <= 4; ++FBh)
                    for (uint32_t FDh = 0; FDh <= 5; ++FDh)
                        for (uint32_t RBh = 0; RBh <= 1; ++RBh)
                            for (uint32_t RDh = 0; RDh <= 2; ++RDh) {
                                // The third argument, the count of fixed specials, stays at 1, so
                                // RBh can only be 0 or 1 and each bet takes one more special from
                                // the RD.
                                const bet::BankerBetResult result =
                                    bet::QueryMixedBankerBet({FB, FD, 1, RD, FBh, FDh, RBh, RDh});
                                if (result.outcome == bet::QueryOutcome::kCheckFailed) {
                                    continue;
                                }
                                SCOPED_TRACE(testing::Message()
                                             << FB << ' ' << FD << ' ' << RD << ' ' << FBh << ' '
                                             << FDh << ' ' << RBh << ' ' << RDh);
                                ASSERT_TRUE(BetMatches(result, Binomial(FD, 5 - FB) * RD));
                                if (result.outcome != bet::QueryOutcome::kComputed) {
                                    continue;
                                }
                                // As in the FrontBanker test, the count of fully right front
                                // combinations: FB = 3, FBh = 3, FDh = 3 gives C(3, 2) = 3.
                                const int64_t w =
                                    FBh == FB && FDh + FB >= 5 ? Binomial(FDh, 5 - FB) : 0;
                                // A hit on the fixed special lifts every pair by one letter. With
                                // w = 3, RD = 5, RDh = 1 the split 3 and 12 falls on a and b if it
                                // hit, and on b and c if it missed.
                                const PrizeParts letters =
                                    RBh == 1 ? PrizeParts{w * RDh, w * (RD - RDh), 0, 0}
                                             : PrizeParts{0, w * RDh, w * (RD - RDh), 0};
                                ASSERT_TRUE(PrizeMatchesClasses(result.texts.prize, result.classes,
                                                                letters));
                            }
}

}  // namespace
