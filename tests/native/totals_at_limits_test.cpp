// Slips over a history at the reader's limits, 99 times with the add-on, answered as the page
// asks for them (no command line bounds the slip's length there): the totals are exact up to
// 64 bits, counted apart in 128, and past them the answer is a refusal of its own kind with
// betcalc's exit status for too large a request, never a wrapped number.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "commands/answer.h"
#include "commands/exit_status.h"
#include "commands/refusal_kinds.h"
#include "draws/draws_csv.h"
#include "limits_history.h"
#include "ticket/ticket_notation.h"

namespace {

using betcalc::JsonAnswer;
namespace json = betcalc::json;

// Five basic numbers with every special one: its 66 single bets all win a floating level.
constexpr std::string_view kLine = "01 02 03 04 05 + 01 02 03 04 05 06 07 08 09 10 11 12";
constexpr int64_t kLineBets = 66;
constexpr __int128 kLargest = std::numeric_limits<int64_t>::max();
const bet::Stake kStake{.addOn = true, .multiple = 99};

const bet::DrawHistory& LimitsHistory() {
    static const bet::DrawsRead read = bet::ReadDrawsCsv(bet_test::HistoryAtTheLimits());
    return read.history.value();
}

const bet::Ticket& Line() {
    static const bet::Ticket ticket = bet::ReadTicketNotation(kLine).ticket.value();
    return ticket;
}

std::string Slip(int64_t lines) {
    std::string slip;
    for (int64_t i = 0; i < lines; ++i) {
        slip += (i == 0 ? "" : "; ") + std::string(kLine);
    }
    return slip;
}

JsonAnswer Ask(const std::vector<std::string>& words) {
    std::vector<std::string_view> views{"--addon", "--multiple", "99", "--json"};
    views.insert(views.end(), words.begin(), words.end());
    return betcalc::AnswerInJson(betcalc::ReadCommandLine(views), LimitsHistory().Draws());
}

const json::Value& Member(const JsonAnswer& answer, std::string_view key) {
    static const json::Value kMissing;
    const json::Object* values = answer.value.As<json::Object>();
    const json::Value* member = values != nullptr ? values->Find(key) : nullptr;
    EXPECT_NE(member, nullptr) << key;
    return member != nullptr ? *member : kMissing;
}

int64_t Number(const JsonAnswer& answer, std::string_view key) {
    const json::Value& value = Member(answer, key);
    if (const auto* cents = value.As<json::Cents>()) {
        return cents->value;
    }
    const auto* number = value.As<int64_t>();
    EXPECT_NE(number, nullptr) << key;
    return number != nullptr ? *number : -1;
}

void ExpectTooLarge(const JsonAnswer& answer) {
    EXPECT_EQ(answer.status, betcalc::kExitRefused);
    EXPECT_EQ(answer.kind, betcalc::kTotalTooLarge);
    EXPECT_EQ(json::Write(answer.value),
              "{\"error\": \"the totals are too large to add up: they pass "
              "9223372036854775807\"}");
}

// Over the whole history: the line wins some 10^17 yuan in all, so a few dozen lines reach the
// edge, exact up to it (PlayedDrawsAtTheLimits) and refused past it.
TEST(TotalsAtTheLimits, AHistoryOfASlipIsExactOrRefused) {
    const __int128 lineWon = bet_test::WonAtTheLimits(Line(), LimitsHistory(), kStake);
    const auto draws = static_cast<int64_t>(LimitsHistory().Draws().size());
    const auto edge = static_cast<int64_t>(kLargest / lineWon);
    ASSERT_GT(edge, 10);
    const JsonAnswer few = Ask({"history", Slip(3)});
    ASSERT_EQ(few.status, betcalc::kExitComputed);
    EXPECT_TRUE(Number(few, "won") == 3 * lineWon);
    EXPECT_EQ(Number(few, "cost"), draws * 3 * kLineBets * 3 * 99);
    EXPECT_EQ(Number(few, "winning_draws"), draws);
    ExpectTooLarge(Ask({"history", Slip(edge + 1)}));
}

// At one draw the after-tax cents are a hundred times the yuan, so they pass 64 bits first:
// some 8,800 lines, more than a command line holds, as many as a page may send.
TEST(TotalsAtTheLimits, ASlipAtADrawIsExactOrRefused) {
    const bet_test::LimitsPrize line =
        bet_test::PrizeAtTheLimits(Line(), LimitsHistory().Draws()[0], kStake);
    const auto edge = static_cast<int64_t>(kLargest / line.afterTaxCents);
    ASSERT_GT(edge, 1000);
    for (const int64_t lines : {int64_t{2}, edge, edge + 1}) {
        SCOPED_TRACE(std::to_string(lines) + " lines");
        const JsonAnswer answer = Ask({"ticket", Slip(lines), "07001"});
        if (lines * line.afterTaxCents > kLargest) {
            ExpectTooLarge(answer);
            continue;
        }
        ASSERT_EQ(answer.status, betcalc::kExitComputed);
        EXPECT_TRUE(Number(answer, "prize_yuan") == lines * line.yuan);
        EXPECT_TRUE(Number(answer, "prize_after_tax") == lines * line.afterTaxCents);
        EXPECT_EQ(Number(answer, "bets"), lines * kLineBets);
        EXPECT_EQ(Number(answer, "cost"), lines * kLineBets * 3 * 99);
    }
}

}  // namespace
