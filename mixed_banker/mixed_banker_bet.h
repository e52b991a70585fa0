// The mixed banker-drag query: bankers and drags in both zones (exactly one rear banker), and
// the prize for one given outcome.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "arith/banker_bet_result.h"
#include "arith/input_field.h"

namespace bet {

inline constexpr InputField kMixedFrontBankerCount{"FB", 1, 4};
inline constexpr InputField kMixedFrontDragCount{"FD", 5, 31};
// Its box is hidden, so it always holds the one value its range allows.
inline constexpr InputField kMixedRearBankerCount{"RB", 1, 1};
inline constexpr InputField kMixedRearDragCount{"RD", 2, 12};
inline constexpr InputField kMixedFrontBankerHits{"FBh", 0, 4};
inline constexpr InputField kMixedFrontDragHits{"FDh", 0, 5};
inline constexpr InputField kMixedRearBankerHits{"RBh", 0, 1};
inline constexpr InputField kMixedRearDragHits{"RDh", 0, 2};
inline constexpr std::array<const InputField*, 8> kMixedExchangeOrder{
    &kMixedFrontBankerCount, &kMixedFrontDragCount, &kMixedRearBankerCount, &kMixedRearDragCount,
    &kMixedFrontBankerHits,  &kMixedFrontDragHits,  &kMixedRearBankerHits,  &kMixedRearDragHits};

inline constexpr std::string_view kMixedSelectionMessage =
    "填写的前区选择号码过多，总个数不应超过35";
inline constexpr std::string_view kMixedHitMessage = "填写的中奖号码个数不能大于相应的选择号码个数";
inline constexpr std::string_view kMixedFrontOutcomeMessage =
    "填写的前区中奖号码个数不对，总和应该不超过5";
inline constexpr std::string_view kMixedRearOutcomeMessage =
    "填写的后区中奖号码个数不对，总和应该不超过2";

struct MixedBankerInput {
    uint32_t frontBankerCount;
    uint32_t frontDragCount;
    uint32_t rearBankerCount;
    uint32_t rearDragCount;
    uint32_t frontBankerHits;
    uint32_t frontDragHits;
    uint32_t rearBankerHits;
    uint32_t rearDragHits;
};

// Safe for any values: one outside its field's range gives kOutOfRange. The rules price the
// cost and the prize.
BankerBetResult QueryMixedBankerBet(const MixedBankerInput& input, const PrizeRules& rules = {});

// The steps after the window's checks, for any counts of a real bet: the bet and hit types,
// the cap and the prize. Tickets wider than the window's ranges are priced by the same rules.
BankerBetResult PriceMixedBankerBet(const MixedBankerInput& input, const PrizeRules& rules = {});

}  // namespace bet
