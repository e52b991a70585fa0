// Checking real tickets: every answer is compared with the ticket's single bets enumerated as
// real number sets and classified one by one against the draw, with the prize table written
// out here; in-range tickets also with what their form's calculator shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "arith/rules.h"
#include "binomial.h"
#include "compound/compound_bet.h"
#include "front_banker/front_banker_bet.h"
#include "mixed_banker/mixed_banker_bet.h"
#include "prize_notation.h"
#include "rear_banker/rear_banker_bet.h"
#include "ticket/ticket.h"
#include "ticket_single_bets.h"

namespace {

using bet::Draw;
using bet::Ticket;
using bet::TicketAnswer;
using bet::TicketForm;
using bet::TicketStatus;
using bet::TicketZone;
using bet_test::Numbers;
using bet_test::ZoneSets;

// What one single bet of class f+b wins: a letter or a fixed amount in yuan.
struct Win {
    // One of 'a', 'b' or 'c' for the classes 5+2, 5+1 and 5+0. It is 0 for a class with a fixed
    // amount and for one that wins nothing.
    char letter;
    // 0 for the lettered classes, so it can be added for any class without first asking which kind
    // it is.
    int64_t yuan;
};

// Looks the class up by its written name, so f = 3 and b = 1 search for "3+1" and give 10 yuan.
// The five classes absent from the table (2+0, 1+1, 1+0, 0+1 and 0+0) fall through to no letter
// and no yuan.
Win WinOf(int f, int b) {
    static const std::pair<std::string, Win> kTable[] = {
        {"5+2", {'a', 0}}, {"5+1", {'b', 0}}, {"5+0", {'c', 0}}, {"4+2", {0, 3000}},
        {"4+1", {0, 500}}, {"4+0", {0, 200}}, {"3+2", {0, 200}}, {"3+1", {0, 10}},
        {"3+0", {0, 5}},   {"2+2", {0, 10}},  {"2+1", {0, 5}},   {"1+2", {0, 5}},
        {"0+2", {0, 5}},
    };
    const std::string name = std::to_string(f) + "+" + std::to_string(b);
    for (const auto& [cls, win] : kTable) {
        if (cls == name) {
            return win;
        }
    }
    return {0, 0};
}

// Totals over a ticket's single bets. The prize keeps the number of wins at each lettered level
// apart from the sum of the fixed amounts, since a letter has no yuan value here.
struct BruteForce {
    int64_t bets = 0;
    bet_test::PrizeParts prize;
    // Indexed [basic hits][special hits]. The braces zero each cell, which matters because the
    // whole table is compared with the answer's, including classes no single bet fell into.
    bet::ClassCounts classes{};
};

// Pairs each basic set with each special set and classifies the pair. For 6 + 2 numbers with 3
// basic hits and no special ones there are 6 basic sets: leaving out a miss gives 3+0 (three sets,
// 5 yuan each), leaving out a hit gives 2+0 (three sets, nothing), so the sum is 15.
BruteForce Enumerate(const Ticket& ticket, const Draw& draw) {
    BruteForce result;
    const std::vector<Numbers> basicSets = ZoneSets(ticket.basic, 5);
    const std::vector<Numbers> specialSets = ZoneSets(ticket.special, 2);
    for (const Numbers& basic : basicSets) {
        EXPECT_EQ(basic.size(), 5u);
        // The basic hits don't depend on the special set, so they are counted once per basic set,
        // outside the inner loop.
        const int f = bet_test::HitsIn(basic, draw.basic);
        for (const Numbers& special : specialSets) {
            const int b = bet_test::HitsIn(special, draw.special);
            ++result.bets;
            ++result.classes[f][b];
            const Win win = WinOf(f, b);
            // Each comparison adds 1 or 0, so at most one of the three letters grows for a single
            // bet.
            result.prize.a += win.letter == 'a';
            result.prize.b += win.letter == 'b';
            result.prize.c += win.letter == 'c';
            result.prize.fixedYuan += win.yuan;
        }
    }
    return result;
}

// Finds a count by its name. A missing name fails the running test but doesn't stop it: the caller
// goes on with -1, so look for this failure first when others follow it.
int32_t Count(const TicketAnswer& answer, const std::string& name) {
    for (const auto& [key, value] : answer.counts) {
        if (key == name) {
            return value;
        }
    }
    ADD_FAILURE() << "no count " << name;
    return -1;
}

// A signed size, so that differences such as 5 - Size(bankers) are plain signed arithmetic and
// don't wrap as they could with size_t.
int32_t Size(const Numbers& numbers) {
    return static_cast<int32_t>(numbers.size());
}

// What the form's calculator shows for the answer's counts, when they lie in its ranges.
std::optional<bet::BankerBetTexts> CalculatorTexts(const TicketAnswer& answer,
                                                   const bet::PrizeRules& rules = {}) {
    // The calculators take unsigned counts. Each name asked for must be in the answer, hit counts
    // included, so this function suits only answers that were checked against a draw.
    const auto u = [&](const char* name) { return static_cast<uint32_t>(Count(answer, name)); };
    // Filled by each banker form below; the compound form returns from inside its own case. A form
    // added to the switch has to do one or the other, because the result is dereferenced after it.
    std::optional<bet::BankerBetResult> result;
    switch (answer.form) {
        case TicketForm::kCompound: {
            // The compound calculator is given the numbers chosen but not the hits: it answers
            // with a prize for every cell of its table, and the cell for this ticket is picked out
            // below.
            const bet::CompoundResult compound = bet::QueryCompoundBet(u("N"), u("M"), rules);
            if (compound.outcome != bet::CompoundOutcome::kComputed) {
                return std::nullopt;
            }
            // Puts the compound answer into the banker calculators' shape so that one comparison
            // serves all four forms. The prize starts as "0" and stays so when the hits have no
            // cell in the table, as with 2+0.
            bet::BankerBetTexts texts{
                compound.texts.basicCount + "+" + compound.texts.specialCount,
                std::to_string(Count(answer, "F")) + "+" + std::to_string(Count(answer, "B")),
                compound.texts.betCount, compound.texts.cost, "0"};
            // A cell must match both hit counts. For 6 + 2 with hits 3+0 the cell is 3+0, and its
            // text already covers the whole ticket, not one single bet.
            for (size_t cell = 0; cell < bet::kPrizeTable.size(); ++cell) {
                if (bet::kPrizeTable[cell].basicHits == Count(answer, "F") &&
                    bet::kPrizeTable[cell].specialHits == Count(answer, "B")) {
                    texts.prize = compound.texts.prizes[cell];
                }
            }
            return texts;
        }
        case TicketForm::kFront:
            result = bet::QueryFrontBankerBet({u("D"), u("T"), u("M"), u("Dh"), u("Th"), u("Mh")},
                                              rules);
            break;
        case TicketForm::kRear:
            result = bet::QueryRearBankerBet({u("N"), u("T"), u("F"), u("d"), u("t")}, rules);
            break;
        case TicketForm::kMixed:
            // The literal 1 is the number of special bankers. The answer carries no count for it,
            // since a zone that picks 2 numbers accepts at most one banker.
            result = bet::QueryMixedBankerBet(
                {u("FB"), u("FD"), 1, u("RD"), u("FBh"), u("FDh"), u("RBh"), u("RDh")}, rules);
            break;
    }
    // A calculator that declines the counts gives no texts, which callers take as "nothing to
    // compare with" and not as a failure.
    if (result->outcome != bet::QueryOutcome::kComputed) {
        return std::nullopt;
    }
    return result->texts;
}

// The form and counts follow from the numbers alone.
void ExpectCounts(const TicketAnswer& answer, const Ticket& t, const Draw& d) {
    // Hits are counted separately for bankers and drags, as the banker forms report them apart.
    // Without bankers in a zone, its drag hits are all of its hits.
    const int32_t basicBankerHits = bet_test::HitsIn(t.basic.bankers, d.basic);
    const int32_t basicDragHits = bet_test::HitsIn(t.basic.drags, d.basic);
    const int32_t specialBankerHits = bet_test::HitsIn(t.special.bankers, d.special);
    const int32_t specialDragHits = bet_test::HitsIn(t.special.drags, d.special);
    std::vector<std::pair<std::string, int32_t>> expected;
    // The form depends on which zones have bankers: neither, basic only, special only or both. The
    // order of the tests matters, as the second branch relies on the first having ruled out a
    // ticket with no bankers at all.
    if (t.basic.bankers.empty() && t.special.bankers.empty()) {
        EXPECT_EQ(answer.form, TicketForm::kCompound);
        expected = {{"N", Size(t.basic.drags)},
                    {"M", Size(t.special.drags)},
                    {"F", basicDragHits},
                    {"B", specialDragHits}};
    } else if (t.special.bankers.empty()) {
        EXPECT_EQ(answer.form, TicketForm::kFront);
        expected = {{"D", Size(t.basic.bankers)}, {"T", Size(t.basic.drags)},
                    {"M", Size(t.special.drags)}, {"Dh", basicBankerHits},
                    {"Th", basicDragHits},        {"Mh", specialDragHits}};
    } else if (t.basic.bankers.empty()) {
        EXPECT_EQ(answer.form, TicketForm::kRear);
        expected = {{"N", Size(t.basic.drags)},
                    {"T", Size(t.special.drags)},
                    {"F", basicDragHits},
                    {"d", specialBankerHits},
                    {"t", specialDragHits}};
    } else {
        EXPECT_EQ(answer.form, TicketForm::kMixed);
        expected = {{"FB", Size(t.basic.bankers)}, {"FD", Size(t.basic.drags)},
                    {"RD", Size(t.special.drags)}, {"FBh", basicBankerHits},
                    {"FDh", basicDragHits},        {"RBh", specialBankerHits},
                    {"RDh", specialDragHits}};
    }
    // Compares names, values and order, so the lists above must keep the order in which the answer
    // gives its counts.
    EXPECT_EQ(answer.counts, expected);
}

// A random order of 1 to highest, each number once. Any stretch of the result is therefore a set
// of distinct numbers, which the generators below rely on.
Numbers Shuffled(int highest, std::mt19937& random) {
    Numbers all(static_cast<size_t>(highest));
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), random);
    return all;
}

