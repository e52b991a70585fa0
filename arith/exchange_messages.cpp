/*
 * Walks a wide format one character at a time, writing each as UTF-8 or, at a %u, the next value
 * in decimal. Both message functions are thin calls into that one walk.
 */
#include "exchange_messages.h"

#include <initializer_list>
#include <string_view>

namespace bet {
namespace {

// The lead byte carries the length and the top bits, each following byte six bits more: U+8BF7 (请)
// becomes E8 AF B7.
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The messages hold no character outside the Basic Multilingual Plane, so a wide character
// is a whole code point whether wchar_t is 16 or 32 bits wide.
std::string Utf8(std::wstring_view format, std::initializer_list<uint32_t> values) {
    std::string text;
    auto value = values.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        // Once the values run out, a further %u is copied as plain text.
        if (format.substr(i, 2) == L"%u" && value != values.end()) {
            text += std::to_string(*value++);
            // Steps off the %; the loop's own increment then passes the u.
            ++i;
        } else {
            AppendUtf8(text, static_cast<char32_t>(format[i]));
        }
    }
    return text;
}

}  // namespace

std::string NotAnUnsignedNumberMessage() {
    return Utf8(kNotAnUnsignedNumber, {});
}

std::string UnsignedOutOfRangeMessage(uint32_t min, uint32_t max) {
    return Utf8(kUnsignedOutOfRange, {min, max});
}

}  // namespace bet
