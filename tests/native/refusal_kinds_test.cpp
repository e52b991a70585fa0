// Every refusal a front end words itself carries its kind: the page words each kind in the
// player's language and never reads betcalc's English messages, which stay as they are.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "commands/answer.h"
#include "commands/command_line.h"
#include "commands/exit_status.h"
#include "commands/refusal_kinds.h"
#include "draws/carried_draws.h"
#include "ticket/ticket_notation.h"

namespace {

using namespace betcalc;

constexpr std::string_view kTicket = "03 08 15 22 27 31 + 04 09";
constexpr std::string_view kPool = "01 02 03 04 05 06 07 08 + 01 02";

JsonAnswer Answered(std::vector<std::string_view> args) {
    return AnswerInJson(ReadCommandLine(args), bet::CarriedDraws());
}

std::string Value(const JsonAnswer& answer, std::string_view key) {
    const json::Value* value = answer.value.As<json::Object>()->Find(key);
    const std::string* text = value ? value->As<std::string>() : nullptr;
    return text ? *text : std::string("(none)");
}

struct KindCase {
    std::vector<std::string_view> args;
    std::string_view kind;
    int status;
};

TEST(RefusalKinds, EachRefusedArgumentCarriesItsKind) {
    const std::vector<KindCase> cases = {
        // A stake no ticket can have, under every command that prices one.
        {{"--multiple", "500", "history", kTicket}, kBadMultiple, kExitUsage},
        {{"history", kTicket, "--multiple", "0"}, kBadMultiple, kExitUsage},
        {{"--multiple", "abc", "ticket", kTicket, "26095"}, kBadMultiple, kExitUsage},
        {{"--multiple", "100", "wheel", kPool, "--guarantee", "3:3"}, kBadMultiple, kExitUsage},
        {{"--rules", "2030", "compound", "5", "2"}, kNoEdition, kExitUsage},
        // A stretch whose ends do not read, are not held or are the wrong way round.
        {{"history", kTicket, "--from", "26000"}, kNotADrawNumber, kExitUsage},
        {{"history", kTicket, "--to", "x"}, kNotADrawNumber, kExitUsage},
        {{"stats", "--from", "260950"}, kNotADrawNumber, kExitUsage},
        {{"history", kTicket, "--from", "06001"}, kDrawNotHeld, kExitUsage},
        {{"history", kTicket, "--to", "99001"}, kDrawNotHeld, kExitUsage},
        {{"stats", "--from", "26095", "--to", "25999"}, kDrawNotHeld, kExitUsage},
        {{"history", kTicket, "--from", "26100", "--to", "26090"}, kDrawOrder, kExitUsage},
        {{"stats", "--from", "26100", "--to", "26090"}, kDrawOrder, kExitUsage},
        {{"draw", "99001"}, kDrawNotHeld, kExitUsage},
        {{"draw", "2609"}, kNotADrawNumber, kExitUsage},
        {{"ticket", kTicket, "99001"}, kDrawNotHeld, kExitUsage},
        // Text that is no ticket, slip, pool or draw's numbers.
        {{"history", "abc"}, kNotation, kExitUsage},
        {{"history", "01 02 03 04 05 + 01 02; 01 02"}, kNotation, kExitUsage},
        {{"ticket", "01 02 03 04 05 01 02"}, kNotation, kExitUsage},
        {{"ticket", kTicket, "01 02 03 04 05 + 01 x"}, kNotation, kExitUsage},
        {{"outcomes", "ticket", "01 02 03 04 05 + 01 x"}, kNotation, kExitUsage},
        {{"wheel", "01 02 x + 01 02", "--guarantee", "3:3"}, kNotation, kExitUsage},
        // A guarantee that is none.
        {{"wheel", kPool, "--guarantee", "9:9"}, kBadGuarantee, kExitUsage},
        {{"wheel", kPool, "--guarantee", "3-3"}, kBadGuarantee, kExitUsage},
        {{"wheel", kPool}, kBadGuarantee, kExitUsage},
        // The game's own checks and the cap, a line of a slip's included.
        {{"history", "01 02 03 04 + 01 02"}, kGameCheck, kExitRefused},
        {{"history", "01 02 03 04 05 + 01 13"}, kGameCheck, kExitUsage},
        {{"ticket", kTicket, "01 02 03 04 05 + 01 13"}, kGameCheck, kExitUsage},
        {{"wheel", "01 02 03 04 05 06 36 + 01 02", "--guarantee", "3:3"}, kGameCheck, kExitUsage},
        {{"history", "01 02 03 04 05 + 01 01"}, kGameCheck, kExitRefused},
        {{"history", std::string_view("01 02 03 04 05 + 01 02; 01 02 03 04 05 06 07 08 09 10 11 12 "
                                      "13 14 15 16 17 18 19 20 + 01 02 03 04 05 06 07 08")},
         kGameCheck,
         kExitRefused},
        {{"wheel", "01 02 03 04 05 + 01 02", "--guarantee", "3:3"}, kGameCheck, kExitRefused},
        {{"wheel", "01 | 02 03 04 05 06 07 + 01 02", "--guarantee", "3:3"},
         kGameCheck,
         kExitRefused},
        {{"compound", "35", "12"}, kGameCheck, kExitRefused},
        // An answer is no refusal.
        {{"ticket", kTicket, "26095", "--addon"}, std::string_view{}, kExitComputed},
    };
    for (const KindCase& each : cases) {
        std::string line;
        for (const std::string_view arg : each.args) {
            line += std::string(arg) + ' ';
        }
        const JsonAnswer answer = Answered(each.args);
        EXPECT_EQ(answer.status, each.status) << line;
        EXPECT_EQ(answer.kind, each.kind) << line;
        // Each refusal keeps betcalc's message.
        EXPECT_EQ(Value(answer, "error") == "(none)", each.status == kExitComputed) << line;
    }
}

TEST(RefusalKinds, ADrawNotHeldIsNamedForTheFrontEndsOwnWords) {
    for (const auto& [args, draw] :
         std::vector<std::pair<std::vector<std::string_view>, std::string>>{
             {{"history", kTicket, "--from", "06001", "--to", "99001"}, "06001"},
             {{"history", kTicket, "--from", "26001", "--to", "2099001"}, "99001"},
             {{"stats", "--to", "25999"}, "25999"},
             {{"ticket", kTicket, "2099001"}, "99001"},
             {{"draw", "06001"}, "06001"},
         }) {
        const JsonAnswer answer = Answered(args);
        EXPECT_EQ(answer.kind, kDrawNotHeld) << draw;
        EXPECT_EQ(Value(answer, "draw"), draw);
        // The message names it too, in betcalc's words.
        EXPECT_NE(Value(answer, "error").find("the history holds no draw " + draw),
                  std::string::npos);
    }
}

TEST(RefusalKinds, APoolThatDoesNotReadGivesTheReadersOwnWords) {
    for (const std::string_view pool :
         {"01 02 x + 01 02", "01 02 03 04 05 06 07", "01 02 + 03 + 04"}) {
        const JsonAnswer answer = Answered({"wheel", pool, "--guarantee", "3:3"});
        const bet::ReadTicket read = bet::ReadTicketNotation(pool);
        ASSERT_FALSE(read.ticket) << pool;
        ASSERT_FALSE(read.error.empty());
        EXPECT_EQ(answer.reason, read.error);
        EXPECT_EQ(Value(answer, "error"), "POOL: " + read.error);
        // A ticket that does not read has no argument's name before the reader's words.
        const JsonAnswer ticket = Answered({"ticket", pool});
        EXPECT_EQ(ticket.kind, kNotation);
        EXPECT_EQ(Value(ticket, "error"), read.error);
        EXPECT_EQ(ticket.reason, "");
    }
}

}  // namespace
