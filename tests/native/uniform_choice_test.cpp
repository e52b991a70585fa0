// A number below n and a k-subset, from injected sources: no modulo bias at any n, no number of
// a zone lost at its ends, every subset equally often over every sequence of draws.
#include "picks/uniform_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <vector>

#include "test_random_sources.h"

namespace {

using bet_test::DrawFor;
using bet_test::IncompleteRun;
using bet_test::ScriptedSource;

constexpr uint32_t kTop = std::numeric_limits<uint32_t>::max();

// Sizes with and without an incomplete run, the zones' and the extremes.
const uint32_t kSizes[] = {1,        2,   3, 5, 7, 11, 12, 31, 34, 35, 1000, 65536, (1U << 31) + 1,
                           kTop - 1, kTop};

TEST(UniformBelow, DrawsInTheIncompleteRunAreDrawnAgainAndNoOthers) {
    for (const uint32_t n : kSizes) {
        SCOPED_TRACE(n);
        const uint32_t incomplete = IncompleteRun(n);
        // The accepted draws are whole runs of n, so each remainder has equally many.
        EXPECT_EQ(((uint64_t{1} << 32) - incomplete) % n, 0U);
        if (incomplete > 0) {
            // The last draw of the incomplete run is refused, its first too; the one after is
            // taken.
            ScriptedSource source({incomplete - 1, 0, incomplete});
            EXPECT_EQ(bet::UniformBelow(source, n), incomplete % n);
            EXPECT_EQ(source.used(), 3U);
        }
        for (const uint32_t draw : {incomplete, kTop, incomplete + (kTop - incomplete) / 2}) {
            ScriptedSource source({draw});
            EXPECT_EQ(bet::UniformBelow(source, n), draw % n);
            EXPECT_EQ(source.used(), 1U);
        }
    }
}

// A modulo-biased choice would take the draw r for the remainder r at once; below the end of
// the incomplete run (2^32 mod n, e.g. 1 for n = 3, 11 for n = 35) it must draw again.
TEST(UniformBelow, TheSmallestDrawsCostASecondDrawWhereTheyWouldBias) {
    for (const uint32_t n : {3U, 12U, 35U, 1000000007U}) {
        SCOPED_TRACE(n);
        ASSERT_GT(IncompleteRun(n), 0U);
        for (uint32_t r = 0; r < std::min<uint32_t>(n, 40); ++r) {
            ScriptedSource source({r, DrawFor(n, r)});
            EXPECT_EQ(bet::UniformBelow(source, n), r);
            EXPECT_EQ(source.used(), r < IncompleteRun(n) ? 2U : 1U) << r;
        }
    }
}

// Every remainder sequence of the k draws a subset takes (one below each count still left),
// through DrawFor: each k-subset comes k! times, so all of them, the first and last numbers
// of the zone included, are equally likely.
void ExpectEverySubsetEquallyOften(int32_t size, size_t k) {
    std::vector<int32_t> numbers(static_cast<size_t>(size));
    std::iota(numbers.begin(), numbers.end(), 1);
    std::map<std::vector<int32_t>, int> seen;
    std::vector<uint32_t> remainders(k, 0);
    for (;;) {
        std::vector<uint32_t> draws;
        for (size_t i = 0; i < k; ++i) {
            draws.push_back(
                DrawFor(static_cast<uint32_t>(size) - static_cast<uint32_t>(i), remainders[i]));
        }
        ScriptedSource source(draws);
        const std::vector<int32_t> subset = bet::UniformSubset(source, numbers, k);
        ASSERT_EQ(source.used(), k);
        ASSERT_TRUE(std::is_sorted(subset.begin(), subset.end()));
        ++seen[subset];
        size_t at = 0;
        while (at < k && ++remainders[at] == static_cast<uint32_t>(size) - at) {
            remainders[at++] = 0;
        }
        if (at == k) {
            break;
        }
    }
    int64_t subsets = 1;
    int factorial = 1;
    for (size_t i = 0; i < k; ++i) {
        subsets = subsets * (size - static_cast<int64_t>(i)) / static_cast<int64_t>(i + 1);
        factorial *= static_cast<int>(i + 1);
    }
    EXPECT_EQ(static_cast<int64_t>(seen.size()), subsets);
    for (const auto& [subset, times] : seen) {
        ASSERT_EQ(times, factorial) << subset.front() << "…" << subset.back();
        ASSERT_EQ(std::adjacent_find(subset.begin(), subset.end()), subset.end());
        ASSERT_GE(subset.front(), 1);
        ASSERT_LE(subset.back(), size);
    }
}

TEST(UniformSubset, EverySubsetOfTheSpecialZoneEquallyOften) {
    ExpectEverySubsetEquallyOften(12, 2);
    ExpectEverySubsetEquallyOften(12, 3);
}

TEST(UniformSubset, EverySubsetOfTheBasicZoneEquallyOften) {
    ExpectEverySubsetEquallyOften(35, 1);
    ExpectEverySubsetEquallyOften(35, 2);
    ExpectEverySubsetEquallyOften(35, 3);
}

TEST(UniformSubset, TheWholeSetAndNone) {
    const std::vector<int32_t> numbers{4, 9, 2};
    ScriptedSource all({DrawFor(3, 2), DrawFor(2, 1), DrawFor(1, 0)});
    EXPECT_EQ(bet::UniformSubset(all, numbers, 3), (std::vector<int32_t>{2, 4, 9}));
    ScriptedSource none({});
    EXPECT_TRUE(bet::UniformSubset(none, numbers, 0).empty());
}

}  // namespace
