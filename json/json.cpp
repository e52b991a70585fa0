/*
 * Turns a tree of values into one string of JSON. Write starts an empty string, and WriteValue
 * visits the value with a ValueWriter that appends to that same string. Arrays and objects call
 * WriteValue again for their parts, so the recursion goes as deep as the nesting. Texts and keys
 * pass through WriteString, which escapes them and replaces broken UTF-8, while amounts and
 * decimals are formatted from integers, without floating point.
 */
#include "json/json.h"

#include <array>

namespace betcalc::json {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// How many bytes of `text` from its start form one well-formed UTF-8 character; 0 when they do
// not. `broken` then says how many bytes the broken sequence spans (at least one), so that it
// is replaced once, as Unicode advises for the maximal subpart of a sequence.
size_t CharacterLength(std::string_view text, size_t& broken) {
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    // Read without a length check, so the text must not be empty; WriteString's loop condition
    // sees to that.
    const unsigned char lead = byte(0);
    size_t length = 0;
    unsigned char low = 0x80;  // the second byte's range, narrower after some leads
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        // 80 to BF only continue a character, C0 and C1 would begin overlong forms, and F5 to FF
        // lie beyond Unicode.
        broken = 1;
        return 0;
    }
    // A text that ends too early fails like a wrong byte. For E2 82 41 the test fails at i = 2, so
    // two bytes are broken and 41 is then read afresh as "A".
    for (size_t i = 1; i < length; ++i) {
        const bool fits = i < text.size() && byte(i) >= (i == 1 ? low : 0x80) &&
                          byte(i) <= (i == 1 ? high : 0xBF);
        if (!fits) {
            broken = i;
            return 0;
        }
    }
    return length;
}

void WriteString(std::string& out, std::string_view text) {
    constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out += '"';
    // Both length and broken are at least 1 when used, so each turn shortens the text and the loop
    // ends.
    while (!text.empty()) {
        size_t broken = 0;
        const size_t length = CharacterLength(text, broken);
        if (length == 0) {
            out += kReplacement;
            text.remove_prefix(broken);
            continue;
        }
        // The first byte is enough for the tests below: a longer character starts at C2 or above
        // and matches none of them.
        const auto byte = static_cast<unsigned char>(text.front());
        if (text.front() == '"' || text.front() == '\\') {
            out += '\\';
            out += text.front();
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    out += '"';
}

// Declared ahead because ValueWriter and WriteValue call each other.
void WriteValue(std::string& out, const Value& value);

// std::visit picks the overload for the type held. A type added to Value::Data needs its own
// overload here, or it may be converted to one of the others. The string is held by reference and
// must outlive the writer.
struct ValueWriter {
    std::string& out;

    void operator()(std::nullptr_t) const { out += "null"; }
    void operator()(bool flag) const { out += flag ? "true" : "false"; }
    void operator()(int64_t number) const { out += std::to_string(number); }
    void operator()(Cents amount) const { out += CentsText(amount); }
    void operator()(Decimal number) const { out += DecimalText(number); }
    void operator()(const std::string& text) const { WriteString(out, text); }
    void operator()(const Array& items) const {
        out += '[';
        for (size_t i = 0; i < items.size(); ++i) {
            out += i == 0 ? "" : ", ";
            WriteValue(out, items[i]);
        }
        out += ']';
    }
    void operator()(const Object& members) const {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : members) {
            out += first ? "" : ", ";
            first = false;
            WriteString(out, key);
            out += ": ";
            WriteValue(out, member);
        }
        out += '}';
    }
};

void WriteValue(std::string& out, const Value& value) {
    std::visit(ValueWriter{out}, value.data());
}

}  // namespace

Object::Object(std::initializer_list<Member> members) : members_(members) {}

// Appends without looking for the key: one added twice is written twice, and Find gives the first.
Object& Object::Add(std::string key, Value value) {
    members_.emplace_back(std::move(key), std::move(value));
    return *this;
}

// The pointer leads into members_, so a later Add may leave it dangling.
const Value* Object::Find(std::string_view key) const {
    for (const auto& [name, value] : members_) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

std::string CentsText(Cents amount) {
    // Unsigned, so that the most negative amount has a magnitude too.
    const uint64_t magnitude = amount.value < 0 ? 0 - static_cast<uint64_t>(amount.value)
                                                : static_cast<uint64_t>(amount.value);
    std::string text = amount.value < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    const uint64_t cents = magnitude % 100;
    // Whole yuan get no point, and a last zero is dropped: 1250 gives 12.5, while -1205 gives
    // -12.05.
    if (cents != 0) {
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) {
            text += static_cast<char>('0' + cents % 10);
        }
    }
    return text;
}

std::string DecimalText(Decimal number) {
    const uint64_t magnitude = number.value < 0 ? 0 - static_cast<uint64_t>(number.value)
                                                : static_cast<uint64_t>(number.value);
    std::string digits = std::to_string(magnitude);
    // Must be zero or more, since the cast would turn a negative count into a huge one.
    const size_t places = static_cast<size_t>(number.places);
    // Padding leaves at least one digit before the point: {5, 3} becomes "0005", split into "0"
    // and "005".
    if (digits.size() <= places) {
        digits.insert(0, places + 1 - digits.size(), '0');
    }
    std::string whole = digits.substr(0, digits.size() - places);
    std::string fraction = digits.substr(digits.size() - places);
    // Only the fraction loses zeros, so {100, 0} stays 100 and {100, 2} becomes 1.
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return (number.value < 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string Write(const Value& value) {
    std::string out;
    WriteValue(out, value);
    return out;
}

}  // namespace betcalc::json
