/*
 * Turns a pick request into its answer: it counts the possible lines, checks the request, and then
 * either words the refusal in Chinese or draws the lines and prices them. PickAnswer leads, and
 * the helpers above it only build text. The refusal and the answer both carry the possible count
 * and the shape, such as "5+2" for five basic and two special numbers.
 */
#include "pick_report.h"

#include <string>

#include "arith/rules.h"
#include "ticket/ticket.h"
#include "ticket/ticket_notation.h"

namespace betcalc {
namespace {

std::string ZoneName(bool special) {
    return special ? "后区" : "前区";
}

std::string TwoDigits(int32_t number) {
    std::string text(number < 10 ? 1 : 0, '0');
    return text += std::to_string(number);
}

std::string RefusalText(const bet::PickRefusal& refusal, const bet::PickChoice& choice,
                        int32_t count, int64_t possible) {
    // Only the kTooManyIncluded message takes its counts from this zone: three numbers included
    // against a count of two in the special zone give "后区定胆3个，多于每注后区的2个号码".
    const bet::ZoneChoice& zone = refusal.special ? choice.special : choice.basic;
    switch (refusal.fault) {
        case bet::PickFault::kRepeatedNumber:
            return ZoneName(refusal.special) + "号码" + TwoDigits(refusal.number) + "重复";
        case bet::PickFault::kIncludedAndExcluded:
            return ZoneName(refusal.special) + "号码" + TwoDigits(refusal.number) +
                   "不能既定胆又杀号";
        case bet::PickFault::kTooManyIncluded:
            return ZoneName(refusal.special) + "定胆" + std::to_string(zone.included.size()) +
                   "个，多于每注" + ZoneName(refusal.special) + "的" + std::to_string(zone.count) +
                   "个号码";
        case bet::PickFault::kOverCap:
            return std::string(bet::kOverCapMessage);
        case bet::PickFault::kTooFewPossible:
            return "这样选只有" + std::to_string(possible) + "种不同的号码，选不出" +
                   std::to_string(count) + "注";
        case bet::PickFault::kNoLines:
        case bet::PickFault::kShapeOutOfRange:
        case bet::PickFault::kNumberOutsideZone:
            break;
    }
    // Refused in reading the words already.
    return "no lines can be picked for these words";
}

std::string Shape(const bet::PickChoice& choice) {
    return std::to_string(choice.basic.count) + "+" + std::to_string(choice.special.count);
}

}  // namespace

Outcome PickAnswer(const bet::PickChoice& choice, int32_t count, bet::RandomSource& source) {
    // Counted before the check because a refusal carries the figure too, and kTooFewPossible puts
    // it in its message.
    const int64_t possible = bet::PossibleLines(choice);
    if (const auto refusal = bet::CheckPick(choice, count)) {
        return Refused(RefusalText(*refusal, choice, count, possible),
                       {{"possible", possible}, {"shape", Shape(choice)}});
    }
    json::Array picks;
    for (const bet::PickedLine& line : bet::PickLines(choice, count, source)) {
        // The drawn numbers go in the second part of each zone, and the first part stays empty.
        picks.emplace_back(bet::TicketNotation(bet::Ticket{{{}, line.basic}, {{}, line.special}}));
    }
    // count is widened first so that the product is worked out in 64 bits; 5 lines of 3 bets each
    // give 15.
    const int64_t bets = int64_t{count} * bet::BetsPerLine(choice);
    return json::Object{{"picks", std::move(picks)},
                        {"possible", possible},
                        {"shape", Shape(choice)},
                        {"bets", bets},
                        {"cost", bets * kYuanPerBet}};
}

}  // namespace betcalc
