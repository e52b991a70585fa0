// GDI wrappers: ownership as the live counters see it (create, move, detach, destroy), the
// select guard, and what the objects paint.
#include "afx/dc.h"
#include "afx/gdi.h"
#include "afx/gdi_counters.h"
#include "afx/window.h"
#include "tests/windows/afx/test_resources.h"
#include "tests/windows/afx/window_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace {

using afx::GdiCounters;
using afx::GdiKind;

// Checks the GDI wrappers against two independent counts: the per-kind live counters of
// GdiCounters and the platform's own view of its objects. The fixture snapshots the counters
// before a test body runs and compares them again in TearDown, once the locals of the body are
// gone, so a test passes only if its wrappers gave back what they took. Expectations inside a test
// are offsets from that snapshot, indexed in the order of this array: 0 font, 1 brush, 2 bitmap, 3
// region, 4 pen, 5 memory DC, 6 window DC. A template helper runs the replace-on-second-create
// cases, and the painting tests read single pixels back from a bitmap selected into a memory DC.
constexpr std::array kKinds{GdiKind::Font, GdiKind::Brush,    GdiKind::Bitmap,  GdiKind::Region,
                            GdiKind::Pen,  GdiKind::MemoryDC, GdiKind::WindowDC};

// Returns by value, so a caller keeps a frozen copy that later creates and frees don't touch.
// Entry i belongs to kKinds[i], and comparing two snapshots compares the seven kinds at once.
std::array<long, kKinds.size()> Snapshot() {
    std::array<long, kKinds.size()> counts{};
    for (size_t i = 0; i < kKinds.size(); ++i) {
        counts[i] = GdiCounters::Live(kKinds[i]);
    }
    return counts;
}

// Whether the platform still knows the handle as a GDI object.
bool Alive(HGDIOBJ handle) {
    // GetObjectType returns 0 for a handle that is null or no longer valid, so a null handle
    // counts as not alive.
    return ::GetObjectType(handle) != 0;
}

// Base of the wrapper tests. Counts are judged relative to the start of the test, so objects that
// something else in the process still holds don't disturb them.
class GdiTest : public ::testing::Test {
  protected:
    // Runs after the test body has returned and its locals are destroyed, but while the fixture
    // still exists. A count above the baseline means a wrapper kept its object; one below it means
    // an object was subtracted twice.
    void TearDown() override { EXPECT_EQ(Snapshot(), before) << "a wrapper leaked or over-freed"; }

    // Initialised when the fixture is constructed, which googletest does anew for each test,
    // before the body creates its first wrapper.
    const std::array<long, kKinds.size()> before = Snapshot();
};

// Creates objects of six kinds side by side and checks that each counter moved by exactly the
// number of owners. The inner block ends their lives before the screen DC is given back.
TEST_F(GdiTest, EachWrapperCountsItsObjectWhileItOwnsIt) {
    // A DC from GetDC must go back through ReleaseDC, not be deleted. The wrapper therefore only
    // lends its interface here and is detached at the end of the test.
    CDC screen;
    screen.Attach(::GetDC(nullptr));
    {
        CFont font;
        ASSERT_TRUE(font.CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    DEFAULT_PITCH | FF_SWISS, L"TzArial1"));
        CBitmap loaded;
        ASSERT_TRUE(loaded.LoadBitmap(IDB_COLOURS));
        CBitmap compatible;
        ASSERT_TRUE(compatible.CreateCompatibleBitmap(&screen, 8, 8));
        CBrush pattern;
        // The pattern brush counts as a brush of its own and leaves the bitmap it was made from
        // with its owner, so `loaded` stays in the bitmap count.
        ASSERT_TRUE(pattern.CreatePatternBrush(&loaded));
        CBrush solid;
        ASSERT_TRUE(solid.CreateSolidBrush(RGB(1, 2, 3)));
        CRgn region;
        ASSERT_TRUE(region.CreateRectRgn(0, 0, 4, 4));
        CPen pen;
        ASSERT_TRUE(pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(&screen));

        EXPECT_EQ(GdiCounters::Live(GdiKind::Font), before[0] + 1);
        // Two brushes, the pattern and the solid one; likewise two bitmaps on the next line, the
        // loaded and the compatible one.
        EXPECT_EQ(GdiCounters::Live(GdiKind::Brush), before[1] + 2);
        EXPECT_EQ(GdiCounters::Live(GdiKind::Bitmap), before[2] + 2);
        EXPECT_EQ(GdiCounters::Live(GdiKind::Region), before[3] + 1);
        EXPECT_EQ(GdiCounters::Live(GdiKind::Pen), before[4] + 1);
        EXPECT_EQ(GdiCounters::Live(GdiKind::MemoryDC), before[5] + 1);
        EXPECT_TRUE(Alive(font.GetSafeHandle()));
    }
    ::ReleaseDC(nullptr, screen.Detach());
}

