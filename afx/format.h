// The printf-style formatter behind CString::Format: arguments are captured with their types,
// so a wrong or missing argument shows up in the text instead of reading a stray value.
#pragma once

#include <windows.h>

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace afx::detail {

struct FormatArg {
    enum class Kind { Signed, Unsigned, Text, Char };
    Kind kind = Kind::Signed;
    long long signedValue = 0;
    unsigned long long unsignedValue = 0;
    std::wstring_view text;
};

// Conversions: d i u x X o c s and %%, with the flags - 0 + space #, a width, a precision and
// the length prefixes h hh l ll I64 z. A conversion that has no fitting argument is copied as
// it stands.
std::wstring FormatPrintf(std::wstring_view format, std::span<const FormatArg> args);

template <class T>
FormatArg MakeFormatArg(const T& value) {
    using V = std::remove_cvref_t<T>;
    FormatArg arg;
    if constexpr (std::is_same_v<V, wchar_t>) {
        arg.kind = FormatArg::Kind::Char;
        arg.unsignedValue = static_cast<unsigned>(value);
    } else if constexpr (std::is_enum_v<V>) {
        arg = MakeFormatArg(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
        arg.kind = FormatArg::Kind::Signed;
        arg.signedValue = value;
    } else if constexpr (std::is_integral_v<V>) {
        arg.kind = FormatArg::Kind::Unsigned;
        arg.unsignedValue = value;
    } else if constexpr (requires { std::wstring_view(value.view()); }) {
        arg.kind = FormatArg::Kind::Text;
        arg.text = value.view();
    } else if constexpr (std::is_convertible_v<const V&, std::wstring_view>) {
        arg.kind = FormatArg::Kind::Text;
        arg.text = value;
    } else if constexpr (std::is_convertible_v<const V&, const wchar_t*>) {
        const wchar_t* text = value;
        arg.kind = FormatArg::Kind::Text;
        arg.text = text ? std::wstring_view(text) : std::wstring_view(L"(null)");
    } else {
        static_assert(std::is_integral_v<V>,
                      "Format takes integers, wide characters and wide texts");
    }
    return arg;
}

}  // namespace afx::detail
