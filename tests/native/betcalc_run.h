// betcalc as built, run as a user runs it, and its arguments written as a shell line for a
// failing case's trace.
#pragma once

#include <string>
#include <vector>

#include "betcalc_path.h"
#include "program_run.h"

namespace bet_test {

inline ProgramRun Betcalc(const std::vector<std::string>& args) {
    return RunProgram(kBetcalcPath, args);
}

inline std::string Joined(const std::vector<std::string>& args) {
    std::string joined;
    for (const std::string& arg : args) {
        joined += " '" + arg + "'";
    }
    return joined;
}

}  // namespace bet_test
