// The order in which betcalc lists the 18 match classes: from 5+2 down to 0+0.
#pragma once

#include <functional>

#include "arith/match_classes.h"

namespace betcalc {

void ForEachClass(const bet::ClassCounts& counts,
                  const std::function<void(const std::string& name, int32_t count)>& visit);

}  // namespace betcalc
