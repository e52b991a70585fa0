// CString: the wide text type of the windows, with printf-style Format, string resources and
// the bridge to the UTF-8 texts of the platform-free core.
#pragma once

#include "afx/format.h"

#include <windows.h>

#include <array>
#include <compare>
#include <string>
#include <string_view>

class CString {
  public:
    CString() = default;
    CString(const wchar_t* text) : m_text(text ? text : L"") {}
    CString(std::wstring_view text) : m_text(text) {}
    CString(std::wstring text) : m_text(std::move(text)) {}
    CString(wchar_t ch, int repeat = 1) : m_text(repeat > 0 ? repeat : 0, ch) {}

    // The core speaks UTF-8; the windows speak UTF-16.
    static CString FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    wchar_t GetAt(int index) const { return m_text.at(static_cast<size_t>(index)); }
    wchar_t operator[](int index) const { return GetAt(index); }

    // The platform's calls take LPCTSTR; a CString passes where they ask for one.
    operator LPCTSTR() const { return m_text.c_str(); }
    const std::wstring& str() const { return m_text; }
    std::wstring_view view() const { return m_text; }

    CString& operator=(const wchar_t* text) {
        m_text = text ? text : L"";
        return *this;
    }
    CString& operator=(std::wstring_view text) {
        m_text = text;
        return *this;
    }
    CString& operator=(wchar_t ch) {
        m_text.assign(1, ch);
        return *this;
    }
    CString& operator+=(const CString& more) {
        m_text += more.m_text;
        return *this;
    }
    CString& operator+=(const wchar_t* more) {
        m_text += more ? more : L"";
        return *this;
    }
    CString& operator+=(wchar_t ch) {
        m_text += ch;
        return *this;
    }

    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend CString operator+(CString a, const wchar_t* b) { return a += b; }
    friend CString operator+(const wchar_t* a, const CString& b) { return CString(a) += b; }
    friend CString operator+(CString a, wchar_t b) { return a += b; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const wchar_t* b) {
        return a.m_text == std::wstring_view(b ? b : L"");
    }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        return a.m_text.compare(b.m_text) <=> 0;
    }
    int Compare(const wchar_t* other) const { return m_text.compare(other ? other : L""); }

    // printf-style: %d and %ld are 32-bit, %s takes a wide text (CString, wchar_t*, wstring).
    template <class... Args>
    void Format(const wchar_t* format, const Args&... args) {
        const std::array<afx::detail::FormatArg, sizeof...(Args)> captured{
            afx::detail::MakeFormatArg(args)...};
        m_text = afx::detail::FormatPrintf(format ? format : L"", captured);
    }

    // Takes string resource `id` of the program; FALSE (and an empty text) when it is absent
    // or empty.
    BOOL LoadString(UINT id);

  private:
    std::wstring m_text;
};
