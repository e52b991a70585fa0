// betcalc run with --json for an answer it gives: the test fails where it refuses instead.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "betcalc_run.h"

namespace bet_test {

inline nlohmann::json BetcalcAnswer(std::vector<std::string> args) {
    args.insert(args.begin(), "--json");
    const ProgramRun run = Betcalc(args);
    EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
    return nlohmann::json::parse(run.out);
}

}  // namespace bet_test
