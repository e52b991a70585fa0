// The draw history behind every answer of the page: the carried draws and the newer ones the
// player added on the device, read and checked as one history.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.h"
#include "draws/draw_record.h"

namespace web {

// "03 07 22 28 33 + 01 12", as betcalc writes a draw's numbers.
std::string NumbersText(const bet::DrawRecord& draw);

class PageDraws {
  public:
    explicit PageDraws(std::span<const bet::DrawRecord> carried);

    std::span<const bet::DrawRecord> Draws() const;

    // Reads `csv` (data/draws.csv's form, empty for none) as the newer draws, and uses them from
    // now on: {"ok": true, "header": the file's header, "carried": LATEST, "rows": [the newer
    // draws' lines of csv], "draws":
    // [{"draw", "date", "numbers"}]}. A refused text leaves the history as it was and answers
    // {"error": TEXT, "line": N, "column": NAME}, TEXT saying what is wrong in Chinese.
    betcalc::json::Object UseNewer(std::string_view csv);

  private:
    std::span<const bet::DrawRecord> carried_;
    std::vector<bet::DrawRecord> draws_;  // with newer ones; empty while there are none
};

}  // namespace web
