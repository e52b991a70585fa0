#include "tests/windows/e2e_common/calculator_program.h"

#include <algorithm>
#include <thread>

namespace e2e {

bool IsDark(COLORREF colour) {
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 200;
}

std::vector<COLORREF> PixelsOf(const Screenshot& shot, const RECT& window, HWND part) {
    RECT rect;
    ::GetWindowRect(part, &rect);
    std::vector<COLORREF> pixels;
    for (LONG y = rect.top; y < rect.bottom; ++y) {
        for (LONG x = rect.left; x < rect.right; ++x) {
            pixels.push_back(shot.Pixel(x - window.left, y - window.top));
        }
    }
    return pixels;
}

bool ShowsBlueFace(const Screenshot& shot, const RECT& window, HWND button) {
    RECT rect;
    ::GetWindowRect(button, &rect);
    // Left of the caption, halfway down: the face's own colour.
    const COLORREF face = shot.Pixel(rect.left - window.left + 5, rect.top - window.top + 12);
    return GetBValue(face) > 120 && GetBValue(face) > GetRValue(face) + 60;
}

void MoveMouseAway() {
    MoveMouseTo({1500, 950});
    std::this_thread::sleep_for(300ms);
}

void ExpectAboutBox(HWND about, const std::wstring& name) {
    std::vector<std::wstring> texts;
    for (HWND child = ::GetWindow(about, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        texts.push_back(TextOf(child));
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), name + L" 1.0 版"), texts.end());
    EXPECT_EQ(TextOf(::GetDlgItem(about, IDOK)), L"确定");
}

namespace {

std::wstring VersionString(const std::vector<BYTE>& block, const wchar_t* entry) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\080404b0\\") + entry;
    if (!::VerQueryValueW(block.data(), path.c_str(), &value, &length) || value == nullptr) {
        return L"(missing)";
    }
    return static_cast<const wchar_t*>(value);
}

}  // namespace

void ExpectVersionResource(const wchar_t* exe, const std::wstring& name) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(exe, &ignored);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(::GetFileVersionInfoW(exe, 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(1, 0));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(1, 0));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    WORD* translation = nullptr;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                                 reinterpret_cast<void**>(&translation), &length));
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
