// A ticket played over the history, against an oracle that enumerates every single bet of the
// ticket as real number sets, classifies it against each draw and prices it from its own
// edition boundaries, pool threshold and class prices (edition_prices).
#include "winnings/played_draws.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "edition_prices.h"
#include "ticket/ticket_notation.h"
#include "shipped_history.h"
#include "ticket_single_bets.h"

namespace {

using bet::DrawRecord;
using bet::Edition;
using bet::Stake;
using bet::Ticket;
using bet_test::HitsIn;
using bet_test::Numbers;
using bet_test::ZoneSets;

const bet::DrawHistory& History() {
    return bet_test::ShippedHistory();
}

// The boundaries and the threshold as the draw announcements show them.
Edition EditionOf(const DrawRecord& draw) {
    const int code = draw.number.year * 1000 + draw.number.sequence;
    return code >= 26014   ? Edition::k2026
           : code >= 19019 ? Edition::k2019
           : code >= 14052 ? Edition::k2014
           : code >= 10015 ? Edition::k2009
                           : Edition::k2007;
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
        EXPECT_EQ(win.hitType, bet::CheckTicket(ticket, numbers).texts.hitType);
    }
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

}  // namespace
