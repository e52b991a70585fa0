// The page's history: the player's newer draws answer betcalc's commands once accepted, and a
// refused text leaves the history as it was.
#include "web/page_draws.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/answer.h"
#include "commands/command_line.h"
#include "draws/carried_draws.h"
#include "draws/draws_csv.h"

namespace {

// The row follows directly on 26133, the last carried draw. Its 150000 is the prize expected below
// for a ticket with all five basic numbers and one special.
constexpr std::string_view kRow26134 =
    "26134,2026-11-23,03,07,22,28,33,01,12,,850000000,2,8000000,50,150000,,,,,,,,,,,,,,,,,,,,";

std::string Csv(std::string_view row) {
    return std::string(bet::kDrawsCsvHeader) + "\n" + std::string(row) + "\n";
}

// As the page asks: the JSON answer of the command line over the page's history.
std::string Answer(const web::PageDraws& page, std::vector<std::string_view> args) {
    // Draws() is asked anew on each call, so an answer reflects the latest UseNewer.
    return betcalc::json::Write(
        betcalc::AnswerInJson(betcalc::ReadCommandLine(args), page.Draws()).value);
}

TEST(PageDraws, AnAcceptedDrawAnswersEveryCommand) {
    web::PageDraws page(bet::CarriedDraws());
    const std::string accepted = betcalc::json::Write(page.UseNewer(Csv(kRow26134)));
    // The whole text is compared, so key order and spacing count too. "carried" stays at 26133,
    // the last draw held before the new one.
    EXPECT_EQ(accepted, "{\"ok\": true, \"header\": \"" + std::string(bet::kDrawsCsvHeader) +
                            "\", \"carried\": \"26133\", \"rows\": [\"" + std::string(kRow26134) +
                            "\"], \"draws\": [{\"draw\": \"26134\", \"date\": \"2026-11-23\", "
                            "\"numbers\": \"03 07 22 28 33 + 01 12\"}]}");
    EXPECT_EQ(page.Draws().size(), bet::CarriedDraws().size() + 1);
    const std::string drawn = Answer(page, {"--json", "draw"});
    EXPECT_NE(drawn.find("\"draw\": \"26134\""), std::string::npos) << drawn;
    // The ticket has the five basic numbers and 01, but 11 instead of 12.
    const std::string won = Answer(page, {"--json", "ticket", "03 07 22 28 33 + 01 11", "26134"});
    EXPECT_NE(won.find("\"prize_yuan\": 150000"), std::string::npos) << won;
    // Starting from 26134 leaves just the added draw, hence a count of 1.
    const std::string played =
        Answer(page, {"--json", "history", "03 07 22 28 33 + 01 11", "--from", "26134"});
    EXPECT_NE(played.find("\"draws\": 1"), std::string::npos) << played;
}

// A file as an editor saves it gives back its rows alone: no byte-order mark, no blank lines.
TEST(PageDraws, TheRowsGivenBackAreTheDrawsAlone) {
    web::PageDraws page(bet::CarriedDraws());
    // The text has a byte-order mark, CRLF line ends, an empty line and a line holding one space.
    const std::string saved = "\xEF\xBB\xBF" + std::string(bet::kDrawsCsvHeader) + "\r\n" +
                              std::string(kRow26134) + "\r\n\r\n \n";
    const betcalc::json::Object answer = page.UseNewer(saved);
    const std::string written = betcalc::json::Write(answer);
    // The closing quote straight after the row shows that its carriage return was dropped.
    EXPECT_NE(written.find("\"rows\": [\"" + std::string(kRow26134) + "\"]"), std::string::npos)
        << written;
    EXPECT_EQ(page.Draws().size(), bet::CarriedDraws().size() + 1);
}

TEST(PageDraws, ARefusedTextKeepsTheHistoryAsItWas) {
    web::PageDraws page(bet::CarriedDraws());
    // A draw is accepted first, so that the refusal below has something to preserve.
    page.UseNewer(Csv(kRow26134));
    // The message counts on from 26133 although 26134 was accepted above: each text is measured
    // against the carried draws, not against the previous text. The row also holds a 36, yet the
    // gap is what gets reported.
    const std::string refused = betcalc::json::Write(
        page.UseNewer(Csv("26135,2026-11-25,03,07,22,28,36,01,12" + std::string(26, ','))));
    EXPECT_EQ(refused,
              "{\"error\": \"第26133期之后应是第26134期，不是第26135期：中间缺了开奖\", "
              "\"line\": 2, \"column\": \"draw\"}");
    EXPECT_EQ(page.Draws().size(), bet::CarriedDraws().size() + 1);
    // An empty text is not refused. It means no newer draws, so the earlier 26134 goes and only
    // the carried history remains.
    page.UseNewer("");
    EXPECT_EQ(page.Draws().size(), bet::CarriedDraws().size());
    // With 26134 gone, a ticket for it gets an error again.
    EXPECT_NE(
        Answer(page, {"--json", "ticket", "03 07 22 28 33 + 01 11", "26134"}).find("\"error\""),
        std::string::npos);
}

// The ticket matches all five basic numbers of 26133 and the special 09, which is the second
// prize. The row repeats the carried numbers and adds the amount, 250000.
TEST(PageDraws, ARowCompletingACarriedDrawPricesItsWins) {
    web::PageDraws page(bet::CarriedDraws());
    const std::string ticket = "10 11 25 30 32 + 01 09";
    // 26133 is carried with its numbers only: the second prize it gives the ticket is unknown.
    EXPECT_NE(Answer(page, {"--json", "ticket", ticket, "26133"}).find("\"unknown_levels\": [2]"),
              std::string::npos);
    const std::string completing =
        "26133,2026-11-21,10,11,25,30,32,09,10,,,,,3,250000" + std::string(20, ',');
    const std::string accepted = betcalc::json::Write(page.UseNewer(Csv(completing)));
    // A completed draw is counted under "completed" and appears in neither "rows" nor "draws",
    // because it is not a new draw.
    EXPECT_NE(accepted.find("\"rows\": [], \"draws\": [], \"completed\": 1}"), std::string::npos)
        << accepted;
    // The size is unchanged: the completed draw takes the place of the carried one and is not
    // added beside it.
    EXPECT_EQ(page.Draws().size(), bet::CarriedDraws().size());
    const std::string won = Answer(page, {"--json", "ticket", ticket, "26133"});
    EXPECT_NE(won.find("\"prize_yuan\": 250000"), std::string::npos) << won;
    // The amount came from the newer text alone, so dropping that text makes the prize unknown
    // again.
    page.UseNewer("");
    EXPECT_NE(Answer(page, {"--json", "ticket", ticket, "26133"}).find("\"unknown_levels\": [2]"),
              std::string::npos);
}

}  // namespace
