// betcalc's Respond and Run in-process: the status decides whether the answer is an error,
// --json gives the answer as a value too, and a stream that fails makes the run fail.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/run.h"

namespace {

using namespace betcalc;

Answer RespondTo(const std::vector<std::string_view>& args) {
    return Respond(args);
}

TEST(Respond, TheStatusDecidesWhatTheAnswerHolds) {
    const struct {
        std::vector<std::string_view> args;
        int status;
    } kCases[] = {
        {{"compound", "7", "3"}, kExitComputed},
        {{"outcomes", "rear", "5", "2"}, kExitComputed},
        {{"ticket", "1 2 3 4 5 + 1 2;1 2 3 4 6 + 1 2"}, kExitComputed},
        {{"compound", "19", "2"}, kExitRefused},
        {{"outcomes", "rear", "5", "12"}, kExitRefused},
        {{"ticket", "1 2 3 4 5 + 1 1"}, kExitRefused},
        {{"compound", "4", "2"}, kExitUsage},
        {{"compound", "5", "2", "--addon", "--addon"}, kExitUsage},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.args.front());
        const Answer text = RespondTo(expected.args);
        EXPECT_EQ(text.status, expected.status);
        EXPECT_FALSE(text.json);
        EXPECT_EQ(text.out.empty(), expected.status != kExitComputed);
        EXPECT_EQ(text.err.empty(), expected.status == kExitComputed);

        std::vector<std::string_view> args = expected.args;
        args.emplace_back("--json");
        const Answer json = RespondTo(args);
        EXPECT_EQ(json.status, expected.status);
        ASSERT_TRUE(json.json);
        EXPECT_EQ(json.json->Find("error") != nullptr, expected.status != kExitComputed);
        EXPECT_EQ(json.out, json::Write(*json.json) + "\n");
        EXPECT_EQ(json.err, "");
    }
}

// A stream buffer that takes nothing, as a full disk does.
class FullBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(RunInProcess, AFailedWriteIsAFailure) {
    FullBuffer full;
    std::ostream out(&full);
    std::ostringstream err;
    const std::vector<std::string_view> args{"compound", "7", "3"};
    EXPECT_EQ(betcalc::Run(args, out, err), kExitWriteFailed);
    EXPECT_EQ(err.str(), "betcalc: the answer could not be written\n");

    std::ostringstream written;
    std::ostringstream none;
    EXPECT_EQ(betcalc::Run(args, written, none), kExitComputed);
    EXPECT_EQ(written.str().rfind("bets\t63\ncost\t126\n", 0), 0u);
    EXPECT_EQ(none.str(), "");
}

}  // namespace
