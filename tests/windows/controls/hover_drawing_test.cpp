// The faces that DrawItem paints, read back as pixels from a memory canvas: the bitmap per
// state, the draw modes, masked blending, edges, the focus rectangle and the caption; and the
// GDI objects that painting and destruction leave behind.
#include "tests/windows/controls/hover_test_support.h"

#include <gtest/gtest.h>

#include <array>

using namespace std::chrono_literals;
using namespace hover_test;

namespace {

using hover_test::PrintTo;

// Given to PaintItem as the canvas fill when a test must tell untouched or see-through pixels from
// painted ones.
constexpr COLORREF kBackground = RGB(10, 200, 90);
// Stands for the system's button face colour in a table of cases.
constexpr COLORREF kSystemFace = CLR_INVALID;
constexpr const wchar_t* kCaption = L"查询";

// The marker lets a constexpr table name the button face, whose real value GetSysColor gives only
// at run time. Colours other than the marker come back unchanged.
COLORREF Resolved(COLORREF colour) {
    return colour == kSystemFace ? ::GetSysColor(COLOR_BTNFACE) : colour;
}

// Background and face mixed bit by bit where the mask is neither black nor white.
constexpr COLORREF Blend(COLORREF background, COLORREF face, COLORREF mask) {
    // A 0 bit in the mask keeps the face's bit, a 1 bit takes the background's. For one channel
    // with background 0xC8, face 0x0F and mask 0xF0: C8 ^ 0F = C7, C7 & F0 = C0, C0 ^ 0F = CF.
    // Black thus gives the pure face and white the pure background.
    return ((background ^ face) & mask) ^ face;
}

// Resource ids in the order in which LoadBitmaps takes them; 0 means that the state has no bitmap.
struct BitmapSet {
    UINT normal;
    UINT pressed;
    UINT hover;
    UINT disabled;
    UINT focus;
};

constexpr BitmapSet kFull{IDB_NORMAL, IDB_PRESSED, IDB_HOVER, IDB_DISABLED, IDB_FOCUS};
// With this set the focused and disabled states fall back to the normal face and the pressed state
// to the system face, so captions and focus rectangles can be found as the pixels that differ from
// one known colour.
constexpr BitmapSet kNoPressedDisabledOrFocus{IDB_NORMAL, 0, IDB_HOVER, 0, 0};
constexpr BitmapSet kNoNormal{0, IDB_PRESSED, IDB_HOVER, IDB_DISABLED, IDB_FOCUS};

// The defaults give a stretched face without mask, edge or inset, so that a single colour covers
// the whole item and a test names just the setting it is about.
void Load(CHoverButton& button, const BitmapSet& set, UINT mask = 0, short drawMode = 1,
          short edge = 0, short inset = 0) {
    button.LoadBitmaps(set.normal, set.pressed, set.hover, set.disabled, set.focus, mask, drawMode,
                       edge, inset);
}

// Looks for the bounds of the pixels that have another colour; an empty rectangle means that there
// is none.
bool IsEverywhere(const Canvas& canvas, COLORREF colour) {
    return canvas.Bounds([colour](COLORREF c) { return c != colour; }).IsRectEmpty();
}

class HoverDrawingTest : public HoverDialogTest {
  protected:
    CProbeButton& Button() { return m_dialog.m_push; }
};

struct FaceCase {
    const char* name;
    BitmapSet bitmaps;
    // ODS_ flags for the painted item. The check state is not among them: it is kept by the button
    // and set through BM_SETCHECK, which is why the Checked case has 0 here.
    UINT itemState;
    bool checked;
    COLORREF face;
};

class FaceTest : public HoverDrawingTest, public ::testing::WithParamInterface<FaceCase> {};

// Paints one state and demands a single colour over the entire canvas, so a face that stops short
// of an edge fails as well as a wrong one.
TEST_P(FaceTest, EachStatePaintsItsOwnFaceAllOver) {
    const FaceCase& face = GetParam();
    // Only a check-kind button can be checked; the radio buttons of the dialog are.
    CProbeButton& button = face.checked ? m_dialog.m_radioA : Button();
    Load(button, face.bitmaps);
    if (face.checked) {
        button.SendMessage(BM_SETCHECK, 1);
    }
    const auto canvas = PaintItem(button, face.itemState);
    EXPECT_TRUE(IsEverywhere(*canvas, Resolved(face.face)))
        << "the centre shows " << std::hex << canvas->Pixel(30, 15);
}

// The table fixes the precedence: disabled beats pressed, and pressed beats focused. It also fixes
// the fallbacks, which differ: a missing focus or disabled bitmap gives the normal face, a missing
// pressed one the system face. Without a normal bitmap even a focused button shows the system
// face, although its focus bitmap is loaded.
constexpr FaceCase kFaces[] = {
    {"Normal", kFull, 0, false, kNormal},
    {"Pressed", kFull, ODS_SELECTED, false, kPressed},
    {"Checked", kFull, 0, true, kPressed},
    {"Focused", kFull, ODS_FOCUS, false, kFocus},
    {"PressedBeatsFocused", kFull, ODS_SELECTED | ODS_FOCUS, false, kPressed},
    {"Disabled", kFull, ODS_DISABLED, false, kDisabled},
    {"DisabledBeatsPressed", kFull, ODS_DISABLED | ODS_SELECTED, false, kDisabled},
    {"NoPressedBitmapGivesTheSystemFace", kNoPressedDisabledOrFocus, ODS_SELECTED, false,
     kSystemFace},
    {"NoFocusBitmapGivesTheNormalFace", kNoPressedDisabledOrFocus, ODS_FOCUS, false, kNormal},
    {"NoDisabledIdGivesTheNormalFace", kNoPressedDisabledOrFocus, ODS_DISABLED, false, kNormal},
    {"NoNormalBitmapGivesTheSystemFace", kNoNormal, 0, false, kSystemFace},
    {"NoNormalBitmapBeatsTheFocusFace", kNoNormal, ODS_FOCUS, false, kSystemFace},
};

INSTANTIATE_TEST_SUITE_P(States, FaceTest, ::testing::ValuesIn(kFaces), CaseName());

// Compares the bounding boxes of the same caption in both states. If the normal text fills (20,
// 8)-(40, 22), the pressed text must fill (21, 9)-(41, 23).
TEST_F(HoverDrawingTest, PressingMovesTheCaptionOnePixelRightAndDown) {
    Load(Button(), kNoPressedDisabledOrFocus);
    Button().SetWindowText(kCaption);
    const COLORREF systemFace = ::GetSysColor(COLOR_BTNFACE);
    const auto normal = PaintItem(Button(), 0);
    // No pressed bitmap is loaded, so the face to subtract here is the system colour and not
    // kNormal.
    const auto pressed = PaintItem(Button(), ODS_SELECTED);

    CRect text = normal->Bounds([](COLORREF c) { return c != kNormal; });
    // Without this check two empty rectangles could pass for a caption.
    ASSERT_FALSE(text.IsRectEmpty()) << "no caption painted";
    EXPECT_FALSE(normal->Bounds([](COLORREF c) { return c == RGB(255, 255, 255); }).IsRectEmpty())
        << "the caption is not white";
    text.OffsetRect(1, 1);
    EXPECT_EQ(pressed->Bounds([systemFace](COLORREF c) { return c != systemFace; }), text);
}

TEST_F(HoverDrawingTest, ADisabledCaptionIsEmbossedInHighlightUnderGrey) {
    Load(Button(), kNoPressedDisabledOrFocus);
    Button().SetWindowText(kCaption);
    const auto canvas = PaintItem(Button(), ODS_DISABLED);
    const COLORREF highlight = ::GetSysColor(COLOR_3DHILIGHT);
    const COLORREF grey = ::GetSysColor(COLOR_GRAYTEXT);

    // The grey copy covers part of the highlight, so the left and top of the lit pixels need not
    // be where that copy begins. The test therefore compares the bottom right corners, where the
    // highlight sticks out by one pixel.
    const CRect lit = canvas->Bounds([highlight](COLORREF c) { return c == highlight; });
    const CRect greyed = canvas->Bounds([grey](COLORREF c) { return c == grey; });
    ASSERT_FALSE(lit.IsRectEmpty());
    ASSERT_FALSE(greyed.IsRectEmpty());
    // The grey copy sits one pixel up and left, so the highlight shows below and right of it.
    EXPECT_EQ(lit.BottomRight(), CPoint(greyed.right + 1, greyed.bottom + 1));
    // The set has no disabled bitmap, so the face behind the embossed text stays the normal one.
    EXPECT_EQ(canvas->Pixel(0, 0), kNormal);
}

// One canvas pixel, counted from the top left corner, and the colour expected there.
struct Probe {
    int x;
    int y;
    COLORREF colour;
};

// The 8 x 8 halves bitmap on the 60 x 30 button, painted into a larger canvas.
struct ModeCase {
    const char* name;
    short drawMode;
    std::array<Probe, 4> probes;
};

class DrawModeTest : public HoverDrawingTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DrawModeTest, TheFaceIsDrawnAtNaturalSizeStretchedOrTiledWithinTheItem) {
    // Without a mask, natural size does not resize the button, so the item stays 60 x 30 in each
    // mode and the modes differ in the painting alone.
    Button().LoadBitmaps(IDB_HALVES, 0, 0, 0, 0, 0, GetParam().drawMode, 0, 0);
    const CRect item = ClientRect(Push());
    // The canvas is 20 pixels wider and 10 higher than the item, so that paint spilling over the
    // right or bottom edge lands on the known background and shows.
    const auto canvas =
        PaintItem(Button(), 0, kBackground, SIZE{item.Width() + 20, item.Height() + 10});
    for (const Probe& probe : GetParam().probes) {
        EXPECT_EQ(canvas->Pixel(probe.x, probe.y), probe.colour)
            << "at (" << probe.x << ", " << probe.y << ")";
    }
    EXPECT_EQ(canvas->Pixel(item.right + 1, 5), kBackground) << "painted right of the item";
    EXPECT_EQ(canvas->Pixel(5, item.bottom + 1), kBackground) << "painted below the item";
}

