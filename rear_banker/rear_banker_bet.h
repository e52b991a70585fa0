// The rear banker-drag query: basic numbers combined as in a compound bet, one special banker
// and special drags, and the prize for one given outcome.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "arith/banker_bet_result.h"
#include "arith/input_field.h"

namespace bet {

inline constexpr InputField kRearBankerHits{"d", 0, 1};
inline constexpr InputField kRearBasicHits{"F", 0, 5};
inline constexpr InputField kRearDragHits{"t", 0, 2};
inline constexpr InputField kRearBasicCount{"N", 5, 32};
inline constexpr InputField kRearDragCount{"T", 2, 12};
// The window exchanges the hits before the counts.
inline constexpr std::array<const InputField*, 5> kRearExchangeOrder{
    &kRearBankerHits, &kRearBasicHits, &kRearDragHits, &kRearBasicCount, &kRearDragCount};

inline constexpr std::string_view kRearOutcomeMessage =
    "填写的中奖号码不对，胆码和托码总和不应超过2";

struct RearBankerInput {
    uint32_t basicCount;
    uint32_t dragCount;
    uint32_t basicHits;
    uint32_t bankerHits;
    uint32_t dragHits;
};

// Safe for any values: one outside its field's range gives kOutOfRange. The rules price the
// cost and the prize.
BankerBetResult QueryRearBankerBet(const RearBankerInput& input, const PrizeRules& rules = {});

// The steps after the window's check, for any counts of a real bet: the bet and hit types, the
// cap and the prize. Tickets wider than the window's ranges are priced by the same rules.
BankerBetResult PriceRearBankerBet(const RearBankerInput& input, const PrizeRules& rules = {});

}  // namespace bet
