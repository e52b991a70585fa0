/*
 * Checks a ticket and an optional draw, then prices the bet with the calculator its bankers call
 * for. CheckTicket runs the refusals first, reduces each zone to counts of bankers, drags and
 * hits, and hands these counts, not the numbers themselves, to one of four pricing functions. The
 * refusal functions return an empty optional when nothing is wrong, so the first filled one ends
 * the check. Ranges must be checked before repeats, because the repeat check uses each number as
 * an array index.
 */
#include "ticket/ticket.h"

#include <algorithm>
#include <array>

#include "arith/decimal_format.h"
#include "arith/prize_summary.h"
#include "arith/rules.h"
#include "compound/compound_bet.h"
#include "front_banker/front_banker_bet.h"
#include "mixed_banker/mixed_banker_bet.h"
#include "rear_banker/rear_banker_bet.h"

namespace bet {
namespace {

// What the checks need to know about one zone. The same pick is the least number of entries for a
// bet and the exact number for a draw.
struct ZoneLimits {
    ZoneKind kind;
    std::string_view name;
    int32_t highest;
    int32_t pick;
    int32_t maxBankers;
};

constexpr ZoneLimits kBasicLimits{ZoneKind::kBasic, "前区", kBasicZoneNumbers, kBasicNumbersPerBet,
                                  kMaxBasicBankers};
constexpr ZoneLimits kSpecialLimits{ZoneKind::kSpecial, "后区", kSpecialZoneNumbers,
                                    kSpecialNumbersPerBet, kMaxSpecialBankers};

const ZoneLimits& LimitsOf(ZoneKind zone) {
    return zone == ZoneKind::kBasic ? kBasicLimits : kSpecialLimits;
}

TicketAnswer Refusal(TicketStatus status, std::string message) {
    TicketAnswer answer;
    answer.status = status;
    answer.message = std::move(message);
    return answer;
}

std::string Decimal(size_t value) {
    return FormatDecimal(static_cast<int32_t>(value));
}

// Names the first number outside 1 to highest. Repeated relies on this having passed for the same
// numbers.
std::optional<TicketAnswer> OutsideZone(const std::vector<int32_t>& numbers,
                                        const ZoneLimits& limits, bool inDraw) {
    for (const int32_t number : numbers) {
        if (number < 1 || number > limits.highest) {
            return Refusal(TicketStatus::kBadNumber,
                           OutOfZoneMessage(limits.kind, inDraw, FormatDecimal(number)));
        }
    }
    return std::nullopt;
}

// A number named twice, as two bankers or drags or as a banker and a drag. Bankers come first,
// so a drag that repeats a banker is the one named.
std::optional<TicketAnswer> Repeated(const TicketZone& zone, const ZoneLimits& limits,
                                     std::string_view prefix) {
    // Indexed by the number itself, hence the extra slot; slot 0 stays unused because the range
    // check refuses numbers below 1.
    std::array<char, kBasicZoneNumbers + 1> seenAs{};  // 0 unseen, 'b' banker, 'd' drag
    const auto visit = [&](const std::vector<int32_t>& numbers,
                           char role) -> std::optional<TicketAnswer> {
        for (const int32_t number : numbers) {
            char& seen = seenAs[static_cast<size_t>(number)];
            // With banker 7 and drags 7 and 9, the drag visit finds 'b' in slot 7 and reports a
            // number that is both banker and drag. With drags 7 and 7 it finds 'd', and the plain
            // repeat message below applies.
            if (seen == 'b' && role == 'd') {
                return Refusal(TicketStatus::kRefused, std::string(limits.name) + "号码" +
                                                           FormatDecimal(number) +
                                                           "不能既是胆码又是拖码");
            }
            if (seen != 0) {
                return Refusal(TicketStatus::kRefused, std::string(prefix) +
                                                           std::string(limits.name) + "号码" +
                                                           FormatDecimal(number) + "重复");
            }
            seen = role;
        }
        return std::nullopt;
    };
    if (auto refusal = visit(zone.bankers, 'b')) {
        return refusal;
    }
    return visit(zone.drags, 'd');
}

// Too many bankers is reported before too few numbers. Neither limit is strict: exactly maxBankers
// bankers, or exactly pick numbers in all, pass.
std::optional<TicketAnswer> BadShape(const TicketZone& zone, const ZoneLimits& limits) {
    const std::string name(limits.name);
    if (std::cmp_greater(zone.bankers.size(), limits.maxBankers)) {
        return Refusal(TicketStatus::kRefused, name + "胆码有" + Decimal(zone.bankers.size()) +
                                                   "个，最多只能有" +
                                                   FormatDecimal(limits.maxBankers) + "个");
    }
    // Bankers and drags count together towards the minimum, so two bankers and three drags make
    // five numbers.
    const size_t numbers = zone.bankers.size() + zone.drags.size();
    if (std::cmp_less(numbers, limits.pick)) {
        return Refusal(TicketStatus::kRefused, name + "号码只有" + Decimal(numbers) +
                                                   "个，至少要有" + FormatDecimal(limits.pick) +
                                                   "个");
    }
    return std::nullopt;
}

// Counts entries of numbers, not distinct values: 3 and 3 against a draw holding 3 would give 2.
// The hit counts are right because repeats were refused earlier.
int32_t CountDrawn(const std::vector<int32_t>& numbers, const std::vector<int32_t>& drawn) {
    return static_cast<int32_t>(std::count_if(numbers.begin(), numbers.end(), [&](int32_t n) {
        return std::find(drawn.begin(), drawn.end(), n) != drawn.end();
    }));
}

int32_t Size(const std::vector<int32_t>& numbers) {
    return static_cast<int32_t>(numbers.size());
}

// The counts of one zone against the draw; hits stay 0 without a draw.
struct ZoneCounts {
    int32_t bankers;
    int32_t drags;
    int32_t bankerHits = 0;
    int32_t dragHits = 0;
};

// A null drawn means there is no draw.
ZoneCounts CountZone(const TicketZone& zone, const std::vector<int32_t>* drawn) {
    ZoneCounts counts{Size(zone.bankers), Size(zone.drags)};
    if (drawn != nullptr) {
        counts.bankerHits = CountDrawn(zone.bankers, *drawn);
        counts.dragHits = CountDrawn(zone.drags, *drawn);
    }
    return counts;
}

// The values passed in are sizes or hit counts, so none is negative and the cast keeps each one.
uint32_t Unsigned(int32_t value) {
    return static_cast<uint32_t>(value);
}

// Fills what the form's pricing gave: the over-cap refusal, or the texts and classes.
void TakeBankerResult(TicketAnswer& answer, BankerBetResult result) {
    // Returning here leaves texts, bets, cost and classes as the answer had them; only a kPriced
    // answer has them filled.
    if (result.outcome != QueryOutcome::kComputed) {
        answer.status = TicketStatus::kOverCap;
        answer.message = result.message;
        return;
    }
    answer.status = TicketStatus::kPriced;
    answer.texts = std::move(result.texts);
    answer.bets = result.bets;
    answer.costYuan = result.costYuan;
    answer.classes = result.classes;
}

// Pricing takes only the drag counts and yields a prize text for each row of the prize table; the
// hits then pick the one row that applies to this draw.
void PriceCompound(TicketAnswer& answer, const ZoneCounts& basic, const ZoneCounts& special,
                   const PrizeRules& rules) {
    CompoundResult result = PriceCompoundBet(Unsigned(basic.drags), Unsigned(special.drags), rules);
    if (result.outcome != CompoundOutcome::kComputed) {
        answer.status = TicketStatus::kOverCap;
        answer.message = result.message;
        return;
    }
    answer.status = TicketStatus::kPriced;
    answer.texts.betType = result.texts.basicCount + '+' + result.texts.specialCount;
    answer.texts.hitType = MatchClassName(basic.dragHits, special.dragHits);
    answer.texts.betCount = std::move(result.texts.betCount);
    answer.texts.cost = std::move(result.texts.cost);
    answer.bets = result.bets;
    answer.costYuan = result.costYuan;
    const auto cell = std::find_if(kPrizeTable.begin(), kPrizeTable.end(), [&](const auto& prize) {
        return prize.basicHits == basic.dragHits && prize.specialHits == special.dragHits;
    });
    // The prize texts are read by the row's position in kPrizeTable, so both must keep the same
    // order. Hits that match no row win nothing and show "0".
    answer.texts.prize =
        cell == kPrizeTable.end() ? "0" : result.texts.prizes[cell - kPrizeTable.begin()];
    // A compound bet has no bankers in either zone, hence the zeros beside the drags and their
    // hits.
    answer.classes = CountClasses({kBasicNumbersPerBet, 0, basic.drags, 0, basic.dragHits},
                                  {kSpecialNumbersPerBet, 0, special.drags, 0, special.dragHits});
}

}  // namespace

std::string_view TicketFormName(TicketForm form) {
    switch (form) {
        case TicketForm::kCompound:
            return "compound";
        case TicketForm::kFront:
            return "front";
        case TicketForm::kRear:
            return "rear";
        case TicketForm::kMixed:
            return "mixed";
    }
    // Reached only by a value that is none of the enumerators, which gets an empty name.
    return {};
}

// The number comes as text, so a caller can also name one that would not fit an int32_t.
std::string OutOfZoneMessage(ZoneKind zone, bool inDraw, std::string_view number) {
    const ZoneLimits& limits = LimitsOf(zone);
    return std::string(inDraw ? "开奖" : "") + std::string(limits.name) + "号码" +
           std::string(number) + "超出范围，应为1到" + FormatDecimal(limits.highest);
}

// Goes over both zones twice. The first pass settles every range, so a special number out of range
// is reported before a repeat among the basic numbers.
std::optional<TicketAnswer> RefuseTicket(const Ticket& ticket) {
    for (const auto& [zone, limits] :
         {std::pair{&ticket.basic, &kBasicLimits}, std::pair{&ticket.special, &kSpecialLimits}}) {
        for (const auto* numbers : {&zone->bankers, &zone->drags}) {
            if (auto refusal = OutsideZone(*numbers, *limits, false)) {
                return refusal;
            }
        }
    }
    for (const auto& [zone, limits] :
         {std::pair{&ticket.basic, &kBasicLimits}, std::pair{&ticket.special, &kSpecialLimits}}) {
        if (auto refusal = Repeated(*zone, *limits, "")) {
            return refusal;
        }
        // Runs after the repeat check, so the sizes it compares are counts of distinct numbers.
        if (auto refusal = BadShape(*zone, *limits)) {
            return refusal;
        }
    }
    return std::nullopt;
}

// Same order as for a ticket: ranges of both zones, then repeats and size zone by zone.
std::optional<TicketAnswer> RefuseDraw(const Draw& draw) {
    for (const auto& [numbers, limits] :
         {std::pair{&draw.basic, &kBasicLimits}, std::pair{&draw.special, &kSpecialLimits}}) {
        if (auto refusal = OutsideZone(*numbers, *limits, true)) {
            return refusal;
        }
    }
    for (const auto& [numbers, limits] :
         {std::pair{&draw.basic, &kBasicLimits}, std::pair{&draw.special, &kSpecialLimits}}) {
        // The drawn numbers are passed as the drags of a zone without bankers, so the
        // banker-and-drag message cannot arise and a repeat gets the draw prefix.
        if (auto refusal = Repeated({{}, *numbers}, *limits, "开奖")) {
            return refusal;
        }
        // A bet may name more numbers than pick, but a draw must have exactly that many; too few
        // and too many are both refused.
        if (std::cmp_not_equal(numbers->size(), limits->pick)) {
            return Refusal(TicketStatus::kRefused, "开奖号码的" + std::string(limits->name) +
                                                       "应有" + FormatDecimal(limits->pick) +
                                                       "个号码，不是" + Decimal(numbers->size()) +
                                                       "个");
        }
    }
    return std::nullopt;
}

// The form follows from which zones have bankers: bankers only in the basic zone give kFront, only
// in the special zone kRear, in both kMixed, in neither kCompound.
TicketForm FormOf(const Ticket& ticket) {
    const bool basicBankers = !ticket.basic.bankers.empty();
    const bool specialBankers = !ticket.special.bankers.empty();
    if (basicBankers) {
        return specialBankers ? TicketForm::kMixed : TicketForm::kFront;
    }
    return specialBankers ? TicketForm::kRear : TicketForm::kCompound;
}

TicketAnswer CheckTicket(const Ticket& ticket, const std::optional<Draw>& draw,
                         const PrizeRules& rules) {
    if (auto refusal = RefuseTicket(ticket)) {
        return *refusal;
    }
    // The draw is looked at only once the ticket has passed, so when both are wrong the ticket's
    // refusal is returned.
    if (draw) {
        if (auto refusal = RefuseDraw(*draw)) {
            return *refusal;
        }
    }
    // Both zones are counted even without a draw; the hits are then 0 and pricing runs as for a
    // bet that hit nothing.
    const ZoneCounts b = CountZone(ticket.basic, draw ? &draw->basic : nullptr);
    const ZoneCounts s = CountZone(ticket.special, draw ? &draw->special : nullptr);

    TicketAnswer answer;
    answer.form = FormOf(ticket);
    using Counts = std::vector<std::pair<std::string, int32_t>>;
    Counts bet;
    Counts hits;
    switch (answer.form) {
        case TicketForm::kCompound:
            bet = {{"N", b.drags}, {"M", s.drags}};
            hits = {{"F", b.dragHits}, {"B", s.dragHits}};
            PriceCompound(answer, b, s, rules);
            break;
        case TicketForm::kFront:
            // The letters follow the order of the pricing arguments. Two bankers, ten drags and
            // five specials with hits 2, 3 and 1 are passed as {2, 10, 5, 2, 3, 1}.
            bet = {{"D", b.bankers}, {"T", b.drags}, {"M", s.drags}};
            hits = {{"Dh", b.bankerHits}, {"Th", b.dragHits}, {"Mh", s.dragHits}};
            TakeBankerResult(
                answer, PriceFrontBankerBet(
                            {Unsigned(b.bankers), Unsigned(b.drags), Unsigned(s.drags),
                             Unsigned(b.bankerHits), Unsigned(b.dragHits), Unsigned(s.dragHits)},
                            rules));
            break;
        case TicketForm::kRear:
            // The special banker count is neither listed nor passed to this pricing; only the
            // bankers' hits are.
            bet = {{"N", b.drags}, {"T", s.drags}};
            hits = {{"F", b.dragHits}, {"d", s.bankerHits}, {"t", s.dragHits}};
            TakeBankerResult(
                answer,
                PriceRearBankerBet({Unsigned(b.drags), Unsigned(s.drags), Unsigned(b.dragHits),
                                    Unsigned(s.bankerHits), Unsigned(s.dragHits)},
                                   rules));
            break;
        case TicketForm::kMixed:
            // Here the special banker count goes to the pricing, though the listed counts leave it
            // out.
            bet = {{"FB", b.bankers}, {"FD", b.drags}, {"RD", s.drags}};
            hits = {{"FBh", b.bankerHits},
                    {"FDh", b.dragHits},
                    {"RBh", s.bankerHits},
                    {"RDh", s.dragHits}};
            TakeBankerResult(answer,
                             PriceMixedBankerBet(
                                 {Unsigned(b.bankers), Unsigned(b.drags), Unsigned(s.bankers),
                                  Unsigned(s.drags), Unsigned(b.bankerHits), Unsigned(b.dragHits),
                                  Unsigned(s.bankerHits), Unsigned(s.dragHits)},
                                 rules));
            break;
    }
    // Set whatever the pricing said, so an over-cap answer still lists its counts.
    answer.counts = std::move(bet);
    if (draw) {
        answer.counts.insert(answer.counts.end(), hits.begin(), hits.end());
        // The classes are filled only for a priced bet, so an over-cap one gets no summary.
        if (answer.status == TicketStatus::kPriced) {
            answer.prize = SummarizePrize(answer.classes, rules);
        }
    } else {
        // Pricing with zero hits still writes texts, such as "0胆+0托+0特" and a prize of "0" for a
        // front bet. Without a draw they would read as a real miss, so they are cleared along with
        // the classes.
        answer.texts.hitType.clear();
        answer.texts.prize.clear();
        answer.classes = {};
    }
    return answer;
}

}  // namespace bet
