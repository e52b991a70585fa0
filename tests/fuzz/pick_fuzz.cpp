// Random picks from any choice: the first two bytes are the shape's counts and the third the
// count of lines, the rest the included and (after a newline) the excluded numbers as pick's
// words are written. Reading the numbers gives them within their zones or a message; a choice
// the core takes gives that many different lines of the shape, each holding every included and
// no excluded number, no more than the choice allows; a refused one names its fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/pick_arguments.h"
#include "fuzz_failure.h"
#include "picks/line_picks.h"
#include "tests/native/binomial.h"
#include "tests/native/test_random_sources.h"

namespace {

std::vector<uint32_t> Units(std::string_view text) {
    return {text.begin(), text.end()};
}

// A linear search, so the order of the numbers does not matter.
bool Holds(const std::vector<int32_t>& numbers, int32_t number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// Reads one list of numbers and checks the answer; nullopt means a proper refusal. The whole input
// is passed along beside the list's text so that a failure prints everything needed to repeat it.
std::optional<betcalc::PickNumbers> Read(std::string_view text, std::string_view input) {
    const betcalc::PickNumbersRead read = betcalc::ReadPickNumbers("--include", text);
    // The two sides differ only when exactly one of numbers and error is there; both or neither
    // breaks the property.
    bet_fuzz::Require(read.numbers.has_value() != !read.error.empty(),
                      "numbers read with an error, or refused without one", Units(input));
    if (read.numbers) {
        for (const int32_t number : read.numbers->basic) {
            bet_fuzz::Require(number >= 1 && number <= 35, "a basic number outside 1 to 35",
                              Units(input));
        }
        for (const int32_t number : read.numbers->special) {
            bet_fuzz::Require(number >= 1 && number <= 12, "a special number outside 1 to 12",
                              Units(input));
        }
    }
    return read.numbers;
}

// Expects a choice and a count that CheckPick has accepted: asking for different lines makes sense
// only when the choice allows at least that many.
void CheckLines(const bet::PickChoice& choice, int32_t count, std::string_view input) {
    // The seed comes from the input's size, so replaying a kept input starts the source in the
    // same state.
    bet_test::SplitMixSource source(input.size());
    const std::vector<bet::PickedLine> lines = bet::PickLines(choice, count, source);
    bet_fuzz::Require(lines.size() == static_cast<size_t>(count), "not as many lines as asked",
                      Units(input));
    // Two lines count as the same when both zones' vectors are equal element by element.
    std::set<std::pair<std::vector<int32_t>, std::vector<int32_t>>> distinct;
    for (const bet::PickedLine& line : lines) {
        bet_fuzz::Require(line.basic.size() == static_cast<size_t>(choice.basic.count) &&
                              line.special.size() == static_cast<size_t>(choice.special.count),
                          "a line not of the shape", Units(input));
        // Pointers pair each zone of the choice with the same zone of the line, so one loop body
        // serves both without copying.
        for (const auto& [zone, numbers] :
             {std::pair{&choice.basic, &line.basic}, std::pair{&choice.special, &line.special}}) {
            for (const int32_t number : zone->included) {
                bet_fuzz::Require(Holds(*numbers, number), "an included number left out",
                                  Units(input));
            }
            for (const int32_t number : zone->excluded) {
                bet_fuzz::Require(!Holds(*numbers, number), "an excluded number in a line",
                                  Units(input));
            }
        }
        distinct.emplace(line.basic, line.special);
    }
    bet_fuzz::Require(distinct.size() == lines.size(), "a line picked twice", Units(input));
}

}  // namespace

// Refusals end the run early and quietly; only a choice that passes both Read calls and CheckPick
// has its lines counted and picked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view words = input.substr(3);
    // Without a newline substr takes all the words as included and nothing is excluded. With one,
    // even an empty rest goes through Read, and later newlines stay part of the excluded text.
    const size_t newline = words.find('\n');
    const auto included = Read(words.substr(0, newline), input);
    const auto excluded = newline == std::string_view::npos
                              ? std::optional<betcalc::PickNumbers>(betcalc::PickNumbers{})
                              : Read(words.substr(newline + 1), input);
    if (!included || !excluded) {
        return 0;
    }
    bet::PickChoice choice;
    // The counts reach past what the zones hold, so that CheckPick has something to refuse: basic
    // runs from 3 to 38 against 35 numbers, special from 1 to 13 against 12.
    choice.basic = {included->basic, excluded->basic, 3 + data[0] % 36};
    choice.special = {included->special, excluded->special, 1 + data[1] % 13};
    // A few lines: the count's checks matter, not long runs.
    const int32_t count = data[2] % 12;
    // The count runs from 0 to 11. Zero has to be refused here, as the check below demands at
    // least one line.
    const auto refusal = bet::CheckPick(choice, count);
    if (refusal) {
        return 0;
    }
    const int64_t possible = bet::PossibleLines(choice);
    bet_fuzz::Require(possible >= count && count >= 1, "more lines than the choice allows",
                      Units(input));
    // Included numbers are fixed, so only the remaining places are chosen from the numbers neither
    // included nor excluded. Seven basic with 2 included and 3 excluded give C(30,5) = 142506;
    // three special with no conditions give C(12,3) = 220; together 31351320. Adding the two list
    // sizes counts right only if no number stands twice or in both lists.
    bet_fuzz::Require(
        possible ==
            bet_test::Binomial(
                35 - static_cast<int64_t>(choice.basic.included.size() +
                                          choice.basic.excluded.size()),
                choice.basic.count - static_cast<int64_t>(choice.basic.included.size())) *
                bet_test::Binomial(
                    12 - static_cast<int64_t>(choice.special.included.size() +
                                              choice.special.excluded.size()),
                    choice.special.count - static_cast<int64_t>(choice.special.included.size())),
        "a count of lines off the formula", Units(input));
    CheckLines(choice, count, input);
    return 0;
}
