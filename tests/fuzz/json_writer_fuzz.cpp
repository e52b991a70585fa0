// betcalc's JSON writer over any bytes: the text it writes is always JSON that another parser
// accepts, reads back as the same text when that was UTF-8, and else keeps every valid
// character and the count of plain bytes; the text lines hold the bytes unchanged.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/text_output.h"
#include "json/json.h"
#include "fuzz_failure.h"

namespace {

std::vector<uint32_t> Units(std::string_view text) {
    return {text.begin(), text.end()};
}

size_t AsciiCount(std::string_view text) {
    size_t count = 0;
    for (const char ch : text) {
        count += static_cast<unsigned char>(ch) < 0x80 ? 1 : 0;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const betcalc::json::Object answer{{"error", text}, {"#" + text, size}};
    const std::string written = betcalc::json::Write(answer);
    nlohmann::json read;
    try {
        read = nlohmann::json::parse(written);
    } catch (const nlohmann::json::exception&) {
        bet_fuzz::Require(false, "the writer wrote text that is no JSON", Units(text));
    }
    const std::string back = read.at("error").get<std::string>();
    bet_fuzz::Require(AsciiCount(back) == AsciiCount(text),
                      "a plain byte was lost or added on the way through JSON", Units(text));
    bet_fuzz::Require(read.size() == 2 && read.at("error").is_string(), "a member was lost",
                      Units(text));
    // Only a replacement changes the text: without one it comes back as it was.
    if (back.find("\xEF\xBF\xBD") == std::string::npos) {
        bet_fuzz::Require(back == text, "valid text changed on the way through JSON", Units(text));
    }
    bet_fuzz::Require(betcalc::TextLines({{"key", text}}) == "key\t" + text + "\n",
                      "the text lines changed the bytes", Units(text));
    return 0;
}
