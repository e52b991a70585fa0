/*
 * Folds class counts into a prize by walking the edition's levels, then writes that prize as text.
 * Letter counts already include the multiple, while the add-on's share travels beside them in
 * hundredths; the text step multiplies the two.
 */
#include "prize_summary.h"

namespace bet {
namespace {

// A count of hundredths as a decimal without trailing zeros: 320 is "3.2", 1600 is "16".
std::string HundredthsText(int64_t hundredths) {
    std::string text = std::to_string(hundredths / 100);
    const int64_t fraction = hundredths % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text;
}

}  // namespace

PrizeSummary SummarizePrize(const ClassCounts& classes, const PrizeRules& rules) {
    PrizeSummary summary;
    for (const PrizeLevel& level : EditionTable(rules.edition).levels) {
        int32_t count = 0;
        for (const MatchClass& each : level.Classes()) {
            count += classes[each.basicHits][each.specialHits];
        }
        if (level.letter == '\0') {
            // Three bets at 10 yuan with a 50 % add-on and a multiple of 2 add 3 * 15 * 2 = 90.
            summary.fixedYuan += int64_t{count} * LevelYuan(level, rules) * rules.multiple;
            continue;
        }
        // The letter's count is assigned, not added, which relies on each edition giving a letter
        // to one level at most.
        const auto letter = static_cast<size_t>(level.letter - 'a');
        (letter == 0 ? summary.a : letter == 1 ? summary.b : summary.c) = count * rules.multiple;
        summary.letterHundredths[letter] = LetterHundredths(level, rules);
    }
    return summary;
}

std::string PrizeText(const PrizeSummary& summary) {
    std::string text;
    const auto appendLetter = [&text, &summary](int32_t count, char letter) {
        if (count == 0) {
            return;
        }
        if (!text.empty()) {
            text += '+';
        }
        const int64_t hundredths =
            int64_t{count} * summary.letterHundredths[static_cast<size_t>(letter - 'a')];
        // Exactly one whole prize shows the bare letter; two bets at 160 make 320 and read "3.2a".
        if (hundredths != kWholeLetter) {
            text += HundredthsText(hundredths);
        }
        text += letter;
    };
    appendLetter(summary.a, 'a');
    appendLetter(summary.b, 'b');
    appendLetter(summary.c, 'c');
    if (summary.fixedYuan != 0 || text.empty()) {
        if (!text.empty()) {
            text += '+';
        }
        text += std::to_string(summary.fixedYuan);
    }
    return text;
}

}  // namespace bet
