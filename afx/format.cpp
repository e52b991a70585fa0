/*
 * Formats text in the manner of printf from arguments that carry their own kind, so a mismatch is
 * noticed instead of misread. FormatPrintf copies plain text and has ReadSpec parse what follows a
 * '%' into a Spec. FormatOne checks the next argument against it and builds a prefix and a body,
 * which Pad brings to the width. A conversion that is cut off, unknown or without a fitting
 * argument is copied as written.
 */
#include "afx/format.h"

#include <cstdint>
#include <optional>

namespace afx::detail {
namespace {

// Default means 32 bits and also covers the l and I32 modifiers.
enum class Length { Default, Short, Char, Long64 };

struct Spec {
    bool left = false;
    bool zero = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    size_t width = 0;
    // No precision differs from a precision of 0: for the value 0, "%d" gives "0" but "%.0d" gives
    // nothing.
    std::optional<size_t> precision;
    Length length = Length::Default;
    wchar_t conversion = 0;
};

bool IsDigit(wchar_t ch) {
    return ch >= L'0' && ch <= L'9';
}

// Without a digit at `i` the result is 0 and `i` stays put, so "%.d" has precision 0. A '*' is not
// read as a width; it ends up as an unknown conversion.
size_t ReadNumber(std::wstring_view format, size_t& i) {
    size_t value = 0;
    while (i < format.size() && IsDigit(format[i])) {
        value = value * 10 + static_cast<size_t>(format[i] - L'0');
        ++i;
    }
    return value;
}

// Reads the conversion after a '%' at `i`; leaves `i` after it. Null when the text ends first.
std::optional<Spec> ReadSpec(std::wstring_view format, size_t& i) {
    Spec spec;
    // Flags may come in any order and repeat. A '0' is a flag only before the width starts: "%08d"
    // has the flag and width 8, while "%10d" has width 10 and no flag.
    for (; i < format.size(); ++i) {
        const wchar_t ch = format[i];
        if (ch == L'-') {
            spec.left = true;
        } else if (ch == L'0') {
            spec.zero = true;
        } else if (ch == L'+') {
            spec.plus = true;
        } else if (ch == L' ') {
            spec.space = true;
        } else if (ch == L'#') {
            spec.alternate = true;
        } else {
            break;
        }
    }
    spec.width = ReadNumber(format, i);
    if (i < format.size() && format[i] == L'.') {
        ++i;
        spec.precision = ReadNumber(format, i);
    }
    const std::wstring_view rest = format.substr(i);
    // Longer modifiers are tested before their own beginnings: "hh" before "h", "ll" before "l",
    // and "I64" and "I32" before a bare "I".
    if (rest.starts_with(L"hh")) {
        spec.length = Length::Char;
        i += 2;
    } else if (rest.starts_with(L"h")) {
        spec.length = Length::Short;
        i += 1;
    } else if (rest.starts_with(L"ll") || rest.starts_with(L"I64")) {
        spec.length = Length::Long64;
        i += rest[0] == L'I' ? 3 : 2;
    } else if (rest.starts_with(L"I32")) {
        i += 3;
    } else if (rest.starts_with(L"l")) {
        // long is 32 bits on Windows.
        i += 1;
    } else if (rest.starts_with(L"z") || rest.starts_with(L"j") || rest.starts_with(L"I")) {
        spec.length = Length::Long64;
        i += 1;
    }
    // A text such as "%5" or "%l" ends here with `i` at the end, so the caller copies all of it.
    if (i >= format.size()) {
        return std::nullopt;
    }
    spec.conversion = format[i++];
    return spec;
}

// Cuts the value to the width the conversion names. A signed -1 arrives with all 64 bits set and
// prints as ffffffff with "%x" but as ff with "%hhx".
unsigned long long Truncate(unsigned long long value, Length length) {
    switch (length) {
        case Length::Char:
            return static_cast<unsigned char>(value);
        case Length::Short:
            return static_cast<unsigned short>(value);
        case Length::Default:
            return static_cast<uint32_t>(value);
        case Length::Long64:
            return value;
    }
    return value;
}

// The cut value takes its sign from its new top bit: 4294967295 becomes -1 with "%d" and stays as
// it is with "%lld".
long long TruncateSigned(long long value, Length length) {
    switch (length) {
        case Length::Char:
            return static_cast<signed char>(value);
        case Length::Short:
            return static_cast<short>(value);
        case Length::Default:
            return static_cast<int32_t>(value);
        case Length::Long64:
            return value;
    }
    return value;
}

std::wstring Digits(unsigned long long value, unsigned base, bool upper) {
    const wchar_t* digits = upper ? L"0123456789ABCDEF" : L"0123456789abcdef";
    std::wstring text;
    // The loop runs at least once, so 0 gives "0". Digits come out lowest first and are therefore
    // inserted at the front: 26 in base 16 gives "a", then "1a".
    do {
        text.insert(text.begin(), digits[value % base]);
        value /= base;
    } while (value != 0);
    return text;
}

void Pad(std::wstring& out, const Spec& spec, std::wstring_view prefix, std::wstring_view body,
         bool zeroPadAllowed) {
    const size_t length = prefix.size() + body.size();
    // Width is a minimum; a longer text is never cut. For "-" and "42" with width 6 the fill is 3,
    // giving "-42   " with the left flag, "-00042" with zeros and "   -42" otherwise. The left
    // flag wins over zero, and zeros go after the prefix.
    const size_t fill = spec.width > length ? spec.width - length : 0;
    if (spec.left) {
        out.append(prefix).append(body).append(fill, L' ');
    } else if (spec.zero && zeroPadAllowed) {
        out.append(prefix).append(fill, L'0').append(body);
    } else {
        out.append(fill, L' ').append(prefix).append(body);
    }
}

// False when the argument does not fit the conversion.
bool FormatOne(std::wstring& out, const Spec& spec, const FormatArg& arg) {
    const bool integral = arg.kind == FormatArg::Kind::Signed ||
                          arg.kind == FormatArg::Kind::Unsigned ||
                          arg.kind == FormatArg::Kind::Char;
    const unsigned long long raw = arg.kind == FormatArg::Kind::Signed
                                       ? static_cast<unsigned long long>(arg.signedValue)
                                       : arg.unsignedValue;
    switch (spec.conversion) {
        case L'd':
        case L'i': {
            if (!integral) {
                return false;
            }
            const long long value = TruncateSigned(static_cast<long long>(raw), spec.length);
            // Negating as unsigned also works for the smallest 64-bit number, whose magnitude 2^63
            // does not fit a signed one.
            const unsigned long long magnitude = value < 0
                                                     ? 0ULL - static_cast<unsigned long long>(value)
                                                     : static_cast<unsigned long long>(value);
            std::wstring body = Digits(magnitude, 10, false);
            if (spec.precision) {
                if (*spec.precision == 0 && magnitude == 0) {
                    body.clear();
                }
                // Precision is the least number of digits: 7 with "%.3d" gives "007".
                if (body.size() < *spec.precision) {
                    body.insert(0, *spec.precision - body.size(), L'0');
                }
            }
            const std::wstring_view sign = value < 0    ? L"-"
                                           : spec.plus  ? L"+"
                                           : spec.space ? L" "
                                                        : L"";
            // A given precision switches zero padding off, so 7 with "%05.2d" becomes "   07".
            Pad(out, spec, sign, body, !spec.precision);
            return true;
        }
        case L'u':
        case L'x':
        case L'X':
        case L'o': {
            if (!integral) {
                return false;
            }
            const unsigned long long value = Truncate(raw, spec.length);
            const unsigned base = spec.conversion == L'u' ? 10 : spec.conversion == L'o' ? 8 : 16;
            std::wstring body = Digits(value, base, spec.conversion == L'X');
            if (spec.precision) {
                if (*spec.precision == 0 && value == 0) {
                    body.clear();
                }
                if (body.size() < *spec.precision) {
                    body.insert(0, *spec.precision - body.size(), L'0');
                }
            }
            std::wstring_view prefix;
            // Zero gets no prefix, so "%#x" prints it as "0". For 255, "%#06x" has prefix "0x" and
            // body "ff", and two zeros between them make "0x00ff".
            if (spec.alternate && value != 0) {
                prefix = spec.conversion == L'x'   ? L"0x"
                         : spec.conversion == L'X' ? L"0X"
                         : spec.conversion == L'o' ? L"0"
                                                   : L"";
            }
            Pad(out, spec, prefix, body, !spec.precision);
            return true;
        }
        case L'c': {
            if (!integral) {
                return false;
            }
            const wchar_t ch = static_cast<wchar_t>(raw);
            // The view points at a local character, which is fine because Pad copies it before
            // returning. Zero padding is refused, so "%05c" fills with spaces.
            Pad(out, spec, L"", std::wstring_view(&ch, 1), false);
            return true;
        }
        case L's':
        case L'S': {
            if (arg.kind != FormatArg::Kind::Text) {
                return false;
            }
            std::wstring_view text = arg.text;
            // For text, precision is an upper limit: "abcdef" with "%.3s" gives "abc", and a
            // shorter text is left as it is.
            if (spec.precision && text.size() > *spec.precision) {
                text = text.substr(0, *spec.precision);
            }
            Pad(out, spec, L"", text, false);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

std::wstring FormatPrintf(std::wstring_view format, std::span<const FormatArg> args) {
    std::wstring out;
    out.reserve(format.size());
    size_t next = 0;
    for (size_t i = 0; i < format.size();) {
        if (format[i] != L'%') {
            out += format[i++];
            continue;
        }
        const size_t start = i++;
        // "%%" is settled before ReadSpec and uses no argument.
        if (i < format.size() && format[i] == L'%') {
            out += L'%';
            ++i;
            continue;
        }
        const std::optional<Spec> spec = ReadSpec(format, i);
        // FormatOne refuses before it appends anything, so the output holds no half-written
        // conversion. The argument is used up only on success: "%q %d" with the single argument 5
        // gives "%q 5".
        if (spec && next < args.size() && FormatOne(out, *spec, args[next])) {
            ++next;
        } else {
            out.append(format.substr(start, i - start));
        }
    }
    return out;
}

}  // namespace afx::detail
