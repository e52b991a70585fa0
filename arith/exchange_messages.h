// The data exchange's two refusal messages, one copy for the windows (wide text) and for the
// web page (UTF-8).
#pragma once

#include <cstdint>
#include <string>

namespace bet {

// The box's text is not an unsigned decimal number.
inline constexpr const wchar_t* kNotAnUnsignedNumber = L"请输入一个非负整数。";
// The value lies outside the box's range; formatted with the two bounds (%u).
inline constexpr const wchar_t* kUnsignedOutOfRange = L"请输入一个介于 %u 和 %u 之间的整数。";

std::string NotAnUnsignedNumberMessage();
std::string UnsignedOutOfRangeMessage(uint32_t min, uint32_t max);

}  // namespace bet
