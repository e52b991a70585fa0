/*
 * Builds a history text that fills the reader's size limit, and prices a ticket against it by
 * brute force. EditionOf picks the rules from a draw's number, PrizeAtTheLimits expands the ticket
 * into single bets and prices each from the class tables, and WonAtTheLimits adds that up over the
 * draws. The pricing takes each floating prize as kMaxPrizeYuan without reading the record's
 * amounts, so it holds only for histories that HistoryAtTheLimits wrote.
 */
#include "limits_history.h"

#include <cstdio>
#include <map>

#include "draws/draws_csv.h"
#include "edition_prices.h"
#include "ticket_single_bets.h"

namespace bet_test {

bet::Edition EditionOf(const bet::DrawRecord& draw) {
    // Year and sequence make one ordered number, 26 and 14 giving 26014. The newest boundary is
    // tested first, so the first match is the right edition.
    const int code = draw.number.year * 1000 + draw.number.sequence;
    return code >= 26014   ? bet::Edition::k2026
           : code >= 19019 ? bet::Edition::k2019
           : code >= 14052 ? bet::Edition::k2014
           : code >= 10015 ? bet::Edition::k2009
                           : bet::Edition::k2007;
}

std::string HistoryAtTheLimits() {
    constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    const std::string prize = std::to_string(bet::kMaxPrizeYuan);
    const std::string winners = std::to_string(bet::kMaxAnnouncedWinners);
    const std::string yuan = std::to_string(bet::kMaxAnnouncedYuan);
    std::string text = std::string(bet::kDrawsCsvHeader) + '\n';
    for (int year = 7;; ++year) {
        for (int day = 0; day < 365; ++day) {
            int month = 1;
            // Day 31 moves on to month 2, as 31 <= 31 but 59 > 31, and becomes the 1st. The
            // closing 365 stops the search at December.
            while (kDaysBefore[month] <= day) {
                ++month;
            }
            char row[64];
            std::snprintf(row, sizeof row, "%02d%03d,20%02d-%02d-%02d", year, day + 1, year, month,
                          day - kDaysBefore[month - 1] + 1);
            const bool threeFloating = year * 1000 + day + 1 < 19019;
            std::string line = std::string(row) + ",01,02,03,04,05,01,02," + yuan + ',' + yuan;
            for (int level = 1; level <= 9; ++level) {
                // A level without a floating prize still writes its two empty fields, to keep the
                // columns in place.
                line += level <= (threeFloating ? 3 : 2) ? ',' + winners + ',' + prize : ",,";
            }
            for (int level = 1; level <= 3; ++level) {
                line += level <= (threeFloating ? 3 : 2) ? ',' + winners + ',' + prize : ",,";
            }
            // The 1 is the newline. Checking before appending keeps the last row whole, and this
            // is the loop's only way out.
            if (text.size() + line.size() + 1 > bet::kMaxHistoryBytes) {
                return text;
            }
            text += line + '\n';
        }
    }
}

namespace {

__int128 AfterTaxCents(__int128 yuan) {
    // Exactly 10000 yuan is still untaxed, 1000000 cents; 10001 yuan leaves 800080.
    return yuan > 10000 ? yuan * 80 : yuan * 100;
}

}  // namespace

LimitsPrize PrizeAtTheLimits(const bet::Ticket& ticket, const bet::DrawRecord& draw,
                             const bet::Stake& stake) {
    const bet::Edition edition = EditionOf(draw);
    // Every pool is at its limit, so every 2026 draw is priced high.
    const bool high = edition == bet::Edition::k2026;
    LimitsPrize prize;
    for (const Numbers& basic : ZoneSets(ticket.basic, 5)) {
        for (const Numbers& special : ZoneSets(ticket.special, 2)) {
            const ClassPrice price =
                PriceOf(edition, high, HitsIn(basic, draw.basic), HitsIn(special, draw.special));
            const bool floating = price.letter != '\0';
            const __int128 yuan = floating ? bet::kMaxPrizeYuan : price.yuan;
            const __int128 addOn =
                stake.addOn ? floating ? bet::kMaxPrizeYuan : price.addOnYuan : 0;
            prize.yuan += stake.multiple * (yuan + addOn);
            // Tax applies to each prize before the multiple: 8000 basic and 4000 add-on stay
            // untaxed, though together they exceed 10000.
            prize.afterTaxCents += stake.multiple * (AfterTaxCents(yuan) + AfterTaxCents(addOn));
        }
    }
    return prize;
}

__int128 WonAtTheLimits(const bet::Ticket& ticket, const bet::DrawHistory& history,
                        const bet::Stake& stake) {
    // The draws differ only in their edition, so each is priced once.
    std::map<bet::Edition, __int128> perDraw;
    __int128 won = 0;
    for (const bet::DrawRecord& draw : history.Draws()) {
        auto [at, added] = perDraw.try_emplace(EditionOf(draw), 0);
        if (added) {
            at->second = PrizeAtTheLimits(ticket, draw, stake).yuan;
        }
        won += at->second;
    }
    return won;
}

}  // namespace bet_test