// Both ends are included, and low must not exceed high.
int Between(int low, int high, std::mt19937& random) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// A zone of a real ticket with `bankers` bankers and a random count of drags.
TicketZone RandomZone(int highest, int pick, int bankers, int maxNumbers, std::mt19937& random) {
    const Numbers all = Shuffled(highest, random);
    // At least enough numbers to fill the pick, and at least one drag beside the bankers. With
    // pick 5, 4 bankers and maxNumbers 16 the total lies between 5 and 16, which leaves 1 to 12
    // drags. A maxNumbers below the lower end would break Between's precondition.
    const int numbers = Between(std::max(pick, bankers + 1), std::min(highest, maxNumbers), random);
    // Bankers are the first stretch of the shuffled numbers and drags the next, so the two can't
    // share a number.
    return {Numbers(all.begin(), all.begin() + bankers),
            Numbers(all.begin() + bankers, all.begin() + numbers)};
}

// Draws that often hit the ticket: half of each zone's drawn numbers come from the ticket.
Numbers RandomDrawZone(const TicketZone& zone, int highest, int pick, std::mt19937& random) {
    Numbers ticketNumbers = zone.bankers;
    ticketNumbers.insert(ticketNumbers.end(), zone.drags.begin(), zone.drags.end());
    std::shuffle(ticketNumbers.begin(), ticketNumbers.end(), random);
    Numbers drawn;
    // A lower bound on the hits, not their exact number: the numbers that fill up the draw
    // afterwards come from the whole zone and may be on the ticket too.
    const int fromTicket = Between(0, pick, random);
    for (int i = 0; i < fromTicket && std::cmp_less(i, ticketNumbers.size()); ++i) {
        drawn.push_back(ticketNumbers[static_cast<size_t>(i)]);
    }
    // Tops the draw up to the pick. The search skips numbers already taken from the ticket, so the
    // draw has no duplicates; once it is full, the remaining turns do nothing.
    for (const int32_t n : Shuffled(highest, random)) {
        if (std::cmp_less(drawn.size(), pick) &&
            std::find(drawn.begin(), drawn.end(), n) == drawn.end()) {
            drawn.push_back(n);
        }
    }
    return drawn;
}

