// The command line's contract, run as a user would: every --json answer is one valid JSON
// object, errors included, with counts and yuan as numbers; options stand anywhere, each once;
// a failed write fails; every message on stderr starts with "betcalc: ".
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "betcalc_run.h"

namespace {

using bet_test::Betcalc;
using bet_test::Joined;
using bet_test::ProgramRun;
using nlohmann::json;

// The draw is given as typed numbers, not as a draw number, so these tickets are judged without a
// look into the draw history.
constexpr char kDraw[] = "03 15 22 28 33 + 05 12";

// Takes args by value, so the insertion changes a copy and the table row stays as it was. The
// position may equal args.size(), which appends.
std::vector<std::string> With(std::vector<std::string> args, size_t at, const std::string& arg) {
    args.insert(args.begin() + static_cast<std::ptrdiff_t>(at), arg);
    return args;
}

// Counts and yuan are numbers wherever they stand in the answer; the prize notation and the hit
// types stay texts.
void ExpectTypedValues(const json& value) {
    // An array has no keys to check itself, so only its items are visited; this is how the lines
    // of a slip's answer are reached.
    if (value.is_array()) {
        for (const json& item : value) {
            ExpectTypedValues(item);
        }
        return;
    }
    if (!value.is_object()) {
        return;
    }
    // A key in neither group is not checked for its type, but its value is still searched for
    // nested objects. Null fails both checks, so a row added to the table must be one whose prize
    // is known.
    for (const auto& [key, member] : value.items()) {
        if (key == "bets" || key == "cost" || key == "draws" || key == "winning_draws" ||
            key == "line") {
            EXPECT_TRUE(member.is_number_integer()) << key << ": " << member;
        } else if (key == "prize" || key == "hit_type" || key == "bet_type" || key == "odds" ||
                   key == "error" || key == "ticket" || key == "draw" || key == "form") {
            EXPECT_TRUE(member.is_string()) << key << ": " << member;
        }
        ExpectTypedValues(member);
    }
}

// One command line and how it must end. The same row serves runs with and without --json, which is
// why the option is left out of args.
struct JsonCase {
    std::vector<std::string> args;  // without --json
    // 0 for an answer, 1 for a request the game refuses, 2 for a command line that cannot be
    // understood.
    int status;
    std::string errorPart;  // a part of the error's text, for a failing case
};

// Both of the first two tests walk this table: one runs each row with --json, the other runs the
// failing rows again without it.
const JsonCase kJsonCases[] = {
    {{"compound", "7", "3"}, 0, ""},
    {{"front", "1", "5", "2", "1", "4", "2"}, 0, ""},
    {{"--rules", "2019", "--addon", "rear", "5", "2", "5", "1", "1"}, 0, ""},
    {{"--classes", "mixed", "1", "5", "2", "1", "4", "1", "1"}, 0, ""},
    {{"outcomes", "compound", "5", "2"}, 0, ""},
    {{"ticket", "03 08 15 22 27 31 + 04 09", kDraw}, 0, ""},
    {{"ticket", "1 2 3 4 5 + 1 2; 01 | 02 03 04 05 06 + 01 02", kDraw}, 0, ""},
    {{"outcomes", "ticket", "1 2 3 4 | 5 6 + 1 2"}, 0, ""},
    // Refused by the game: 1, and the refusal still names the ticket.
    {{"compound", "19", "2"}, 1, "投注太多了"},
    {{"ticket", "01 02 03 04 05 + 01 01", kDraw}, 1, "后区号码1重复"},
    {{"ticket", "1 2 3 4 5 + 1 2\n1 2 3 4 5 + 1 1", kDraw}, 1, "第2行：后区号码1重复"},
    // Usage: 2, also for what --json did not yet shape before.
    {{"--rules", "2030", "compound", "5", "2"}, 2, "no edition \"2030\""},
    {{"--multiple", "0", "compound", "5", "2"}, 2, "--multiple"},
    {{"--pool-high", "compound", "5", "2"}, 2, "--pool-high applies only"},
    {{}, 2, "no form given"},
    {{"quad"}, 2, "unknown form quad"},
    {{"compound", "5"}, 2, "takes 2 arguments"},
    {{"compound", "5", "2", "--addon", "--addon"}, 2, "--addon is given twice"},
    {{"--classes", "ticket", "1 2 3 4 5 + 1 2"}, 2, "--classes needs a draw"},
    {{"outcomes", "ticket", "1 2 3 4 5 + 1 2;1 2 3 4 5 + 1 3"}, 2, "one line, not 2"},
    // Bytes that are no UTF-8 in an argument come back as U+FFFD.
    {{"ticket", "1 2 3 4 \xff + 1 2"}, 2, "“\uFFFD”不是号码"},
    {{"ticket", "1 2 3 4 5 + 1 2", "1 2 3 4 5 + 1 \xc0\xaf"}, 2, "“\uFFFD\uFFFD”不是号码"},
    {{"compound", "\xed\xa0\x80", "2"}, 2, "\"\uFFFD\uFFFD\uFFFD\" is not"},
    {{"ticket", "1 2 3 4 5 + 1 \xe4\xb8"}, 2, "“\uFFFD”不是号码"},
};

// Each row runs three times, with --json first, in the middle and last, and the three outputs must
// be the same byte for byte.
TEST(BetcalcContract, EveryJsonAnswerIsOneValidObjectWhereverJsonStands) {
    for (const JsonCase& expected : kJsonCases) {
        SCOPED_TRACE(Joined(expected.args));
        std::string first;
        // The middle is size / 2: {"compound", "7", "3"} gives 3 / 2 = 1, so --json lands right
        // after the form's name. For the empty row all three places are 0. A new row must not have
        // an option and its value on either side of the middle, or --json would part them.
        for (const size_t at : {size_t{0}, expected.args.size() / 2, expected.args.size()}) {
            const ProgramRun run = Betcalc(With(expected.args, at, "--json"));
            EXPECT_EQ(run.exitStatus, expected.status) << "--json at " << at;
            // With --json a failure too is told on stdout, so stderr stays empty whatever the
            // status.
            EXPECT_EQ(run.err, "");
            // Needed before the newline check below: for an empty output size() - 1 wraps round to
            // npos, which is also what find returns when there is no newline, and the check would
            // pass.
            ASSERT_FALSE(run.out.empty());
            // The first newline must be the last byte, which proves both that the answer ends its
            // line and that it has no second one.
            EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line";
            json answer;
            ASSERT_NO_THROW(answer = json::parse(run.out)) << run.out;
            ASSERT_TRUE(answer.is_object());
            ExpectTypedValues(answer);
            if (expected.status == 0) {
                EXPECT_FALSE(answer.contains("error")) << run.out;
            } else {
                const std::string error = answer.at("error").get<std::string>();
                EXPECT_NE(error.find(expected.errorPart), std::string::npos) << error;
                EXPECT_NE(error.rfind("betcalc:", 0), 0u) << "the prefix is stderr's: " << error;
                // The ticket is named only once it could be read as one and the game then refused
                // it. With status 2 its text may not even be a ticket, so the key must be absent.
                EXPECT_EQ(answer.contains("ticket"),
                          expected.status == 1 && expected.args.front() == "ticket")
                    << run.out;
            }
            // The run with --json in front sets the text that the other two are held to.
            if (first.empty()) {
                first = run.out;
            }
            EXPECT_EQ(run.out, first) << "--json at " << at;
        }
    }
}

TEST(BetcalcContract, WithoutJsonEveryMessageGoesToStderrAfterTheProgramsName) {
    for (const JsonCase& expected : kJsonCases) {
        // Answers in plain text are not part of this test; only the failing rows have a message to
        // look for.
        if (expected.status == 0) {
            continue;
        }
        SCOPED_TRACE(Joined(expected.args));
        const ProgramRun run = Betcalc(expected.args);
        EXPECT_EQ(run.exitStatus, expected.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("betcalc: ", 0), 0u) << run.err;
        // Text keeps the bytes as given; only JSON must replace what is not UTF-8.
        if (expected.errorPart.find("\uFFFD") == std::string::npos) {
            EXPECT_NE(run.err.find(expected.errorPart), std::string::npos) << run.err;
        }
    }
}

// The output with the options in front is the reference; the same words with the options last, and
// with the options split, must print the same.
TEST(BetcalcContract, OptionsReadTheSameWhereverTheyStand) {
    const struct {
        std::vector<std::string> words;
        std::vector<std::string> options;
    } kCases[] = {
        {{"compound", "7", "3"}, {"--rules", "2019", "--addon", "--multiple", "2"}},
        {{"front", "1", "5", "2", "1", "4", "2"}, {"--classes", "--rules", "2026", "--pool-high"}},
        {{"outcomes", "rear", "5", "2"}, {"--multiple", "3", "--addon"}},
        {{"ticket", "01 | 02 03 04 05 06 + 01 | 02 03", kDraw}, {"--classes", "--addon"}},
    };
    for (const auto& expected : kCases) {
        std::vector<std::string> before = expected.options;
        before.insert(before.end(), expected.words.begin(), expected.words.end());
        const ProgramRun wanted = Betcalc(before);
        ASSERT_EQ(wanted.exitStatus, 0) << Joined(before) << wanted.err;
        std::vector<std::string> after = expected.words;
        after.insert(after.end(), expected.options.begin(), expected.options.end());
        // The first option after the form's first word, the rest at the end.
        std::vector<std::string> split = expected.words;
        // Tells whether the first option brings a value, which must move along with it. As a
        // number it is 1 or 0, so one or two words are moved. The first row becomes compound
        // --rules 2019 7 3 --addon --multiple 2. A row that starts with another option taking a
        // value needs that option added here.
        const size_t valued =
            expected.options[0] == "--rules" || expected.options[0] == "--multiple";
        split.insert(split.begin() + 1, expected.options.begin(),
                     expected.options.begin() + 1 + static_cast<std::ptrdiff_t>(valued));
        split.insert(split.end(),
                     expected.options.begin() + 1 + static_cast<std::ptrdiff_t>(valued),
                     expected.options.end());
        for (const auto& args : {after, split}) {
            SCOPED_TRACE(Joined(args));
            const ProgramRun run = Betcalc(args);
            EXPECT_EQ(run.exitStatus, 0) << run.err;
            EXPECT_EQ(run.out, wanted.out);
        }
    }
}

// Repeating the same value, as --rules 2019 twice, is refused like two different ones, so there is
// no rule about which of them wins.
TEST(BetcalcContract, AnOptionGivenTwiceIsAUsageError) {
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"--addon", "compound", "5", "2", "--addon"},
             std::vector<std::string>{"--classes", "--classes", "compound", "5", "2"},
             std::vector<std::string>{"--rules", "2019", "compound", "5", "2", "--rules", "2019"},
             std::vector<std::string>{"--multiple", "2", "--multiple", "3", "compound", "5", "2"},
             std::vector<std::string>{"--rules", "2026", "--pool-high", "--pool-high", "compound",
                                      "5", "2"},
         }) {
        SCOPED_TRACE(Joined(args));
        const ProgramRun run = Betcalc(args);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        // The two dashes in the prefix make sure that the message begins with the option's own
        // name.
        EXPECT_EQ(run.err.rfind("betcalc: --", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(" is given twice\n"), std::string::npos) << run.err;
    }
}

