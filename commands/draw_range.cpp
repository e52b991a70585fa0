/*
 * Turns --from and --to into an inclusive pair of history indices, in two steps: parsing the
 * options, then searching the history. An end left out stays unset through the first step and
 * becomes the first or last draw in the second.
 */
#include "commands/draw_range.h"

#include "commands/draw_argument.h"

namespace betcalc {

std::variant<DrawRange, ArgumentError> ReadDrawRange(const Options& options) {
    // An absent option also yields an empty number, so the checks ask whether the option was given
    // before treating that as an error.
    const DrawNumberRead from =
        options.from ? ReadDrawArgument(*options.from, "--from") : DrawNumberRead{};
    if (options.from && !from.number) {
        return ArgumentError{from.error, kNotADrawNumber};
    }
    const DrawNumberRead to = options.to ? ReadDrawArgument(*options.to, "--to") : DrawNumberRead{};
    if (options.to && !to.number) {
        return ArgumentError{to.error, kNotADrawNumber};
    }
    return DrawRange{from.number, to.number};
}

FoundRange FindDrawRange(const bet::DrawHistory& history, const DrawRange& range) {
    // The default index 0 means a missing index can only come from a given --from, so *range.from
    // has a value in the refusal.
    const FoundDraw from = range.from ? FindDraw(history, *range.from, "--from") : FoundDraw{0, {}};
    if (!from.index) {
        return {0, 0, DrawNotHeld(from, *range.from)};
    }
    const FoundDraw to =
        range.to ? FindDraw(history, *range.to, "--to") : FoundDraw{history.Draws().size() - 1, {}};
    if (!to.index) {
        return {0, 0, DrawNotHeld(to, *range.to)};
    }
    // Equal ends pass and give a range of one draw.
    if (*from.index > *to.index) {
        return {0, 0,
                BadArgument("--from " + bet::DrawNumberText(history.Draws()[*from.index].number) +
                                " comes after --to " +
                                bet::DrawNumberText(history.Draws()[*to.index].number),
                            kDrawOrder)};
    }
    return {*from.index, *to.index, std::nullopt};
}

}  // namespace betcalc