// The colour changes at column 4 of the 8 pixel bitmap. Stretched to 60 pixels the change moves to
// x = 30, so 29 is left and 35 is right. Tiled, the column is x modulo 8: 10 gives 2 (left), 38
// gives 6 (right) and 58 gives 2 (left), in a last tile that the item cuts off.
constexpr ModeCase kModes[] = {
    {"Natural",
     0,
     {{{2, 2, kHalfLeft}, {6, 2, kHalfRight}, {6, 7, kHalfRight}, {1, 7, kHalfLeft}}}},
    {"NegativeIsNatural",
     -1,
     {{{2, 2, kHalfLeft}, {6, 2, kHalfRight}, {6, 7, kHalfRight}, {1, 7, kHalfLeft}}}},
    {"Stretched",
     1,
     {{{6, 2, kHalfLeft}, {29, 20, kHalfLeft}, {35, 2, kHalfRight}, {59, 29, kHalfRight}}}},
    {"Tiled",
     2,
     {{{6, 2, kHalfRight}, {10, 2, kHalfLeft}, {38, 20, kHalfRight}, {58, 29, kHalfLeft}}}},
    {"AboveTwoIsTiled",
     5,
     {{{6, 2, kHalfRight}, {10, 2, kHalfLeft}, {38, 20, kHalfRight}, {58, 29, kHalfLeft}}}},
};

