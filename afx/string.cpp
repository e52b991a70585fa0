/*
 * Converts between UTF-16 and UTF-8 and loads string resources. Both conversions ask for the
 * length first and then fill a buffer of that size.
 */
#include "afx/string.h"

#include "afx/app.h"

CString CString::FromUtf8(std::string_view utf8) {
    CString result;
    // The platform call treats a size of 0 as an error, so empty input returns early.
    if (utf8.empty()) {
        return result;
    }
    const int size = static_cast<int>(utf8.size());
    // With an explicit size no terminator is counted and embedded zeros survive. The two bytes C3
    // A9 give a length of 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    result.m_text.resize(static_cast<size_t>(length));
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, result.m_text.data(), length);
    return result;
}

std::string CString::ToUtf8() const {
    std::string result;
    if (m_text.empty()) {
        return result;
    }
    const int size = static_cast<int>(m_text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, m_text.data(), size, nullptr, 0, nullptr, nullptr);
    result.resize(static_cast<size_t>(length));
    WideCharToMultiByte(CP_UTF8, 0, m_text.data(), size, result.data(), length, nullptr, nullptr);
    return result;
}

BOOL CString::LoadString(UINT id) {
    // With a buffer size of 0 the platform hands out the resource's own read-only text, which
    // is not terminated: its length is the result.
    const wchar_t* resource = nullptr;
    const int length =
        ::LoadStringW(AfxFindResourceHandle(MAKEINTRESOURCEW((id >> 4) + 1), RT_STRING), id,
                      reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0 || resource == nullptr) {
        m_text.clear();
        return FALSE;
    }
    m_text.assign(resource, static_cast<size_t>(length));
    return TRUE;
}
