// Random sources the pick tests put in place of the operating system's: a fast deterministic
// generator for many picks, and a script of exact draws.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "picks/random_source.h"

namespace bet_test {

// SplitMix64, whose 32 high bits pass the usual batteries: fast and the same on every run.
class SplitMixSource final : public bet::RandomSource {
  public:
    explicit SplitMixSource(uint64_t seed) : state_(seed) {}

    uint32_t Next() override {
        uint64_t z = state_ += 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }

  private:
    uint64_t state_;
};

// Gives the draws it was given, in order, and counts them; running out is a test failure.
class ScriptedSource final : public bet::RandomSource {
  public:
    explicit ScriptedSource(std::vector<uint32_t> draws) : draws_(std::move(draws)) {}

    uint32_t Next() override {
        if (used_ == draws_.size()) {
            throw std::logic_error("the scripted draws ran out");
        }
        return draws_[used_++];
    }

    size_t used() const { return used_; }

  private:
    std::vector<uint32_t> draws_;
    size_t used_ = 0;
};

// 2^32 mod n: the draws below it are the incomplete run of n values that an unbiased choice
// below n must draw again.
constexpr uint32_t IncompleteRun(uint32_t n) {
    return static_cast<uint32_t>((uint64_t{1} << 32) % n);
}

// A draw that an unbiased choice below n (n < 2^31) takes as the remainder r: one from the
// last complete run.
constexpr uint32_t DrawFor(uint32_t n, uint32_t r) {
    return static_cast<uint32_t>((uint64_t{1} << 32) - IncompleteRun(n) - n + r);
}

}  // namespace bet_test