INSTANTIATE_TEST_SUITE_P(DrawModes, DrawModeTest, ::testing::ValuesIn(kModes), CaseName());

// The normal face through a mask, over a known background.
struct MaskCase {
    const char* name;
    short drawMode;
    UINT mask;
    std::array<Probe, 4> probes;
};

class MaskedDrawingTest : public HoverDrawingTest,
                          public ::testing::WithParamInterface<MaskCase> {};

// The canvas starts out as kBackground, so a white mask pixel must leave that colour, a black one
// must show kNormal, and the corner colour must give the value that Blend computes.
TEST_P(MaskedDrawingTest, BlackShowsTheFaceWhiteTheBackgroundOtherColoursBoth) {
    Load(Button(), kFull, GetParam().mask, GetParam().drawMode);
    const auto canvas = PaintItem(Button(), 0, kBackground);
    for (const Probe& probe : GetParam().probes) {
        EXPECT_EQ(canvas->Pixel(probe.x, probe.y), probe.colour)
            << "at (" << probe.x << ", " << probe.y << ")";
    }
}

// The expected colour under the mask's corner pixels, worked out by the same bit formula for
// natural and stretched drawing.
constexpr COLORREF kCorner = Blend(kBackground, kNormal, kCornerMask);

// The stretched button is 60 x 30: mask pixel 0 covers x 0-2 and mask pixel 23 covers x 58-59.
constexpr MaskCase kMasks[] = {
    {"NaturalCorners",
     0,
     IDB_MASK_CORNERS,
     {{{0, 0, kCorner}, {23, 15, kCorner}, {1, 0, kNormal}, {12, 8, kNormal}}}},
    {"NaturalShape",
     0,
     IDB_MASK_SHAPE,
     {{{0, 1, kBackground}, {4, 1, kNormal}, {23, 2, kBackground}, {23, 3, kNormal}}}},
    {"StretchedCorners",
     1,
     IDB_MASK_CORNERS,
     {{{0, 0, kCorner}, {59, 29, kCorner}, {5, 0, kNormal}, {30, 15, kNormal}}}},
};