TEST_F(GdiTest, DestructionFreesTheHandle) {
    // Declared outside the block so that the raw value outlives the brush and can be probed after
    // the destructor has run.
    HGDIOBJ handle = nullptr;
    {
        CBrush brush;
        brush.CreateSolidBrush(RGB(9, 9, 9));
        handle = brush.GetSafeHandle();
        // Without this check a failed create would leave a null handle, and the final expectation
        // would pass without proving anything.
        ASSERT_TRUE(Alive(handle));
    }
    EXPECT_FALSE(Alive(handle));
}

// Follows one handle through move construction and then move assignment. Its value must stay the
// same throughout, which shows that ownership travels and no second bitmap is made.
TEST_F(GdiTest, MovingHandsTheObjectOnWithoutCopyingOrFreeing) {
    CBitmap first;
    ASSERT_TRUE(first.LoadBitmap(IDB_COLOURS));
    const HGDIOBJ handle = first.GetSafeHandle();
    CBitmap second(std::move(first));
    // The moved-from wrapper must be empty: if it kept the handle, both destructors would free the
    // same bitmap.
    EXPECT_EQ(first.GetSafeHandle(), nullptr);
    EXPECT_EQ(second.GetSafeHandle(), handle);
    EXPECT_EQ(GdiCounters::Live(GdiKind::Bitmap), before[2] + 1);

    CBitmap third;
    ASSERT_TRUE(third.LoadBitmap(IDB_COLOURS));
    const HGDIOBJ replaced = third.GetSafeHandle();
    // The target already owns a bitmap, so assignment has to free that one before or while taking
    // the other. The live count goes from two above the baseline to one.
    third = std::move(second);
    EXPECT_FALSE(Alive(replaced));
    EXPECT_EQ(third.GetSafeHandle(), handle);
    EXPECT_TRUE(Alive(handle));
    EXPECT_EQ(GdiCounters::Live(GdiKind::Bitmap), before[2] + 1);
    // A copy would give one handle two owners, so copying is ruled out at compile time, probed by
    // construction on one wrapper and by assignment on another.
    static_assert(!std::is_copy_constructible_v<CBitmap> && !std::is_copy_assignable_v<CFont>);
}

// Live GDI objects of this process as the platform counts them, whoever made them. Wine has no
// GetGuiResources; its handle table takes a bare slot index (high word zero) for whatever object
// is in that slot, so there the slots are counted one by one.
long PlatformGdiObjects() {
    // GetGuiResources returns 0 when it can't answer, and that result leads to the slot scan
    // below. The count is returned as a signed long so that tests can add to it and subtract from
    // it.
    if (const DWORD counted = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS)) {
        return static_cast<long>(counted);
    }
    long live = 0;
    // Slot 0 is left out because it would be the null handle. The scan makes 65535 calls, so it is
    // far slower than the direct query.
    for (ULONG_PTR slot = 1; slot <= 0xFFFF; ++slot) {
        live += ::GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0 ? 1 : 0;
    }
    return live;
}

// This overload and the next give the helper template one name for two accessors: GDI objects
// expose GetSafeHandle, device contexts GetSafeHdc.
HGDIOBJ HandleOf(const CGdiObject& owner) {
    return owner.GetSafeHandle();
}
HGDIOBJ HandleOf(const CDC& owner) {
    return owner.GetSafeHdc();
}

