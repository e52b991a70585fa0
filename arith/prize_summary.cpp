#include "prize_summary.h"

#include "decimal_format.h"

namespace bet {

PrizeSummary SummarizePrize(const ClassCounts& classes) {
    PrizeSummary summary;
    for (const PrizeClass& prize : kPrizeTable) {
        const int32_t count = classes[prize.basicHits][prize.specialHits];
        switch (prize.letter) {
            case 'a':
                summary.a = count;
                break;
            case 'b':
                summary.b = count;
                break;
            case 'c':
                summary.c = count;
                break;
            default:
                summary.fixedYuan += count * prize.yuan;
                break;
        }
    }
    return summary;
}

std::string PrizeText(const PrizeSummary& summary) {
    std::string text;
    const auto appendLetter = [&text](int32_t count, char letter) {
        if (count == 0) {
            return;
        }
        if (!text.empty()) {
            text += '+';
        }
        if (count != 1) {
            text += FormatDecimal(count);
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
        text += FormatDecimal(summary.fixedYuan);
    }
    return text;
}

}  // namespace bet
