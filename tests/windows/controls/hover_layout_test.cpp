// What LoadBitmaps does to the button's window: its size per draw mode, and the window region
// made from the mask.
#include "tests/windows/controls/hover_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace hover_test;

namespace {

using hover_test::PrintTo;

struct SizeCase {
    const char* name;
    short drawMode;
    UINT mask;
    // True if the button must end up as large as the mask, false if it must keep its size from the
    // dialog template.
    bool takesMaskSize;
};

class ButtonSizeTest : public HoverDialogTest, public ::testing::WithParamInterface<SizeCase> {};

// Measures the button in its parent's coordinates before and after loading, so that a shift of the
// window would show as well as a resize.
TEST_P(ButtonSizeTest, OnlyNaturalSizeWithAMaskResizesAndTheCornerStays) {
    const CRect before = RectInParent(Push());
    // If both sizes were equal from the start, a resize could not be told from none.
    ASSERT_NE(before.Size(), CSize(kFaceSize.cx, kFaceSize.cy));
    m_dialog.m_push.LoadBitmaps(IDB_NORMAL, IDB_PRESSED, IDB_HOVER, 0, 0, GetParam().mask,
                                GetParam().drawMode, 0, 0);
    const CRect after = RectInParent(Push());
    EXPECT_EQ(after.TopLeft(), before.TopLeft());
    EXPECT_EQ(after.Size(),
              GetParam().takesMaskSize ? CSize(kFaceSize.cx, kFaceSize.cy) : before.Size());
}

// Both conditions are needed for a resize: a draw mode of 0 or less, and a mask.
constexpr SizeCase kSizes[] = {
    {"NaturalTakesTheMaskSize", 0, IDB_MASK_SHAPE, true},
    {"NegativeIsNatural", -1, IDB_MASK_SHAPE, true},
    {"StretchedKeepsTheTemplateSize", 1, IDB_MASK_SHAPE, false},
    {"AboveTwoIsTiledAndKeepsTheTemplateSize", 5, IDB_MASK_SHAPE, false},
    {"NoMaskNoResize", 0, 0, false},
};

INSTANTIATE_TEST_SUITE_P(DrawModes, ButtonSizeTest, ::testing::ValuesIn(kSizes), CaseName());

// The window's region, as a copy the test owns.
class WindowRegion {
  public:
    // GetWindowRgn copies into a region that must already exist, hence the empty one made first.
    explicit WindowRegion(HWND wnd)
        : m_region(::CreateRectRgn(0, 0, 0, 0)), m_type(::GetWindowRgn(wnd, m_region)) {}
    // A copy would delete the same handle a second time.
    WindowRegion(const WindowRegion&) = delete;
    WindowRegion& operator=(const WindowRegion&) = delete;
    ~WindowRegion() { ::DeleteObject(m_region); }

    int Type() const { return m_type; }
    std::vector<RECT> Rects() const { return RegionRects(m_region); }
    // Coordinates count from the window's top left corner, not from the client area or the screen.
    bool Contains(int x, int y) const { return ::PtInRegion(m_region, x, y) != FALSE; }

  private:
    // Must stay declared before m_type: members are initialised in this order, and the call that
    // gives m_type needs the region.
    HRGN m_region;
    int m_type;
};

struct RegionCase {
    const char* name;
    UINT mask;
    int type;
    bool hitAtCentre;
};

class RegionTest : public HoverDialogTest, public ::testing::WithParamInterface<RegionCase> {
  protected:
    // Draw mode 0 gives the button the mask's size, so one mask pixel is one window pixel.
    void Load(UINT mask) {
        m_dialog.m_push.LoadBitmaps(IDB_NORMAL, IDB_PRESSED, IDB_HOVER, 0, 0, mask, 0, 0, 0);
    }
};

TEST_P(RegionTest, TheWindowShowsExactlyTheMasksNonWhitePixels) {
    Load(GetParam().mask);
    const WindowRegion region(Push());
    EXPECT_EQ(region.Type(), GetParam().type);
    // Compared pixel by pixel, so it does not matter into which rectangles the region is split.
    EXPECT_EQ(Rasterise(region.Rects(), kFaceSize.cx, kFaceSize.cy),
              NonWhitePixels(GetParam().mask));
    const POINT centre = ScreenCentre(Push());
    // WindowFromPoint passes over a window where its region leaves it out, so an empty region
    // makes the point belong to something else.
    EXPECT_EQ(::WindowFromPoint(centre) == Push(), GetParam().hitAtCentre);
}

// The corner colour is not white, so that mask leaves a full rectangle, which is a simple region.
constexpr RegionCase kRegions[] = {
    {"ShapedMask", IDB_MASK_SHAPE, COMPLEXREGION, true},
    {"AllWhiteMaskLeavesNothingToSeeOrClick", IDB_MASK_WHITE, NULLREGION, false},
    {"CornerColourIsNotCutOut", IDB_MASK_CORNERS, SIMPLEREGION, true},
};

INSTANTIATE_TEST_SUITE_P(Masks, RegionTest, ::testing::ValuesIn(kRegions), CaseName());

// Row 3 of the shaped mask is white but for its last pixel; row 2 ends in one white pixel.
TEST_F(RegionTest, ARunEndsAtTheRightEdgeOfItsRow) {
    // The mask is passed directly: GetParam may not be called from a TEST_F, even though the
    // fixture has a parameter.
    Load(IDB_MASK_SHAPE);
    const WindowRegion region(Push());
    const std::vector<RECT> rects = region.Rects();
    EXPECT_TRUE(std::ranges::any_of(rects, [](const RECT& r) {
        return CRect(r) == CRect(kFaceSize.cx - 1, 3, kFaceSize.cx, 4);
    })) << "the last pixel of row 3 is not a rectangle of its own";
    // A run carried on from one row into the next would take in one of these two white pixels.
    EXPECT_FALSE(region.Contains(kFaceSize.cx - 1, 2));
    EXPECT_FALSE(region.Contains(0, 3));
}

}  // namespace
