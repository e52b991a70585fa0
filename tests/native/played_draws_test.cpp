// A ticket played over the history, against an oracle that enumerates every single bet of the
// ticket as real number sets, classifies it against each draw and prices it from its own
// edition boundaries, pool threshold and class prices (edition_prices).
#include "winnings/played_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "draws/draws_csv.h"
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

// The longest history file the reader takes, every draw at the limits of its amounts: the same
// numbers each draw, sales, pool and winners at their limits, every floating amount and its
// add-on at the largest per-bet prize. A single day of the year per draw, so about 365 a year.
std::string HistoryAtTheLimits() {
    constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    const std::string prize = std::to_string(bet::kMaxPrizeYuan);
    const std::string winners = std::to_string(bet::kMaxAnnouncedWinners);
    const std::string yuan = std::to_string(bet::kMaxAnnouncedYuan);
    std::string text = std::string(bet::kDrawsCsvHeader) + '\n';
    for (int year = 7;; ++year) {
        for (int day = 0; day < 365; ++day) {
            int month = 1;
            while (kDaysBefore[month] <= day) {
                ++month;
            }
            char row[64];
            std::snprintf(row, sizeof row, "%02d%03d,20%02d-%02d-%02d", year, day + 1, year, month,
                          day - kDaysBefore[month - 1] + 1);
            const bool threeFloating = year * 1000 + day + 1 < 19019;
            std::string line = std::string(row) + ",01,02,03,04,05,01,02," + yuan + ',' + yuan;
            for (int level = 1; level <= 9; ++level) {
                line += level <= (threeFloating ? 3 : 2) ? ',' + winners + ',' + prize : ",,";
            }
            for (int level = 1; level <= 3; ++level) {
                line += level <= (threeFloating ? 3 : 2) ? ',' + winners + ',' + prize : ",,";
            }
            if (text.size() + line.size() + 1 > bet::kMaxHistoryBytes) {
                return text;
            }
            text += line + '\n';
        }
    }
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

    // Each draw at its edition and tier priced single bet by single bet, in 128 bits.
    std::map<std::pair<Edition, bool>, __int128> perDraw;
    __int128 won = 0;
    for (size_t index = 0; index < history.Draws().size(); ++index) {
        const DrawRecord& draw = history.Draws()[index];
        const Edition edition = EditionOf(draw);
        // Every pool is at its limit, so every 2026 draw is priced high.
        const bool high = edition == Edition::k2026;
        auto [at, added] = perDraw.try_emplace({edition, high}, 0);
        if (added) {
            for (const Numbers& basic : ZoneSets(lines[0].basic, 5)) {
                for (const Numbers& special : ZoneSets(lines[0].special, 2)) {
                    const bet_test::ClassPrice price = bet_test::PriceOf(
                        edition, high, HitsIn(basic, draw.basic), HitsIn(special, draw.special));
                    const bool floating = price.letter != '\0';
                    const __int128 yuan = floating ? bet::kMaxPrizeYuan : price.yuan;
                    const __int128 addOn = floating ? bet::kMaxPrizeYuan : price.addOnYuan;
                    at->second += stake.multiple * (yuan + addOn);
                }
            }
        }
        won += at->second;
    }
    EXPECT_GT(won, __int128{50'000'000'000'000'000});
    EXPECT_TRUE(won == played.wonYuan) << static_cast<double>(won) << " against " << played.wonYuan;
    EXPECT_EQ(played.unknownWins, 0);
    EXPECT_EQ(played.costYuan,
              static_cast<int64_t>(history.Draws().size()) * 3696 * 3 * stake.multiple);
}

}  // namespace
