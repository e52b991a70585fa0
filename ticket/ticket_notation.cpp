/*
 * Turns typed text into the numbers of a ticket or draw, and numbers back into text. Reading runs
 * in one direction: the text is made plain, cut into tokens, split at its one "+", and each side
 * is then sorted into bankers and drags. The first thing that cannot be read ends the work with an
 * error and no ticket. A draw takes the same path with "|" refused, so its numbers all end up as
 * drags.
 */
#include "ticket/ticket_notation.h"

#include <algorithm>
#include <span>
#include <vector>

#include "arith/decimal_text.h"
#include "arith/input_method_text.h"

namespace bet {
namespace {

// Longer numbers are kept as text only, to be named in the refusal.
constexpr size_t kMaxDigits = 9;

enum class TokenKind { kNumber, kPlus, kBar };

// The text is a view into the string being tokenized, so a token must not outlive that string. The
// value stays 0 for a number of more than nine digits.
struct Token {
    TokenKind kind;
    std::string_view text;
    int32_t value = 0;
};

struct Tokens {
    std::vector<Token> tokens;
    std::string badWord;  // set when a word is neither a number nor a sign
};

bool IsSeparator(char ch) {
    return ch == ' ' || ch == '\t' || ch == ',';
}

// An empty word would pass as digits; Tokenize never hands one over, because it deals with
// separators and signs first.
bool IsDigits(std::string_view word) {
    for (const char ch : word) {
        if (ch < '0' || ch > '9') {
            return false;
        }
    }
    return true;
}

// The last digit always stays, so "000" becomes "0" and not an empty text. Stripping comes before
// the length is judged: "0000000005" has ten digits but still reads as 5.
std::string_view WithoutLeadingZeros(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    return digits;
}

Tokens Tokenize(std::string_view text) {
    Tokens result;
    while (!text.empty()) {
        if (IsSeparator(text.front())) {
            text.remove_prefix(1);
            continue;
        }
        if (text.front() == '+' || text.front() == '|') {
            result.tokens.push_back(
                {text.front() == '+' ? TokenKind::kPlus : TokenKind::kBar, text.substr(0, 1)});
            text.remove_prefix(1);
            continue;
        }
        // A word runs up to the next separator or sign, which is why "05+12" gives three tokens
        // without blanks.
        size_t length = 0;
        while (length < text.size() && !IsSeparator(text[length]) && text[length] != '+' &&
               text[length] != '|') {
            ++length;
        }
        const std::string_view word = text.substr(0, length);
        if (!IsDigits(word)) {
            result.badWord = word;
            return result;
        }
        Token token{TokenKind::kNumber, WithoutLeadingZeros(word)};
        // Nine digits reach at most 999,999,999, which fits in 32 bits, so the cast loses nothing.
        if (token.text.size() <= kMaxDigits) {
            token.value = static_cast<int32_t>(*DecimalDigitsValue(token.text, 999'999'999));
        }
        result.tokens.push_back(token);
        text.remove_prefix(length);
    }
    return result;
}

struct ReadZones {
    std::optional<Ticket> ticket;
    std::string error;
};

// Reads "bankers | drags" or "drags" for one zone.
bool ReadZone(std::span<const Token> tokens, ZoneKind kind, bool inDraw, std::string_view owner,
              TicketZone& zone, ReadZones& read) {
    const std::string zoneName = kind == ZoneKind::kBasic ? "前区" : "后区";
    bool sawBar = false;
    // Numbers are gathered as drags until a bar shows that they were bankers. For "01 02 | 03" the
    // drags are first {1, 2}, the bar moves them to the bankers, and 3 starts the drags anew. A
    // zone that ends at its bar is read with no drags.
    for (const Token& token : tokens) {
        if (token.kind == TokenKind::kBar) {
            if (inDraw) {
                read.error = "开奖号码不分胆码和托码，不能有“|”";
                return false;
            }
            // Tested before the empty drags, since in "01 | | 02" the second bar finds no drags
            // either and would be reported as lacking bankers.
            if (sawBar) {
                read.error = std::string(owner) + "的" + zoneName + "只能有一个“|”";
                return false;
            }
            if (zone.drags.empty()) {
                read.error = std::string(owner) + "的" + zoneName + "“|”前面没有胆码";
                return false;
            }
            sawBar = true;
            zone.bankers = std::move(zone.drags);
            // A moved-from vector has no guaranteed content, so it is emptied before the drags are
            // gathered.
            zone.drags.clear();
            continue;
        }
        // Must come before the value is used, as a number this long was never converted.
        if (token.text.size() > kMaxDigits) {
            read.error = OutOfZoneMessage(kind, inDraw, token.text);
            return false;
        }
        zone.drags.push_back(token.value);
    }
    return true;
}

ReadZones ReadBothZones(std::string_view typed, bool inDraw) {
    const std::string_view owner = inDraw ? "开奖号码" : "投注号码";
    ReadZones read;
    // The tokens point into this string, so it has to live until both zones are read; what is
    // returned holds copies only.
    const std::string text = PlainInputText(typed);
    const Tokens tokens = Tokenize(text);
    if (!tokens.badWord.empty()) {
        read.error = std::string(owner) + "中的“" + tokens.badWord + "”不是号码";
        return read;
    }
    const std::span<const Token> all = tokens.tokens;
    // The size of the list stands for "no plus yet", which no real index can equal.
    size_t plus = all.size();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].kind != TokenKind::kPlus) {
            continue;
        }
        // Refusing a second plus here also means ReadZone meets only numbers and bars; it would
        // take a plus for the number 0.
        if (plus != all.size()) {
            read.error = std::string(owner) + "只能有一个“+”";
            return read;
        }
        plus = i;
    }
    if (plus == all.size()) {
        read.error = std::string(owner) + "缺少“+”：前区号码和后区号码之间要用“+”隔开";
        return read;
    }
    // A side with no tokens is no error at this stage: "+ 01 02" gives an empty basic zone. The
    // ticket is handed over only once both zones are read.
    Ticket ticket;
    if (!ReadZone(all.first(plus), ZoneKind::kBasic, inDraw, owner, ticket.basic, read) ||
        !ReadZone(all.subspan(plus + 1), ZoneKind::kSpecial, inDraw, owner, ticket.special, read)) {
        return read;
    }
    read.ticket = std::move(ticket);
    return read;
}

