// Every outcome of a real ticket: within the calculators' ranges the form's own table, and for
// any ticket the draws of each outcome counted by binomials and its prize checked against a
// draw that gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "binomial.h"
#include "compound/compound_outcomes.h"
#include "front_banker/front_banker_outcomes.h"
#include "mixed_banker/mixed_banker_outcomes.h"
#include "rear_banker/rear_banker_outcomes.h"
#include "ticket/ticket_outcomes.h"

namespace {

using bet::OutcomeTable;
using bet::Ticket;
using Numbers = std::vector<int32_t>;

Numbers Run(int32_t from, int32_t count) {
    Numbers numbers(static_cast<size_t>(count));
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

// A ticket of the given counts: basic bankers and drags, special bankers and drags.
Ticket TicketOf(int32_t bb, int32_t bd, int32_t sb, int32_t sd) {
    return {{Run(1, bb), Run(bb + 1, bd)}, {Run(1, sb), Run(sb + 1, sd)}};
}

void ExpectSameTable(const OutcomeTable& ticket, const OutcomeTable& form) {
    ASSERT_EQ(ticket.status, bet::OutcomeStatus::kComputed);
    ASSERT_EQ(form.status, bet::OutcomeStatus::kComputed);
    EXPECT_EQ(ticket.bets, form.bets);
    EXPECT_EQ(ticket.costYuan, form.costYuan);
    EXPECT_EQ(ticket.winningDraws, form.winningDraws);
    ASSERT_EQ(ticket.outcomes.size(), form.outcomes.size());
    for (size_t i = 0; i < ticket.outcomes.size(); ++i) {
        EXPECT_EQ(ticket.outcomes[i].hits.text, form.outcomes[i].hits.text);
        EXPECT_EQ(ticket.outcomes[i].hits.counts, form.outcomes[i].hits.counts);
        EXPECT_EQ(ticket.outcomes[i].draws, form.outcomes[i].draws);
        EXPECT_EQ(ticket.outcomes[i].prizeText, form.outcomes[i].prizeText);
    }
}

TEST(TicketOutcomes, InTheCalculatorsRangesTheFormsOwnTable) {
    ExpectSameTable(bet::TicketOutcomes(TicketOf(0, 7, 0, 3)), bet::CompoundOutcomes(7, 3));
    ExpectSameTable(bet::TicketOutcomes(TicketOf(2, 10, 0, 5)), bet::FrontBankerOutcomes(2, 10, 5));
    ExpectSameTable(bet::TicketOutcomes(TicketOf(0, 8, 1, 4)), bet::RearBankerOutcomes(8, 4));
    ExpectSameTable(bet::TicketOutcomes(TicketOf(3, 20, 1, 2)),
                    bet::MixedBankerOutcomes(3, 20, 1, 2));
}

// The hits of one zone against a draw, in the table's order (bankers, drags).
std::pair<int32_t, int32_t> Hits(const bet::TicketZone& zone, const Numbers& drawn) {
    const auto count = [&](const Numbers& numbers) {
        return static_cast<int32_t>(std::count_if(numbers.begin(), numbers.end(), [&](int32_t n) {
            return std::find(drawn.begin(), drawn.end(), n) != drawn.end();
        }));
    };
    return {count(zone.bankers), count(zone.drags)};
}

// Tickets that no calculator takes, with the draws of each outcome worked out from binomials:
// a zone of B bankers and D drags is hit h and k times by C(B, h) C(D, k) C(rest, pick - h - k)
// of its draws. Each outcome's prize is checked against a random draw that gives it.
TEST(TicketOutcomes, BeyondTheRangesDrawsByBinomialsAndPrizesByRealDraws) {
    std::mt19937 random(35122);
    const struct {
        int32_t bb, bd, sb, sd;
    } kTickets[] = {{4, 1, 0, 2}, {4, 2, 0, 3},  {3, 2, 1, 1},  {1, 4, 1, 1},
                    {0, 5, 1, 1}, {0, 16, 1, 1}, {3, 32, 1, 1}, {2, 3, 0, 12}};
    for (const auto& shape : kTickets) {
        SCOPED_TRACE(std::to_string(shape.bb) + " " + std::to_string(shape.bd) + " " +
                     std::to_string(shape.sb) + " " + std::to_string(shape.sd));
        const Ticket ticket = TicketOf(shape.bb, shape.bd, shape.sb, shape.sd);
        const OutcomeTable table = bet::TicketOutcomes(ticket);
        ASSERT_EQ(table.status, bet::OutcomeStatus::kComputed);
        int64_t allDraws = 0;
        for (const bet::BetOutcome& outcome : table.outcomes) {
            allDraws += outcome.draws;
        }
        EXPECT_EQ(allDraws, bet_test::Binomial(35, 5) * bet_test::Binomial(12, 2));

        // Random draws land on outcomes of the table with the ticket's own answer as prize.
        Numbers basic(35);
        std::iota(basic.begin(), basic.end(), 1);
        Numbers special(12);
        std::iota(special.begin(), special.end(), 1);
        for (int round = 0; round < 400; ++round) {
            std::shuffle(basic.begin(), basic.end(), random);
            std::shuffle(special.begin(), special.end(), random);
            const bet::Draw draw{Numbers(basic.begin(), basic.begin() + 5),
                                 Numbers(special.begin(), special.begin() + 2)};
            const bet::TicketAnswer answer = bet::CheckTicket(ticket, draw);
            ASSERT_EQ(answer.status, bet::TicketStatus::kPriced);
            const auto [bh, bdh] = Hits(ticket.basic, draw.basic);
            const auto [sh, sdh] = Hits(ticket.special, draw.special);
            const auto row = std::find_if(table.outcomes.begin(), table.outcomes.end(),
                                          [&](const bet::BetOutcome& outcome) {
                                              return outcome.hits.text == answer.texts.hitType;
                                          });
            ASSERT_NE(row, table.outcomes.end()) << answer.texts.hitType;
            EXPECT_EQ(row->prizeText, answer.texts.prize) << answer.texts.hitType;
            const int64_t draws =
                bet_test::Binomial(shape.bb, bh) * bet_test::Binomial(shape.bd, bdh) *
                bet_test::Binomial(35 - shape.bb - shape.bd, 5 - bh - bdh) *
                bet_test::Binomial(shape.sb, sh) * bet_test::Binomial(shape.sd, sdh) *
                bet_test::Binomial(12 - shape.sb - shape.sd, 2 - sh - sdh);
            EXPECT_EQ(row->draws, draws) << answer.texts.hitType;
        }
    }
}

TEST(TicketOutcomes, OverTheCapRefused) {
    const OutcomeTable table = bet::TicketOutcomes(TicketOf(0, 19, 0, 2));
    EXPECT_EQ(table.status, bet::OutcomeStatus::kOverCap);
}

}  // namespace
