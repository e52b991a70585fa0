// The rules a bet is priced under: the edition of the prize table, the 2026 pool level, the
// add-on bet and the multiple. Default-constructed, they are the calculator windows' rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "input_field.h"
#include "prize_editions.h"
#include "rules.h"

namespace bet {

struct PrizeRules {
    Edition edition = Edition::k2007;
    bool poolHigh = false;  // a pool of 800 million yuan or more before the draw (2026 only)
    bool addOn = false;
    int32_t multiple = 1;  // within kMultiple
};

// The add-on's price on top of kYuanPerBet, per single bet.
inline constexpr int32_t kAddOnYuanPerBet = 1;
inline constexpr InputField kMultiple{"K", 1, 99};

// Wide, because a bet of many single bets times the multiple passes 32 bits before the cap.
constexpr int64_t CostYuan(int32_t bets, const PrizeRules& rules) {
    const int64_t perBet = kYuanPerBet + (rules.addOn ? kAddOnYuanPerBet : 0);
    return int64_t{bets} * perBet * rules.multiple;
}

// The level's fixed amount per single bet under the rules, the add-on's share included.
constexpr int64_t LevelYuan(const PrizeLevel& level, const PrizeRules& rules) {
    const bool high = rules.poolHigh && EditionTable(rules.edition).hasHighPool;
    const int64_t basic = high ? level.highPoolYuan : level.yuan;
    return rules.addOn ? basic * (100 + level.addOnPercent) / 100 : basic;
}

// What one winning single bet of the level is worth in its letter, in hundredths: 160 is 1.6
// times the floating prize.
constexpr int32_t LetterHundredths(const PrizeLevel& level, const PrizeRules& rules) {
    return rules.addOn ? 100 + level.addOnPercent : 100;
}

// "2019" names Edition::k2019; nullopt for a name no edition has.
std::optional<Edition> EditionNamed(std::string_view name);

}  // namespace bet
