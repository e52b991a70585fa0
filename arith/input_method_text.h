// What a Chinese input method types in place of the plain characters: full-width digits and
// signs, the ideographic space and the enumeration comma. The page's boxes and the ticket and
// draw notation read text through this one function, so that they agree.
#pragma once

#include <string>
#include <string_view>

namespace bet {

// UTF-8 text with ０-９ as 0-9, ＋ as +, ｜ as |, ；as ;, the ideographic space U+3000 as a
// blank, and 、 and ， as commas; every other byte, valid UTF-8 or not, is kept as it is.
std::string PlainInputText(std::string_view text);

// One value typed in a box, such as a draw's number or day: PlainInputText without the blanks
// (spaces, tabs, ideographic spaces) around it.
std::string PlainInputValue(std::string_view text);

}  // namespace bet
