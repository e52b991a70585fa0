// Velmarin's window as it opens: the template's controls on their cells, the opening bet in
// the boxes, empty result fields, the query button at its picture's size, the fonts.
#include "tests/windows/velmarin/velmarin_window.h"

#include <gtest/gtest.h>

namespace velmarin_test {
namespace {

// The query button is missing: it takes the size of its pictures.
constexpr TemplateControl kTemplate[] = {
    {1000, L"Edit", kEditStyle, {179, 73, 73, 27}},
    {1001, L"Edit", kEditStyle, {179, 106, 73, 25}},
    {1034, L"Static", kResultStyle, {393, 259, 175, 24}},
    {1035, L"Static", kResultStyle, {393, 285, 175, 24}},
    {1036, L"Static", kResultStyle, {379, 311, 144, 24}},
    {1037, L"Static", kResultStyle, {379, 336, 144, 24}},
    {1038, L"Static", kResultStyle, {335, 361, 233, 24}},
    {1014, L"Edit", kEditStyle, {444, 105, 73, 30}},
    {1015, L"Edit", kEditStyle, {179, 173, 73, 30}},
    {1016, L"Edit", kEditStyle, {179, 206, 73, 30}},
    {1017, L"Edit", kEditStyle, {444, 206, 73, 30}},
};

using VelmarinOpening = VelmarinWindow;

TEST_F(VelmarinOpening, FrameIsTheTemplatesAtOnePointFivePixelsPerUnit) {
    ExpectFrame(m_dialog, L"前区胆托投注查询系统", {912, 585});
    ExpectAboutEntry(m_dialog, L"关于 Velmarin(&A)...");
}

TEST_F(VelmarinOpening, EveryControlLiesOnItsTemplateRectangleWithItsStyles) {
    ExpectTemplate(m_dialog, kTemplate);
}

TEST_F(VelmarinOpening, TabRunsThroughTheBetTheButtonAndTheHits) {
    ExpectTabOrder(m_dialog, {1000, 1001, kQueryButton, 1014, 1015, 1016, 1017});
}

TEST_F(VelmarinOpening, BoxesHoldTheOpeningBetAndNoResultShowsAnyText) {
    EXPECT_EQ(Boxes(), kOpeningBet.inputs);
    EXPECT_EQ(Shown(), kNoResults);
    EXPECT_EQ(::GetFocus(), Item(kBankerCountEdit));
}

TEST_F(VelmarinOpening, QueryButtonTakesItsPicturesSizeAtItsTemplateCorner) {
    ExpectPictureButtonAt(m_dialog, kQueryButton, 278, 145);
}

TEST_F(VelmarinOpening, InputsAndResultsCarryTheirBoldSwissFonts) {
    const FontUse uses[] = {
        {L"TzArial1", 40, {1000, 1001, 1014, 1015, 1016, 1017}},
        {L"TzArial2", 40, {1034, 1035, 1036, 1037, 1038}},
    };
    ExpectFonts(m_dialog, uses);
}

}  // namespace
}  // namespace velmarin_test
