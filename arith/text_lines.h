// The lines of a text, each without its line end: "\n", or "\r\n" as Windows editors write
// it. The one line splitter of history files and of what the page is given back of them.
#pragma once

#include <string_view>

namespace bet {

class TextLines {
  public:
    explicit constexpr TextLines(std::string_view text) : rest_(text) {}

    constexpr bool Done() const { return rest_.empty(); }

    // The next line; a text ending in a line end has no empty line after it.
    constexpr std::string_view Next() {
        const size_t end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        return line;
    }

    // What is left after the lines read so far.
    constexpr std::string_view Rest() const { return rest_; }

  private:
    std::string_view rest_;
};

}  // namespace bet
