/*
 * Gives the price of one single bet from tables written out by hand, as a second source to check
 * the program's own prices against. PriceOf turns the two hit counts into a key such as "4+1",
 * chooses the edition's table and has Find search it. A price is either a letter or a fixed sum in
 * yuan, some with an add-on sum. The tables give no add-on for letters; LetterAddOnTenths supplies
 * it.
 */
#include "edition_prices.h"

#include <string>
#include <string_view>

namespace bet_test {
namespace {

// The key is written basic hits, plus sign, special hits, exactly as PriceOf builds it; a row
// spelt otherwise would never be found.
struct Row {
    std::string_view matchClass;
    ClassPrice price;
};

constexpr Row k2007[] = {
    {"5+2", {'a'}},    {"5+1", {'b'}},    {"5+0", {'c'}},   {"4+2", {0, 3000}}, {"4+1", {0, 500}},
    {"4+0", {0, 200}}, {"3+2", {0, 200}}, {"3+1", {0, 10}}, {"2+2", {0, 10}},   {"3+0", {0, 5}},
    {"1+2", {0, 5}},   {"2+1", {0, 5}},   {"0+2", {0, 5}},
};

// The third value is the add-on in yuan, paid on top: 4+2 brings 3000 and 1500 more.
constexpr Row k2009[] = {
    {"5+2", {'a'}},         {"5+1", {'b'}},        {"5+0", {'c'}},        {"4+2", {0, 3000, 1500}},
    {"4+1", {0, 600, 300}}, {"4+0", {0, 100, 50}}, {"3+2", {0, 100, 50}}, {"3+1", {0, 10, 5}},
    {"2+2", {0, 10, 5}},    {"3+0", {0, 5}},       {"1+2", {0, 5}},       {"2+1", {0, 5}},
    {"0+2", {0, 5}},
};

// Two classes share the letter c here, so their bets add up in one term of the prize text.
constexpr Row k2014[] = {
    {"5+2", {'a'}},         {"5+1", {'b'}},         {"5+0", {'c'}},      {"4+2", {'c'}},
    {"4+1", {0, 200, 100}}, {"3+2", {0, 200, 100}}, {"4+0", {0, 10, 5}}, {"3+1", {0, 10, 5}},
    {"2+2", {0, 10, 5}},    {"3+0", {0, 5}},        {"1+2", {0, 5}},     {"2+1", {0, 5}},
    {"0+2", {0, 5}},
};

constexpr Row k2019[] = {
    {"5+2", {'a'}},    {"5+1", {'b'}},    {"5+0", {0, 10000}}, {"4+2", {0, 3000}},
    {"4+1", {0, 300}}, {"3+2", {0, 200}}, {"4+0", {0, 100}},   {"3+1", {0, 15}},
    {"2+2", {0, 15}},  {"3+0", {0, 5}},   {"2+1", {0, 5}},     {"1+2", {0, 5}},
    {"0+2", {0, 5}},
};

constexpr Row k2026[] = {
    {"5+2", {'a'}},    {"5+1", {'b'}},    {"5+0", {0, 5000}}, {"4+2", {0, 5000}}, {"4+1", {0, 300}},
    {"4+0", {0, 150}}, {"3+2", {0, 150}}, {"3+1", {0, 15}},   {"2+2", {0, 15}},   {"3+0", {0, 5}},
    {"2+1", {0, 5}},   {"1+2", {0, 5}},   {"0+2", {0, 5}},
};

// With a pool of 800 million yuan or more before the draw.
constexpr Row k2026High[] = {
    {"5+2", {'a'}},    {"5+1", {'b'}},    {"5+0", {0, 6666}}, {"4+2", {0, 6666}}, {"4+1", {0, 380}},
    {"4+0", {0, 200}}, {"3+2", {0, 200}}, {"3+1", {0, 18}},   {"2+2", {0, 18}},   {"3+0", {0, 7}},
    {"2+1", {0, 7}},   {"1+2", {0, 7}},   {"0+2", {0, 7}},
};

// A class without a row, such as 1+0, ends in the blank price below the loop.
template <size_t N>
ClassPrice Find(const Row (&rows)[N], const std::string& matchClass) {
    for (const Row& row : rows) {
        if (row.matchClass == matchClass) {
            return row.price;
        }
    }
    return {};
}

}  // namespace

ClassPrice PriceOf(bet::Edition edition, bool poolHigh, int basicHits, int specialHits) {
    const std::string matchClass = std::to_string(basicHits) + '+' + std::to_string(specialHits);
    switch (edition) {
        case bet::Edition::k2007:
            return Find(k2007, matchClass);
        case bet::Edition::k2009:
            return Find(k2009, matchClass);
        case bet::Edition::k2014:
            return Find(k2014, matchClass);
        case bet::Edition::k2019:
            return Find(k2019, matchClass);
        case bet::Edition::k2026:
            // The only edition with two tables; elsewhere poolHigh has no effect.
            return poolHigh ? Find(k2026High, matchClass) : Find(k2026, matchClass);
    }
    return {};
}

// In tenths of the letter: with the add-on a letter counts 1.8 times from 2019 on and 1.6 times
// before.
int64_t LetterAddOnTenths(bet::Edition edition) {
    return edition == bet::Edition::k2019 || edition == bet::Edition::k2026 ? 8 : 6;
}

}  // namespace bet_test
