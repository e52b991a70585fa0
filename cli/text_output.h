// betcalc's plain output: one key<TAB>value line per result.
#pragma once

#include <ostream>

#include "report.h"

namespace betcalc {

void WriteText(std::ostream& out, const Report& report, bool withClasses);

}  // namespace betcalc
