// The regularised upper incomplete gamma function Q(a, x) = Γ(a, x) / Γ(a), whose values give
// the upper tail of the chi-square law: P(X² ≥ x) = Q(df / 2, x / 2).
#pragma once

namespace bet {

// For a > 0 and x >= 0, to about twelve significant digits.
double UpperGamma(double a, double x);

// The chance that a chi-square variable of `df` degrees of freedom is at least `x2`.
double ChiSquareUpperTail(int df, double x2);

}  // namespace bet
