#include "pick_report.h"

#include <string>

#include "arith/rules.h"
#include "commands/text_output.h"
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

Report PickReport(const bet::PickChoice& choice, int32_t count, bet::RandomSource& source) {
    const int64_t possible = bet::PossibleLines(choice);
    if (const auto refusal = bet::CheckPick(choice, count)) {
        return RefusedReport(RefusalText(*refusal, choice, count, possible),
                             {{"possible", possible}, {"shape", Shape(choice)}});
    }
    json::Array picks;
    // The plain answer: one line per pick, then the totals as key<TAB>value lines.
    std::string text;
    for (const bet::PickedLine& line : bet::PickLines(choice, count, source)) {
        std::string written =
            bet::TicketNotation(bet::Ticket{{{}, line.basic}, {{}, line.special}});
        text += written + '\n';
        picks.emplace_back(std::move(written));
    }
    const int64_t bets = int64_t{count} * bet::BetsPerLine(choice);
    const json::Object totals{{"possible", possible},
                              {"shape", Shape(choice)},
                              {"bets", bets},
                              {"cost", bets * kYuanPerBet}};
    Report report;
    report.values = {{"picks", std::move(picks)}};
    for (const auto& [key, value] : totals) {
        report.values.Add(key, value);
    }
    report.text = text + TextLines(totals);
    return report;
}

}  // namespace betcalc
