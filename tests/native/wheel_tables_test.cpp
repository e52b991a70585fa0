// Every shipped wheel, checked whole by a proof of the test's own: every p-subset of the pool,
// built number by number, meets some line in t positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>

#include "binomial.h"
#include "wheels/shipped_wheels.h"
#include "wheels/wheel_bounds.h"
#include "wheels/wheel_records.h"

namespace {

using bet::Positions;

// Tries every p-subset of the v positions, built number by number, against the lines.
bool KeepsFrom(int32_t v, bet::Guarantee g, const std::vector<Positions>& lines, Positions chosen,
               int32_t size, int32_t next) {
    if (size == g.p) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](Positions line) { return std::popcount(line & chosen) >= g.t; });
    }
    for (int32_t at = next; at <= v - (g.p - size); ++at) {
        if (!KeepsFrom(v, g, lines, chosen | Positions{1} << at, size + 1, at + 1)) {
            return false;
        }
    }
    return true;
}

bool Keeps(int32_t v, bet::Guarantee g, const std::vector<Positions>& lines) {
    return KeepsFrom(v, g, lines, 0, 0, 0);
}

std::string Name(const bet::ShippedWheel& w) {
    return std::to_string(w.v) + " " + std::to_string(w.g.p) + ":" + std::to_string(w.g.t);
}

TEST(ShippedWheels, OneForEveryGuaranteeAndPoolBut5Of5) {
    std::set<std::tuple<int32_t, int32_t, int32_t>> seen;
    for (const bet::ShippedWheel& w : bet::ShippedWheels()) {
        EXPECT_TRUE(seen.insert({w.v, w.g.p, w.g.t}).second) << Name(w) << " twice";
        EXPECT_TRUE(bet::IsGuarantee(w.g) && bet::IsPoolSize(w.v)) << Name(w);
    }
    // Ten guarantees 2 ≤ t ≤ p ≤ 5 on fifteen pool sizes; 中5保5 is every line of the pool.
    EXPECT_EQ(seen.size(), 9u * 15u);
    EXPECT_EQ(seen.count({12, 5, 5}), 0u);
}

TEST(ShippedWheels, EveryWheelKeepsItsGuarantee) {
    for (const bet::ShippedWheel& w : bet::ShippedWheels()) {
        const auto lines = bet::WheelLines(w.v, w.g);
        ASSERT_TRUE(lines) << Name(w);
        ASSERT_EQ(static_cast<int32_t>(lines->size()), w.lines);
        for (const Positions line : *lines) {
            ASSERT_EQ(std::popcount(line), 5) << Name(w);
            ASSERT_LT(line, Positions{1} << w.v) << Name(w);
        }
        EXPECT_EQ(std::set<Positions>(lines->begin(), lines->end()).size(), lines->size())
            << Name(w) << ": a line twice";
        EXPECT_TRUE(Keeps(w.v, w.g, *lines)) << Name(w);
    }
}

TEST(ShippedWheels, NoSmallerThanTheBoundsAndNoLargerThanGreedy) {
    for (const bet::ShippedWheel& w : bet::ShippedWheels()) {
        const int64_t size = w.lines;
        EXPECT_GE(size, bet::LowerBound(w.v, w.g)) << Name(w);
        EXPECT_LE(size, w.greedyLines) << Name(w);
        if (const auto record = bet::BestKnownLines(w.v, w.g)) {
            EXPECT_GE(size, *record) << Name(w);
        }
    }
}

// The search only stops shrinking a wheel when no line can go: each line is the only one that
// keeps some p-subset. Checked on every line of the smaller wheels, on three of the larger.
TEST(ShippedWheels, NoLineToSpare) {
    for (const bet::ShippedWheel& w : bet::ShippedWheels()) {
        const auto lines = *bet::WheelLines(w.v, w.g);
        std::vector<size_t> tried;
        if (lines.size() <= 60) {
            for (size_t i = 0; i < lines.size(); ++i) {
                tried.push_back(i);
            }
        } else {
            tried = {0, lines.size() / 2, lines.size() - 1};
        }
        for (const size_t drop : tried) {
            auto fewer = lines;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(drop));
            EXPECT_FALSE(Keeps(w.v, w.g, fewer)) << Name(w) << " without line " << drop;
        }
    }
}

TEST(ShippedWheels, FiveOfFiveIsEveryLine) {
    for (int32_t v = bet::kMinPool; v <= bet::kMaxPool; ++v) {
        const auto lines = bet::WheelLines(v, {5, 5});
        ASSERT_TRUE(lines);
        EXPECT_EQ(static_cast<int64_t>(lines->size()), bet_test::Binomial(v, 5));
    }
}

}  // namespace