// A second Create/Load on an owner that holds an object: the old object is freed, the owner
// holds the new one (`isSecond` tells it from the first), and neither our counters nor the
// platform's count of objects have moved.
template <class Owner, class First, class Second, class IsSecond>
void ExpectSecondReplacesFirst(const char* name, First first, Second second, IsSecond isSecond) {
    // Puts the case name into any failure message below, since all cases share these same lines.
    SCOPED_TRACE(name);
    Owner owner;
    // ASSERT_TRUE leaves only this helper when it fails, which is why the helper returns void; the
    // calling test goes on with its next case.
    ASSERT_TRUE(first(owner));
    // The old handle and both counts are taken while the first object is alive. Replacing it adds
    // one and removes one, so equal counts afterwards mean exactly one object was freed.
    const HGDIOBJ old = HandleOf(owner);
    const auto ours = Snapshot();
    const long platform = PlatformGdiObjects();

    EXPECT_TRUE(second(owner));
    EXPECT_EQ(Snapshot(), ours) << "our counters moved";
    EXPECT_EQ(PlatformGdiObjects(), platform) << "an object was lost or freed twice";
    EXPECT_FALSE(Alive(old)) << "the first object is still there";
    ASSERT_TRUE(Alive(HandleOf(owner)));
    // Steady counts alone would also fit a second call that changed nothing, so the new object is
    // recognised by a property the first one lacks.
    EXPECT_TRUE(isSecond(owner));
}

LOGFONTW FontOf(const CFont& font) {
    // Zero-initialised, so if the query fails the height reads 0, which matches none of the
    // heights the tests look for. The bitmap and brush helpers below rely on the same idea.
    LOGFONTW info{};
    font.GetObject(sizeof(info), &info);
    return info;
}

// Only the height varies, which makes it the mark that tells one font from another when read back
// through FontOf.
BOOL MakeFont(CFont& font, int height) {
    return font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"TzArial1");
}

// The width separates the two sources of bitmaps: the resource is 4 pixels wide, the compatible
// ones made here are 8.
LONG BitmapWidth(const CBitmap& bitmap) {
    BITMAP info{};
    bitmap.GetBitmap(&info);
    return info.bmWidth;
}

LOGBRUSH BrushOf(const CBrush& brush) {
    LOGBRUSH info{};
    brush.GetObject(sizeof(info), &info);
    return info;
}

