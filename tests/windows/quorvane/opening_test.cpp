// Quorvane's window as it opens: the template's controls where the background picture has
// their boxes, the counts 5 and 2, empty result fields, the button's natural size, the fonts.
#include "tests/windows/quorvane/quorvane_window.h"

#include <gtest/gtest.h>

namespace quorvane_test {
namespace {

// The query button and the logo are missing: both take the size of their pictures.
constexpr TemplateControl kTemplate[] = {
    {1000, L"Edit", kEditStyle, {10, 80, 230, 39}},
    {1001, L"Edit", kEditStyle, {380, 80, 225, 39}},
    {1034, L"Static", kResultStyle, {380, 159, 61, 24}},
    {1035, L"Static", kResultStyle, {550, 159, 44, 26}},
    {1036, L"Static", kResultStyle, {404, 221, 58, 25}},
    {1037, L"Static", kResultStyle, {404, 190, 58, 25}},
    {1038, L"Static", kResultStyle, {0, 337, 75, 12}},
    {1039, L"Static", kResultStyle, {73, 337, 66, 12}},
    {1040, L"Static", kResultStyle, {141, 337, 65, 12}},
    {1041, L"Static", kResultStyle, {212, 337, 37, 12}},
    {1042, L"Static", kResultStyle, {252, 337, 37, 12}},
    {1043, L"Static", kResultStyle, {293, 337, 37, 12}},
    {1044, L"Static", kResultStyle, {332, 337, 37, 12}},
    {1045, L"Static", kResultStyle, {375, 337, 37, 12}},
    {1046, L"Static", kResultStyle, {417, 337, 37, 12}},
    {1047, L"Static", kResultStyle, {457, 337, 37, 12}},
    {1048, L"Static", kResultStyle, {495, 337, 37, 12}},
    {1049, L"Static", kResultStyle, {535, 337, 37, 12}},
    {1050, L"Static", kResultStyle, {577, 337, 32, 12}},
};

using QuorvaneOpening = QuorvaneWindow;

TEST_F(QuorvaneOpening, FrameIsTheTemplatesAtOnePointFivePixelsPerUnit) {
    // At 1.5 pixels per unit, 918 x 543 pixels correspond to 612 x 362 dialog units.
    ExpectFrame(m_dialog, L"复式投注查询系统", {918, 543});
}

TEST_F(QuorvaneOpening, EveryControlLiesOnItsTemplateRectangleWithItsStyles) {
    ExpectTemplate(m_dialog, kTemplate);
}

TEST_F(QuorvaneOpening, TabOrderRunsThroughTheTwoBoxesAndTheButton) {
    ExpectTabOrder(m_dialog, {kBasicEdit, kSpecialEdit, kQueryButton});
}

TEST_F(QuorvaneOpening, BoxesReadTheDefaultCountsAndNoResultShowsAnyText) {
    EXPECT_EQ(Text(kBasicEdit), L"5");
    EXPECT_EQ(Text(kSpecialEdit), L"2");
    // The counts stand in the boxes from the start, but nothing is computed until a query is made.
    EXPECT_EQ(Shown(), kBlank);
    for (HWND child = ::GetWindow(m_dialog, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        // The loop also takes in children outside the seventeen fields, so a label that reads
        // literally "Static" fails here as well.
        EXPECT_NE(WindowText(child), L"Static");
    }
    EXPECT_EQ(::GetFocus(), Item(kBasicEdit));
}

TEST_F(QuorvaneOpening, QueryButtonTakesItsPicturesSizeAtItsTemplateCorner) {
    ExpectPictureButtonAt(m_dialog, kQueryButton, 285, 115);
}

TEST_F(QuorvaneOpening, LogoShowsPicture146AtItsNaturalSize) {
    // Found by its style because its ID is no help: 0xFFFF is the usual number for statics that
    // nobody addresses, and several controls may share it.
    HWND logo = nullptr;
    for (HWND child = ::GetWindow(m_dialog, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if ((::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) {
            logo = child;
        }
    }
    ASSERT_NE(logo, nullptr);
    // LOWORD makes the check independent of whether the ID comes back as -1 or as 65535.
    EXPECT_EQ(LOWORD(::GetDlgCtrlID(logo)), 0xFFFF);
    // The message hands over the bitmap the control is showing, not a copy, so the test must not
    // delete it.
    const auto picture =
        reinterpret_cast<HBITMAP>(::SendMessageW(logo, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(picture, nullptr);
    BITMAP info{};
    ::GetObjectW(picture, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 68);
    EXPECT_EQ(info.bmHeight, 68);
    // Only the corner is taken from the template: 288 and 58 units at 1.5 pixels are 432 and 87.
    // The 45 units of width would be 67.5 pixels, so the size is checked against the bitmap's 68
    // instead.
    const RECT corner = DialogUnits(m_dialog, 288, 58, 45, 45);
    const RECT shown = ChildRect(logo);
    EXPECT_EQ(shown.left, corner.left);
    EXPECT_EQ(shown.top, corner.top);
    EXPECT_EQ(shown.right - shown.left, 68);
    EXPECT_EQ(shown.bottom - shown.top, 68);
}

TEST_F(QuorvaneOpening, EachFieldCarriesItsBoldSwissFont) {
    // Three fonts cover all nineteen fields with an ID from 1000 to 1050 in the template: two
    // boxes at height 50, the four bet fields at 40 and the thirteen prize cells at 16.
    const FontUse uses[] = {
        {L"TzArial1", 50, {1000, 1001}},
        {L"TzArial2", 40, {1034, 1035, 1036, 1037}},
        {L"TzArial3",
         16,
         {1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050}},
    };
    ExpectFonts(m_dialog, uses);
}

}  // namespace
}  // namespace quorvane_test
