// The draw history behind every answer of the page: the carried draws and the newer ones the
// player added on the device, read and checked as one history.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draws/draw_record.h"
#include "json/json.h"

namespace web {

class PageDraws {
  public:
    explicit PageDraws(std::span<const bet::DrawRecord> carried);

    std::span<const bet::DrawRecord> Draws() const;

    // Reads `csv` (data/draws.csv's form, empty for none) as the newer draws, and uses them from
    // now on: {"ok": true, "header": the file's header, "carried": LATEST, "rows": [the newer
    // draws' lines of csv], "draws": [{"draw", "date", "numbers"}]}, and "completed": N when
    // its rows completed N carried draws. A refused text leaves the history as it was and answers
    // {"error": TEXT, "line": N, "column": NAME}, TEXT saying what is wrong in Chinese.
    betcalc::json::Object UseNewer(std::string_view csv);

  private:
    std::span<const bet::DrawRecord> carried_;
    std::vector<bet::DrawRecord> draws_;  // with newer or completed ones; empty while none
};

}  // namespace web