// Covers pairs of creators for each owner type, including mixed pairs, so that freeing the old
// object is shown not to depend on which function made it or which one replaces it.
TEST_F(GdiTest, ASecondCreateOrLoadFreesTheFirstObjectAndLeavesTheCountsAlone) {
    CDC screen;
    screen.Attach(::GetDC(nullptr));
    // Loaded once, outside the helper, because it is the source of a pattern brush. It is already
    // part of both the counts taken before and after that case, so it cancels out.
    CBitmap pattern;
    ASSERT_TRUE(pattern.LoadBitmap(IDB_COLOURS));

    ExpectSecondReplacesFirst<CFont>(
        "CreateFont after CreateFont", [](CFont& f) { return MakeFont(f, -12); },
        [](CFont& f) { return MakeFont(f, -20); },
        [](const CFont& f) { return FontOf(f).lfHeight == -20; });
    ExpectSecondReplacesFirst<CFont>(
        "CreateFontIndirect after CreateFont", [](CFont& f) { return MakeFont(f, -12); },
        [](CFont& f) {
            LOGFONTW info{};
            info.lfHeight = -30;
            return f.CreateFontIndirect(&info);
        },
        [](const CFont& f) { return FontOf(f).lfHeight == -30; });
    // The first bitmap comes from the resource with width 4 and the second from the screen DC with
    // width 8; the next case swaps the order and expects 4.
    ExpectSecondReplacesFirst<CBitmap>(
        "CreateCompatibleBitmap after LoadBitmap by id",
        [](CBitmap& b) { return b.LoadBitmap(IDB_COLOURS); },
        [&](CBitmap& b) { return b.CreateCompatibleBitmap(&screen, 8, 8); },
        [](const CBitmap& b) { return BitmapWidth(b) == 8; });
    ExpectSecondReplacesFirst<CBitmap>(
        "LoadBitmap by name after CreateCompatibleBitmap",
        [&](CBitmap& b) { return b.CreateCompatibleBitmap(&screen, 8, 8); },
        [](CBitmap& b) { return b.LoadBitmap(MAKEINTRESOURCEW(IDB_COLOURS)); },
        [](const CBitmap& b) { return BitmapWidth(b) == 4; });
    ExpectSecondReplacesFirst<CBrush>(
        "CreateSolidBrush after CreateSolidBrush",
        [](CBrush& b) { return b.CreateSolidBrush(RGB(1, 2, 3)); },
        [](CBrush& b) { return b.CreateSolidBrush(RGB(4, 5, 6)); },
        [](const CBrush& b) { return BrushOf(b).lbColor == RGB(4, 5, 6); });
    // The first brush is solid, so the style read back changes to BS_PATTERN only if the second
    // create took effect.
    ExpectSecondReplacesFirst<CBrush>(
        "CreatePatternBrush after CreateSolidBrush",
        [](CBrush& b) { return b.CreateSolidBrush(RGB(1, 2, 3)); },
        [&](CBrush& b) { return b.CreatePatternBrush(&pattern); },
        [](const CBrush& b) { return BrushOf(b).lbStyle == BS_PATTERN; });
    // The four edges of the second rectangle differ from one another and from the first region's,
    // so swapped or stale coordinates would show in the bounding box.
    ExpectSecondReplacesFirst<CRgn>(
        "CreateRectRgn after CreateRectRgn", [](CRgn& r) { return r.CreateRectRgn(0, 0, 1, 1); },
        [](CRgn& r) { return r.CreateRectRgn(2, 3, 5, 7); },
        [](const CRgn& r) {
            RECT box{};
            ::GetRgnBox(static_cast<HRGN>(r), &box);
            return box.left == 2 && box.top == 3 && box.right == 5 && box.bottom == 7;
        });
    // Both style and colour change between the pens, and both are read back.
    ExpectSecondReplacesFirst<CPen>(
        "CreatePen after CreatePen", [](CPen& p) { return p.CreatePen(PS_SOLID, 1, RGB(9, 0, 0)); },
        [](CPen& p) { return p.CreatePen(PS_DASH, 1, RGB(0, 0, 9)); },
        [](const CPen& p) {
            LOGPEN info{};
            p.GetObject(sizeof(info), &info);
            return info.lopnStyle == PS_DASH && info.lopnColor == RGB(0, 0, 9);
        });
    // Replacement shows in the old handle going dead; the type check adds that the owner still
    // holds a memory DC.
    ExpectSecondReplacesFirst<CDC>(
        "CreateCompatibleDC after CreateCompatibleDC",
        [](CDC& dc) { return dc.CreateCompatibleDC(nullptr); },
        [&](CDC& dc) { return dc.CreateCompatibleDC(&screen); },
        [](const CDC& dc) { return ::GetObjectType(dc.GetSafeHdc()) == OBJ_MEMDC; });

    ::ReleaseDC(nullptr, screen.Detach());
}

// A failed load is no rollback: the old bitmap is released although nothing replaces it, and the
// wrapper ends up empty.
TEST_F(GdiTest, AFailedCreateLeavesTheOwnerEmptyAndNothingBehind) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_COLOURS));
    const HGDIOBJ first = bitmap.GetSafeHandle();
    // Taken while the first bitmap is alive, hence the expected drop of exactly one after the
    // failed load.
    const long platform = PlatformGdiObjects();
    // No bitmap can be loaded under this id, which provokes the failure.
    EXPECT_FALSE(bitmap.LoadBitmap(IDS_ABSENT));
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    EXPECT_FALSE(Alive(first));
    EXPECT_EQ(GdiCounters::Live(GdiKind::Bitmap), before[2]);
    EXPECT_EQ(PlatformGdiObjects(), platform - 1);
}

// Attaching over an owned handle would lose track of the first object, so Attach returns false and
// changes neither the wrapper nor the handle offered.
TEST_F(GdiTest, AttachRefusesAHandleWhileTheWrapperOwnsOne) {
    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 1, 1));
    const HGDIOBJ first = region.GetSafeHandle();
    const HRGN other = ::CreateRectRgn(0, 0, 2, 2);
    EXPECT_FALSE(region.Attach(other));
    EXPECT_EQ(region.GetSafeHandle(), first);
    EXPECT_TRUE(Alive(other)) << "the caller still owns what was refused";
    // Only the wrapper's own region is counted; the refused one was made directly through the
    // platform and remains the caller's to delete.
    EXPECT_EQ(GdiCounters::Live(GdiKind::Region), before[3] + 1);
    ::DeleteObject(other);
    EXPECT_TRUE(region.DeleteObject());
    EXPECT_FALSE(Alive(first));
    // The first DeleteObject emptied the wrapper, so a second call finds nothing to free and
    // reports false.
    EXPECT_FALSE(region.DeleteObject());
}

