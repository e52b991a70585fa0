// The options of betcalc's command line as read: what the answer is written as, the rules that
// price it and the history it reads. They may stand anywhere among the command's words.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arith/prize_rules.h"

namespace betcalc {

struct Options {
    bool json = false;
    bool classes = false;
    bool chart = false;  // --chart: stats with the trend chart's rows
    bet::PrizeRules rules;
    std::optional<std::string> drawsFile;  // --draws: the history to read instead of the carried
    std::optional<std::string> from;       // --from and --to: history's range, as written
    std::optional<std::string> to;
    std::optional<std::string> include;  // --include, --exclude, --shape: pick's choice, as written
    std::optional<std::string> exclude;
    std::optional<std::string> shape;
    std::optional<std::string> guarantee;  // --guarantee P:T of the wheel command, as written
    std::vector<std::string> given;        // the options given, by name

    bool Given(std::string_view option) const;
};

// The first of `options` given to a command on real draws, each of which is priced under its own
// rules, as a usage error's message; empty when none is given.
std::string NotForDraws(const Options& given, std::string_view command,
                        std::initializer_list<std::string_view> options);

}  // namespace betcalc
