// Dranwick's window as it opens: the template's controls on their cells, the opening bet in
// the boxes, the fixed "1" of the one special banker, empty result fields, the query button at
// its picture's size, the fonts.
#include "tests/windows/dranwick/dranwick_window.h"

#include <gtest/gtest.h>

namespace dranwick_test {
namespace {

// The query button is missing: it takes the size of its pictures.
constexpr TemplateControl kTemplate[] = {
    {1000, L"Edit", kEditStyle, {97, 111, 73, 27}},
    {1001, L"Edit", kEditStyle, {436, 111, 73, 25}},
    {1034, L"Static", kResultStyle, {336, 256, 175, 26}},
    {1035, L"Static", kResultStyle, {336, 280, 175, 25}},
    {1036, L"Static", kResultStyle, {310, 305, 144, 24}},
    {1037, L"Static", kResultStyle, {310, 328, 144, 21}},
    {1038, L"Static", kResultStyle, {266, 353, 233, 24}},
    {1015, L"Edit", kEditStyle, {436, 176, 73, 25}},
    {1016, L"Edit", kEditStyle, {436, 209, 73, 23}},
    {1017, L"Edit", kEditStyle, {97, 208, 73, 28}},
    {1039, L"Static", kResultStyle, {430, 79, 84, 22}},
};

using DranwickOpening = DranwickWindow;

TEST_F(DranwickOpening, FrameIsTheTemplatesAtOnePointFivePixelsPerUnit) {
    ExpectFrame(m_dialog, L"后区胆托投注查询系统", {792, 570});
    ExpectAboutEntry(m_dialog, L"关于 Dranwick(&A)...");
}

TEST_F(DranwickOpening, EveryControlLiesOnItsTemplateRectangleWithItsStyles) {
    ExpectTemplate(m_dialog, kTemplate);
}

TEST_F(DranwickOpening, TabRunsThroughTheCountsTheButtonAndTheHits) {
    ExpectTabOrder(m_dialog, {1000, 1001, kQueryButton, 1015, 1016, 1017});
}

TEST_F(DranwickOpening, BoxesHoldTheOpeningBetTheBankerShowsOneAndNoResultAnyText) {
    EXPECT_EQ(Boxes(), kOpeningBet.inputs);
    EXPECT_EQ(Text(kBankerCountCell), L"1");
    EXPECT_EQ(Shown(), kNoResults);
    EXPECT_EQ(::GetFocus(), Item(kBasicCountEdit));
}

TEST_F(DranwickOpening, QueryButtonTakesItsPicturesSizeAtItsTemplateCorner) {
    ExpectPictureButtonAt(m_dialog, kQueryButton, 243, 149);
}

TEST_F(DranwickOpening, InputsTheBankerAndResultsCarryTheirBoldSwissFonts) {
    const FontUse uses[] = {
        {L"TzArial1", 40, {1000, 1001, 1039, 1015, 1016, 1017}},
        {L"TzArial2", 40, {1034, 1035, 1036, 1037, 1038}},
    };
    ExpectFonts(m_dialog, uses);
}

}  // namespace
}  // namespace dranwick_test
