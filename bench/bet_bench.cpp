// The most expensive query of each form next to one Combination(35, 5), the largest count any
// calculator asks for; each query should cost at most 1.2 times as much. Also every outcome of
// each form's dearest bet, which should cost at most 10 times as much, and the dearest ticket
// of each shape played over the whole draw history, at most 20 times as much.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "arith/combination.h"
#include "draws/carried_draws.h"
#include "ticket/ticket_notation.h"
#include "winnings/played_draws.h"
#include "compound/compound_bet.h"
#include "compound/compound_outcomes.h"
#include "front_banker/front_banker_bet.h"
#include "front_banker/front_banker_outcomes.h"
#include "mixed_banker/mixed_banker_bet.h"
#include "mixed_banker/mixed_banker_outcomes.h"
#include "rear_banker/rear_banker_bet.h"
#include "rear_banker/rear_banker_outcomes.h"

namespace {

constexpr double kTargetRatio = 1.2;
constexpr double kOutcomesTargetRatio = 10;
constexpr double kHistoryTargetRatio = 20;
constexpr std::string_view kOutcomesPrefix = "outcomes ";
constexpr std::string_view kHistoryPrefix = "history ";
constexpr const char* kBaseline = "Combination(35,5)";

double TargetRatio(const std::string& name) {
    if (name.starts_with(kHistoryPrefix)) {
        return kHistoryTargetRatio;
    }
    return name.starts_with(kOutcomesPrefix) ? kOutcomesTargetRatio : kTargetRatio;
}

// Medians of a few repetitions, since a shared machine makes single runs swing.
void Measured(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);
}

void BM_Combination(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Combination(35, 5));
    }
}
BENCHMARK(BM_Combination)->Name(kBaseline)->Apply(Measured);

// Every query pays for its bet count before the cap test; the largest bet counts belong to
// bets far over the cap, and below the cap the class counts take only small combinations.
void BM_Compound(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bet::QueryCompoundBet(35, 12));
    }
}
BENCHMARK(BM_Compound)->Name("compound 35 12")->Apply(Measured);

void BM_Front(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bet::QueryFrontBankerBet({1, 34, 12, 0, 0, 0}));
    }
}
BENCHMARK(BM_Front)->Name("front 1 34 12 0 0 0")->Apply(Measured);

void BM_Rear(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bet::QueryRearBankerBet({32, 12, 0, 0, 0}));
    }
}
BENCHMARK(BM_Rear)->Name("rear 32 12 0 0 0")->Apply(Measured);

void BM_Mixed(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bet::QueryMixedBankerBet({1, 31, 1, 12, 0, 0, 0, 0}));
    }
}
BENCHMARK(BM_Mixed)->Name("mixed 1 31 12 0 0 0 0")->Apply(Measured);

// Every outcome of the dearest bet that each form tabulates, found by timing all its bets:
// those whose zones the draws' counts are largest for. A bet over the cap costs no more than its
// query above.
void BM_CompoundOutcomes(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bet::CompoundOutcomes(5, 7));
    }
}
BENCHMARK(BM_CompoundOutcomes)->Name("outcomes compound 5 7")->Apply(Measured);

void BM_FrontOutcomes(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bet::FrontBankerOutcomes(2, 33, 2));
    }
}
BENCHMARK(BM_FrontOutcomes)->Name("outcomes front 2 33 2")->Apply(Measured);

void BM_RearOutcomes(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bet::RearBankerOutcomes(5, 10));
    }
}
BENCHMARK(BM_RearOutcomes)->Name("outcomes rear 5 10")->Apply(Measured);

void BM_MixedOutcomes(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bet::MixedBankerOutcomes(2, 31, 1, 2));
    }
}
BENCHMARK(BM_MixedOutcomes)->Name("outcomes mixed 2 31 2")->Apply(Measured);

// The dearest ticket of each shape that a player can buy under the cap (found by going through
// every shape's counts), played in every draw of the history the programs carry.
const bet::DrawHistory& History() {
    static const bet::DrawHistory history(bet::CarriedDraws());
    return history;
}

void PlayWholeHistory(benchmark::State& state, std::string_view notation) {
    const bet::Ticket ticket = bet::ReadTicketNotation(notation).ticket.value();
    const bet::DrawHistory& history = History();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            bet::PlayDraws({&ticket, 1}, history, 0, history.Draws().size() - 1, {}));
    }
}

// 11 + 7: 462 * 21 = 9702 single bets.
BENCHMARK_CAPTURE(PlayWholeHistory, compound,
                  "01 02 03 04 05 06 07 08 09 10 11 + 01 02 03 04 05 06 07")
    ->Name("history compound 11 7")
    ->Apply(Measured);
// 3 bankers, 24 drags, 9 special numbers: 276 * 36 = 9936.
BENCHMARK_CAPTURE(PlayWholeHistory, front,
                  "01 02 03 | 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 "
                  "26 27 + 01 02 03 04 05 06 07 08 09")
    ->Name("history front 3 24 9")
    ->Apply(Measured);
// 13 basic numbers, a special banker and 7 drags: 1287 * 7 = 9009.
BENCHMARK_CAPTURE(PlayWholeHistory, rear,
                  "01 02 03 04 05 06 07 08 09 10 11 12 13 + 01 | 02 03 04 05 06 07 08")
    ->Name("history rear 13 7")
    ->Apply(Measured);
// 2 bankers, 32 drags, a special banker and 2 drags: 4960 * 2 = 9920.
BENCHMARK_CAPTURE(PlayWholeHistory, mixed,
                  "01 02 | 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 "
                  "26 27 28 29 30 31 32 33 34 + 01 | 02 03")
    ->Name("history mixed 2 32 2")
    ->Apply(Measured);

// Keeps the console output and remembers each benchmark's median time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    // Prints each query's cost as a multiple of the baseline; false when one misses the target.
    bool PrintRatios() const {
        const auto baseline = times_.find(kBaseline);
        if (baseline == times_.end()) {
            std::printf("\n%s was not measured; no ratios\n", kBaseline);
            return true;
        }
        bool met = true;
        std::printf("\ncost relative to %s (target at most %.1f, outcomes %.0f, history %.0f):\n",
                    kBaseline, kTargetRatio, kOutcomesTargetRatio, kHistoryTargetRatio);
        for (const auto& [name, time] : times_) {
            if (name == kBaseline) {
                continue;
            }
            const double ratio = time / baseline->second;
            const bool within = ratio <= TargetRatio(name);
            met = met && within;
            std::printf("  %-24s %.3f%s\n", name.c_str(), ratio, within ? "" : "  over target");
        }
        return met;
    }

  private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.PrintRatios() ? 0 : 1;
}
