// Velmarin's query through its window: a bet typed into the six boxes, a click on 查询, the
// five result fields; its three checks, the cap, and the boxes the exchange refuses.
#include "afx/data_exchange.h"
#include "front_banker/front_banker_bet.h"
#include "tests/windows/velmarin/velmarin_window.h"

#include <gtest/gtest.h>

namespace velmarin_test {
namespace {

// (D, T, M, Dh, Th, Mh): every box changes some row's result, so a box wired to the wrong
// member shows.
const BankerRow kComputed[] = {
    kOpeningBet,
    {{L"1", L"5", L"2", L"1", L"4", L"1"},
     {L"1胆+5托+2特", L"1胆+4托+1特", L"5", L"10", L"b+2000"}},
    {{L"1", L"5", L"2", L"1", L"4", L"0"}, {L"1胆+5托+2特", L"1胆+4托+0特", L"5", L"10", L"c+800"}},
    {{L"1", L"5", L"2", L"0", L"0", L"0"}, {L"1胆+5托+2特", L"0胆+0托+0特", L"5", L"10", L"0"}},
    {{L"4", L"31", L"12", L"0", L"0", L"0"},
     {L"4胆+31托+12特", L"0胆+0托+0特", L"2046", L"4092", L"0"}},
    {{L"2", L"10", L"5", L"2", L"3", L"1"},
     {L"2胆+10托+5特", L"2胆+3托+1特", L"1200", L"2400", L"4b+6c+72310"}},
    {{L"4", L"31", L"12", L"4", L"1", L"2"},
     {L"4胆+31托+12特", L"4胆+1托+2特", L"2046", L"4092", L"a+20b+45c+660000"}},
    {{L"3", L"20", L"4", L"3", L"2", L"2"},
     {L"3胆+20托+4特", L"3胆+2托+2特", L"1140", L"2280", L"a+4b+c+224685"}},
    {{L"2", L"6", L"2", L"2", L"3", L"2"},
     {L"2胆+6托+2特", L"2胆+3托+2特", L"20", L"40", L"a+28810"}},
    {{L"1", L"5", L"2", L"0", L"5", L"2"}, {L"1胆+5托+2特", L"0胆+5托+2特", L"5", L"10", L"15000"}},
    // The largest bet under the cap: none of this form has exactly 10000 single bets.
    {{L"3", L"24", L"9", L"3", L"2", L"1"},
     {L"3胆+24托+9特", L"3胆+2托+1特", L"9936", L"19872", L"8b+28c+473220"}},
};

using VelmarinQuery = VelmarinWindow;

TEST_F(VelmarinQuery, EachBetFillsTheFiveFields) {
    ExpectEachRowComputed(kComputed);
}

TEST_F(VelmarinQuery, EachCheckShowsItsMessageAndKeepsTheFields) {
    const CheckRow checks[] = {
        {{L"4", L"32", L"2", L"0", L"0", L"0"}, bet::kFrontSelectionMessage},
        {{L"2", L"34", L"2", L"0", L"0", L"0"}, bet::kFrontSelectionMessage},
        {{L"1", L"5", L"2", L"2", L"3", L"2"}, bet::kFrontHitMessage},
        {{L"2", L"10", L"5", L"2", L"4", L"2"}, bet::kFrontOutcomeMessage},
    };
    ExpectEachCheckRefused(checks, kComputed[5]);
}

TEST_F(VelmarinQuery, FailedCheckInARealBoxLeavesThePreviousResultsOnScreen) {
    ExpectRealCheckBoxOverPreviousResults(
        {{L"1", L"5", L"2", L"2", L"3", L"2"}, bet::kFrontHitMessage}, kComputed[5]);
}

TEST_F(VelmarinQuery, BetOverTheCapBlanksAllFiveFields) {
    const Inputs overCap[] = {
        {L"1", L"14", L"5", L"1", L"4", L"2"},  // 10010 single bets
        {L"2", L"14", L"8", L"2", L"3", L"2"},  // 10192
        {L"1", L"34", L"12", L"0", L"0", L"0"},
    };
    ExpectEachOverCap(overCap, kComputed[5]);
}

TEST_F(VelmarinQuery, ExchangeRefusalNamesTheBoxAndStopsTheQuery) {
    const CString notANumber(afx::kNotAnUnsignedNumber);
    const RefusalRow refusals[] = {
        {{{kBankerCountEdit, L"0"}}, kBankerCountEdit, RangeMessage(1, 4)},
        {{{kBankerCountEdit, L"5"}}, kBankerCountEdit, RangeMessage(1, 4)},
        {{{kDragCountEdit, L"4"}}, kDragCountEdit, RangeMessage(5, 34)},
        {{{kDragCountEdit, L"35"}}, kDragCountEdit, RangeMessage(5, 34)},
        {{{kSpecialCountEdit, L"1"}}, kSpecialCountEdit, RangeMessage(2, 12)},
        {{{kSpecialCountEdit, L"13"}}, kSpecialCountEdit, RangeMessage(2, 12)},
        {{{kBankerHitsEdit, L"5"}}, kBankerHitsEdit, RangeMessage(0, 4)},
        {{{kDragHitsEdit, L"6"}}, kDragHitsEdit, RangeMessage(0, 5)},
        {{{kSpecialHitsEdit, L"3"}}, kSpecialHitsEdit, RangeMessage(0, 2)},
        {{{kBankerCountEdit, L""}}, kBankerCountEdit, notANumber},
        {{{kSpecialCountEdit, L"abc"}}, kSpecialCountEdit, notANumber},
        {{{kDragHitsEdit, L"-1"}}, kDragHitsEdit, notANumber},
        // The exchange reads the drag hits last, after the special hits below them.
        {{{kDragHitsEdit, L"6"}, {kSpecialHitsEdit, L"3"}}, kSpecialHitsEdit, RangeMessage(0, 2)},
        {{{kDragCountEdit, L"99"}, {kBankerCountEdit, L"9"}}, kBankerCountEdit, RangeMessage(1, 4)},
    };
    ExpectEachRefusal(refusals, kComputed[5]);
}

TEST_F(VelmarinQuery, NumbersReadFromTheBoxesAreWrittenBackPlain) {
    Query({L"01", L"05", L"002", L"1", L"04", L"2"});
    EXPECT_EQ(Boxes(), kOpeningBet.inputs);
    EXPECT_EQ(Shown(), kOpeningBet.shown);
}

}  // namespace
}  // namespace velmarin_test
