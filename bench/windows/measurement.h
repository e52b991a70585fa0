// What the Windows benchmarks share: a stopwatch on QueryPerformanceCounter, the median and
// quartiles of repeated samples, and the verdict of a ratio against its target.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

class Stopwatch {
  public:
    Stopwatch() : m_start(Now()) {}

    double Microseconds() const { return static_cast<double>(Now() - m_start) * 1e6 / Frequency(); }
    double Milliseconds() const { return Microseconds() / 1000; }

  private:
    static LONGLONG Now() {
        LARGE_INTEGER now;
        ::QueryPerformanceCounter(&now);
        return now.QuadPart;
    }
    static double Frequency() {
        LARGE_INTEGER frequency;
        ::QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart);
    }

    LONGLONG m_start;
};

// The median and the quartiles around it: a shared machine makes single samples swing.
struct Spread {
    double median = 0;
    double lower = 0;
    double upper = 0;
};

inline Spread Summarise(std::vector<double> samples) {
    if (samples.empty()) {
        return {};
    }
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double quantile) {
        return samples[static_cast<size_t>(quantile * static_cast<double>(samples.size() - 1) +
                                           0.5)];
    };
    return {at(0.5), at(0.25), at(0.75)};
}

inline std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "median (lower–upper)".
inline std::string Shown(const Spread& spread, int decimals) {
    return Fixed(spread.median, decimals) + " (" + Fixed(spread.lower, decimals) + "–" +
           Fixed(spread.upper, decimals) + ")";
}

inline std::string Verdict(double ratio, double target) {
    return ratio <= target ? "met" : "**missed**";
}

}  // namespace bench