std::string Numbers(std::vector<int32_t> numbers) {
    std::sort(numbers.begin(), numbers.end());
    std::string text;
    for (const int32_t number : numbers) {
        if (!text.empty()) {
            text += ' ';
        }
        if (number < 10) {
            text += '0';
        }
        text += std::to_string(number);
    }
    return text;
}

// A zone without bankers is written without a bar, because the reader refuses a bar with nothing
// before it. Bankers without drags give "01 |", with no blank at the end, and that reads back as
// the same zone.
std::string ZoneNotation(const TicketZone& zone) {
    if (zone.bankers.empty()) {
        return Numbers(zone.drags);
    }
    const std::string drags = Numbers(zone.drags);
    return Numbers(zone.bankers) + " |" + (drags.empty() ? "" : " " + drags);
}

}  // namespace

ReadTicket ReadTicketNotation(std::string_view text) {
    ReadZones read = ReadBothZones(text, false);
    return {std::move(read.ticket), std::move(read.error)};
}

ReadDraw ReadDrawNotation(std::string_view text) {
    ReadZones read = ReadBothZones(text, true);
    ReadDraw draw{std::nullopt, std::move(read.error)};
    if (read.ticket) {
        draw.draw =
            Draw{std::move(read.ticket->basic.drags), std::move(read.ticket->special.drags)};
    }
    return draw;
}

std::string TicketNotation(const Ticket& ticket) {
    return ZoneNotation(ticket.basic) + " + " + ZoneNotation(ticket.special);
}

std::string DrawNotation(const Draw& draw) {
    return Numbers(draw.basic) + " + " + Numbers(draw.special);
}

}  // namespace bet
