/*
 * Reads the count, the numbers and the shape of a pick request from text. Each reader puts its
 * text through PlainInputText before parsing and leaves its optional empty when the text does not
 * fit. The numbers are read as a ticket's would be, then held to what a plain list may contain.
 */
#include "pick_arguments.h"

#include <algorithm>

#include "arith/decimal_text.h"
#include "arith/input_method_text.h"
#include "ticket/ticket.h"
#include "ticket/ticket_notation.h"

namespace betcalc {
namespace {

// Both ends belong to the zone: 1 and zoneSize are inside, 0 and zoneSize + 1 are not.
bool Outside(int32_t number, int32_t zoneSize) {
    return number < 1 || number > zoneSize;
}

}  // namespace

PickNumbersRead ReadPickNumbers(std::string_view option, std::string_view text) {
    std::string plain = bet::PlainInputText(text);
    // Numbers without "+" are the front zone's.
    if (plain.find('+') == std::string::npos) {
        // "20 21 22" becomes "20 21 22 +", a ticket whose special zone is empty.
        plain += " +";
    }
    const bet::ReadTicket read = bet::ReadTicketNotation(plain);
    if (!read.ticket) {
        return {std::nullopt, std::string(option) + ": " + read.error};
    }
    const bet::Ticket& ticket = *read.ticket;
    // With bankers ruled out here, the drags hold all the numbers, so the checks below and the
    // result need no other list.
    if (!ticket.basic.bankers.empty() || !ticket.special.bankers.empty()) {
        return {std::nullopt, std::string(option) + ": numbers only, without \"|\""};
    }
    for (const int32_t number : ticket.basic.drags) {
        if (Outside(number, bet::kBasicZoneNumbers)) {
            return {std::nullopt,
                    bet::OutOfZoneMessage(bet::ZoneKind::kBasic, false, std::to_string(number))};
        }
    }
    for (const int32_t number : ticket.special.drags) {
        if (Outside(number, bet::kSpecialZoneNumbers)) {
            return {std::nullopt,
                    bet::OutOfZoneMessage(bet::ZoneKind::kSpecial, false, std::to_string(number))};
        }
    }
    return {PickNumbers{ticket.basic.drags, ticket.special.drags}, {}};
}

std::optional<PickShape> ReadPickShape(std::string_view text) {
    const std::string plain = bet::PlainInputText(text);
    const size_t plus = plain.find('+');
    if (plus == std::string::npos) {
        return std::nullopt;
    }
    // "7+3" splits at index 1 into "7" and "3"; a second "+" would stay in the special half for
    // the parser to judge.
    const auto basic = bet::ParseUnsignedDecimal(std::string_view(plain).substr(0, plus));
    const auto special = bet::ParseUnsignedDecimal(std::string_view(plain).substr(plus + 1));
    // The bound keeps the casts below exact. The game's own limits are left to the caller, so 40+1
    // is returned as read.
    if (!basic || !special || *basic > 99 || *special > 99) {
        return std::nullopt;
    }
    return PickShape{static_cast<int32_t>(*basic), static_cast<int32_t>(*special)};
}

std::optional<int64_t> ReadPickCount(std::string_view text) {
    // The plain text is a temporary that lives to the end of this statement, which is enough as
    // only the number is kept.
    const auto count = bet::ParseUnsignedDecimal(std::string_view(bet::PlainInputText(text)));
    if (!count) {
        return std::nullopt;
    }
    // Zero is returned like any other count; ReadPickRequest refuses it.
    return static_cast<int64_t>(*count);
}

}  // namespace betcalc