// Validates the measuring tool itself. It needs no fixture because no wrapper is involved: two raw
// objects must raise the platform count by two, and deleting them must bring it back.
TEST(PlatformGdiCount, SeesObjectsThatNoWrapperOwns) {
    const long start = PlatformGdiObjects();
    const HBRUSH brush = ::CreateSolidBrush(RGB(7, 7, 7));
    const HRGN region = ::CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(PlatformGdiObjects(), start + 2);
    ::DeleteObject(brush);
    ::DeleteObject(region);
    EXPECT_EQ(PlatformGdiObjects(), start);
}

// After a successful SetWindowRgn the system owns the region handle and the caller must not delete
// it, so the wrapper has to let go first.
TEST_F(GdiTest, RegionHandedToAWindowStopsCountingAndBelongsToIt) {
    const HWND wnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 10, 10, 40, 40,
                                       nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(wnd, nullptr);
    CWnd window;
    window.Attach(wnd);
    CRgn shape;
    shape.CreateRectRgn(0, 0, 10, 10);
    CRgn more;
    more.CreateRectRgn(20, 0, 30, 10);
    // CombineRgn needs a destination that already exists, and the destination may also be a
    // source. The two squares leave a gap from x=10 to x=20, so the union can't be a simple
    // rectangle.
    EXPECT_EQ(shape.CombineRgn(&shape, &more, RGN_OR), COMPLEXREGION);
    EXPECT_NE(window.SetWindowRgn(static_cast<HRGN>(shape.Detach()), TRUE), 0);
    EXPECT_EQ(shape.GetSafeHandle(), nullptr);
    // One region remains counted, `more`; the detached one has left the count although its handle
    // lives on in the window.
    EXPECT_EQ(GdiCounters::Live(GdiKind::Region), before[3] + 1);

    // GetWindowRgn copies into an existing region, so an empty one is made first. Point (25,5)
    // lies in the second square, (15,5) in the gap between them.
    const HRGN copy = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(::GetWindowRgn(wnd, copy), COMPLEXREGION);
    EXPECT_TRUE(::PtInRegion(copy, 25, 5));
    EXPECT_FALSE(::PtInRegion(copy, 15, 5));
    ::DeleteObject(copy);
    window.Detach();
    ::DestroyWindow(wnd);
}

// Nests guards and watches the DC's current bitmap at every step: original, outer, inner, back to
// outer, back to original.
TEST_F(GdiTest, SelectGuardPutsThePreviousObjectBack) {
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    const HGDIOBJ original = ::GetCurrentObject(memory.GetSafeHdc(), OBJ_BITMAP);
    // Declaration order matters: the guards come after the bitmaps and are destroyed first, so a
    // bitmap is no longer selected when its wrapper deletes it.
    CBitmap outer;
    outer.LoadBitmap(IDB_COLOURS);
    CBitmap inner;
    inner.LoadBitmap(IDB_COLOURS);
    {
        const SelectGuard first = memory.SelectObject(outer);
        EXPECT_EQ(::GetCurrentObject(memory.GetSafeHdc(), OBJ_BITMAP), outer.GetSafeHandle());
        {
            SelectGuard second = memory.SelectObject(inner);
            EXPECT_EQ(second.Previous(), outer.GetSafeHandle());
            // Ownership of the restore moves along. `moved` is destroyed first and puts `outer`
            // back, after which the emptied `second` must do nothing. The next check shows that
            // the move itself restored nothing.
            SelectGuard moved = std::move(second);
            EXPECT_EQ(::GetCurrentObject(memory.GetSafeHdc(), OBJ_BITMAP), inner.GetSafeHandle());
        }
        EXPECT_EQ(::GetCurrentObject(memory.GetSafeHdc(), OBJ_BITMAP), outer.GetSafeHandle());
    }
    EXPECT_EQ(::GetCurrentObject(memory.GetSafeHdc(), OBJ_BITMAP), original);

    SelectGuard early = memory.SelectObject(outer);
    // Restoring by hand takes effect at once, without waiting for the guard's scope to end.
    early.Restore();
    EXPECT_EQ(::GetCurrentObject(memory.GetSafeHdc(), OBJ_BITMAP), original);
}

