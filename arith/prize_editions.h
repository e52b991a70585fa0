// The prize tables of Super Lotto, one per edition of the game's rules: each level's match
// classes, its floating or fixed amount per single bet and the share the add-on bet pays on it.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "rules.h"

namespace bet {

// Oldest first; k2007 is the table the calculator windows use.
enum class Edition : uint8_t { k2007, k2009, k2014, k2019, k2026 };

// No level of any edition holds more classes than this.
inline constexpr size_t kMaxClassesPerLevel = 4;

struct PrizeLevel {
    std::array<MatchClass, kMaxClassesPerLevel> classes{};
    size_t classCount = 0;
    char letter = '\0';        // 'a', 'b' or 'c' for a floating prize, '\0' for a fixed one
    int32_t yuan = 0;          // fixed amount per single bet
    int32_t highPoolYuan = 0;  // the fixed amount when the pool is high (2026), else yuan
    int32_t addOnPercent = 0;  // what the add-on pays on top, as a share of the basic prize

    constexpr std::span<const MatchClass> Classes() const { return {classes.data(), classCount}; }
};

constexpr PrizeLevel LevelOf(std::initializer_list<MatchClass> classes, char letter, int32_t yuan,
                             int32_t highPoolYuan, int32_t addOnPercent) {
    PrizeLevel level{
        .letter = letter, .yuan = yuan, .highPoolYuan = highPoolYuan, .addOnPercent = addOnPercent};
    for (const MatchClass& each : classes) {
        level.classes[level.classCount++] = each;
    }
    return level;
}

constexpr PrizeLevel Floating(char letter, int32_t addOnPercent,
                              std::initializer_list<MatchClass> classes) {
    return LevelOf(classes, letter, 0, 0, addOnPercent);
}

constexpr PrizeLevel Fixed(int32_t yuan, int32_t addOnPercent,
                           std::initializer_list<MatchClass> classes) {
    return LevelOf(classes, '\0', yuan, yuan, addOnPercent);
}

// A fixed level whose amount rises when the prize pool is high before the draw.
constexpr PrizeLevel PoolFixed(int32_t yuan, int32_t highPoolYuan, int32_t addOnPercent,
                               std::initializer_list<MatchClass> classes) {
    return LevelOf(classes, '\0', yuan, highPoolYuan, addOnPercent);
}

inline constexpr std::array kLevels2007{
    Floating('a', 60, {{5, 2}}),    Floating('b', 60, {{5, 1}}),
    Floating('c', 60, {{5, 0}}),    Fixed(3000, 0, {{4, 2}}),
    Fixed(500, 0, {{4, 1}}),        Fixed(200, 0, {{4, 0}, {3, 2}}),
    Fixed(10, 0, {{3, 1}, {2, 2}}), Fixed(5, 0, {{3, 0}, {1, 2}, {2, 1}, {0, 2}}),
};

inline constexpr std::array kLevels2009{
    Floating('a', 60, {{5, 2}}),     Floating('b', 60, {{5, 1}}),
    Floating('c', 60, {{5, 0}}),     Fixed(3000, 50, {{4, 2}}),
    Fixed(600, 50, {{4, 1}}),        Fixed(100, 50, {{4, 0}, {3, 2}}),
    Fixed(10, 50, {{3, 1}, {2, 2}}), Fixed(5, 0, {{3, 0}, {1, 2}, {2, 1}, {0, 2}}),
};

inline constexpr std::array kLevels2014{
    Floating('a', 60, {{5, 2}}),
    Floating('b', 60, {{5, 1}}),
    Floating('c', 60, {{5, 0}, {4, 2}}),
    Fixed(200, 50, {{4, 1}, {3, 2}}),
    Fixed(10, 50, {{4, 0}, {3, 1}, {2, 2}}),
    Fixed(5, 0, {{3, 0}, {1, 2}, {2, 1}, {0, 2}}),
};

inline constexpr std::array kLevels2019{
    Floating('a', 80, {{5, 2}}),
    Floating('b', 80, {{5, 1}}),
    Fixed(10000, 0, {{5, 0}}),
    Fixed(3000, 0, {{4, 2}}),
    Fixed(300, 0, {{4, 1}}),
    Fixed(200, 0, {{3, 2}}),
    Fixed(100, 0, {{4, 0}}),
    Fixed(15, 0, {{3, 1}, {2, 2}}),
    Fixed(5, 0, {{3, 0}, {2, 1}, {1, 2}, {0, 2}}),
};

inline constexpr std::array kLevels2026{
    Floating('a', 80, {{5, 2}}),
    Floating('b', 80, {{5, 1}}),
    PoolFixed(5000, 6666, 0, {{5, 0}, {4, 2}}),
    PoolFixed(300, 380, 0, {{4, 1}}),
    PoolFixed(150, 200, 0, {{4, 0}, {3, 2}}),
    PoolFixed(15, 18, 0, {{3, 1}, {2, 2}}),
    PoolFixed(5, 7, 0, {{3, 0}, {2, 1}, {1, 2}, {0, 2}}),
};

struct PrizeEdition {
    Edition edition;
    std::string_view name;       // as betcalc and the page's links name it
    std::string_view firstDraw;  // the draw number from which the table applies
    std::span<const PrizeLevel> levels;
    bool hasHighPool;
};

inline constexpr std::array kEditions{
    PrizeEdition{Edition::k2007, "2007", "07001", kLevels2007, false},
    PrizeEdition{Edition::k2009, "2009", "10015", kLevels2009, false},
    PrizeEdition{Edition::k2014, "2014", "14052", kLevels2014, false},
    PrizeEdition{Edition::k2019, "2019", "19019", kLevels2019, false},
    PrizeEdition{Edition::k2026, "2026", "26014", kLevels2026, true},
};

constexpr const PrizeEdition& EditionTable(Edition edition) {
    return kEditions[static_cast<size_t>(edition)];
}

// Every fixed add-on amount is whole yuan, so fixed totals stay exact integers; and the
// editions are listed in the order of their enumerators, which EditionTable relies on.
constexpr bool EditionsAreConsistent() {
    for (size_t index = 0; index < kEditions.size(); ++index) {
        if (static_cast<size_t>(kEditions[index].edition) != index) {
            return false;
        }
    }
    for (const PrizeEdition& edition : kEditions) {
        for (const PrizeLevel& level : edition.levels) {
            if (level.yuan * level.addOnPercent % 100 != 0 ||
                level.highPoolYuan * level.addOnPercent % 100 != 0) {
                return false;
            }
        }
    }
    return true;
}
static_assert(EditionsAreConsistent());

}  // namespace bet
