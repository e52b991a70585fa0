// The steps of a calculator's start, and the seam through which a benchmark times them: while
// a StartUpSteps lives, each step that the frame finishes on its thread adds the time since the
// step before to its own count. Without one, a step's end costs one look at a thread variable.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace shell {

enum class StartUpStep : std::size_t {
    kObject,        // the dialog object, with its icon loaded
    kTemplate,      // the dialog and every control of its template, until WM_INITDIALOG
    kExchange,      // the first data exchange, which subclasses the query button
    kBackground,    // the picture brush
    kRegion,        // the query button's pictures and the window region made from its mask
    kIcons,         // the About entry of the system menu and the big and small icon
    kFonts,         // the form's fonts, set on their fields
    kSmallerFonts,  // the heights below each result font and their measuring DC
    kResultCells,   // the result fields subclassed as result cells
    kFirstPaint,    // the window shown and every message it was sent meanwhile handled
};
inline constexpr std::size_t kStartUpStepCount = 10;

// The steps' names as the benchmark's table heads them.
std::string_view StartUpStepName(StartUpStep step);

class StartUpSteps {
  public:
    // Starts the clock of the first step; the innermost of nested ones counts.
    StartUpSteps();
    StartUpSteps(const StartUpSteps&) = delete;
    StartUpSteps& operator=(const StartUpSteps&) = delete;
    ~StartUpSteps();

    double Milliseconds(StartUpStep step) const;

    // `step` has ended now: the time since the last end (or the start) is its.
    static void Ended(StartUpStep step);

  private:
    std::array<LONGLONG, kStartUpStepCount> m_ticks{};
    LONGLONG m_last = 0;
    StartUpSteps* m_outer = nullptr;
};

}  // namespace shell
