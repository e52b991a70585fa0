/*
 * Checks what a calculator program shows by examining screenshots, window texts and the version
 * resource of its executable. The central check finds the pixels that changed between two
 * screenshots of a field, draws the field's text again in memory with the expected font, and
 * compares where the ink lies. Window rectangles are in screen coordinates while screenshots start
 * at the program window's corner, so that corner is subtracted before each pixel is read. The
 * other helpers sample a button's colour, move the mouse off it, and compare the about box and
 * version entries with the program's name.
 */
#include "tests/windows/e2e_common/calculator_program.h"

#include <algorithm>
#include <thread>

namespace e2e {

bool IsDark(COLORREF colour) {
    // The sum runs to 765: grey 60 gives 180 and is dark, grey 70 gives 210 and is not.
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 200;
}

std::vector<COLORREF> PixelsOf(const Screenshot& shot, const RECT& window, HWND part) {
    RECT rect;
    ::GetWindowRect(part, &rect);
    std::vector<COLORREF> pixels;
    // Pixels are collected row by row from the top left, and the whole part must lie within the
    // screenshot.
    for (LONG y = rect.top; y < rect.bottom; ++y) {
        for (LONG x = rect.left; x < rect.right; ++x) {
            pixels.push_back(shot.Pixel(x - window.left, y - window.top));
        }
    }
    return pixels;
}

std::string Utf8(const std::wstring& text) {
    // The explicit length leaves the terminator out of both the measured size and the result.
    // Empty text measures 0 and gives an empty string.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(),
                          size, nullptr, nullptr);
    return utf8;
}

namespace {

HFONT CreateFieldFont(const wchar_t* face, int height) {
    // A positive height asks for the height of the whole character cell, not of the letters alone.
    // The caller deletes the font.
    return ::CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_SWISS, face);
}

// The right and bottom of `ink` are the last inked column and row, not one past them.
struct Line {
    SIZE extent{};
    TEXTMETRICW metrics{};
    RECT ink{};  // of the text drawn alone at (0, 0)
};

Line Draw(HFONT font, const std::wstring& text) {
    Line line;
    const HDC screen = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(screen);
    const HGDIOBJ oldFont = ::SelectObject(memory, font);
    ::GetTextExtentPoint32W(memory, text.c_str(), static_cast<int>(text.size()), &line.extent);
    ::GetTextMetricsW(memory, &line.metrics);
    // The margin leaves room for strokes that reach beyond the measured extent.
    const int width = line.extent.cx + 8;
    const int height = line.metrics.tmHeight + 8;
    // The bitmap is made from the screen because a new memory context holds a monochrome one, and
    // a bitmap compatible with that would be monochrome too.
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    ::ReleaseDC(nullptr, screen);
    const HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
    const RECT all{0, 0, width, height};
    ::FillRect(memory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetBkMode(memory, TRANSPARENT);
    ::SetTextColor(memory, RGB(0, 0, 0));
    ::TextOutW(memory, 0, 0, text.c_str(), static_cast<int>(text.size()));
    line.ink = {width, height, -1, -1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Everything but pure white counts, so smoothed letter edges belong to the ink.
            if (::GetPixel(memory, x, y) != RGB(255, 255, 255)) {
                line.ink = {std::min(line.ink.left, static_cast<LONG>(x)),
                            std::min(line.ink.top, static_cast<LONG>(y)),
                            std::max(line.ink.right, static_cast<LONG>(x)),
                            std::max(line.ink.bottom, static_cast<LONG>(y))};
            }
        }
    }
    ::SelectObject(memory, oldFont);
    ::SelectObject(memory, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    return line;
}

}  // namespace

