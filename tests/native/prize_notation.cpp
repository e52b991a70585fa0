/*
 * Parses a prize text strictly, one part at a time from left to right. SplitOnPlus cuts the text,
 * and ReadPrizeText takes a part ending in a, b or c as a count of that letter and another part as
 * the fixed sum, with ReadNumber reading the digits. Between parts it carries only the last letter
 * and whether the fixed sum has come.
 */
#include "prize_notation.h"

#include <vector>

namespace bet_test {
namespace {

std::optional<int64_t> ReadNumber(std::string_view digits) {
    // A lone "0" passes. Twelve digits at most keep the value below 10^12, so the sum below cannot
    // overflow.
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0') || digits.size() > 12) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (const char ch : digits) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = value * 10 + (ch - '0');
    }
    return value;
}

std::vector<std::string_view> SplitOnPlus(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t at = text.find('+'); at != std::string_view::npos; at = text.find('+')) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest is kept even when empty, so "a+" gives "a" and "", which the caller refuses.
    parts.push_back(text);
    return parts;
}

}  // namespace

std::optional<PrizeParts> ReadPrizeText(std::string_view text) {
    PrizeParts parts;
    char lastLetter = 0;
    bool fixedSeen = false;
    for (const std::string_view part : SplitOnPlus(text)) {
        if (part.empty() || fixedSeen) {
            return std::nullopt;
        }
        const char last = part.back();
        if (last == 'a' || last == 'b' || last == 'c') {
            // Starting from 0, this refuses a repeated letter as well as "b+a".
            if (last <= lastLetter) {
                return std::nullopt;
            }
            lastLetter = last;
            int64_t count = 1;
            if (part.size() > 1) {
                const std::optional<int64_t> written = ReadNumber(part.substr(0, part.size() - 1));
                if (!written || *written < 2) {
                    return std::nullopt;
                }
                count = *written;
            }
            (last == 'a' ? parts.a : last == 'b' ? parts.b : parts.c) = count;
            continue;
        }
        const std::optional<int64_t> yuan = ReadNumber(part);
        if (!yuan || (*yuan == 0 && lastLetter != 0)) {
            return std::nullopt;
        }
        parts.fixedYuan = *yuan;
        fixedSeen = true;
    }
    if (!fixedSeen && lastLetter == 0) {
        return std::nullopt;
    }
    return parts;
}

}  // namespace bet_test
