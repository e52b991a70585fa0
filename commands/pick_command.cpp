/*
 * Builds a pick request from the count and the options, then answers it with random lines.
 * ReadPickRequest reads the count, the shape, the included and the excluded numbers in that order
 * and returns at the first fault. An option that is not given leaves its part of the choice at the
 * default. Answer hands the finished choice to PickAnswer together with the source of randomness.
 */
#include "commands/pick_command.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/pick_arguments.h"
#include "commands/pick_report.h"
#include "compound/compound_bet.h"
#include "picks/random_source.h"

namespace betcalc {
namespace {

// The numbers of an option go into both zones of the choice, as included or excluded.
std::optional<ArgumentError> ReadNumbers(PickRequest& request, std::string_view option,
                                         const std::optional<std::string>& text,
                                         std::vector<int32_t> bet::ZoneChoice::*into) {
    if (!text) {
        return std::nullopt;
    }
    PickNumbersRead read = ReadPickNumbers(option, *text);
    if (!read.numbers) {
        return ArgumentError{std::move(read.error)};
    }
    // `into` points to a member, so one call fills the same list in both zones: --include "03 +
    // 05" puts 3 into basic.included and 5 into special.included. Nothing is written before the
    // text has been read in full.
    request.choice.basic.*into = std::move(read.numbers->basic);
    request.choice.special.*into = std::move(read.numbers->special);
    return std::nullopt;
}

}  // namespace

RequestRead ReadPickRequest(std::span<const std::string_view> arguments, const Options& options) {
    if (arguments.size() != 1) {
        return UsageError{std::string(kPickCommand) + " takes a count of lines, not " +
                          std::to_string(arguments.size()) + " arguments"};
    }
    const std::string_view count = arguments[0];
    const std::optional<int64_t> lines = ReadPickCount(count);
    // The empty case is tested first, as *lines may be read only when there is a count.
    if (!lines || *lines < 1) {
        return ArgumentError{"COUNT: \"" + std::string(count) +
                             "\" is not a number of lines from 1 up"};
    }
    PickRequest request;
    // No choice allows more lines than 32 bits count; the cap refuses far fewer.
    request.count = static_cast<int32_t>(std::min<int64_t>(*lines, INT32_MAX));
    if (options.shape) {
        const std::optional<PickShape> shape = ReadPickShape(*options.shape);
        // ReadPickShape has kept both counts from 0 to 99, so the casts to unsigned change
        // nothing. A shape such as 4+2 reads well but is refused here.
        if (!shape || !bet::kCompoundBasicCount.Accepts(static_cast<uint32_t>(shape->basic)) ||
            !bet::kCompoundSpecialCount.Accepts(static_cast<uint32_t>(shape->special))) {
            return ArgumentError{"--shape: \"" + *options.shape +
                                 "\" is not a shape N+M with N from 5 to 35 and M from 2 to 12"};
        }
        request.choice.basic.count = shape->basic;
        request.choice.special.count = shape->special;
    }
    if (auto fault =
            ReadNumbers(request, "--include", options.include, &bet::ZoneChoice::included)) {
        return *fault;
    }
    if (auto fault =
            ReadNumbers(request, "--exclude", options.exclude, &bet::ZoneChoice::excluded)) {
        return *fault;
    }
    return Request{std::move(request)};
}

// A request from ReadPickRequest has a count from 1 to INT32_MAX; whether the choice yields that
// many lines is for PickAnswer to settle.
Outcome Answer(const PickRequest& request) {
    bet::SystemRandom source;
    return PickAnswer(request.choice, request.count, source);
}

}  // namespace betcalc
