// Each form's most expensive query, timed the same way natively and compiled to WebAssembly
// (run by node, whose engine is Chromium's), so that the two can be set side by side.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "compound/compound_bet.h"
#include "front_banker/front_banker_bet.h"
#include "mixed_banker/mixed_banker_bet.h"
#include "rear_banker/rear_banker_bet.h"

namespace {

// Keeps every result alive, and the bets unknown to the optimiser, so that no query is
// worked out at compile time or optimised away.
volatile int g_sink = 0;
volatile uint32_t g_one = 1;
volatile uint32_t g_zero = 0;

// Median of a few rounds of the time per call, in microseconds; each round runs long enough
// to dwarf the clock's resolution.
template <class Query>
double MedianMicroseconds(Query query) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> rounds;
    for (int round = 0; round < 7; ++round) {
        const auto start = Clock::now();
        int calls = 0;
        do {
            g_sink = g_sink + query();
            ++calls;
        } while (Clock::now() - start < std::chrono::milliseconds(150));
        const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
        rounds.push_back(spent.count() / calls);
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

}  // namespace

int main() {
    const auto report = [](const char* name, double microseconds) {
        std::printf("%s\t%.1f\n", name, microseconds);
    };
    report("compound 35 12", MedianMicroseconds([] {
               return static_cast<int>(bet::QueryCompoundBet(35 * g_one, 12 * g_one).outcome);
           }));
    report("front 1 34 12 0 0 0", MedianMicroseconds([] {
               return static_cast<int>(
                   bet::QueryFrontBankerBet({g_one, 34 * g_one, 12 * g_one, g_zero, g_zero, g_zero})
                       .outcome);
           }));
    report(
        "rear 32 12 0 0 0", MedianMicroseconds([] {
            return static_cast<int>(
                bet::QueryRearBankerBet({32 * g_one, 12 * g_one, g_zero, g_zero, g_zero}).outcome);
        }));
    report(
        "mixed 1 31 12 0 0 0 0", MedianMicroseconds([] {
            return static_cast<int>(bet::QueryMixedBankerBet({g_one, 31 * g_one, g_one, 12 * g_one,
                                                              g_zero, g_zero, g_zero, g_zero})
                                        .outcome);
        }));
    return 0;
}
