// Reading betcalc's command line gives a request with its typed arguments and runs nothing: no
// history is read, no ticket checked and no option changed; answering comes after.
#include "commands/command_line.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "commands/answer.h"
#include "commands/exit_status.h"
#include "draws/carried_draws.h"

namespace {

using namespace betcalc;

// One notation makes one entry in a request's lines, even though it has six basic numbers.
constexpr std::string_view kTicket = "03 08 15 22 27 31 + 04 09";

// Unwraps two variants, the outcome of reading and then the kind of request. The reference points
// into line, so a temporary line may be used only within the same expression.
template <class Wanted>
const Wanted& RequestOf(const CommandLine& line) {
    const Request* request = std::get_if<Request>(&line.read);
    EXPECT_NE(request, nullptr);
    const Wanted* wanted = request ? std::get_if<Wanted>(request) : nullptr;
    if (wanted == nullptr) {
        ADD_FAILURE() << "not the request expected";
        // Lets a failed test run on with an empty request instead of following a null pointer; it
        // requires Wanted to be default-constructible.
        static const Wanted kNone{};
        return kNone;
    }
    return *wanted;
}

// The vector ends with this call, but the text its views point to is made of literals and lives
// on.
CommandLine Read(std::vector<std::string_view> args) {
    return ReadCommandLine(args);
}

TEST(ReadCommandLine, ADrawNumberIsReadWithoutTheHistory) {
    // The history holds no draw 99001: only answering finds that out.
    const CommandLine line = Read({"draw", "99001", "--draws", "/nonexistent/draws.csv"});
    // 99001 splits into year 99 and sequence 001. The history path names no real file, and reading
    // succeeds all the same because the path is merely stored.
    const DrawRequest& request = RequestOf<DrawRequest>(line);
    ASSERT_TRUE(request.draw);
    EXPECT_EQ(request.draw->year, 99);
    EXPECT_EQ(request.draw->sequence, 1);
    EXPECT_EQ(*line.options.drawsFile, "/nonexistent/draws.csv");

    // Answering takes the history from its caller. The expected text builds the last draw from the
    // same history, so the test still holds when draws are added.
    const JsonAnswer answered = AnswerInJson(Read({"draw", "99001"}), bet::CarriedDraws());
    EXPECT_EQ(answered.status, kExitUsage);
    EXPECT_EQ(json::Write(answered.value),
              "{\"error\": \"DRAW: the history holds no draw 99001; its last draw is " +
                  std::string(bet::DrawNumberText(bet::CarriedDraws().back().number)) +
                  "\", \"draw\": \"99001\"}");
}

TEST(ReadCommandLine, ATicketAtADrawKeepsTheOptionsAsGiven) {
    // Options stand on both sides of the command and its arguments, and the long form 2026095
    // means the same draw as 26095.
    const CommandLine line =
        Read({"--addon", "ticket", kTicket, "2026095", "--multiple", "3", "--classes"});
    const TicketAtDrawRequest& request = RequestOf<TicketAtDrawRequest>(line);
    EXPECT_EQ(request.draw.year, 26);
    EXPECT_EQ(request.draw.sequence, 95);
    EXPECT_TRUE(request.stake.addOn);
    EXPECT_EQ(request.stake.multiple, 3);
    EXPECT_TRUE(request.classes);
    ASSERT_EQ(request.lines.size(), 1u);
    // The draw's own rules price it when it is answered; reading leaves the options' rules be.
    EXPECT_EQ(line.options.rules.edition, bet::Edition::k2007);
    EXPECT_FALSE(line.options.rules.poolHigh);
    const JsonAnswer answered = AnswerInJson(line, bet::CarriedDraws());
    EXPECT_EQ(answered.status, kExitComputed);
    EXPECT_EQ(*answered.value.As<json::Object>()->Find("rules")->As<std::string>(),
              std::string("2026"));
    // Looked at again after answering: the 2026 rules served that answer and were not written back
    // into the line.
    EXPECT_EQ(line.options.rules.edition, bet::Edition::k2007);
}

TEST(ReadCommandLine, ATicketAgainstTheGamesRulesIsRefusedOnlyWhenAnswered) {
    // A number twice is read as written; the game's check belongs to the answer.
    const CommandLine line = Read({"ticket", "01 02 03 04 05 + 01 01"});
    const TicketRequest& request = RequestOf<TicketRequest>(line);
    ASSERT_EQ(request.lines.size(), 1u);
    // Plain special numbers are stored as drags, and the repeated 1 is kept twice, not merged.
    EXPECT_EQ(request.lines[0].special.drags, (std::vector<int32_t>{1, 1}));
    // An empty history is enough, since the ticket names no draw. The status is the refusal one,
    // unlike the usage status for a draw the history lacks.
    const JsonAnswer answered = AnswerInJson(line, {});
    EXPECT_EQ(answered.status, kExitRefused);
}

TEST(ReadCommandLine, EachCommandGivesItsRequest) {
    const CommandLine form = Read({"--rules", "2019", "compound", "7", "3"});
    EXPECT_EQ(RequestOf<FormRequest>(form).form->name, "compound");
    EXPECT_EQ(RequestOf<FormRequest>(form).rules.edition, bet::Edition::k2019);
    EXPECT_EQ(RequestOf<FormOutcomesRequest>(Read({"outcomes", "front", "1", "5", "2"})).form->name,
              "front");
    // The result is dropped because RequestOf itself fails the test when the request is of another
    // kind.
    RequestOf<TicketOutcomesRequest>(Read({"outcomes", "ticket", kTicket}));
    const CommandLine played = Read({"history", kTicket, "--from", "26001", "--multiple", "2"});
    const HistoryRequest& history = RequestOf<HistoryRequest>(played);
    ASSERT_TRUE(history.from);
    EXPECT_EQ(history.from->sequence, 1);
    EXPECT_FALSE(history.to);
    EXPECT_EQ(history.stake.multiple, 2);
    // The semicolon separates two lines of one slip. Drawn numbers as the last argument keep this
    // a TicketRequest, where a draw number would make it a TicketAtDrawRequest.
    const CommandLine checked =
        Read({"ticket", "1 2 3 4 5 + 1 2; 6 7 8 9 10 + 3 4", "03 15 22 28 33 + 05 12"});
    const TicketRequest& slip = RequestOf<TicketRequest>(checked);
    EXPECT_EQ(slip.lines.size(), 2u);
    ASSERT_TRUE(slip.draw);
    EXPECT_EQ(slip.draw->basic, (std::vector<int32_t>{3, 15, 22, 28, 33}));
}

// Option faults are usage errors, and so is a wrong count of arguments; a value that is unreadable
// or out of range is an argument error. Help wins even beside an unknown option.
TEST(ReadCommandLine, WhatIsNoRequest) {
    const struct {
        std::vector<std::string_view> args;
        size_t alternative;  // in CommandLine::read: 1 help, 2 usage error, 3 argument error
        // Left empty for help, which has no message to compare.
        std::string_view message;
    } kCases[] = {
        {{"--help", "--bogus"}, 1, ""},
        {{"--draws", "/nonexistent/draws.csv", "compound", "7", "3"},
         2,
         "--draws does not apply: the command reads no draw history"},
        {{"--draws", "/nonexistent/draws.csv", "ticket", kTicket, "03 15 22 28 33 + 05 12"},
         2,
         "--draws does not apply: the command reads no draw history"},
        {{"ticket", kTicket, "26095", "--rules", "2019"},
         2,
         "--rules does not apply beside a draw number: the draw's own rules price it"},
        {{"compound", "7"}, 2, "compound takes 2 arguments, not 1"},
        {{"compound", "4", "2"}, 3, "argument N: 4 is outside the range 5 to 35"},
        {{"draw", "123"}, 3, "DRAW: \"123\" is not a draw number such as 26095 or 2026095"},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.args.back());
        const CommandLine line = Read(expected.args);
        // Index 0 would be a request, so a command line wrongly accepted stops the test here,
        // before the messages are compared.
        ASSERT_EQ(line.read.index(), expected.alternative);
        if (const auto* usage = std::get_if<UsageError>(&line.read)) {
            EXPECT_EQ(usage->message, expected.message);
        }
        if (const auto* error = std::get_if<ArgumentError>(&line.read)) {
            EXPECT_EQ(error->message, expected.message);
        }
    }
}

}  // namespace
