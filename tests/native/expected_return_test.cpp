// What a bet returns on average: the medians of the floating levels over an edition's latest
// announced draws, and the expected prize against the single bet's class probabilities worked
// out here from binomials and the class prices of edition_prices.
#include "winnings/expected_return.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "binomial.h"
#include "compound/compound_outcomes.h"
#include "edition_prices.h"
#include "shipped_history.h"

namespace {

using bet::Edition;
using bet_test::Binomial;

const bet::DrawHistory& History() {
    return bet_test::ShippedHistory();
}

// Years have two digits, so (9, 68) is draw 09068. A draw that the history lacks makes value()
// throw, which fails the test instead of yielding a wrong index.
size_t IndexOf(int year, int sequence) {
    return History().IndexOf({year, sequence}).value();
}

// The median of the announced amounts of a level (0-based) over the draws from..to, in yuan.
double Median(size_t from, size_t to, size_t level, bool addOn) {
    // Both ends of the range count. Draws that announced no amount for the level are skipped, not
    // taken as zero, which would pull the median down. At least one draw in the range must have an
    // amount.
    std::vector<int64_t> amounts;
    for (size_t index = from; index <= to; ++index) {
        const bet::DrawRecord& draw = History().Draws()[index];
        const std::optional<int64_t> yuan =
            addOn ? draw.addOn[level].yuan : draw.levels[level].yuan;
        if (yuan) {
            amounts.push_back(*yuan);
        }
    }
    std::sort(amounts.begin(), amounts.end());
    const size_t n = amounts.size();
    // An even count averages the two middle amounts, and dividing as double keeps the half yuan: 3
    // and 4 give 3.5.
    return n % 2 == 1 ? static_cast<double>(amounts[n / 2])
                      : static_cast<double>(amounts[n / 2 - 1] + amounts[n / 2]) / 2;
}

TEST(ExpectedReturn, TheLatestHundredAnnouncedDrawsOfTheEdition) {
    const struct {
        Edition edition;
        size_t first;
        size_t last;
    } kCases[] = {
        {Edition::k2007, IndexOf(9, 68), IndexOf(10, 14)},
        // 2026 holds fewer: 26014 to 26112, the later draws announced nothing yet.
        {Edition::k2026, IndexOf(26, 14), IndexOf(26, 112)},
        {Edition::k2019, IndexOf(25, 64), IndexOf(26, 13)},
    };
    for (const auto& each : kCases) {
        const std::optional<bet::FloatingEstimate> estimate =
            bet::EstimateFloating(History(), each.edition);
        // Stops here when there is no estimate, since the lines below dereference it.
        ASSERT_TRUE(estimate);
        EXPECT_EQ(estimate->first, each.first);
        EXPECT_EQ(estimate->last, each.last);
        // At most, not exactly: an edition with fewer announced draws uses what it has.
        EXPECT_LE(each.last - each.first + 1, bet::kEstimateDraws);
        for (size_t letter = 0; letter < 2; ++letter) {
            // Exact comparison works because a median is a whole or half yuan: 350 cents / 100 is
            // exactly 3.5.
            EXPECT_EQ(static_cast<double>(estimate->basicCents[letter].value()) / 100,
                      Median(each.first, each.last, letter, false));
            EXPECT_EQ(static_cast<double>(estimate->addOnCents[letter].value()) / 100,
                      Median(each.first, each.last, letter, true));
        }
    }
    // 2019 and 2026 have no c.
    EXPECT_FALSE(bet::EstimateFloating(History(), Edition::k2026)->basicCents[2]);
}

// A single bet's expected prize: every class f+b with its probability.
double SingleBetExpectation(Edition edition, bool addOn, const bet::FloatingEstimate& estimate) {
    // Each class is weighted by the number of draws, out of C(35,5) · C(12,2) = 21425712, that
    // give it. For 5+1 that is 1 · 1 · 2 · 10 = 20 draws, for 5+2 just one. The division by the
    // total comes once, at the end.
    double expected = 0;
    for (int f = 0; f <= 5; ++f) {
        for (int b = 0; b <= 2; ++b) {
            const double draws = static_cast<double>(Binomial(5, f) * Binomial(30, 5 - f) *
                                                     Binomial(2, b) * Binomial(10, 2 - b));
            const bet_test::ClassPrice price = bet_test::PriceOf(edition, false, f, b);
            double yuan = static_cast<double>(price.yuan + (addOn ? price.addOnYuan : 0));
            if (price.letter != '\0') {
                const size_t letter = static_cast<size_t>(price.letter - 'a');
                // Replaces the fixed amount set above. The letter is the index, 'a' being 0, and
                // the estimate must hold a value for each letter the edition pays. Estimates are
                // in cents, hence the division by 100.
                yuan = static_cast<double>(*estimate.basicCents[letter] +
                                           (addOn ? *estimate.addOnCents[letter] : 0)) /
                       100;
            }
            expected += draws * yuan;
        }
    }
    return expected / static_cast<double>(Binomial(35, 5) * Binomial(12, 2));
}

TEST(ExpectedReturn, ASingleBetsExpectationOverItsClasses) {
    for (const Edition edition :
         {Edition::k2007, Edition::k2009, Edition::k2014, Edition::k2019, Edition::k2026}) {
        const bet::FloatingEstimate estimate = bet::EstimateFloating(History(), edition).value();
        for (const bool addOn : {false, true}) {
            // The multiple must scale the expectation linearly, so a second value beside 1 shows
            // whether it is applied exactly once.
            for (const int32_t multiple : {1, 3}) {
                const bet::PrizeRules rules{
                    .edition = edition, .addOn = addOn, .multiple = multiple};
                // Five basic and two special numbers make C(5,5) · C(2,2) = 1 bet, so the compound
                // table describes a single bet.
                const bet::OutcomeTable table = bet::CompoundOutcomes(5, 2, rules);
                const std::optional<double> expected = bet::ExpectedYuan(table, rules, estimate);
                ASSERT_TRUE(expected);
                // The two sides add their terms separately in floating point, so they may differ
                // in the last digits.
                EXPECT_NEAR(*expected, multiple * SingleBetExpectation(edition, addOn, estimate),
                            1e-9)
                    << static_cast<int>(edition) << addOn << multiple;
            }
        }
    }
}

TEST(ExpectedReturn, AFloatingLevelWithoutAnEstimateLeavesItUnknown) {
    bet::FloatingEstimate estimate = bet::EstimateFloating(History(), Edition::k2019).value();
    // Only the add-on estimate of b goes. The bet with the add-on then has no expectation, while
    // the basic bet, which never needs that value, still has one.
    estimate.addOnCents[1].reset();
    const bet::PrizeRules rules{.edition = Edition::k2019, .addOn = true};
    EXPECT_FALSE(bet::ExpectedYuan(bet::CompoundOutcomes(5, 2, rules), rules, estimate));
    EXPECT_TRUE(bet::ExpectedYuan(bet::CompoundOutcomes(5, 2, {.edition = Edition::k2019}),
                                  {.edition = Edition::k2019}, estimate));
}

}  // namespace