// On Linux each write to /dev/full fails for lack of space. Status 3 keeps a lost answer apart
// from a refusal (1) and a usage error (2), and it takes the place of either when the lost text
// was the refusal itself, as the fifth row shows.
TEST(BetcalcContract, AFailedWriteIsAFailure) {
    const struct {
        std::vector<std::string> args;
        int status;
    } kCases[] = {
        {{"compound", "7", "3"}, 3},
        {{"--json", "compound", "7", "3"}, 3},
        {{"--json", "outcomes", "compound", "12", "4"}, 3},
        {{"--help"}, 3},
        {{"--json", "compound", "19", "2"}, 3},  // the refusal is the answer, and lost
        // Nothing for stdout: the refusal on stderr is all, and it was written.
        {{"compound", "19", "2"}, 1},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(Joined(expected.args));
        const ProgramRun run = bet_test::RunProgram(kBetcalcPath, expected.args, "/dev/full");
        EXPECT_EQ(run.exitStatus, expected.status);
        // The row with status 1 writes its refusal to stderr instead, so this message is not
        // expected there.
        if (expected.status == 3) {
            EXPECT_EQ(run.err, "betcalc: the answer could not be written\n");
        }
    }
}

// A newline parts the lines of a ticket just as the semicolon does in the table above. Only the
// start of the message is compared, so that text may follow it.
TEST(BetcalcContract, ASlipOfSeveralLinesIsRefusedByOutcomes) {
    const ProgramRun run = Betcalc({"outcomes", "ticket", "1 2 3 4 5 + 1 2\n1 2 3 4 6 + 1 2"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("betcalc: outcomes ticket takes a ticket of one line, not 2", 0), 0u)
        << run.err;
}

}  // namespace
