/*
 * Turns the single bets counted per match class into yuan at one real draw, level by level.
 * PricingAt finds the edition and pool tier, AmountsOf picks the amounts per single bet,
 * PriceAtDraw multiplies and sums them, and AddPrize folds one line's prize into a running total.
 * An unknown amount travels as an empty optional and ends up in unknownLevels instead of counting
 * as zero. Prizes added together must come from the same draw and stake, because wins are merged
 * by level number alone.
 */
#include "winnings/draw_prize.h"

#include <algorithm>

#include "arith/checked.h"
#include "draws/draw_rules.h"

namespace bet {
namespace {

int64_t BetsAtLevel(const ClassCounts& classes, const PrizeLevel& level) {
    int64_t bets = 0;
    for (const MatchClass& each : level.Classes()) {
        bets += classes[static_cast<size_t>(each.basicHits)][static_cast<size_t>(each.specialHits)];
    }
    return bets;
}

// Amounts before the multiple is applied; empty means unknown, not zero.
struct PerBet {
    std::optional<int64_t> basic;
    std::optional<int64_t> addOn;
};

// A floating level pays what the draw announced; a fixed one its amount at the draw's tier,
// its add-on its share of that.
PerBet AmountsOf(const PrizeLevel& level, size_t index, const DrawRecord& draw,
                 const DrawPricing& pricing) {
    if (level.letter != '\0') {
        return {draw.levels[index].yuan,
                index < draw.addOn.size() ? draw.addOn[index].yuan : std::nullopt};
    }
    std::optional<int64_t> basic;
    // A level that pays the same at both tiers is priced even when the draw's tier is unknown.
    if (level.yuan == level.highPoolYuan) {
        basic = level.yuan;
    } else if (pricing.poolHigh) {
        basic = *pricing.poolHigh ? level.highPoolYuan : level.yuan;
    }
    if (!basic) {
        return {};
    }
    // Whole yuan, rounded down: 300 yuan at 80 percent adds 240.
    return {basic, *basic * level.addOnPercent / 100};
}

}  // namespace

DrawPricing PricingAt(const DrawHistory& history, size_t index) {
    return {EditionAt(history.Draws()[index].number), PoolHighAt(history, index)};
}

DrawPrize PriceAtDraw(const ClassCounts& classes, const DrawRecord& draw,
                      const DrawPricing& pricing, const Stake& stake) {
    DrawPrize prize;
    const auto levels = EditionTable(pricing.edition).levels;
    for (size_t index = 0; index < levels.size(); ++index) {
        const int64_t bets = BetsAtLevel(classes, levels[index]);
        if (bets == 0) {
            continue;
        }
        const PerBet amounts = AmountsOf(levels[index], index, draw, pricing);
        LevelWin win{.level = static_cast<int32_t>(index + 1),
                     .bets = bets * stake.multiple,
                     .yuan = amounts.basic,
                     .addOnYuan = stake.addOn ? amounts.addOn : std::nullopt};
        // A missing add-on amount matters only when the stake includes the add-on.
        win.known = win.yuan && (!stake.addOn || win.addOnYuan);
        if (win.known) {
            const int64_t addOn = stake.addOn ? *win.addOnYuan : 0;
            prize.knownYuan += win.bets * (*win.yuan + addOn);
            // Tax is taken per single bet before multiplying, so a high multiple cannot push a
            // prize over the threshold. Basic and add-on are judged apart: 10000 and 8000 yuan
            // both stay untaxed, while a basic prize of 12000 pays 960000 cents.
            prize.knownAfterTaxCents +=
                win.bets * (AfterTaxCents(*win.yuan) + (stake.addOn ? AfterTaxCents(addOn) : 0));
        } else {
            prize.unknownLevels.push_back(win.level);
        }
        prize.wins.push_back(win);
    }
    return prize;
}

void AddPrize(DrawPrize& total, const DrawPrize& line) {
    for (const LevelWin& win : line.wins) {
        const auto same =
            std::find_if(total.wins.begin(), total.wins.end(),
                         [&win](const LevelWin& each) { return each.level == win.level; });
        if (same == total.wins.end()) {
            // Inserting at the upper bound keeps the wins in ascending level order.
            total.wins.insert(std::upper_bound(total.wins.begin(), total.wins.end(), win,
                                               [](const LevelWin& a, const LevelWin& b) {
                                                   return a.level < b.level;
                                               }),
                              win);
        } else {
            // Only the bets are added, as the amounts per bet are the same. The addition stands
            // before the flag so that || cannot skip it once the flag is set.
            total.tooLarge = !AddChecked(same->bets, win.bets) || total.tooLarge;
        }
    }
    // A level unknown in several lines is listed once, in ascending order.
    for (const int32_t level : line.unknownLevels) {
        if (std::find(total.unknownLevels.begin(), total.unknownLevels.end(), level) ==
            total.unknownLevels.end()) {
            total.unknownLevels.insert(
                std::upper_bound(total.unknownLevels.begin(), total.unknownLevels.end(), level),
                level);
        }
    }
    total.tooLarge =
        !AddChecked(total.knownYuan, line.knownYuan) || line.tooLarge || total.tooLarge;
    total.afterTaxTooLarge = !AddChecked(total.knownAfterTaxCents, line.knownAfterTaxCents) ||
                             line.afterTaxTooLarge || total.afterTaxTooLarge;
}

}  // namespace bet