TEST_F(GdiTest, LoadedBitmapHasTheResourcesSizeAndPixels) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_COLOURS));
    BITMAP info{};
    // GetBitmap returns the number of bytes written, so a full BITMAP confirms that the size
    // fields below are filled in.
    ASSERT_EQ(bitmap.GetBitmap(&info), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 2);

    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    const SelectGuard selected = memory.SelectObject(bitmap);
    // Corners and inner pixels with distinct colours show that neither rows nor columns are
    // mirrored and that red and blue aren't swapped.
    EXPECT_EQ(memory.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(memory.GetPixel(3, 0), RGB(255, 255, 255));
    EXPECT_EQ(memory.GetPixel(1, 1), RGB(255, 255, 0));
    EXPECT_EQ(memory.GetPixel(3, 1), RGB(255, 0, 255));
}

// The source bitmap is destroyed before the brush first paints, so correct pixels prove the brush
// doesn't depend on it.
TEST_F(GdiTest, PatternBrushKeepsPaintingAfterItsBitmapIsGone) {
    CBrush brush;
    {
        CBitmap picture;
        ASSERT_TRUE(picture.LoadBitmap(IDB_COLOURS));
        ASSERT_TRUE(brush.CreatePatternBrush(&picture));
    }
    CDC screen;
    screen.Attach(::GetDC(nullptr));
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    CBitmap target;
    // Twice the pattern's 4 by 2 pixels in both directions, so the fill contains repeats. The
    // bitmap is made from the screen DC because a fresh memory DC would give a monochrome one.
    target.CreateCompatibleBitmap(&screen, 8, 4);
    const SelectGuard selected = memory.SelectObject(target);
    const CRect all(0, 0, 8, 4);
    memory.FillRect(all, &brush);
    // The pattern repeats from the DC's origin.
    EXPECT_EQ(memory.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(memory.GetPixel(4, 0), RGB(255, 0, 0));
    // With a 4 by 2 pattern, (6,1) maps to (6 mod 4, 1) = (2,1), and (2,3) maps to (2, 3 mod 2) =
    // (2,1): the same source pixel, reached once by a horizontal and once by a vertical repeat.
    EXPECT_EQ(memory.GetPixel(6, 1), RGB(0, 255, 255));
    EXPECT_EQ(memory.GetPixel(2, 3), RGB(0, 255, 255));
    ::ReleaseDC(nullptr, screen.Detach());
}

TEST_F(GdiTest, FillSolidRectFillsExactlyItsRectangleAndKeepsTheBackgroundColour) {
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap target;
    target.LoadBitmap(IDB_COLOURS);
    const SelectGuard selected = memory.SelectObject(target);
    memory.SetBkColor(RGB(10, 20, 30));
    // The arguments are x, y, width, height: x=1 with width 2 covers columns 1 and 2 of row 0.
    // Columns 0 and 3 and the row below must keep the resource's colours.
    memory.FillSolidRect(1, 0, 2, 1, RGB(0, 0, 0));
    EXPECT_EQ(memory.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(memory.GetPixel(1, 0), RGB(0, 0, 0));
    EXPECT_EQ(memory.GetPixel(2, 0), RGB(0, 0, 0));
    EXPECT_EQ(memory.GetPixel(3, 0), RGB(255, 255, 255));
    EXPECT_EQ(memory.GetPixel(1, 1), RGB(255, 255, 0));
    // ExtTextOut-style solid fills go through the DC's background colour, so the value set
    // beforehand has to be intact afterwards.
    EXPECT_EQ(memory.GetBkColor(), RGB(10, 20, 30));
}

TEST_F(GdiTest, WindowDcsAreReleasedWithTheirWrappers) {
    const HWND wnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 10, 10, 40, 40,
                                       nullptr, nullptr, nullptr, nullptr);
    CWnd window;
    window.Attach(wnd);
    {
        // The block bounds the DC's life, so that it is released while its window still exists;
        // TearDown then confirms that the window DC count is back.
        CClientDC dc = window.GetDC();
        EXPECT_NE(dc.GetSafeHdc(), nullptr);
        EXPECT_EQ(GdiCounters::Live(GdiKind::WindowDC), before[6] + 1);
    }
    window.Detach();
    ::DestroyWindow(wnd);
}

}  // namespace