// Holds one answer against independent sources: the counts against the ticket itself, the totals
// against the enumeration, and the texts against the form's calculator where that has an answer.
// Adds 1 to outOfRange when a priced ticket has no calculator texts.
void ExpectMatchesBruteForce(const Ticket& ticket, const Draw& draw, int& outOfRange) {
    const TicketAnswer answer = bet::CheckTicket(ticket, draw);
    ExpectCounts(answer, ticket, draw);
    // The number of single bets by formula, known before anything is enumerated. A mixed ticket
    // with 1 + 34 basic and 1 + 11 special numbers has C(34, 4) * 11 = 510136.
    const int64_t bets =
        bet_test::Binomial(Size(ticket.basic.drags), 5 - Size(ticket.basic.bankers)) *
        bet_test::Binomial(Size(ticket.special.drags), 2 - Size(ticket.special.bankers));
    // Returns before the enumeration, which would otherwise write out every set of a very large
    // ticket. The counts have been checked by then, as an over-cap answer carries them too.
    if (bets > kMaxBets) {
        EXPECT_EQ(answer.status, TicketStatus::kOverCap);
        EXPECT_EQ(answer.message, bet::kOverCapMessage);
        return;
    }
    const BruteForce expected = Enumerate(ticket, draw);
    ASSERT_EQ(answer.status, TicketStatus::kPriced) << answer.message;
    EXPECT_EQ(expected.bets, bets);
    EXPECT_EQ(answer.texts.betCount, std::to_string(bets));
    EXPECT_EQ(answer.texts.cost, std::to_string(2 * bets));
    // The text is parsed back into letters and yuan, so this checks the amounts; its exact wording
    // is checked against the calculator below.
    EXPECT_EQ(bet_test::ReadPrizeText(answer.texts.prize), expected.prize) << answer.texts.prize;
    EXPECT_EQ(answer.classes, expected.classes);
    if (const std::optional<bet::BankerBetTexts> shown = CalculatorTexts(answer)) {
        EXPECT_EQ(answer.texts.betType, shown->betType);
        EXPECT_EQ(answer.texts.hitType, shown->hitType);
        EXPECT_EQ(answer.texts.betCount, shown->betCount);
        EXPECT_EQ(answer.texts.cost, shown->cost);
        EXPECT_EQ(answer.texts.prize, shown->prize);
    } else {
        ++outOfRange;
    }
}

