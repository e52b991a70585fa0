/*
 * Words the fault that stopped the reading of a history file. What picks the sentence by the kind
 * of fault and fills it from the fault's own fields, with small helpers for the phrases that
 * several kinds share; DrawsFaultMessage then puts the line number in front. Which fields must be
 * filled depends on the kind: a sentence about order needs the previous draw, one about the rules
 * needs the draw's number.
 */
#include "commands/draws_fault_message.h"

#include <algorithm>

#include "draws/draw_rules.h"

namespace betcalc {
namespace {

using bet::DrawNumberText;
using bet::DrawsFault;

// The field by its header name and its text, e.g. f3 "36".
std::string Quoted(const bet::DrawsFaultAt& fault) {
    return std::string(fault.column) + " \"" + fault.text + "\"";
}

// Gives, for example, "draw 26098 follows 26095; the draws between are missing". The first number
// is the text carried by the fault, the second is formatted from the previous draw.
std::string Follows(const bet::DrawsFaultAt& fault, const std::string& what) {
    return "draw " + fault.text + " follows " + DrawNumberText(fault.previous) + "; " + what;
}

// A level beyond the rules of the fault's draw; the add-on's columns start with 'a'.
std::string BeyondRules(const bet::DrawsFaultAt& fault) {
    const bet::PrizeEdition& edition = bet::EditionTable(bet::EditionAt(fault.number));
    const bool addOn = fault.column.starts_with('a');
    // The add-on is counted over the levels that have a letter, so its count can be smaller than
    // that of all levels, which the other columns are held to.
    const size_t levels =
        addOn ? static_cast<size_t>(std::count_if(
                    edition.levels.begin(), edition.levels.end(),
                    [](const bet::PrizeLevel& level) { return level.letter != '\0'; }))
              : edition.levels.size();
    return Quoted(fault) + " is given, but the " + std::string(edition.name) + " rules have " +
           std::to_string(levels) + (addOn ? " floating levels" : " levels");
}

// The largest value the column may hold: winners in the c columns, yuan per bet in the y ones.
int64_t Limit(std::string_view column) {
    // The letters are looked for anywhere in the name, so an add-on column's leading 'a' makes no
    // difference. 'c' is tested first and wins if a name has both; a name with neither gets the
    // limit for announced yuan.
    if (column.find('c') != std::string_view::npos) {
        return bet::kMaxAnnouncedWinners;
    }
    return column.find('y') != std::string_view::npos ? bet::kMaxPrizeYuan : bet::kMaxAnnouncedYuan;
}

std::string What(const bet::DrawsFaultAt& fault) {
    // Leaving out a default lets a compiler that checks enum switches point out a kind added
    // without a sentence. The return after the switch covers values outside the enum.
    switch (fault.fault) {
        case DrawsFault::kNone:
            return {};
        case DrawsFault::kTooLong:
            // The text is a byte count here, and a count of fields under kFieldCount, so neither
            // is quoted as file contents.
            return "the text is " + fault.text + " bytes long, more than the " +
                   std::to_string(bet::kMaxHistoryBytes) + " any history has";
        case DrawsFault::kHeader:
            return "the header is not " + std::string(bet::kDrawsCsvHeader);
        case DrawsFault::kEmpty:
            return fault.line == 1 ? "the file is empty" : "no draws after the header";
        case DrawsFault::kFieldCount:
            return fault.text + " fields, where a row has 35";
        case DrawsFault::kDrawNumber:
            return Quoted(fault) +
                   " is not a draw number (two digits of the year, three of the draw)";
        case DrawsFault::kDrawOrder:
            return Follows(fault, "draws must not repeat or go back");
        case DrawsFault::kDrawGap:
            return Follows(fault, "the draws between are missing");
        case DrawsFault::kYearStart:
            // Two draws may come next, as a year's last draw is not known beforehand: after 26095
            // the message offers 26096 or 27001.
            return Follows(fault,
                           "the next draw is " +
                               DrawNumberText({fault.previous.year, fault.previous.sequence + 1}) +
                               " or " + DrawNumberText({fault.previous.year + 1, 1}));
        case DrawsFault::kDate:
            return Quoted(fault) + " is not a day (YYYY-MM-DD)";
        case DrawsFault::kDateYear:
            return Quoted(fault) + " is not in the year of draw " + DrawNumberText(fault.number);
        case DrawsFault::kDateOrder:
            return Quoted(fault) + " is not after the previous draw's " +
                   bet::DrawDateText(fault.previousDate);
        case DrawsFault::kNumberDigits:
            return Quoted(fault) + " is not a number of two digits";
        case DrawsFault::kNumberRange:
            // Columns starting with 'f' hold numbers up to 35, the other number columns up to 12.
            return Quoted(fault) + " is outside 1 to " +
                   (fault.column.starts_with('f') ? "35" : "12");
        // Both kinds break the same strictly ascending order, so one sentence serves a 7 after a 7
        // and a 5 after a 7.
        case DrawsFault::kNumberRepeated:
        case DrawsFault::kNumberOrder:
            return Quoted(fault) + " does not follow " + std::string(fault.previousColumn) + " " +
                   fault.previousText + " (the numbers ascend, none twice)";
        case DrawsFault::kAmount:
            return Quoted(fault) + " is not a whole number of 0 or more, nor empty";
        case DrawsFault::kAmountLimit:
            return Quoted(fault) + " is more than any draw has had (at most " +
                   std::to_string(Limit(fault.column)) + ")";
        case DrawsFault::kBeyondRules:
            return BeyondRules(fault);
        case DrawsFault::kKnownDraw:
            return "draw " + fault.text + " is not the draw of that number the history holds";
    }
    return {};
}

}  // namespace

std::string DrawsFaultMessage(const bet::DrawsFaultAt& fault) {
    const std::string what = What(fault);
    return fault.line == 0 ? what : "line " + std::to_string(fault.line) + ": " + what;
}

}  // namespace betcalc
