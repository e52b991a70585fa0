// The page's way into the core: its packed lists of texts and the windows' data exchange.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "arith/exchange_messages.h"
#include "commands/forms.h"
#include "web/exchange.h"
#include "web/packed_texts.h"

namespace {

using namespace std::string_literals;

// A packed list is a decimal length, a colon and that many bytes, repeated to the end. In
// "4:1:2:2:ab" the length 4 takes "1:2:", colons and all, and "2:ab" is the next text. Lengths
// count bytes, not characters. Literals are split after \x1f because a hex escape would swallow
// the 3 that follows, and the s suffix keeps the bytes after an embedded zero.
TEST(UnpackTexts, EveryByteOfATextIsTheText) {
    const struct {
        std::string packed;
        std::vector<std::string> texts;
    } kCases[] = {
        {"", {}},
        {"0:", {""}},
        {"1:7", {"7"}},
        {"1:71:3", {"7", "3"}},
        {"3:7\x1f"
         "3",
         {"7\x1f"
          "3"}},
        {"4:1:2:2:ab", {"1:2:", "ab"}},
        {"3:7\0"
         "3"s,
         {"7\0"
          "3"s}},
        {"6:\xEF\xBC\x97\xEF\xBC\x93", {"\xEF\xBC\x97\xEF\xBC\x93"}},
        {"10:0123456789", {"0123456789"}},
    };
    for (const auto& each : kCases) {
        EXPECT_EQ(web::UnpackTexts(each.packed), each.texts) << each.packed;
    }
}

// The cases include a missing colon, a missing length, a length beyond the bytes left, a byte left
// over after "1:7", and signs or a space before the length. The result must be nullopt, which is
// distinct from the empty list that an empty string gives.
TEST(UnpackTexts, AnythingElseIsNoList) {
    for (const std::string& packed :
         {"7"s, ":7"s, "2:7"s, "1;7"s, "1:71"s, "-1:7"s, "+1:7"s, " 1:7"s, "1234567890:7"s}) {
        EXPECT_EQ(web::UnpackTexts(packed), std::nullopt) << packed;
    }
}

// The returned reference points into what Forms() yields, so those forms must outlive the call.
const betcalc::Form& FormNamed(std::string_view name) {
    for (const betcalc::Form& form : betcalc::Forms()) {
        if (form.name == name) {
            return form;
        }
    }
    // Throwing ends the test that asked for a misspelt or removed form, as there is no form to
    // return a reference to.
    throw std::logic_error("no such form");
}

// The first text is one box of three bytes. It must be neither cut to 7 nor split into two boxes.
TEST(ReadBoxes, AUnitSeparatorInABoxIsNoNumber) {
    const std::vector<std::string> texts{
        "7\x1f"
        "3",
        "2"};
    const web::Exchange exchange = web::ReadBoxes(FormNamed("compound"), texts);
    EXPECT_EQ(exchange.refusedField, "N");
    EXPECT_EQ(exchange.message, bet::NotAnUnsignedNumberMessage());
    // A refusal hands on no arguments at all, not even those of other boxes.
    EXPECT_TRUE(exchange.arguments.empty());
}

// An empty refusedField means no box was refused. The arguments must then equal the seven texts,
// in the same order.
TEST(ReadBoxes, TheMixedFormsHiddenBoxIsRead) {
    const std::vector<std::string> texts{"1", "5", "2", "1", "4", "1", "1"};
    const web::Exchange exchange = web::ReadBoxes(FormNamed("mixed"), texts);
    EXPECT_EQ(exchange.refusedField, "");
    EXPECT_EQ(exchange.arguments, texts);
}

// A form whose window reads a box it neither takes as an argument nor holds hidden: that box
// has no text, and is refused as no number rather than read from beyond the hidden boxes.
TEST(ReadBoxes, ABoxOfNeitherKindIsRefused) {
    // These are static because the constexpr arrays below hold their addresses, and only objects
    // of static storage have addresses that are constant expressions.
    static constexpr bet::InputField kShown{"S", 0, 9};
    static constexpr bet::InputField kStray{"X", 0, 9};
    static constexpr std::array kArguments{betcalc::Argument{&kShown, "shown"}};
    static constexpr std::array<const bet::InputField*, 2> kOrder{&kShown, &kStray};
    const betcalc::Form form{"stray", kArguments, kOrder, {}, nullptr, 1, nullptr};
    // One text is given for an order of two boxes: "3" belongs to S, and nothing is left for X.
    const web::Exchange exchange = web::ReadBoxes(form, std::vector<std::string>{"3"});
    EXPECT_EQ(exchange.refusedField, "X");
    EXPECT_EQ(exchange.message, bet::NotAnUnsignedNumberMessage());
}

}  // namespace
