// Below x = a + 1 the series of the lower function converges fast and Q = 1 − P; above it the
// continued fraction of Q does (modified Lentz). Both stop when a term no longer changes the
// sum in the last digits of a double.
#include "trends/upper_gamma.h"

#include <cmath>
#include <limits>

namespace bet {
namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr int kMaxTerms = 1000;

// x^a e^-x / Γ(a), the factor both expansions share, through logarithms to avoid overflow.
double Prefactor(double a, double x) {
    return std::exp(a * std::log(x) - x - std::lgamma(a));
}

// P(a, x) = x^a e^-x / Γ(a) · Σ x^n / (a (a+1) … (a+n)).
double LowerSeries(double a, double x) {
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < kMaxTerms; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * kEpsilon) {
            break;
        }
    }
    return sum * Prefactor(a, x);
}

// Q(a, x) = x^a e^-x / Γ(a) · 1 / (x + 1 − a − 1·(1 − a) / (x + 3 − a − 2·(2 − a) / …)).
double UpperFraction(double a, double x) {
    constexpr double kTiny = std::numeric_limits<double>::min() / kEpsilon;
    double b = x + 1.0 - a;
    double c = 1.0 / kTiny;
    double d = 1.0 / b;
    double h = d;
    for (int n = 1; n < kMaxTerms; ++n) {
        const double an = -n * (n - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < kTiny) {
            d = kTiny;
        }
        c = b + an / c;
        if (std::fabs(c) < kTiny) {
            c = kTiny;
        }
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < kEpsilon) {
            break;
        }
    }
    return h * Prefactor(a, x);
}

}  // namespace

double UpperGamma(double a, double x) {
    if (x <= 0.0) {
        return 1.0;
    }
    return x < a + 1.0 ? 1.0 - LowerSeries(a, x) : UpperFraction(a, x);
}

double ChiSquareUpperTail(int df, double x2) {
    return UpperGamma(df / 2.0, x2 / 2.0);
}

}  // namespace bet