// Returns the font height at which the text is expected to fit, which is `font.height` when it
// needs no shrinking. The text is read from the field now, so `after` must show that same text,
// and anything `before` shows differently in the field counts as ink.
int ExpectWholeText(const Screenshot& before, const Screenshot& after, const RECT& window,
                    HWND field, FieldFont font) {
    const std::wstring text = TextOf(field);
    RECT rect;
    ::GetWindowRect(field, &rect);
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    // Rows and columns that a neighbouring field covers as well show its text or background
    // too: they are left out. A field beside this one shares most of its rows.
    LONG firstRow = 0;
    LONG endRow = height;
    LONG firstColumn = 0;
    LONG endColumn = width;
    for (HWND other = ::GetWindow(field, GW_HWNDFIRST); other != nullptr;
         other = ::GetWindow(other, GW_HWNDNEXT)) {
        RECT its;
        ::GetWindowRect(other, &its);
        RECT common;
        if (other == field || !::IsWindowVisible(other) || !::IntersectRect(&common, &its, &rect)) {
            continue;
        }
        // Sharing more than half of this field's rows makes the other a side neighbour that cuts
        // columns; otherwise it cuts rows. A field covering rows 256 to 282 and another starting
        // at 280 share 2 rows, so endRow drops from 26 to 24.
        if (2 * (common.bottom - common.top) > height) {
            if (its.left > rect.left) {
                endColumn = std::min(endColumn, its.left - rect.left);
            } else {
                firstColumn = std::max(firstColumn, its.right - rect.left);
            }
        } else if (its.top > rect.top) {
            endRow = std::min(endRow, its.top - rect.top);
        } else {
            firstRow = std::max(firstRow, its.bottom - rect.top);
        }
    }
    // Starting inverted leaves right below left when nothing changed, which the "no ink" check
    // detects.
    RECT ink{width, height, -1, -1};
    for (LONG y = firstRow; y < endRow; ++y) {
        for (LONG x = firstColumn; x < endColumn; ++x) {
            const int atX = rect.left - window.left + x;
            const int atY = rect.top - window.top + y;
            if (before.Pixel(atX, atY) != after.Pixel(atX, atY)) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y)};
            }
        }
    }
    // Both ends need testing because the division rounds toward zero: a line of 101 in a field of
    // 100 starts at 0 and is caught only by its end.
    const auto centredFits = [&](LONG lineWidth) {
        const LONG start = (width - lineWidth) / 2;
        return start >= firstColumn && start + lineWidth <= endColumn;
    };
    const HFONT fullFont = CreateFieldFont(font.face, font.height);
    const Line full = Draw(fullFont, text);
    ::DeleteObject(fullFont);
    int shown = font.height;
    Line line = full;
    // The height falls one unit at a time and the line is measured anew, giving the largest height
    // that fits. The stop at 1 ends the loop for a text that never fits, and the expectation below
    // then fails.
    while (!centredFits(line.extent.cx) && shown > 1) {
        --shown;
        const HFONT smaller = CreateFieldFont(font.face, shown);
        line = Draw(smaller, text);
        ::DeleteObject(smaller);
    }
    const LONG left = (width - line.extent.cx) / 2;
    // A shrunken line is centred within the height of the full one: heights of 40 and 30 put it 5
    // pixels down.
    const LONG top = (full.metrics.tmHeight - line.metrics.tmHeight) / 2;
    EXPECT_TRUE(centredFits(line.extent.cx));
    EXPECT_GE(ink.right, ink.left) << "no ink";
    EXPECT_NEAR(ink.left, left + line.ink.left, 1);
    EXPECT_NEAR(ink.right, left + line.ink.right, 1);
    // Ink was only searched for in the uncovered rows, so the expected edge is limited to them as
    // well.
    EXPECT_NEAR(ink.top, std::max(top + line.ink.top, firstRow), 1);
    // A line as high as the full one may run past the field's bottom, as it always has.
    EXPECT_NEAR(ink.bottom, std::min(top + line.ink.bottom, endRow - 1), 1);
    return shown;
}

bool ShowsBlueFace(const Screenshot& shot, const RECT& window, HWND button) {
    RECT rect;
    ::GetWindowRect(button, &rect);
    // Left of the caption, halfway down: the face's own colour.
    const COLORREF face = shot.Pixel(rect.left - window.left + 5, rect.top - window.top + 12);
    // Blue must be strong and clearly ahead of red: (40, 60, 200) passes, while a light grey of
    // 200 fails because blue does not exceed red by more than 60.
    return GetBValue(face) > 120 && GetBValue(face) > GetRValue(face) + 60;
}

void MoveMouseAway() {
    MoveMouseTo({1500, 950});
    // The pause gives the window that lost the cursor time to repaint before the next screenshot.
    std::this_thread::sleep_for(300ms);
}

void ExpectAboutBox(HWND about, const std::wstring& name) {
    std::vector<std::wstring> texts;
    for (HWND child = ::GetWindow(about, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        texts.push_back(TextOf(child));
    }
    // One direct child must carry exactly this text; its position among the children does not
    // matter.
    EXPECT_NE(std::find(texts.begin(), texts.end(), name + L" 1.0 版"), texts.end());
    EXPECT_EQ(TextOf(::GetDlgItem(about, IDOK)), L"确定");
}

namespace {

std::wstring VersionString(const std::vector<BYTE>& block, const wchar_t* entry) {
    void* value = nullptr;
    UINT length = 0;
    // The key joins language 0804 and code page 04b0, which is 1200 in decimal: the same pair that
    // the translation check expects.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\080404b0\\") + entry;
    // An absent entry becomes a visible text, so the caller's comparison fails with a readable
    // message instead of reading through a null pointer.
    if (!::VerQueryValueW(block.data(), path.c_str(), &value, &length) || value == nullptr) {
        return L"(missing)";
    }
    return static_cast<const wchar_t*>(value);
}

}  // namespace

void ExpectVersionResource(const wchar_t* exe, const std::wstring& name) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(exe, &ignored);
    // The assertions leave this function at once, since the later steps read from the loaded
    // block.
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(::GetFileVersionInfoW(exe, 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // The high word holds the leading number: MAKELONG(0, 1) is 1.0 and MAKELONG(1, 0) is 0.1,
    // together version 1.0.0.1.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(1, 0));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(1, 0));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    WORD* translation = nullptr;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                                 reinterpret_cast<void**>(&translation), &length));
    // The length is in bytes, and one language and code page pair takes two words, so 4 bytes must
    // be there before both are read.
    ASSERT_GE(length, 4u);
    EXPECT_EQ(translation[0], 0x0804);
    EXPECT_EQ(translation[1], 1200);

    EXPECT_EQ(VersionString(block, L"InternalName"), name);
    EXPECT_EQ(VersionString(block, L"OriginalFilename"), name + L".EXE");
    EXPECT_EQ(VersionString(block, L"ProductName"), name);
    EXPECT_EQ(VersionString(block, L"FileDescription"), name);
    EXPECT_EQ(VersionString(block, L"CompanyName"), L"");
}

}  // namespace e2e
