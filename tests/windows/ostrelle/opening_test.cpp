// Ostrelle's window as it opens: the template's controls on their cells, the plain query
// button, the hidden rear-banker box over the picture's red "1", the tab order with the drawn
// front drags last, the opening bet in the boxes, empty result fields, the fonts.
#include "tests/windows/ostrelle/ostrelle_window.h"

#include <gtest/gtest.h>

namespace ostrelle_test {
namespace {

// Each row gives id, window class, style bits and a rectangle as left, top, width, height: {191,
// 69, 73, 30} has 73 below 191, so it cannot be a right edge. Without 1014, the edits and the
// button stand here in the order the tab test expects. 1014 alone has no WS_VISIBLE.
constexpr TemplateControl kTemplate[] = {
    {1000, L"Edit", kEditStyle, {191, 69, 73, 30}},
    {1001, L"Edit", kEditStyle, {191, 103, 73, 30}},
    {1032,
     L"Button",
     WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | BS_FLAT | WS_TABSTOP,
     {284, 137, 63, 24}},
    {1034, L"Static", kResultStyle, {332, 259, 277, 24}},
    {1035, L"Static", kResultStyle, {332, 285, 277, 24}},
    {1036, L"Static", kResultStyle, {389, 311, 144, 24}},
    {1037, L"Static", kResultStyle, {389, 336, 144, 24}},
    {1038, L"Static", kResultStyle, {345, 361, 233, 24}},
    {1015, L"Edit", kEditStyle, {514, 103, 73, 30}},
    {1016, L"Edit", kEditStyle, {191, 164, 73, 30}},
    {1002, L"Edit", kEditStyle, {514, 164, 73, 30}},
    {1003, L"Edit", kEditStyle, {514, 198, 73, 30}},
    {1017, L"Edit", kEditStyle, {191, 198, 73, 30}},
    {1014,
     L"Edit",
     WS_CHILD | ES_READONLY | ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP,
     {514, 69, 73, 30}},
};

using OstrelleOpening = OstrelleWindow;

TEST_F(OstrelleOpening, FrameIsTheTemplatesAtOnePointFivePixelsPerUnit) {
    ExpectFrame(m_dialog, L"混合胆托投注查询系统", {932, 585});
    ExpectAboutEntry(m_dialog, L"关于 Ostrelle(&A)...");
}

TEST_F(OstrelleOpening, EveryControlLiesOnItsTemplateRectangleWithItsStyles) {
    ExpectTemplate(m_dialog, kTemplate);
}

// Font handles are compared, so a second font of the same look would fail.
TEST_F(OstrelleOpening, QueryButtonIsAPlainPushButtonInTheFormsOwnFont) {
    EXPECT_EQ(Text(kQueryButton), L"查询");
    EXPECT_EQ(::SendMessageW(Item(kQueryButton), WM_GETFONT, 0, 0),
              ::SendMessageW(m_dialog, WM_GETFONT, 0, 0));
}

// 1014 has WS_TABSTOP too, but the dialog manager skips hidden controls, so it is missing from the
// list.
TEST_F(OstrelleOpening, TabRunsThroughTheRearOutcomeBeforeTheDrawnFrontDrags) {
    ExpectTabOrder(m_dialog, {1000, 1001, kQueryButton, 1015, 1016, 1002, 1003, 1017});
}

TEST_F(OstrelleOpening, BoxesHoldTheOpeningBetAndNoResultShowsAnyText) {
    EXPECT_EQ(Boxes(), kOpeningBet.inputs);
    // GetFocus sees only the calling thread's windows, which works because the form runs in the
    // test's own thread.
    EXPECT_EQ(Shown(), kNoResults);
    EXPECT_EQ(::GetFocus(), Item(kFrontBankerCountEdit));
}

// The box holds the banker's 1 for the exchange, but the player sees the picture's red 1.
TEST_F(OstrelleOpening, HiddenRearBankerBoxHoldsOneOverThePicturesRedOne) {
    const HWND box = Item(kRearBankerCountEdit);
    EXPECT_EQ(Text(kRearBankerCountEdit), L"1");
    EXPECT_FALSE(::IsWindowVisible(box));

    // A hidden window keeps its rectangle, which here marks the part of the form to search for
    // red.
    const RECT cell = ChildRect(box);
    ::RedrawWindow(m_dialog, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The forced repaint and the pump come before the pixels are read, so that the loop sees the
    // finished picture.
    afx_test::PumpMessages();
    const HDC dc = ::GetDC(m_dialog);
    int red = 0;
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) {
            const COLORREF pixel = ::GetPixel(dc, x, y);
            // Adds 1 for a strongly red pixel. White fails on green and blue, black on red, and
            // the CLR_INVALID of a clipped pixel reads as 255 in all three channels and is not
            // counted either.
            red += GetRValue(pixel) > 170 && GetGValue(pixel) < 90 && GetBValue(pixel) < 90;
        }
    }
    ::ReleaseDC(m_dialog, dc);
    EXPECT_GE(red, 60);
}

TEST_F(OstrelleOpening, InputsTheHiddenBoxIncludedAndResultsCarryTheirBoldSwissFonts) {
    // The query button 1032 is in neither list, as it keeps the dialog's font.
    const FontUse uses[] = {
        {L"TzArial1", 40, {1000, 1001, 1014, 1015, 1016, 1017, 1002, 1003}},
        {L"TzArial2", 40, {1034, 1035, 1036, 1037, 1038}},
    };
    ExpectFonts(m_dialog, uses);
}

}  // namespace
}  // namespace ostrelle_test
