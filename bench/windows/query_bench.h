// A query through a calculator's real window against the bare computation plus one UpdateData
// round trip, measured side by side in one run: a BN_CLICKED sent to the open dialog, which
// runs OnQuery, against UpdateData(TRUE), the core's query and UpdateData(FALSE) on the same
// window. For the form's dearest evaluated bet and for its largest bet, which the cap refuses
// while the message-box seam answers the box at once. Prints rows of the report's query table.
#pragma once

#include "afx/message_box.h"
#include "bench/windows/measurement.h"
#include "tests/windows/afx/window_test_support.h"
#include "tests/windows/support/calculator_forms.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

inline constexpr double kQueryTarget = 1.5;
inline constexpr int kQueryButton = 1032;
inline constexpr int kWarmUpQueries = 5;

struct QueryFigures {
    Spread window;     // OnQuery through BN_CLICKED
    Spread core;       // the core's query alone
    Spread roundTrip;  // UpdateData(TRUE) and UpdateData(FALSE)
    Spread bare;       // the three together, timed as one
};

inline std::string Describe(const forms::Values& bet) {
    std::string text = "(";
    for (size_t i = 0; i < bet.size(); ++i) {
        text += (i > 0 ? ", " : "") + std::to_string(bet[i]);
    }
    return text + ")";
}

// The bet typed into the window's boxes; paints and the rest of the queue are handled
// between samples, outside the timing.
template <class Dialog>
QueryFigures MeasureQuery(Dialog& dialog, const forms::Form& form, const forms::Values& bet,
                          int repetitions) {
    for (size_t i = 0; i < form.boxes.size(); ++i) {
        if (form.boxes[i].typed) {
            ::SetDlgItemTextW(dialog.m_hWnd, form.boxes[i].id, std::to_wstring(bet[i]).c_str());
        }
    }
    const WPARAM clicked = MAKEWPARAM(kQueryButton, BN_CLICKED);
    const auto button = reinterpret_cast<LPARAM>(::GetDlgItem(dialog.m_hWnd, kQueryButton));
    std::vector<double> window;
    std::vector<double> core;
    std::vector<double> roundTrip;
    std::vector<double> bare;
    for (int sample = -kWarmUpQueries; sample < repetitions; ++sample) {
        const Stopwatch clickTime;
        ::SendMessageW(dialog.m_hWnd, WM_COMMAND, clicked, button);
        const double inWindow = clickTime.Microseconds();
        afx_test::PumpMessages();

        const Stopwatch bareTime;
        dialog.UpdateData(TRUE);
        const double read = bareTime.Microseconds();
        form.compute(bet);
        const double computed = bareTime.Microseconds();
        dialog.UpdateData(FALSE);
        const double total = bareTime.Microseconds();
        afx_test::PumpMessages();
        if (sample >= 0) {
            window.push_back(inWindow);
            core.push_back(computed - read);
            roundTrip.push_back(total - (computed - read));
            bare.push_back(total);
        }
    }
    return {Summarise(window), Summarise(core), Summarise(roundTrip), Summarise(bare)};
}

inline void PrintQueryHeader() {
    std::printf(
        "| program | query | OnQuery via BN_CLICKED, µs | core alone, µs | UpdateData round "
        "trip, µs | core + round trip, µs | ratio | target ≤ %.1f× |\n",
        kQueryTarget);
    std::printf("|---|---|---|---|---|---|---|---|\n");
}

// Whether the window shows what the core computes for `bet`.
template <class Dialog>
bool ShowsAnswer(const Dialog& dialog, const forms::Form& form, const forms::Values& bet) {
    const std::vector<std::wstring> expected = form.answer(bet).shown;
    for (size_t i = 0; i < form.resultFields.size(); ++i) {
        wchar_t text[256] = {};
        ::GetDlgItemTextW(dialog.m_hWnd, form.resultFields[i], text, 256);
        if (expected[i] != text) {
            return false;
        }
    }
    return true;
}

// Arguments: [--header] [--repetitions N].
template <class Dialog>
int RunQueryBench(const forms::Form& form, int argc, char** argv) {
    int repetitions = 200;
    bool header = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--header") {
            header = true;
        } else if (argument == "--repetitions" && i + 1 < argc) {
            repetitions = std::atoi(argv[++i]);
        }
    }
    Dialog dialog;
    if (!dialog.Create()) {
        std::fprintf(stderr, "the calculator window did not open\n");
        return 1;
    }
    afx_test::PumpMessages();
    if (header) {
        PrintQueryHeader();
    }
    const afx::MessageBoxCapture boxes;
    const std::string program = CString(form.program).ToUtf8();
    int status = 0;
    const struct {
        const char* what;
        const forms::Values& bet;
        size_t boxesPerQuery;
    } cases[] = {{"dearest evaluated", form.dearestEvaluated, 0},
                 {"largest, over the cap", form.largest, 1}};
    for (const auto& c : cases) {
        const size_t before = boxes.Boxes().size();
        const QueryFigures figures = MeasureQuery(dialog, form, c.bet, repetitions);
        const auto queries = static_cast<size_t>(repetitions + kWarmUpQueries);
        if (boxes.Boxes().size() - before != c.boxesPerQuery * queries ||
            !ShowsAnswer(dialog, form, c.bet)) {
            std::fprintf(stderr, "%s %s: the window did not answer like the core\n",
                         program.c_str(), c.what);
            status = 1;
        }
        const double ratio = figures.window.median / figures.bare.median;
        std::printf("| %s | %s %s | %s | %s | %s | %s | %s | %s |\n", program.c_str(), c.what,
                    Describe(c.bet).c_str(), Shown(figures.window, 0).c_str(),
                    Shown(figures.core, 0).c_str(), Shown(figures.roundTrip, 0).c_str(),
                    Shown(figures.bare, 0).c_str(), Fixed(ratio, 2).c_str(),
                    Verdict(ratio, kQueryTarget).c_str());
    }
    dialog.DestroyWindow();
    return status;
}

}  // namespace bench
