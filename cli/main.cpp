// betcalc: the four calculators' computations on the command line.
#include <iostream>
#include <string_view>
#include <vector>

#include "draws/carried_draws.h"
#include "cli/run.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return betcalc::Run(args, std::cout, std::cerr, bet::CarriedDraws());
}
