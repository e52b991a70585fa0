// The chi-square tail against what can be derived apart from the code: the closed forms of
// Q(a, x) for whole a (a Poisson sum) and for half a whole a (erfc and the recurrence), both
// below and above x = a + 1 where the code changes method, and the critical values of printed
// chi-square tables for the degrees of freedom the zones have.
#include "trends/upper_gamma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Q(k, x) = e^-x Σ_{i<k} x^i / i! for whole k.
double WholeClosedForm(int k, double x) {
    double term = std::exp(-x);
    double sum = 0;
    for (int i = 0; i < k; ++i) {
        sum += term;
        term *= x / (i + 1);
    }
    return sum;
}

// Q(1/2, x) = erfc(√x), and Q(a + 1, x) = Q(a, x) + x^a e^-x / Γ(a + 1).
double HalfClosedForm(int twiceA, double x) {
    double q = std::erfc(std::sqrt(x));
    double term = std::exp(-x) * std::sqrt(x) / (std::sqrt(std::numbers::pi) * 0.5);
    for (double a = 1.5; a <= twiceA / 2.0; a += 1.0) {
        q += term;
        term *= x / a;
    }
    return q;
}

TEST(UpperGamma, MatchesThePoissonSumForWholeShapes) {
    for (int k : {1, 2, 5, 17, 30}) {
        for (double x : {0.01, 0.5, 1.0, 3.0, 9.9, 16.0, 18.5, 25.0, 40.0, 70.0}) {
            const double want = WholeClosedForm(k, x);
            EXPECT_NEAR(bet::UpperGamma(k, x), want, want * 1e-10 + 1e-300) << k << " " << x;
        }
    }
}

TEST(UpperGamma, MatchesErfcAndItsRecurrenceForHalfShapes) {
    for (int twiceA : {1, 3, 11, 33}) {
        for (double x : {0.02, 0.7, 2.0, 5.5, 6.5, 12.0, 17.0, 30.0, 55.0}) {
            const double want = HalfClosedForm(twiceA, x);
            EXPECT_NEAR(bet::UpperGamma(twiceA / 2.0, x), want, want * 1e-10 + 1e-300)
                << twiceA << "/2 " << x;
        }
    }
}

TEST(UpperGamma, StartsAtOneAndFalls) {
    EXPECT_EQ(bet::UpperGamma(17, 0), 1.0);
    double last = 1.0;
    for (double x = 0.25; x < 80; x += 0.25) {
        const double q = bet::UpperGamma(5.5, x);
        EXPECT_LT(q, last) << x;
        EXPECT_GT(q, 0) << x;
        last = q;
    }
}

// Critical values as printed to three decimals: a table's value is within 0.0005 of the true
// one, which moves the tail by less than 2e-5 at these points (the density is below 0.04).
TEST(ChiSquareUpperTail, GivesThePrintedTablesCriticalValues) {
    struct Row {
        int df;
        double x2;
        double p;
    };
    for (const Row& row : {Row{11, 19.675, 0.05}, Row{11, 24.725, 0.01}, Row{11, 31.264, 0.001},
                           Row{34, 48.602, 0.05}, Row{34, 56.061, 0.01}, Row{34, 65.247, 0.001},
                           Row{1, 3.841, 0.05}, Row{2, 5.991, 0.05}, Row{10, 18.307, 0.05}}) {
        EXPECT_NEAR(bet::ChiSquareUpperTail(row.df, row.x2), row.p, 2e-5)
            << row.df << " " << row.x2;
    }
}

}  // namespace
