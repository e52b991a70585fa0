// Ostrelle's query through its window: a bet typed into the seven boxes, a click on 查询, the
// five result fields; its checks, the cap, and the boxes the exchange refuses.
#include "afx/data_exchange.h"
#include "mixed_banker/mixed_banker_bet.h"
#include "tests/windows/ostrelle/ostrelle_window.h"

#include <gtest/gtest.h>

namespace ostrelle_test {
namespace {

constexpr const wchar_t* kOpeningBetType = L"1前胆+5前托+1后胆+2后托";

// (FB, FD, RD, FBh, FDh, RBh, RDh): every box changes some row's result, so a box wired to
// the wrong member shows.
const BankerRow kComputed[] = {
    kOpeningBet,
    {{L"1", L"5", L"2", L"1", L"4", L"1", L"0"},
     {kOpeningBetType, L"1前胆+4前托+1后胆+0后托", L"10", L"20", L"2b+4000"}},
    {{L"1", L"5", L"2", L"1", L"4", L"0", L"0"},
     {kOpeningBetType, L"1前胆+4前托+0后胆+0后托", L"10", L"20", L"2c+1600"}},
    {{L"1", L"5", L"2", L"1", L"4", L"0", L"1"},
     {kOpeningBetType, L"1前胆+4前托+0后胆+1后托", L"10", L"20", L"b+c+2800"}},
    {{L"1", L"5", L"2", L"1", L"4", L"0", L"2"},
     {kOpeningBetType, L"1前胆+4前托+0后胆+2后托", L"10", L"20", L"2b+4000"}},
    {{L"1", L"5", L"2", L"0", L"0", L"0", L"0"},
     {kOpeningBetType, L"0前胆+0前托+0后胆+0后托", L"10", L"20", L"0"}},
    {{L"4", L"31", L"12", L"0", L"0", L"0", L"0"},
     {L"4前胆+31前托+1后胆+12后托", L"0前胆+0前托+0后胆+0后托", L"372", L"744", L"0"}},
    {{L"1", L"5", L"12", L"0", L"0", L"1", L"0"},
     {L"1前胆+5前托+1后胆+12后托", L"0前胆+0前托+1后胆+0后托", L"60", L"120", L"0"}},
    {{L"4", L"31", L"12", L"4", L"1", L"1", L"1"},
     {L"4前胆+31前托+1后胆+12后托", L"4前胆+1前托+1后胆+1后托", L"372", L"744", L"a+11b+255000"}},
    {{L"4", L"31", L"12", L"4", L"1", L"0", L"2"},
     {L"4前胆+31前托+1后胆+12后托", L"4前胆+1前托+0后胆+2后托", L"372", L"744", L"2b+10c+90000"}},
    {{L"2", L"10", L"5", L"2", L"3", L"1", L"1"},
     {L"2前胆+10前托+1后胆+5后托", L"2前胆+3前托+1后胆+1后托", L"600", L"1200", L"a+4b+121170"}},
    {{L"3", L"20", L"4", L"3", L"2", L"0", L"1"},
     {L"3前胆+20前托+1后胆+4后托", L"3前胆+2前托+0后胆+1后托", L"760", L"1520", L"b+3c+43425"}},
    {{L"2", L"6", L"3", L"2", L"3", L"1", L"1"},
     {L"2前胆+6前托+1后胆+3后托", L"2前胆+3前托+1后胆+1后托", L"60", L"120", L"a+2b+38000"}},
    {{L"1", L"5", L"2", L"0", L"5", L"1", L"1"},
     {kOpeningBetType, L"0前胆+5前托+1后胆+1后托", L"10", L"20", L"17500"}},
    // The largest bet under the cap: none of this form has exactly 10000 single bets.
    {{L"2", L"28", L"3", L"2", L"3", L"1", L"1"},
     {L"2前胆+28前托+1后胆+3后托", L"2前胆+3前托+1后胆+1后托", L"9828", L"19656", L"a+2b+544000"}},
};

using OstrelleQuery = OstrelleWindow;

TEST_F(OstrelleQuery, EachBetFillsTheFiveFieldsWithTheOneRearBanker) {
    ExpectEachRowComputed(kComputed);
    EXPECT_EQ(Text(kRearBankerCountEdit), L"1");
}

// The selection check cannot fail inside the ranges the boxes accept (4 + 31 = 35).
TEST_F(OstrelleQuery, EachCheckShowsItsMessageAndKeepsTheFields) {
    const CheckRow checks[] = {
        {{L"2", L"6", L"3", L"3", L"0", L"0", L"0"}, bet::kMixedHitMessage},
        {{L"2", L"6", L"3", L"2", L"4", L"0", L"0"}, bet::kMixedFrontOutcomeMessage},
        {{L"2", L"6", L"3", L"2", L"3", L"1", L"2"}, bet::kMixedRearOutcomeMessage},
    };
    ExpectEachCheckRefused(checks, kComputed[10]);
}

TEST_F(OstrelleQuery, FailedCheckInARealBoxLeavesThePreviousResultsOnScreen) {
    ExpectRealCheckBoxOverPreviousResults(
        {{L"2", L"6", L"3", L"2", L"3", L"1", L"2"}, bet::kMixedRearOutcomeMessage}, kComputed[10]);
}

TEST_F(OstrelleQuery, BetOverTheCapBlanksAllFiveFields) {
    const Inputs overCap[] = {
        {L"1", L"14", L"10", L"1", L"4", L"1", L"1"},  // 10010 single bets
        {L"1", L"31", L"12", L"0", L"0", L"0", L"0"},
    };
    ExpectEachOverCap(overCap, kComputed[10]);
}

TEST_F(OstrelleQuery, ExchangeRefusalNamesTheBoxAndStopsTheQuery) {
    const CString notANumber(afx::kNotAnUnsignedNumber);
    const RefusalRow refusals[] = {
        {{{kFrontBankerCountEdit, L"0"}}, kFrontBankerCountEdit, RangeMessage(1, 4)},
        {{{kFrontBankerCountEdit, L"5"}}, kFrontBankerCountEdit, RangeMessage(1, 4)},
        {{{kFrontDragCountEdit, L"4"}}, kFrontDragCountEdit, RangeMessage(5, 31)},
        {{{kFrontDragCountEdit, L"32"}}, kFrontDragCountEdit, RangeMessage(5, 31)},
        {{{kRearDragCountEdit, L"1"}}, kRearDragCountEdit, RangeMessage(2, 12)},
        {{{kRearDragCountEdit, L"13"}}, kRearDragCountEdit, RangeMessage(2, 12)},
        {{{kFrontBankerHitsEdit, L"5"}}, kFrontBankerHitsEdit, RangeMessage(0, 4)},
        {{{kFrontDragHitsEdit, L"6"}}, kFrontDragHitsEdit, RangeMessage(0, 5)},
        {{{kRearBankerHitsEdit, L"2"}}, kRearBankerHitsEdit, RangeMessage(0, 1)},
        {{{kRearDragHitsEdit, L"3"}}, kRearDragHitsEdit, RangeMessage(0, 2)},
        {{{kFrontDragCountEdit, L""}}, kFrontDragCountEdit, notANumber},
        {{{kRearDragHitsEdit, L"1.5"}}, kRearDragHitsEdit, notANumber},
        // The exchange reads the drawn front drags before the rear outcome, unlike the tab.
        {{{kRearBankerHitsEdit, L"2"}, {kFrontDragHitsEdit, L"6"}},
         kFrontDragHitsEdit,
         RangeMessage(0, 5)},
        {{{kFrontBankerHitsEdit, L"5"}, {kRearDragCountEdit, L"13"}},
         kRearDragCountEdit,
         RangeMessage(2, 12)},
    };
    ExpectEachRefusal(refusals, kComputed[10]);
}

TEST_F(OstrelleQuery, NumbersReadFromTheBoxesAreWrittenBackPlain) {
    Query({L"02", L"010", L"05", L"2", L"03", L"01", L"1"});
    EXPECT_EQ(Boxes(), kComputed[10].inputs);
    EXPECT_EQ(Shown(), kComputed[10].shown);
}

}  // namespace
}  // namespace ostrelle_test
