// Dranwick's query through its window: a bet typed into the five boxes, a click on 查询, the
// five result fields; its outcome check, the cap, and the boxes the exchange refuses.
#include "afx/data_exchange.h"
#include "rear_banker/rear_banker_bet.h"
#include "tests/windows/dranwick/dranwick_window.h"

#include <gtest/gtest.h>

namespace dranwick_test {
namespace {

// (N, T, F, d, t): every box changes some row's result, so a box wired to the wrong member
// shows.
const BankerRow kComputed[] = {
    kOpeningBet,
    {{L"5", L"2", L"5", L"1", L"1"}, {L"5基+1胆+2托", L"5特+1胆+1托", L"2", L"4", L"a+b"}},
    {{L"7", L"2", L"5", L"1", L"1"}, {L"7基+1胆+2托", L"5特+1胆+1托", L"42", L"84", L"a+b+37100"}},
    {{L"6", L"3", L"5", L"1", L"1"}, {L"6基+1胆+3托", L"5特+1胆+1托", L"18", L"36", L"a+2b+20000"}},
    {{L"8", L"4", L"5", L"1", L"0"}, {L"8基+1胆+4托", L"5特+1胆+0托", L"224", L"448", L"4b+31400"}},
    {{L"7", L"2", L"5", L"0", L"2"}, {L"7基+1胆+2托", L"5特+0胆+2托", L"42", L"84", L"2b+10200"}},
    {{L"5", L"2", L"5", L"0", L"1"}, {L"5基+1胆+2托", L"5特+0胆+1托", L"2", L"4", L"b+c"}},
    {{L"5", L"2", L"5", L"0", L"0"}, {L"5基+1胆+2托", L"5特+0胆+0托", L"2", L"4", L"2c"}},
    {{L"7", L"2", L"5", L"0", L"0"}, {L"7基+1胆+2托", L"5特+0胆+0托", L"42", L"84", L"2c+4100"}},
    {{L"5", L"2", L"4", L"1", L"1"}, {L"5基+1胆+2托", L"4特+1胆+1托", L"2", L"4", L"3500"}},
    {{L"10", L"5", L"3", L"1", L"1"}, {L"10基+1胆+5托", L"3特+1胆+1托", L"1260", L"2520", L"8820"}},
    {{L"6", L"2", L"3", L"0", L"0"}, {L"6基+1胆+2托", L"3特+0胆+0托", L"12", L"24", L"30"}},
    // When the banker misses, no single bet holds both drawn special numbers.
    {{L"5", L"2", L"0", L"0", L"2"}, {L"5基+1胆+2托", L"0特+0胆+2托", L"2", L"4", L"0"}},
    // The largest bets under the cap for two and for twelve drags.
    {{L"16", L"2", L"5", L"1", L"1"},
     {L"16基+1胆+2托", L"5特+1胆+1托", L"8736", L"17472", L"a+b+343310"}},
    {{L"12", L"12", L"5", L"1", L"1"},
     {L"12基+1胆+12托", L"5特+1胆+1托", L"9504", L"19008", L"a+11b+386330"}},
};

using DranwickQuery = DranwickWindow;

TEST_F(DranwickQuery, EachBetFillsTheFiveFieldsAndTheBankerStaysOne) {
    ExpectEachRowComputed(kComputed);
    EXPECT_EQ(Text(kBankerCountCell), L"1");
}

TEST_F(DranwickQuery, BankerAndBothDragsDrawnShowsTheOutcomeMessageAndKeepsTheFields) {
    const CheckRow checks[] = {
        {{L"5", L"2", L"0", L"1", L"2"}, bet::kRearOutcomeMessage},
        {{L"7", L"2", L"5", L"1", L"2"}, bet::kRearOutcomeMessage},
    };
    ExpectEachCheckRefused(checks, kComputed[2]);
}

TEST_F(DranwickQuery, FailedCheckInARealBoxLeavesThePreviousResultsOnScreen) {
    ExpectRealCheckBoxOverPreviousResults(
        {{L"7", L"2", L"5", L"1", L"2"}, bet::kRearOutcomeMessage}, kComputed[2]);
}

TEST_F(DranwickQuery, BetOverTheCapBlanksAllFiveFields) {
    const Inputs overCap[] = {
        {L"17", L"2", L"5", L"1", L"1"},   // 12376 single bets
        {L"13", L"12", L"5", L"1", L"1"},  // 15444
        {L"32", L"12", L"0", L"0", L"0"},
    };
    ExpectEachOverCap(overCap, kComputed[2]);
}

TEST_F(DranwickQuery, ExchangeRefusalNamesTheBoxAndStopsTheQuery) {
    const CString notANumber(afx::kNotAnUnsignedNumber);
    const RefusalRow refusals[] = {
        {{{kBasicCountEdit, L"4"}}, kBasicCountEdit, RangeMessage(5, 32)},
        {{{kBasicCountEdit, L"33"}}, kBasicCountEdit, RangeMessage(5, 32)},
        {{{kDragCountEdit, L"1"}}, kDragCountEdit, RangeMessage(2, 12)},
        {{{kDragCountEdit, L"13"}}, kDragCountEdit, RangeMessage(2, 12)},
        {{{kBasicHitsEdit, L"6"}}, kBasicHitsEdit, RangeMessage(0, 5)},
        {{{kBankerHitsEdit, L"2"}}, kBankerHitsEdit, RangeMessage(0, 1)},
        {{{kDragHitsEdit, L"3"}}, kDragHitsEdit, RangeMessage(0, 2)},
        {{{kBasicCountEdit, L""}}, kBasicCountEdit, notANumber},
        {{{kBankerHitsEdit, L"x"}}, kBankerHitsEdit, notANumber},
        // The exchange reads the hits before the counts, the banker hit first.
        {{{kBasicCountEdit, L"33"}, {kBankerHitsEdit, L"2"}}, kBankerHitsEdit, RangeMessage(0, 1)},
        {{{kBasicCountEdit, L"4"}, {kDragHitsEdit, L"3"}}, kDragHitsEdit, RangeMessage(0, 2)},
        {{{kDragHitsEdit, L"9"}, {kBasicHitsEdit, L"9"}}, kBasicHitsEdit, RangeMessage(0, 5)},
    };
    ExpectEachRefusal(refusals, kComputed[2]);
}

TEST_F(DranwickQuery, NumbersReadFromTheBoxesAreWrittenBackPlain) {
    Query({L"07", L"02", L"05", L"01", L"01"});
    EXPECT_EQ(Boxes(), kComputed[2].inputs);
    EXPECT_EQ(Shown(), kComputed[2].shown);
}

}  // namespace
}  // namespace dranwick_test
