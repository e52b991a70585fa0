// A ticket played over the history, against an oracle that enumerates every single bet of the
// ticket as real number sets, classifies it against each draw and prices it from its own
// edition boundaries, pool threshold and class prices (edition_prices).
#include "winnings/played_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "draws/draws_csv.h"
#include "edition_prices.h"
#include "limits_history.h"
#include "ticket/ticket_notation.h"
#include "shipped_history.h"
#include "ticket_single_bets.h"

namespace {

using bet::DrawRecord;
using bet::Edition;
using bet::Stake;
using bet::Ticket;
using bet_test::EditionOf;
using bet_test::HistoryAtTheLimits;
using bet_test::HitsIn;
using bet_test::Numbers;
using bet_test::ZoneSets;

const bet::DrawHistory& History() {
    return bet_test::ShippedHistory();
}

// The announced level of a letter: a is level 1, b level 2, c level 3.
size_t LetterLevel(char letter) {
    return static_cast<size_t>(letter - 'a');
}

struct OracleDraw {
    int64_t yuan = 0;
    bool won = false;
    bool known = true;
};

OracleDraw Oracle(const std::vector<Ticket>& lines, size_t index, const Stake& stake) {
    const DrawRecord& draw = History().Draws()[index];
    const Edition edition = EditionOf(draw);
    // -1 when unknown.
    const int64_t poolBefore = index > 0 ? History().Draws()[index - 1].pool.value_or(-1) : -1;
    OracleDraw result;
    for (const Ticket& line : lines) {
        for (const Numbers& basic : ZoneSets(line.basic, 5)) {
            for (const Numbers& special : ZoneSets(line.special, 2)) {
                const int f = HitsIn(basic, draw.basic);
                const int b = HitsIn(special, draw.special);
                const auto priceAt = [&](bool high) {
                    return bet_test::PriceOf(edition, high, f, b);
                };
                const bet_test::ClassPrice low = priceAt(false);
                if (low.letter == '\0' && low.yuan == 0) {
                    continue;
                }
                result.won = true;
                std::optional<int64_t> yuan;
                std::optional<int64_t> addOn;
                if (low.letter != '\0') {
                    const size_t level = LetterLevel(low.letter);
                    yuan = draw.levels[level].yuan;
                    addOn = draw.addOn[level].yuan;
                } else if (edition != Edition::k2026 || poolBefore >= 0) {
                    const bet_test::ClassPrice price =
                        priceAt(edition == Edition::k2026 && poolBefore >= 800000000);
                    yuan = price.yuan;
                    addOn = price.addOnYuan;
                }
                if (!yuan || (stake.addOn && !addOn)) {
                    result.known = false;
                    continue;
                }
                result.yuan += stake.multiple * (*yuan + (stake.addOn ? *addOn : 0));
            }
        }
    }
    return result;
}

struct Case {
    std::vector<std::string> lines;
    Stake stake;
    bet::DrawNumber from;
    bet::DrawNumber to;
    int64_t bets;  // single bets of all lines
};

const Case kCases[] = {
    {{"03 08 15 22 27 31 + 04 09"}, {}, {7, 1}, {26, 133}, 6},
    {{"01 02 | 03 04 05 06 07 08 + 05 11"}, {.addOn = true}, {7, 1}, {26, 133}, 20},
    {{"05 12 19 26 33 + 07 | 01 03 10"}, {.multiple = 3}, {13, 1}, {20, 50}, 3},
    {{"01 02 | 03 04 05 06 07 + 01 | 02 03"},
     {.addOn = true, .multiple = 2},
     {25, 1},
     {26, 133},
     20},
    // A slip of two lines.
    {{"04 06 08 10 14 + 04 05", "01 11 21 31 35 + 01 12"}, {}, {26, 1}, {26, 133}, 2},
};

TEST(PlayedDraws, TotalsAgreeWithEverySingleBetPricedDrawByDraw) {
    for (const Case& each : kCases) {
        std::vector<Ticket> lines;
        for (const std::string& text : each.lines) {
            lines.push_back(bet::ReadTicketNotation(text).ticket.value());
        }
        const size_t first = History().IndexOf(each.from).value();
        const size_t last = History().IndexOf(each.to).value();
        const bet::PlayedDraws played = bet::PlayDraws(lines, History(), first, last, each.stake);
        SCOPED_TRACE(each.lines.front());

        const int64_t draws = static_cast<int64_t>(last - first + 1);
        EXPECT_EQ(played.draws, draws);
        EXPECT_EQ(played.costYuan,
                  draws * each.bets * (each.stake.addOn ? 3 : 2) * each.stake.multiple);
        int64_t won = 0;
        int64_t unknown = 0;
        int64_t bestYuan = -1;
        size_t next = 0;
        for (size_t index = first; index <= last; ++index) {
            const OracleDraw oracle = Oracle(lines, index, each.stake);
            if (!oracle.won) {
                continue;
            }
            ASSERT_LT(next, played.wins.size());
            const bet::WinningDraw& win = played.wins[next++];
            ASSERT_EQ(win.draw, index);
            EXPECT_EQ(win.prize.Complete(), oracle.known) << index;
            if (oracle.known) {
                EXPECT_EQ(win.prize.knownYuan, oracle.yuan) << index;
                won += oracle.yuan;
                bestYuan = std::max(bestYuan, oracle.yuan);
            } else {
                ++unknown;
            }
        }
        EXPECT_EQ(next, played.wins.size());
        EXPECT_EQ(played.wonYuan, won);
        EXPECT_EQ(played.unknownWins, unknown);
        ASSERT_TRUE(played.best);
        EXPECT_EQ(played.wins[*played.best].prize.knownYuan, bestYuan);
        EXPECT_GT(played.wins.size(), 5u);  // each case wins often enough to test something
    }
}

TEST(PlayedDraws, EachWinsHitTypeIsTheTicketCommands) {
    const Ticket ticket =
        bet::ReadTicketNotation("01 02 | 03 04 05 06 07 + 01 | 02 03").ticket.value();
    const bet::PlayedDraws played =
        bet::PlayDraws({&ticket, 1}, History(), 0, History().Draws().size() - 1, {});
    ASSERT_GT(played.wins.size(), 100u);
    for (const bet::WinningDraw& win : played.wins) {
        const DrawRecord& draw = History().Draws()[win.draw];
        const bet::Draw numbers{{draw.basic.begin(), draw.basic.end()},
                                {draw.special.begin(), draw.special.end()}};
        ASSERT_EQ(win.lines.size(), 1u);
        EXPECT_EQ(win.lines[0].line, 1u);
        EXPECT_EQ(win.lines[0].hitType, bet::CheckTicket(ticket, numbers).texts.hitType);
    }
}

// A slip's win names its winning lines alone, each with its number and its hit type as the
// ticket command gives it for that line; a line none of whose single bets wins is left out.
TEST(PlayedDraws, AWinNamesTheWinningLinesAlone) {
    const std::vector<std::string> texts{"01 02 03 04 05 + 01 02", "04 06 08 10 14 + 04 05",
                                         "01 02 03 04 05 + 03 06", "01 | 04 06 10 22 30 + 05 09"};
    std::vector<Ticket> lines;
    for (const std::string& text : texts) {
        lines.push_back(bet::ReadTicketNotation(text).ticket.value());
    }
    const bet::PlayedDraws played =
        bet::PlayDraws(lines, History(), 0, History().Draws().size() - 1, {});
    size_t next = 0;
    size_t severalLines = 0;
    for (size_t index = 0; index < History().Draws().size(); ++index) {
        const DrawRecord& draw = History().Draws()[index];
        const bet::Draw numbers{{draw.basic.begin(), draw.basic.end()},
                                {draw.special.begin(), draw.special.end()}};
        std::vector<std::pair<size_t, std::string>> expected;
        for (size_t i = 0; i < lines.size(); ++i) {
            bool won = false;
            for (const Numbers& basic : ZoneSets(lines[i].basic, 5)) {
                for (const Numbers& special : ZoneSets(lines[i].special, 2)) {
                    const bet_test::ClassPrice price =
                        bet_test::PriceOf(EditionOf(draw), false, HitsIn(basic, draw.basic),
                                          HitsIn(special, draw.special));
                    won = won || price.letter != '\0' || price.yuan > 0;
                }
            }
            if (won) {
                expected.emplace_back(i + 1, bet::CheckTicket(lines[i], numbers).texts.hitType);
            }
        }
        if (expected.empty()) {
            continue;
        }
        ASSERT_LT(next, played.wins.size());
        const bet::WinningDraw& win = played.wins[next++];
        ASSERT_EQ(win.draw, index);
        std::vector<std::pair<size_t, std::string>> named;
        for (const bet::WinningLine& line : win.lines) {
            named.emplace_back(line.line, line.hitType);
        }
        EXPECT_EQ(named, expected) << bet::DrawNumberText(draw.number);
        severalLines += expected.size() > 1 ? 1 : 0;
    }
    EXPECT_EQ(next, played.wins.size());
    EXPECT_GT(severalLines, 10u);  // draws that more than one line won
    EXPECT_LT(severalLines, played.wins.size());
}

TEST(PlayedDraws, LevelsAreTalliedPerEdition) {
    // The first prize of 26095, and 4+2 in it: level 3 of the 2026 rules.
    const Ticket ticket = bet::ReadTicketNotation("04 06 08 10 14 + 04 05").ticket.value();
    const size_t index = History().IndexOf({26, 95}).value();
    const bet::PlayedDraws played = bet::PlayDraws({&ticket, 1}, History(), index, index, {});
    ASSERT_EQ(played.levels.size(), 1u);
    EXPECT_EQ(played.levels[0].edition, Edition::k2026);
    EXPECT_EQ(played.levels[0].level, 1);
    EXPECT_EQ(played.levels[0].draws, 1);
    EXPECT_EQ(played.wonYuan, 7103866);
}

TEST(PlayedDraws, TotalsAtTheReadersLimitsAreExact) {
    const bet::DrawsRead read = bet::ReadDrawsCsv(HistoryAtTheLimits());
    ASSERT_TRUE(read.history) << read.fault.line;
    const bet::DrawHistory& history = *read.history;
    ASSERT_GT(history.Draws().size(), 10000u);
    // 3696 single bets, of which 1 + 20 + 45 hit five basic numbers and 15 hit 4+2.
    const std::vector<Ticket> lines{
        bet::ReadTicketNotation("01 02 03 04 05 06 07 08 + 01 02 03 04 05 06 07 08 09 10 11 12")
            .ticket.value()};
    const Stake stake{.addOn = true, .multiple = 99};
    const bet::PlayedDraws played =
        bet::PlayDraws(lines, history, 0, history.Draws().size() - 1, stake);

    const __int128 won = bet_test::WonAtTheLimits(lines[0], history, stake);
    EXPECT_GT(won, __int128{50'000'000'000'000'000});
    EXPECT_TRUE(won == played.wonYuan) << static_cast<double>(won) << " against " << played.wonYuan;
    EXPECT_EQ(played.unknownWins, 0);
    EXPECT_EQ(played.costYuan,
              static_cast<int64_t>(history.Draws().size()) * 3696 * 3 * stake.multiple);
}

// A slip at the limits, 99 times with the add-on, over the whole history: the ticket reader
// takes any number of lines, so the totals pass 64 bits with enough of them. Up to the edge
// they are exact, counted apart in 128 bits; past it the play is refused as too large, never
// wrapped. The dear line holds 8316 single bets, 66 of them on the floating levels; the single
// bet wins 5+2 at every draw and fills what the dear lines leave to within its own win. Each
// slip near the edge plays some 700,000 lines at draws, so each is a test of its own.
struct SlipAtTheLimits {
    const char* name;
    bool atTheEdge;  // the counts below are added to the edge's, else they are the slip's
    int64_t dearLines;
    int64_t singleLines;
};

// Named so in the test list.
void PrintTo(const SlipAtTheLimits& slip, std::ostream* out) {
    *out << slip.name;
}

class PlayedDrawsAtTheLimits : public testing::TestWithParam<SlipAtTheLimits> {};

TEST_P(PlayedDrawsAtTheLimits, TheTotalsAreExactOrTooLarge) {
    const bet::DrawsRead read = bet::ReadDrawsCsv(HistoryAtTheLimits());
    ASSERT_TRUE(read.history) << read.fault.line;
    const bet::DrawHistory& history = *read.history;
    const auto draws = static_cast<int64_t>(history.Draws().size());
    const Ticket dear =
        bet::ReadTicketNotation("01 02 03 04 05 06 07 08 09 + 01 02 03 04 05 06 07 08 09 10 11 12")
            .ticket.value();
    const Ticket single = bet::ReadTicketNotation("01 02 03 04 05 + 01 02").ticket.value();
    const Stake stake{.addOn = true, .multiple = 99};
    const __int128 dearWon = bet_test::WonAtTheLimits(dear, history, stake);
    const __int128 singleWon = bet_test::WonAtTheLimits(single, history, stake);
    const __int128 largest = std::numeric_limits<int64_t>::max();
    const auto edge = static_cast<int64_t>(largest / dearWon);
    const auto fill = static_cast<int64_t>((largest - edge * dearWon) / singleWon);
    ASSERT_GT(edge, 10);

    const SlipAtTheLimits& slip = GetParam();
    const int64_t dearLines = slip.dearLines + (slip.atTheEdge ? edge : 0);
    const int64_t singleLines = slip.singleLines + (slip.atTheEdge ? fill : 0);
    std::vector<Ticket> lines(static_cast<size_t>(dearLines), dear);
    lines.insert(lines.end(), static_cast<size_t>(singleLines), single);
    const bet::PlayedDraws played =
        bet::PlayDraws(lines, history, 0, history.Draws().size() - 1, stake);

    const __int128 won = dearLines * dearWon + singleLines * singleWon;
    const __int128 cost = __int128{draws} * (dearLines * 8316 + singleLines) * 3 * 99;
    if (slip.atTheEdge) {
        EXPECT_TRUE((won > largest ? won - largest : largest - won) <= singleWon);
    }
    if (won > largest || cost > largest) {
        EXPECT_TRUE(played.tooLarge);
        return;
    }
    EXPECT_FALSE(played.tooLarge);
    EXPECT_TRUE(won == played.wonYuan) << static_cast<double>(won) << " against " << played.wonYuan;
    EXPECT_TRUE(cost == played.costYuan);
    EXPECT_EQ(static_cast<int64_t>(played.wins.size()), draws);
    // Each line wins the first prize once a draw.
    int64_t firstPrizes = 0;
    for (const bet::LevelTally& level : played.levels) {
        firstPrizes += level.level == 1 ? level.bets : 0;
    }
    EXPECT_EQ(firstPrizes, draws * (dearLines + singleLines) * stake.multiple);
}

INSTANTIATE_TEST_SUITE_P(Slips, PlayedDrawsAtTheLimits,
                         testing::Values(SlipAtTheLimits{"FewLines", false, 2, 3},
                                         SlipAtTheLimits{"JustUnderTheEdge", true, 0, 0},
                                         SlipAtTheLimits{"JustOverTheEdge", true, 0, 1}),
                         [](const testing::TestParamInfo<SlipAtTheLimits>& each) {
                             return std::string(each.param.name);
                         });

}  // namespace