TEST(Ticket, RandomTicketsOfEveryFormMatchTheirSingleBets) {
    // A fixed seed, so a failing round can be run again with the same standard library and give
    // the same ticket.
    std::mt19937 random(20261218);
    struct FormShape {
        TicketForm form;
        int basicBankersMax;  // 0 for none
        int specialBankers;
        int basicMax;  // numbers, to keep most tickets under the cap
        int specialMax;
    };
    const FormShape kShapes[] = {
        {TicketForm::kCompound, 0, 0, 12, 8},
        {TicketForm::kFront, 4, 0, 16, 7},
        {TicketForm::kRear, 0, 1, 13, 12},
        {TicketForm::kMixed, 4, 1, 35, 12},
    };
    for (const FormShape& shape : kShapes) {
        SCOPED_TRACE(std::string(bet::TicketFormName(shape.form)));
        int priced = 0;
        int outOfRange = 0;
        for (int round = 0; round < 300; ++round) {
            // A form with basic bankers gets at least one, because zero would turn the ticket into
            // another form.
            const int basicBankers =
                shape.basicBankersMax == 0 ? 0 : Between(1, shape.basicBankersMax, random);
            // Braced initialisers are evaluated from left to right, which fixes the order in which
            // the two zones draw from the shared generator.
            Ticket ticket{RandomZone(35, 5, basicBankers, shape.basicMax, random),
                          RandomZone(12, 2, shape.specialBankers, shape.specialMax, random)};
            const Draw draw{RandomDrawZone(ticket.basic, 35, 5, random),
                            RandomDrawZone(ticket.special, 12, 2, random)};
            SCOPED_TRACE("round " + std::to_string(round));
            ExpectMatchesBruteForce(ticket, draw, outOfRange);
            priced += bet::CheckTicket(ticket, draw).status == TicketStatus::kPriced;
        }
        // Each form is priced often, and tickets outside the calculator's ranges occur (the
        // compound calculator's ranges are the game's own).
        EXPECT_GT(priced, 150);
        if (shape.form != TicketForm::kCompound) {
            EXPECT_GT(outOfRange, 10);
        }
    }
}

