/*
 * Builds the JSON for one draw of the history and for what a ticket won at a draw. Amounts and
 * counts pass through Known, so an unknown one appears as null and cannot be mistaken for 0.
 */
#include "commands/draw_values.h"

#include "draws/draw_rules.h"

namespace betcalc {
namespace {

json::Value Tier(const std::optional<bool>& high) {
    return high ? json::Value(*high) : json::Value(nullptr);
}

// The add-on's announcement of the level, for the levels that have one.
const bet::LevelAnnouncement* AddOnOf(const bet::DrawRecord& draw, size_t level) {
    // The add-on list may be shorter than the level list. The pointer leads into the record, so it
    // must not outlive it.
    return level < draw.addOn.size() ? &draw.addOn[level] : nullptr;
}

// The count comes from the rules in force at the draw, not from the record. DrawValues indexes
// draw.levels by it without a check, so the record needs at least that many levels.
size_t LevelCount(const bet::DrawRecord& draw) {
    return bet::EditionTable(bet::EditionAt(draw.number)).levels.size();
}

}  // namespace

json::Value Known(const std::optional<int64_t>& value) {
    return value ? json::Value(*value) : json::Value(nullptr);
}

json::Object DrawValues(const bet::DrawHistory& history, size_t index) {
    const bet::DrawRecord& draw = history.Draws()[index];
    json::Array levels;
    for (size_t k = 0; k < LevelCount(draw); ++k) {
        // Levels are numbered from 1 in the answer: k = 0 is level 1. A level without an add-on
        // entry and an entry with unknown amounts both give null.
        const bet::LevelAnnouncement* addOn = AddOnOf(draw, k);
        levels.emplace_back(json::Object{
            {"level", k + 1},
            {"winners", Known(draw.levels[k].winners)},
            {"yuan", Known(draw.levels[k].yuan)},
            {"addon_winners", addOn ? Known(addOn->winners) : nullptr},
            {"addon_yuan", addOn ? Known(addOn->yuan) : nullptr},
        });
    }
    return {
        {"draw", bet::DrawNumberText(draw.number)},
        {"date", bet::DrawDateText(draw.date)},
        {"basic", json::Array(draw.basic.begin(), draw.basic.end())},
        {"special", json::Array(draw.special.begin(), draw.special.end())},
        {"rules", bet::EditionTable(bet::EditionAt(draw.number)).name},
        {"pool_high", Tier(bet::PoolHighAt(history, index))},
        {"levels", std::move(levels)},
        {"sales", Known(draw.sales)},
        {"pool", Known(draw.pool)},
    };
}

void AddPrizeValues(json::Object& values, const bet::DrawPrize& prize, bool addOn, bool withWins) {
    if (withWins) {
        json::Array wins;
        for (const bet::LevelWin& win : prize.wins) {
            json::Object each{{"level", win.level}, {"bets", win.bets}, {"yuan", Known(win.yuan)}};
            // Without the add-on the key is left out altogether, so a null here means that the
            // add-on was bought but its amount is unknown.
            if (addOn) {
                each.Add("addon_yuan", Known(win.addOnYuan));
            }
            wins.emplace_back(std::move(each));
        }
        values.Add("wins", std::move(wins));
    }
    // The early return keeps a partial sum from being read as the whole prize.
    if (!prize.Complete()) {
        values.Add("unknown_levels",
                   json::Array(prize.unknownLevels.begin(), prize.unknownLevels.end()));
        return;
    }
    values.Add("prize_yuan", prize.knownYuan);
    values.Add("prize_after_tax", json::Cents{prize.knownAfterTaxCents});
}

}  // namespace betcalc
