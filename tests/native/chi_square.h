// The chance that a chi-square statistic with `df` degrees of freedom reaches `x`: the upper
// regularized incomplete gamma function Q(df/2, x/2), by its series below a+1 and its
// continued fraction above (Lentz's method), to about 1e-12.
#pragma once

#include <cmath>

namespace bet_test {

inline double ChiSquareTail(double x, int df) {
    const double a = df / 2.0;
    const double z = x / 2.0;
    if (z <= 0) {
        return 1.0;
    }
    const double front = std::exp(-z + a * std::log(z) - std::lgamma(a));
    if (z < a + 1) {
        double term = 1.0 / a;
        double sum = term;
        for (int n = 1; n < 1000 && term > sum * 1e-15; ++n) {
            term *= z / (a + n);
            sum += term;
        }
        return 1.0 - front * sum;
    }
    constexpr double tiny = 1e-300;
    double b = z + 1 - a;
    double c = 1 / tiny;
    double d = 1 / b;
    double h = d;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        d = std::fabs(d) < tiny ? tiny : d;
        c = b + an / c;
        c = std::fabs(c) < tiny ? tiny : c;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < 1e-15) {
            break;
        }
    }
    return front * h;
}

}  // namespace bet_test
