// The text of the history file --draws names: only a regular file of a size a history can have
// is read, and no more of it than that, so that a device, a pipe or a huge file is refused at
// once.
#pragma once

#include <optional>
#include <string>

namespace betcalc {

struct HistoryFileText {
    std::optional<std::string> text;
    std::string error;  // why the file is not read, when text is nullopt
};

HistoryFileText ReadHistoryFile(const std::string& path);

}  // namespace betcalc
