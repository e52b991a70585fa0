/*
 * Finds the prize edition for a draw number and decides whether the high-pool amounts apply.
 * PoolHighAt asks for the edition first, so an unknown pool matters only where the edition has
 * such amounts.
 */
#include "draws/draw_rules.h"

#include <array>

namespace bet {

namespace {

// The editions' first draws, read once.
std::array<DrawNumber, kEditions.size()> FirstDraws() {
    std::array<DrawNumber, kEditions.size()> first{};
    for (size_t i = 0; i < kEditions.size(); ++i) {
        first[i] = ReadDrawNumber(kEditions[i].firstDraw).value();
    }
    return first;
}

}  // namespace

Edition EditionAt(DrawNumber number) {
    static const std::array<DrawNumber, kEditions.size()> kFirstDraws = FirstDraws();
    Edition inForce = kEditions.front().edition;
    // The last match wins, so kEditions must be in ascending order of first draws. A number before
    // all of them gets the first edition.
    for (size_t i = 0; i < kEditions.size(); ++i) {
        if (kFirstDraws[i] <= number) {
            inForce = kEditions[i].edition;
        }
    }
    return inForce;
}

std::optional<bool> PoolHighAt(const DrawHistory& history, size_t index) {
    if (!EditionTable(EditionAt(history.Draws()[index].number)).hasHighPool) {
        return false;
    }
    const std::optional<int64_t> pool = history.PoolBefore(index);
    if (!pool) {
        return std::nullopt;
    }
    return *pool >= kHighPoolYuan;
}

}  // namespace bet
