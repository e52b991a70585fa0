// Table rows and checks shared by the tests of the three banker-drag forms.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "arith/banker_bet_result.h"
#include "arith/rules.h"

namespace bet_test {

// An evaluated query; an empty bets or cost text is not checked.
template <class Input>
struct PrizeCase {
    Input input;
    std::string_view bets;
    std::string_view cost;
    std::string_view prize;
};

// Both texts are compared in each row, so an empty one here demands an empty output instead of
// skipping the check as PrizeCase does.
template <class Input>
struct TypeCase {
    Input input;
    std::string_view betType;
    std::string_view hitType;
};

template <class Input>
struct MessageCase {
    Input input;
    std::string_view message;
};

// Rows written as nested braces give the compiler nothing to deduce Input from, so a caller names
// it as the first template argument. Query can be anything that is callable with that input and
// gives a BankerBetResult.
template <class Input, class Query>
void ExpectPrizes(Query query, std::initializer_list<PrizeCase<Input>> cases) {
    int row = 0;
    for (const PrizeCase<Input>& expected : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        const bet::BankerBetResult result = query(expected.input);
        // The assert leaves this helper at the first row that was not computed, since its texts
        // would mean nothing. The calling test itself goes on.
        ASSERT_EQ(result.outcome, bet::QueryOutcome::kComputed);
        EXPECT_TRUE(result.message.empty());
        if (!expected.bets.empty()) {
            EXPECT_EQ(result.texts.betCount, expected.bets);
        }
        if (!expected.cost.empty()) {
            EXPECT_EQ(result.texts.cost, expected.cost);
        }
        EXPECT_EQ(result.texts.prize, expected.prize);
    }
}

// A mismatch in one row does not stop the later ones: both checks are expectations, and the trace
// names the row, counted from 0.
template <class Input, class Query>
void ExpectTypes(Query query, std::initializer_list<TypeCase<Input>> cases) {
    int row = 0;
    for (const TypeCase<Input>& expected : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        const bet::BankerBetResult result = query(expected.input);
        EXPECT_EQ(result.texts.betType, expected.betType);
        EXPECT_EQ(result.texts.hitType, expected.hitType);
    }
}

// A failed check leaves the outputs alone, so the result must carry no texts to write.
template <class Input, class Query>
void ExpectMessages(Query query, std::initializer_list<MessageCase<Input>> cases) {
    int row = 0;
    for (const MessageCase<Input>& expected : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        const bet::BankerBetResult result = query(expected.input);
        EXPECT_EQ(result.outcome, bet::QueryOutcome::kCheckFailed);
        EXPECT_EQ(result.message, expected.message);
        EXPECT_TRUE(result.texts.betType.empty() && result.texts.prize.empty());
    }
}

// Each text is named by hand, so one added to BankerBetTexts is covered only once it is added here
// too.
inline bool AllOutputsEmpty(const bet::BankerBetTexts& texts) {
    return texts.betType.empty() && texts.hitType.empty() && texts.betCount.empty() &&
           texts.cost.empty() && texts.prize.empty();
}

// The same fixed message is expected for each input over the cap, so the rows are bare inputs
// without an expected text.
template <class Input, class Query>
void ExpectOverCap(Query query, std::initializer_list<Input> inputs) {
    int row = 0;
    for (const Input& input : inputs) {
        SCOPED_TRACE("row " + std::to_string(row++));
        const bet::BankerBetResult result = query(input);
        EXPECT_EQ(result.outcome, bet::QueryOutcome::kOverCap);
        EXPECT_EQ(result.message, bet::kOverCapMessage);
        EXPECT_TRUE(AllOutputsEmpty(result.texts));
    }
}

// Unlike an input over the cap, one out of range comes back without a message: the outcome alone
// tells the caller.
template <class Input, class Query>
void ExpectOutOfRange(Query query, std::initializer_list<Input> inputs) {
    int row = 0;
    for (const Input& input : inputs) {
        SCOPED_TRACE("row " + std::to_string(row++));
        const bet::BankerBetResult result = query(input);
        EXPECT_EQ(result.outcome, bet::QueryOutcome::kOutOfRange);
        EXPECT_TRUE(result.message.empty());
        EXPECT_TRUE(AllOutputsEmpty(result.texts));
    }
}

}  // namespace bet_test
