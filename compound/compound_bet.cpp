/*
 * Prices a compound bet from its two counts. QueryCompoundBet guards the range and passes on to
 * PriceCompoundBet, which counts the single bets, stops at the cap, and otherwise fills the cost,
 * the texts and the prize cells. A default CompoundResult is itself the reset answer, so a count
 * out of range needs no further work.
 */
#include "compound/compound_bet.h"

#include <string>

#include "arith/combination.h"
#include "arith/decimal_format.h"
#include "arith/prize_summary.h"

namespace bet {

CompoundResult QueryCompoundBet(uint32_t basicCount, uint32_t specialCount,
                                const PrizeRules& rules) {
    if (!kCompoundBasicCount.Accepts(basicCount) || !kCompoundSpecialCount.Accepts(specialCount)) {
        return {};
    }
    return PriceCompoundBet(basicCount, specialCount, rules);
}

CompoundResult PriceCompoundBet(uint32_t basicCount, uint32_t specialCount,
                                const PrizeRules& rules) {
    CompoundResult result;
    result.basicCount = basicCount;
    result.specialCount = specialCount;

    const auto chosenBasic = static_cast<int32_t>(basicCount);
    const auto chosenSpecial = static_cast<int32_t>(specialCount);
    // The product fits 32 bits for real counts: 35 and 12 give 324632 * 66 = 21425712. Larger
    // counts must not come here unchecked. 7 and 3 give 21 * 3 = 63 bets.
    const int32_t bets = Combination(chosenBasic, kBasicNumbersPerBet) *
                         Combination(chosenSpecial, kSpecialNumbersPerBet);
    // The counts are already set, so an over-cap result keeps them while its texts stay empty and
    // its bets and cost stay 0.
    if (!IsWithinCap(bets)) {
        result.outcome = CompoundOutcome::kOverCap;
        result.message = kOverCapMessage;
        return result;
    }

    result.outcome = CompoundOutcome::kComputed;
    result.bets = bets;
    result.costYuan = CostYuan(bets, rules);
    CompoundTexts& texts = result.texts;
    texts.basicCount = FormatDecimal(chosenBasic);
    texts.specialCount = FormatDecimal(chosenSpecial);
    texts.betCount = FormatDecimal(bets);
    texts.cost = std::to_string(result.costYuan);
    for (size_t cell = 0; cell < kPrizeTable.size(); ++cell) {
        // The zones differ from cell to cell in the hits alone, taken from kPrizeTable, so
        // cellClasses and prizes share its order.
        const Zone basic{kBasicNumbersPerBet, 0, chosenBasic, 0, kPrizeTable[cell].basicHits};
        const Zone special{kSpecialNumbersPerBet, 0, chosenSpecial, 0,
                           kPrizeTable[cell].specialHits};
        result.cellClasses[cell] = CountClasses(basic, special);
        texts.prizes[cell] = PrizeText(SummarizePrize(result.cellClasses[cell], rules));
    }
    return result;
}

}  // namespace bet