// The rules reach the pricing: under every edition, with the add-on and a multiple, an in-range
// ticket reads as its calculator does under the same rules.
TEST(Ticket, PricedUnderTheGivenRules) {
    std::mt19937 random(7);
    bet::PrizeRules rules;
    rules.addOn = true;
    rules.multiple = 3;
    int compared = 0;
    for (const bet::Edition edition :
         {bet::Edition::k2007, bet::Edition::k2009, bet::Edition::k2014, bet::Edition::k2019,
          bet::Edition::k2026}) {
        rules.edition = edition;
        for (int round = 0; round < 200; ++round) {
            const int basicBankers = Between(0, 2, random);
            const int specialBankers = Between(0, 1, random);
            const Ticket ticket{RandomZone(35, 5, basicBankers, 10, random),
                                RandomZone(12, 2, specialBankers, 5, random)};
            const Draw draw{RandomDrawZone(ticket.basic, 35, 5, random),
                            RandomDrawZone(ticket.special, 12, 2, random)};
            const TicketAnswer answer = bet::CheckTicket(ticket, draw, rules);
            const std::optional<bet::BankerBetTexts> shown = CalculatorTexts(answer, rules);
            if (answer.status != TicketStatus::kPriced || !shown) {
                continue;
            }
            ++compared;
            // A single bet costs 2 yuan plus 1 for the add-on, times the multiple of 3: 9 yuan.
            EXPECT_EQ(answer.texts.cost, std::to_string(std::stoll(answer.texts.betCount) * 9));
            EXPECT_EQ(answer.texts.cost, shown->cost);
            EXPECT_EQ(answer.texts.prize, shown->prize);
        }
    }
    // Rounds without calculator texts are skipped, so this makes sure that more than half of the
    // 1000 tickets were really compared.
    EXPECT_GT(compared, 500);
}

Ticket T(Numbers basicBankers, Numbers basicDrags, Numbers specialBankers, Numbers specialDrags) {
    return {{std::move(basicBankers), std::move(basicDrags)},
            {std::move(specialBankers), std::move(specialDrags)}};
}

