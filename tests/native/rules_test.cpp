#include "arith/rules.h"

#include <gtest/gtest.h>

#include <string_view>

#include "front_banker/front_banker_bet.h"
#include "mixed_banker/mixed_banker_bet.h"
#include "rear_banker/rear_banker_bet.h"

namespace {

constexpr std::string_view kFullWidthComma = "，";

TEST(Cap, ExactlyTheMaximumIsEvaluated) {
    EXPECT_TRUE(bet::IsWithinCap(1));
    EXPECT_TRUE(bet::IsWithinCap(10000));
    EXPECT_FALSE(bet::IsWithinCap(10001));
    EXPECT_FALSE(bet::IsWithinCap(21425712));
}

TEST(Messages, OverCapMessageHasOnlyAsciiPunctuation) {
    EXPECT_EQ(bet::kOverCapMessage.find(kFullWidthComma), std::string_view::npos);
    EXPECT_EQ(bet::kOverCapMessage.find("！"), std::string_view::npos);
    EXPECT_EQ(bet::kOverCapMessage.find("？"), std::string_view::npos);
    EXPECT_NE(bet::kOverCapMessage.find("?! "), std::string_view::npos);
    EXPECT_NE(bet::kOverCapMessage.find("!!!"), std::string_view::npos);
}

TEST(Messages, CheckMessagesUseTheFullWidthComma) {
    for (const std::string_view message :
         {bet::kFrontSelectionMessage, bet::kFrontOutcomeMessage, bet::kRearOutcomeMessage,
          bet::kMixedSelectionMessage, bet::kMixedFrontOutcomeMessage,
          bet::kMixedRearOutcomeMessage}) {
        EXPECT_NE(message.find(kFullWidthComma), std::string_view::npos) << message;
        EXPECT_EQ(message.find(','), std::string_view::npos) << message;
    }
}

}  // namespace
