// The draw history betcalc's commands read: the file --draws names, else the one the program
// carries. It is read once, when a command first needs it, and refused as a whole when any row
// is bad.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "draws/draw_history.h"

namespace betcalc {

class HistoryAccess {
  public:
    // The history the program carries (CarriedDraws); empty when it carries none.
    explicit HistoryAccess(std::span<const bet::DrawRecord> carried) : carried_(carried) {}

    void ReadFrom(std::string file) { file_ = std::move(file); }

    // nullptr when the history cannot be read, Error() then saying why.
    const bet::DrawHistory* Get();
    const std::string& Error() const { return error_; }

  private:
    std::span<const bet::DrawRecord> carried_;
    std::optional<std::string> file_;
    bool read_ = false;
    std::optional<bet::DrawHistory> history_;
    std::string error_;
};

}  // namespace betcalc
