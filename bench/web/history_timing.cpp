// The dearest ticket of each shape played over the whole draw history, as the page asks for it
// (betcalc's history command with its JSON answer, through the same AnswerInJson), timed the same
// way natively and compiled to WebAssembly, so that the two can be set side by side.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include "commands/answer.h"
#include "commands/command_line.h"
#include "draws/carried_draws.h"

namespace {

volatile size_t g_sink = 0;

// Median of a few rounds of the time per answer, in microseconds.
double MedianMicroseconds(std::string_view ticket) {
    using Clock = std::chrono::steady_clock;
    const std::vector<std::string_view> args = {"--json", "history", ticket};
    std::vector<double> rounds;
    for (int round = 0; round < 7; ++round) {
        const auto start = Clock::now();
        int calls = 0;
        do {
            const betcalc::JsonAnswer answer =
                betcalc::AnswerInJson(betcalc::ReadCommandLine(args), bet::CarriedDraws());
            g_sink = g_sink + betcalc::json::Write(answer.value).size() +
                     static_cast<size_t>(answer.status);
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
    // The dearest tickets of bench/bet_bench.cpp; the mixed one is the dearest of all.
    constexpr std::string_view kTickets[][2] = {
        {"history compound 11 7", "01 02 03 04 05 06 07 08 09 10 11 + 01 02 03 04 05 06 07"},
        {"history front 3 24 9",
         "01 02 03 | 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 + "
         "01 02 03 04 05 06 07 08 09"},
        {"history rear 13 7", "01 02 03 04 05 06 07 08 09 10 11 12 13 + 01 | 02 03 04 05 06 07 08"},
        {"history mixed 2 32 2",
         "01 02 | 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 "
         "29 30 31 32 33 34 + 01 | 02 03"},
    };
    for (const auto& [name, ticket] : kTickets) {
        std::printf("%.*s\t%.1f\n", static_cast<int>(name.size()), name.data(),
                    MedianMicroseconds(ticket));
    }
    return 0;
}
