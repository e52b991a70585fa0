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

constexpr std::array kKinds{GdiKind::Font, GdiKind::Brush,    GdiKind::Bitmap,  GdiKind::Region,
                            GdiKind::Pen,  GdiKind::MemoryDC, GdiKind::WindowDC};

std::array<long, kKinds.size()> Snapshot() {
    std::array<long, kKinds.size()> counts{};
    for (size_t i = 0; i < kKinds.size(); ++i) {
        counts[i] = GdiCounters::Live(kKinds[i]);
    }
    return counts;
}

// Whether the platform still knows the handle as a GDI object.
bool Alive(HGDIOBJ handle) {
    return ::GetObjectType(handle) != 0;
}

class GdiTest : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(Snapshot(), before) << "a wrapper leaked or over-freed"; }

    const std::array<long, kKinds.size()> before = Snapshot();
};

TEST_F(GdiTest, EachWrapperCountsItsObjectWhileItOwnsIt) {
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
    HGDIOBJ handle = nullptr;
    {
        CBrush brush;
        brush.CreateSolidBrush(RGB(9, 9, 9));
        handle = brush.GetSafeHandle();
        ASSERT_TRUE(Alive(handle));
    }
    EXPECT_FALSE(Alive(handle));
}

TEST_F(GdiTest, MovingHandsTheObjectOnWithoutCopyingOrFreeing) {
    CBitmap first;
    ASSERT_TRUE(first.LoadBitmap(IDB_COLOURS));
    const HGDIOBJ handle = first.GetSafeHandle();
    CBitmap second(std::move(first));
    EXPECT_EQ(first.GetSafeHandle(), nullptr);
    EXPECT_EQ(second.GetSafeHandle(), handle);
    EXPECT_EQ(GdiCounters::Live(GdiKind::Bitmap), before[2] + 1);

    CBitmap third;
    ASSERT_TRUE(third.LoadBitmap(IDB_COLOURS));
    const HGDIOBJ replaced = third.GetSafeHandle();
    third = std::move(second);
    EXPECT_FALSE(Alive(replaced));
    EXPECT_EQ(third.GetSafeHandle(), handle);
    EXPECT_TRUE(Alive(handle));
    EXPECT_EQ(GdiCounters::Live(GdiKind::Bitmap), before[2] + 1);
    static_assert(!std::is_copy_constructible_v<CBitmap> && !std::is_copy_assignable_v<CFont>);
}

TEST_F(GdiTest, AWrapperOwnsOneHandleAtATime) {
    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 1, 1));
    const HGDIOBJ first = region.GetSafeHandle();
    EXPECT_FALSE(region.CreateRectRgn(0, 0, 2, 2));
    EXPECT_EQ(region.GetSafeHandle(), first);
    EXPECT_EQ(GdiCounters::Live(GdiKind::Region), before[3] + 1);
    EXPECT_TRUE(region.DeleteObject());
    EXPECT_FALSE(Alive(first));
    EXPECT_FALSE(region.DeleteObject());
}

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
    EXPECT_EQ(shape.CombineRgn(&shape, &more, RGN_OR), COMPLEXREGION);
    EXPECT_NE(window.SetWindowRgn(static_cast<HRGN>(shape.Detach()), TRUE), 0);
    EXPECT_EQ(shape.GetSafeHandle(), nullptr);
    EXPECT_EQ(GdiCounters::Live(GdiKind::Region), before[3] + 1);

    const HRGN copy = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(::GetWindowRgn(wnd, copy), COMPLEXREGION);
    EXPECT_TRUE(::PtInRegion(copy, 25, 5));
    EXPECT_FALSE(::PtInRegion(copy, 15, 5));
    ::DeleteObject(copy);
    window.Detach();
    ::DestroyWindow(wnd);
}

TEST_F(GdiTest, SelectGuardPutsThePreviousObjectBack) {
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    const HGDIOBJ original = ::GetCurrentObject(memory.GetSafeHdc(), OBJ_BITMAP);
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
            SelectGuard moved = std::move(second);
            EXPECT_EQ(::GetCurrentObject(memory.GetSafeHdc(), OBJ_BITMAP), inner.GetSafeHandle());
        }
        EXPECT_EQ(::GetCurrentObject(memory.GetSafeHdc(), OBJ_BITMAP), outer.GetSafeHandle());
    }
    EXPECT_EQ(::GetCurrentObject(memory.GetSafeHdc(), OBJ_BITMAP), original);

    SelectGuard early = memory.SelectObject(outer);
    early.Restore();
    EXPECT_EQ(::GetCurrentObject(memory.GetSafeHdc(), OBJ_BITMAP), original);
}

TEST_F(GdiTest, LoadedBitmapHasTheResourcesSizeAndPixels) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_COLOURS));
    BITMAP info{};
    ASSERT_EQ(bitmap.GetBitmap(&info), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 2);

    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    const SelectGuard selected = memory.SelectObject(bitmap);
    EXPECT_EQ(memory.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(memory.GetPixel(3, 0), RGB(255, 255, 255));
    EXPECT_EQ(memory.GetPixel(1, 1), RGB(255, 255, 0));
    EXPECT_EQ(memory.GetPixel(3, 1), RGB(255, 0, 255));
}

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
    target.CreateCompatibleBitmap(&screen, 8, 4);
    const SelectGuard selected = memory.SelectObject(target);
    const CRect all(0, 0, 8, 4);
    memory.FillRect(all, &brush);
    // The pattern repeats from the DC's origin.
    EXPECT_EQ(memory.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(memory.GetPixel(4, 0), RGB(255, 0, 0));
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
    memory.FillSolidRect(1, 0, 2, 1, RGB(0, 0, 0));
    EXPECT_EQ(memory.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(memory.GetPixel(1, 0), RGB(0, 0, 0));
    EXPECT_EQ(memory.GetPixel(2, 0), RGB(0, 0, 0));
    EXPECT_EQ(memory.GetPixel(3, 0), RGB(255, 255, 255));
    EXPECT_EQ(memory.GetPixel(1, 1), RGB(255, 255, 0));
    EXPECT_EQ(memory.GetBkColor(), RGB(10, 20, 30));
}

TEST_F(GdiTest, WindowDcsAreReleasedWithTheirWrappers) {
    const HWND wnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 10, 10, 40, 40,
                                       nullptr, nullptr, nullptr, nullptr);
    CWnd window;
    window.Attach(wnd);
    {
        CClientDC dc = window.GetDC();
        EXPECT_NE(dc.GetSafeHdc(), nullptr);
        EXPECT_EQ(GdiCounters::Live(GdiKind::WindowDC), before[6] + 1);
    }
    window.Detach();
    ::DestroyWindow(wnd);
}

}  // namespace
