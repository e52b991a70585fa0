// betcalc: the four calculators' computations on the command line.
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/run.h"
#include "draws/carried_draws.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return betcalc::Run(args, std::cout, std::cerr, bet::CarriedDraws());
}
