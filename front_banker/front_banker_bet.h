// The front banker-drag query: bankers and drags in the basic zone, the special zone combined
// as in a compound bet, and the prize for one given outcome.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "arith/banker_bet_result.h"
#include "arith/input_field.h"

namespace bet {

inline constexpr InputField kFrontBankerCount{"D", 1, 4};
inline constexpr InputField kFrontDragCount{"T", 5, 34};
inline constexpr InputField kFrontSpecialCount{"M", 2, 12};
inline constexpr InputField kFrontBankerHits{"Dh", 0, 4};
inline constexpr InputField kFrontDragHits{"Th", 0, 5};
inline constexpr InputField kFrontSpecialHits{"Mh", 0, 2};
// The drag hits' box comes last in the window's exchange.
inline constexpr std::array<const InputField*, 6> kFrontExchangeOrder{
    &kFrontBankerCount, &kFrontDragCount,   &kFrontSpecialCount,
    &kFrontBankerHits,  &kFrontSpecialHits, &kFrontDragHits};

inline constexpr std::string_view kFrontSelectionMessage = "填写的选择号码过多，总个数不应超过35";
inline constexpr std::string_view kFrontHitMessage = "填写的中奖号码个数不能大于相应的选择号码个数";
inline constexpr std::string_view kFrontOutcomeMessage = "填写的中奖号码不对，总和应该不超过5";

struct FrontBankerInput {
    uint32_t bankerCount;
    uint32_t dragCount;
    uint32_t specialCount;
    uint32_t bankerHits;
    uint32_t dragHits;
    uint32_t specialHits;
};

// Safe for any values: one outside its field's range gives kOutOfRange. The rules price the
// cost and the prize.
BankerBetResult QueryFrontBankerBet(const FrontBankerInput& input, const PrizeRules& rules = {});

// The steps after the window's checks, for any counts of a real bet: the bet and hit types,
// the cap and the prize. Tickets wider than the window's ranges are priced by the same rules.
BankerBetResult PriceFrontBankerBet(const FrontBankerInput& input, const PrizeRules& rules = {});

}  // namespace bet
