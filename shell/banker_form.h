// The controls and pictures that the three banker-drag forms share: the five result cells and
// the query button's pictures of the two forms that draw it (Velmarin, Dranwick).
#pragma once

#include "shell/resource_ids.h"

namespace shell {

inline constexpr int kBetTypeCell = 1034;
inline constexpr int kHitTypeCell = 1035;
inline constexpr int kBetCountCell = 1036;
inline constexpr int kCostCell = 1037;
inline constexpr int kPrizeCell = 1038;

inline constexpr QueryButtonPictures kBankerQueryPictures{130, 131, 132, 133};

}  // namespace shell
