/*
 * Resolves a draw named in text in two steps: first to a draw number, then to an index in the
 * history, so badly written text can be refused before any history is consulted. Both steps return
 * an optional beside an error text, and callers decide by the optional.
 */
#include "commands/draw_argument.h"

#include <algorithm>

#include "arith/input_method_text.h"
#include "draws/draw_number.h"

namespace betcalc {

bool IsDrawNumberText(std::string_view text) {
    const std::string plain = bet::PlainInputValue(text);
    // all_of is true for an empty range, so without the emptiness test an empty text would pass as
    // a draw number.
    return !plain.empty() &&
           std::all_of(plain.begin(), plain.end(), [](char c) { return c >= '0' && c <= '9'; });
}

DrawNumberRead ReadDrawArgument(std::string_view text, std::string_view what) {
    const std::optional<bet::DrawNumber> number = bet::ReadDrawNumber(text);
    if (!number) {
        return {std::nullopt, std::string(what) + ": \"" + std::string(text) +
                                  "\" is not a draw number such as 26095 or 2026095"};
    }
    return {number, {}};
}

FoundDraw FindDraw(const bet::DrawHistory& history, bet::DrawNumber number, std::string_view what) {
    const std::optional<size_t> index = history.IndexOf(number);
    if (!index) {
        return {std::nullopt, std::string(what) + ": the history holds no draw " +
                                  bet::DrawNumberText(number) + "; its last draw is " +
                                  bet::DrawNumberText(history.Latest().number)};
    }
    return {index, {}};
}

Refusal DrawNotHeld(const FoundDraw& found, bet::DrawNumber number) {
    // The wording comes from FindDraw, so `found` must be a failed search; after a successful one
    // the message would be empty.
    Refusal refusal = BadArgument(found.error, kDrawNotHeld);
    refusal.carried.Add("draw", bet::DrawNumberText(number));
    return refusal;
}

bet::Draw DrawnNumbers(const bet::DrawRecord& record) {
    return {{record.basic.begin(), record.basic.end()},
            {record.special.begin(), record.special.end()}};
}

}  // namespace betcalc
