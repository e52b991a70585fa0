// The compound-bet query: from the counts of basic and special numbers to the bet type, count,
// cost and the prize of each of the thirteen winning outcomes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "arith/input_field.h"
#include "arith/match_classes.h"
#include "arith/prize_rules.h"
#include "arith/rules.h"

namespace bet {

inline constexpr InputField kCompoundBasicCount{"N", 5, 35};
inline constexpr InputField kCompoundSpecialCount{"M", 2, 12};
inline constexpr std::array<const InputField*, 2> kCompoundExchangeOrder{&kCompoundBasicCount,
                                                                         &kCompoundSpecialCount};

// The counts the dialog starts with and falls back to.
inline constexpr uint32_t kCompoundDefaultBasicCount = 5;
inline constexpr uint32_t kCompoundDefaultSpecialCount = 2;

enum class CompoundOutcome {
    kReset,     // a count out of range: both counts back to the defaults, all texts empty
    kOverCap,   // more than kMaxBets: over-cap message due, all texts empty, counts kept
    kComputed,  // all seventeen texts freshly written
};

// The seventeen outputs, in member order; prizes follow kPrizeTable (5+2 ... 0+2).
struct CompoundTexts {
    std::string basicCount;
    std::string specialCount;
    std::string betCount;
    std::string cost;
    std::array<std::string, kPrizeTable.size()> prizes;
};

struct CompoundResult {
    CompoundOutcome outcome = CompoundOutcome::kReset;
    std::string_view message;  // the over-cap message when it is due, else empty
    uint32_t basicCount = kCompoundDefaultBasicCount;  // the counts to keep in the edit boxes
    uint32_t specialCount = kCompoundDefaultSpecialCount;
    CompoundTexts texts;
    int32_t bets = 0;  // the counts behind the texts, for kComputed
    int64_t costYuan = 0;
    // Single bets per match class for each outcome cell, for kComputed.
    std::array<ClassCounts, kPrizeTable.size()> cellClasses{};
};

// Safe for any counts: those out of range take the reset path. The rules price the cost and
// the prizes; the cap counts single bets whatever the multiple.
CompoundResult QueryCompoundBet(uint32_t basicCount, uint32_t specialCount,
                                const PrizeRules& rules = {});

// The steps after the range test, for the counts of any real bet (at most 35 and 12): the bet
// type, the cap and the thirteen cells, priced by the rules.
CompoundResult PriceCompoundBet(uint32_t basicCount, uint32_t specialCount,
                                const PrizeRules& rules = {});

}  // namespace bet