// Both ends are included; from above to gives an empty set.
Numbers Range(int32_t from, int32_t to) {
    Numbers numbers;
    for (int32_t n = from; n <= to; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

// Worked out by hand, single bet by single bet.
TEST(Ticket, EachFormWithItsTextsInAndOutOfTheCalculatorsRanges) {
    const Draw d12345{{1, 2, 3, 4, 5}, {1, 2}};
    // In the 7+3 row, the basic sets hit 5, 4 and 3 numbers in 1, 10 and 10 ways, and the special
    // sets hit 2 and 1 in 1 and 2 ways. That makes one a, two b and 10 * 3000 + 20 * 500 + 10 *
    // 200 + 20 * 10 = 42200 yuan.
    const struct {
        Ticket ticket;
        Draw draw;
        TicketForm form;
        bet::BankerBetTexts texts;
    } kCases[] = {
        // 6 + 2 with 3 basic and no special hits: the compound calculator's 3+0 cell.
        {T({}, {3, 8, 15, 22, 27, 31}, {}, {4, 9}),
         {{3, 15, 22, 28, 33}, {5, 12}},
         TicketForm::kCompound,
         {"6+2", "3+0", "6", "12", "15"}},
        {T({}, Range(1, 7), {}, {1, 2, 3}),
         d12345,
         TicketForm::kCompound,
         {"7+3", "5+2", "63", "126", "a+2b+42200"}},
        // 2+0 wins nothing, and the compound table has no such cell.
        {T({}, {1, 2, 10, 11, 12}, {}, {3, 4}),
         d12345,
         TicketForm::kCompound,
         {"5+2", "2+0", "1", "2", "0"}},
        {T({1}, {2, 3, 4, 5, 6}, {}, {1, 2}),
         d12345,
         TicketForm::kFront,
         {"1胆+5托+2特", "1胆+4托+2特", "5", "10", "a+12000"}},
        // 4 bankers and 2 drags: two single bets, 5+2 and 4+2; the calculator wants 5 drags.
        {T({1, 2, 3, 4}, {5, 6}, {}, {1, 2}),
         d12345,
         TicketForm::kFront,
         {"4胆+2托+2特", "4胆+1托+2特", "2", "4", "a+3000"}},
        {T({}, Range(1, 7), {1}, {2, 3}),
         d12345,
         TicketForm::kRear,
         {"7基+1胆+2托", "5特+1胆+1托", "42", "84", "a+b+37100"}},
        // One special drag: a single bet, while the calculator wants 2.
        {T({}, Range(1, 5), {1}, {2}),
         d12345,
         TicketForm::kRear,
         {"5基+1胆+1托", "5特+1胆+1托", "1", "2", "a"}},
        {T({1}, {2, 3, 4, 5, 6}, {1}, {2, 3}),
         d12345,
         TicketForm::kMixed,
         {"1前胆+5前托+1后胆+2后托", "1前胆+4前托+1后胆+1后托", "10", "20", "a+b+14000"}},
        // One single bet {1..5}+{1,2} hitting 4+1.
        {T({1, 2, 3}, {4, 5}, {1}, {2}),
         {{1, 2, 3, 4, 6}, {1, 3}},
         TicketForm::kMixed,
         {"3前胆+2前托+1后胆+1后托", "3前胆+1前托+1后胆+0后托", "1", "2", "500"}},
        // 32 front drags (the calculator stops at 31): of the C(32, 2) = 496 pairs one holds both
        // drawn drags (5+2), 2 * 30 hold one (4+2) and C(30, 2) = 435 none (3+2).
        {T({1, 2, 3}, Range(4, 35), {1}, {2}),
         d12345,
         TicketForm::kMixed,
         {"3前胆+32前托+1后胆+1后托", "3前胆+2前托+1后胆+1后托", "496", "992", "a+267000"}},
    };
    int row = 0;
    for (const auto& expected : kCases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        const TicketAnswer answer = bet::CheckTicket(expected.ticket, expected.draw);
        ASSERT_EQ(answer.status, TicketStatus::kPriced) << answer.message;
        EXPECT_EQ(answer.form, expected.form);
        EXPECT_EQ(answer.texts.betType, expected.texts.betType);
        EXPECT_EQ(answer.texts.hitType, expected.texts.hitType);
        EXPECT_EQ(answer.texts.betCount, expected.texts.betCount);
        EXPECT_EQ(answer.texts.cost, expected.texts.cost);
        EXPECT_EQ(answer.texts.prize, expected.texts.prize);
    }
}

TEST(Ticket, WithoutADrawOnlyTheBetIsGiven) {
    const TicketAnswer answer = bet::CheckTicket(T({1, 2}, Range(3, 9), {1}, {2, 3}), std::nullopt);
    ASSERT_EQ(answer.status, TicketStatus::kPriced);
    EXPECT_EQ(answer.form, TicketForm::kMixed);
    // Only the numbers chosen are listed: the hit counts are left out and not given as 0, which
    // would read as a draw that hit nothing.
    const std::vector<std::pair<std::string, int32_t>> counts{{"FB", 2}, {"FD", 7}, {"RD", 2}};
    EXPECT_EQ(answer.counts, counts);
    EXPECT_EQ(answer.texts.betType, "2前胆+7前托+1后胆+2后托");
    EXPECT_EQ(answer.texts.betCount, "70");  // C(7, 3) * 2
    EXPECT_EQ(answer.texts.cost, "140");
    EXPECT_EQ(answer.texts.hitType, "");
    EXPECT_EQ(answer.texts.prize, "");
}

TEST(Ticket, OverTheCapIsRefusedAsTheCalculatorsDo) {
    // A valid draw, so the cap is the only ground for refusal. The third ticket below is far past
    // it, with C(35, 5) * 11 = 3570952 single bets.
    const Draw draw{{1, 2, 3, 4, 5}, {1, 2}};
    // 19 + 2 is 11628 single bets; 1 banker with 15 drags and 5 special numbers 13650.
    for (const Ticket& ticket :
         {T({}, Range(1, 19), {}, {1, 2}), T({1}, Range(2, 16), {}, Range(1, 5)),
          T({}, Range(1, 35), {1}, Range(2, 12))}) {
        const TicketAnswer answer = bet::CheckTicket(ticket, draw);
        EXPECT_EQ(answer.status, TicketStatus::kOverCap);
        EXPECT_EQ(answer.message, bet::kOverCapMessage);
    }
    // 18 + 2 is 8568 and is evaluated.
    EXPECT_EQ(bet::CheckTicket(T({}, Range(1, 18), {}, {1, 2}), draw).status,
              TicketStatus::kPriced);
}

TEST(Ticket, EveryRefusalNamesTheNumber) {
    const Draw draw{{1, 2, 3, 4, 5}, {1, 2}};
    // The rows also pin which fault is reported when there are several: basic before special for a
    // ticket with no numbers, and the ticket before the draw in the last row, where both are bad.
    const struct {
        Ticket ticket;
        Draw draw;
        TicketStatus status;
        std::string message;
    } kCases[] = {
        {T({}, {1, 2, 3, 4, 36}, {}, {1, 2}), draw, TicketStatus::kBadNumber,
         "前区号码36超出范围，应为1到35"},
        {T({0}, {1, 2, 3, 4}, {}, {1, 2}), draw, TicketStatus::kBadNumber,
         "前区号码0超出范围，应为1到35"},
        {T({}, Range(1, 5), {13}, {1, 2}), draw, TicketStatus::kBadNumber,
         "后区号码13超出范围，应为1到12"},
        {T({}, Range(1, 5), {}, {1, -2}), draw, TicketStatus::kBadNumber,
         "后区号码-2超出范围，应为1到12"},
        // A number outside its zone is named before any other fault of the ticket.
        {T({}, {1, 1, 2, 3}, {}, {1, 20}), draw, TicketStatus::kBadNumber,
         "后区号码20超出范围，应为1到12"},
        {T({}, {1, 2, 3, 4, 5, 5}, {}, {1, 2}), draw, TicketStatus::kRefused, "前区号码5重复"},
        {T({1, 1}, {2, 3, 4, 5}, {}, {1, 2}), draw, TicketStatus::kRefused, "前区号码1重复"},
        {T({}, Range(1, 5), {}, {2, 2}), draw, TicketStatus::kRefused, "后区号码2重复"},
        {T({7}, {1, 2, 7, 4, 5}, {}, {1, 2}), draw, TicketStatus::kRefused,
         "前区号码7不能既是胆码又是托码"},
        {T({}, Range(1, 5), {3}, {1, 3}), draw, TicketStatus::kRefused,
         "后区号码3不能既是胆码又是托码"},
        {T(Range(1, 5), {6, 7}, {}, {1, 2}), draw, TicketStatus::kRefused,
         "前区胆码有5个，最多只能有4个"},
        {T({}, Range(1, 5), {1, 2}, {3}), draw, TicketStatus::kRefused,
         "后区胆码有2个，最多只能有1个"},
        {T({}, Range(1, 4), {}, {1, 2}), draw, TicketStatus::kRefused,
         "前区号码只有4个，至少要有5个"},
        {T({1, 2}, {3, 4}, {1}, {2}), draw, TicketStatus::kRefused, "前区号码只有4个，至少要有5个"},
        {T({}, Range(1, 5), {}, {1}), draw, TicketStatus::kRefused, "后区号码只有1个，至少要有2个"},
        {T({}, Range(1, 5), {1}, {}), draw, TicketStatus::kRefused, "后区号码只有1个，至少要有2个"},
        {T({}, {}, {}, {}), draw, TicketStatus::kRefused, "前区号码只有0个，至少要有5个"},
        // The draw is checked once the ticket is good.
        {T({}, Range(1, 5), {}, {1, 2}),
         {{1, 2, 3, 4, 36}, {1, 2}},
         TicketStatus::kBadNumber,
         "开奖前区号码36超出范围，应为1到35"},
        {T({}, Range(1, 5), {}, {1, 2}),
         {{1, 2, 3, 4, 5}, {0, 2}},
         TicketStatus::kBadNumber,
         "开奖后区号码0超出范围，应为1到12"},
        {T({}, Range(1, 5), {}, {1, 2}),
         {{1, 2, 3, 4}, {1, 2}},
         TicketStatus::kRefused,
         "开奖号码的前区应有5个号码，不是4个"},
        {T({}, Range(1, 5), {}, {1, 2}),
         {{1, 2, 3, 4, 5, 6}, {1, 2}},
         TicketStatus::kRefused,
         "开奖号码的前区应有5个号码，不是6个"},
        {T({}, Range(1, 5), {}, {1, 2}),
         {{1, 2, 3, 4, 5}, {1, 2, 3}},
         TicketStatus::kRefused,
         "开奖号码的后区应有2个号码，不是3个"},
        {T({}, Range(1, 5), {}, {1, 2}),
         {{1, 2, 3, 4, 4}, {1, 2}},
         TicketStatus::kRefused,
         "开奖前区号码4重复"},
        {T({}, Range(1, 5), {}, {1, 2}),
         {{1, 2, 3, 4, 5}, {9, 9}},
         TicketStatus::kRefused,
         "开奖后区号码9重复"},
        {T({}, Range(1, 5), {1, 2}, {3}),
         {{1, 2, 3, 4}, {9, 9}},
         TicketStatus::kRefused,
         "后区胆码有2个，最多只能有1个"},
    };
    int row = 0;
    for (const auto& expected : kCases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        const TicketAnswer answer = bet::CheckTicket(expected.ticket, expected.draw);
        // A mismatch here doesn't end the loop, so one run reports every row that differs.
        EXPECT_EQ(answer.status, expected.status);
        EXPECT_EQ(answer.message, expected.message);
    }
}

// The most bankers and the fewest numbers the game allows are tickets, not refusals.
TEST(Ticket, TheGamesLimitsAreAccepted) {
    const Draw draw{{1, 2, 3, 4, 5}, {1, 2}};
    // Each ticket leaves exactly one choice, for example 4 bankers with 1 drag, C(1, 1), or 5
    // drags and no banker, C(5, 5). The numbers 35 and 12 show that the top of each zone is
    // included.
    for (const Ticket& ticket :
         {T({1, 2, 3, 4}, {5}, {1}, {2}), T({}, Range(1, 5), {}, {1, 2}),
          T({1, 2, 3, 4}, {35}, {}, {11, 12}), T({}, Range(31, 35), {12}, {1})}) {
        const TicketAnswer answer = bet::CheckTicket(ticket, draw);
        EXPECT_EQ(answer.status, TicketStatus::kPriced) << answer.message;
        EXPECT_EQ(answer.texts.betCount, "1");
    }
}

}  // namespace