INSTANTIATE_TEST_SUITE_P(Masks, MaskedDrawingTest, ::testing::ValuesIn(kMasks), CaseName());

struct EdgeCase {
    const char* name;
    UINT itemState;
    // This and bottomRight are COLOR_ indices, not colours; the test looks them up with
    // GetSysColor, so it holds under any colour scheme.
    int topLeft;
    int bottomRight;
};

class EdgeTest : public HoverDrawingTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeTest, TheEdgeIsRaisedUnlessPressed) {
    const EdgeCase& edge = GetParam();
    Load(Button(), kFull, 0, 1, 1);
    const auto withEdge = PaintItem(Button(), edge.itemState);
    const CRect item = ClientRect(Push());
    EXPECT_EQ(withEdge->Pixel(0, 0), ::GetSysColor(edge.topLeft));
    // The right and bottom of a rectangle lie outside it, so on the 60 x 30 item the last pixel is
    // (59, 29).
    EXPECT_EQ(withEdge->Pixel(item.right - 1, item.bottom - 1), ::GetSysColor(edge.bottomRight));

    // The same bitmaps again, with the edge switched off.
    Load(Button(), kFull, 0, 1, 0);
    const auto withoutEdge = PaintItem(Button(), edge.itemState);
    // Pixel (5, 5) lies inside the edge and shows the face. Finding the same colour in the corner
    // proves that nothing but the face is there, and the table needs no face colour for each
    // state.
    EXPECT_EQ(withoutEdge->Pixel(0, 0), withEdge->Pixel(5, 5));
}

// A raised edge has its light colour at the top left and its dark one at the bottom right;
// pressing swaps light and dark. A disabled button keeps the raised pair.
constexpr EdgeCase kEdges[] = {
    {"Normal", 0, COLOR_3DLIGHT, COLOR_3DDKSHADOW},
    {"Pressed", ODS_SELECTED, COLOR_3DSHADOW, COLOR_3DHILIGHT},
    {"Disabled", ODS_DISABLED, COLOR_3DLIGHT, COLOR_3DDKSHADOW},
};

INSTANTIATE_TEST_SUITE_P(States, EdgeTest, ::testing::ValuesIn(kEdges), CaseName());

// The focus rectangle sits at the inset, and the caption is clipped at the inset plus 2
// pixels on either side; a negative inset counts as 0.
struct InsetCase {
    const char* name;
    short inset;
    // Distance of the focus rectangle from the item's border; 0 means that no rectangle is
    // expected.
    int focusAt;
    int textMargin;
};

class InsetTest : public HoverDrawingTest, public ::testing::WithParamInterface<InsetCase> {};

TEST_P(InsetTest, TheFocusRectangleAndTheCaptionKeepTheirDistanceFromTheEdge) {
    const InsetCase& inset = GetParam();
    Load(Button(), kNoPressedDisabledOrFocus, 0, 1, 0, inset.inset);
    const CRect item = ClientRect(Push());
    const auto notFace = [](COLORREF c) { return c != kNormal; };

    // The caption is set further down, so that here the focus rectangle alone can differ from the
    // face. With no focus bitmap loaded, the face is still kNormal under ODS_FOCUS.
    const CRect focus = PaintItem(Button(), ODS_FOCUS)->Bounds(notFace);
    if (inset.focusAt == 0) {
        EXPECT_TRUE(focus.IsRectEmpty());
    } else {
        CRect expected = item;
        // An inset of 3 on the 60 x 30 item gives (3, 3)-(57, 27).
        expected.DeflateRect(inset.focusAt, inset.focusAt);
        EXPECT_EQ(focus, expected);
    }

    // Wider than the button, so that only the clipping ends it; the canvas leaves room beyond.
    Button().SetWindowText(L"查询查询查询查询查询");
    // The canvas is filled with the face colour, so the 20 spare columns count as text only if a
    // glyph is painted into them.
    const CRect text =
        PaintItem(Button(), 0, kNormal, SIZE{item.Width() + 20, item.Height()})->Bounds(notFace);
    ASSERT_FALSE(text.IsRectEmpty());
    EXPECT_GE(text.left, inset.textMargin);
    EXPECT_LE(text.right, item.right - inset.textMargin);
    // Strokes of the cut glyphs may stop short of the clipping edge.
    EXPECT_LE(text.left, inset.textMargin + 2);
    // With an inset of 3 the margin is 5, so on a width of 60 the text must begin at 5 to 7 and
    // end at 53 to 55.
    EXPECT_GE(text.right, item.right - inset.textMargin - 2);
}

constexpr InsetCase kInsets[] = {
    {"Three", 3, 3, 5},
    {"ZeroDrawsNoFocusRectangle", 0, 0, 2},
    {"NegativeIsZero", -4, 0, 2},
};

INSTANTIATE_TEST_SUITE_P(Insets, InsetTest, ::testing::ValuesIn(kInsets), CaseName());

// Compares the live GDI objects before and after many paints, in each draw mode and with mask,
// edge, inset and caption in use, so that the drawing steps that create objects are run.
TEST_F(HoverDrawingTest, PaintingLeavesNoGdiObjectBehind) {
    Button().SetWindowText(kCaption);
    for (const short drawMode : {0, 1, 2}) {
        Load(Button(), kFull, IDB_MASK_CORNERS, drawMode, 1, 2);
        // Lets repaints caused by the load happen before the counts are taken, so they do not blur
        // the comparison.
        PumpFor(100ms);
        const int paintsBefore = Button().m_paints;
        const GdiSnapshot before = LiveGdiObjects();
        for (int round = 0; round < 20; ++round) {
            // The list needs a single element type, hence the conversion of the ODS_ constants to
            // UINT.
            for (const UINT state : {0u, UINT{ODS_SELECTED}, UINT{ODS_FOCUS}, UINT{ODS_DISABLED}}) {
                PaintItem(Button(), state);
            }
            ::RedrawWindow(Push(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        EXPECT_EQ(LiveGdiObjects(), before) << "draw mode " << drawMode;
        // Four painted states and one window redraw make 5 paints a round, or 100 in 20 rounds.
        // The check shows that the painting really took place; extra paints do no harm.
        EXPECT_GE(Button().m_paints - paintsBefore, 100);
    }
}

// Uses no fixture, because the first snapshot must be taken before the dialog exists and the last
// one after it is gone.
TEST(HoverButtonLifetimeTest, TheButtonFreesItsBitmapsAndTheWindowItsRegion) {
    const GdiSnapshot before = LiveGdiObjects();
    const auto live = [](afx::GdiKind kind) { return afx::GdiCounters::Live(kind); };
    const auto at = [&before](afx::GdiKind kind) { return before[static_cast<size_t>(kind)]; };
    // Both handles are declared outside the block so that they can still be examined once the
    // dialog has been destroyed.
    HRGN replaced = nullptr;
    HRGN last = nullptr;
    {
        CHoverTestDlg dialog;
        ASSERT_TRUE(dialog.Create());
        Load(dialog.m_push, kFull, IDB_MASK_SHAPE, 0);
        replaced = dialog.m_push.m_hRegion;
        ASSERT_NE(replaced, nullptr);
        // Five faces and the mask make 6 bitmaps.
        EXPECT_EQ(live(afx::GdiKind::Bitmap), at(afx::GdiKind::Bitmap) + 6);
        // SetWindowRgn hands the region over to the system, so the button may keep the handle's
        // value but must no longer own or delete the region.
        EXPECT_EQ(live(afx::GdiKind::Region), at(afx::GdiKind::Region))
            << "the window's region still counts as the button's";

        Load(dialog.m_push, kFull, IDB_MASK_CORNERS, 0);
        last = dialog.m_push.m_hRegion;
        EXPECT_EQ(::GetObjectType(replaced), 0u) << "the replaced region is still alive";
        // Still 6 and not 12: loading a second set must free the first.
        EXPECT_EQ(live(afx::GdiKind::Bitmap), at(afx::GdiKind::Bitmap) + 6);
        dialog.DestroyWindow();
    }
    EXPECT_EQ(::GetObjectType(last), 0u) << "the window did not free its region";
    // Stands after the block so that the dialog and its button have been destructed before the
    // final count.
    EXPECT_EQ(LiveGdiObjects(), before);
}

}  // namespace
