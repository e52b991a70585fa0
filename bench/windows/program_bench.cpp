// Each calculator program against its minimal dialog (same toolchain, flags, static link,
// template size and background picture), measured from outside in one run: the start-up from
// CreateProcess until the window shows its painted background and waits for input; the
// working set once the calculator has answered its dearest query; the size of the .exe.
// Prints the report's three tables.
//
//   program_bench [--repetitions N] [--memory-repetitions N]
#include "bench/windows/background_probe.h"
#include "bench/windows/launched_program.h"
#include "bench/windows/measurement.h"
#include "afx/string.h"
#include "bench_programs.h"
#include "tests/windows/quorvane_e2e/running_program.h"
#include "tests/windows/support/calculator_forms.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bench {
namespace {

constexpr double kStartUpTarget = 1.3;
constexpr double kWorkingSetTarget = 1.5;
constexpr double kSizeTarget = 2.0;
constexpr double kGiveUpMs = 20000;
constexpr int kQueryButton = 1032;

struct Pair {
    const forms::Form& form;
    const wchar_t* calculator;
    const wchar_t* minimal;
};

// Milliseconds from just before CreateProcess until the window shows the picture at every
// probe point and the program waits for input; NaN if that never happens.
double StartUp(const wchar_t* exe, const BackgroundProbe& probe) {
    LaunchedProgram program(exe);
    while (program.Started() && program.MillisecondsSinceStart() < kGiveUpMs) {
        const HWND dialog = program.Dialog();
        if (dialog != nullptr && probe.Shown(dialog) && program.Idle()) {
            return program.MillisecondsSinceStart();
        }
        ::Sleep(1);
    }
    return NAN;
}

// Waits in the same way, for a program that is already running.
bool WaitUntilPainted(LaunchedProgram& program, const BackgroundProbe& probe) {
    return e2e::WaitUntil(
        [&] {
            const HWND dialog = program.Dialog();
            return dialog != nullptr && probe.Shown(dialog) && program.Idle();
        },
        std::chrono::milliseconds(static_cast<int>(kGiveUpMs)));
}

// The probe points come from the calculator's own layout, and serve its minimal dialog too,
// whose client area and picture are the same.
bool ChooseProbePoints(const Pair& pair, BackgroundProbe& probe) {
    LaunchedProgram program(pair.calculator);
    if (!e2e::WaitUntil([&] { return program.Dialog() != nullptr && program.Idle(); },
                        std::chrono::seconds(20))) {
        return false;
    }
    probe.ChoosePoints(program.Dialog());
    return probe.Points() > 0 && WaitUntilPainted(program, probe);
}

bool QueryDearest(LaunchedProgram& program, const forms::Form& form) {
    const HWND dialog = program.Dialog();
    const forms::Values& bet = form.dearestEvaluated;
    for (size_t i = 0; i < form.boxes.size(); ++i) {
        if (form.boxes[i].typed) {
            e2e::SetText(::GetDlgItem(dialog, form.boxes[i].id), std::to_wstring(bet[i]));
        }
    }
    ::PostMessageW(::GetDlgItem(dialog, kQueryButton), BM_CLICK, 0, 0);
    const std::vector<std::wstring> expected = form.answer(bet).shown;
    return e2e::WaitUntil([&] {
        for (size_t i = 0; i < expected.size(); ++i) {
            if (e2e::TextOf(::GetDlgItem(dialog, form.resultFields[i])) != expected[i]) {
                return false;
            }
        }
        return true;
    });
}

struct Memory {
    std::vector<double> peakWorkingSet;  // MiB
    std::vector<double> privateBytes;    // MiB
    bool peakFilled = true;              // Wine reported a peak at least the current set
};

// The calculator after its dearest query; the minimal dialog once painted.
void SampleMemory(const wchar_t* exe, const BackgroundProbe& probe, const forms::Form* form,
                  Memory& memory) {
    LaunchedProgram program(exe);
    if (!WaitUntilPainted(program, probe) || (form != nullptr && !QueryDearest(program, *form))) {
        std::fprintf(stderr, "no memory sample of %ls\n", exe);
        return;
    }
    const PROCESS_MEMORY_COUNTERS_EX counters = program.Memory();
    constexpr double kMiB = 1024.0 * 1024.0;
    memory.peakWorkingSet.push_back(static_cast<double>(counters.PeakWorkingSetSize) / kMiB);
    memory.privateBytes.push_back(static_cast<double>(counters.PrivateUsage) / kMiB);
    memory.peakFilled = memory.peakFilled && counters.PeakWorkingSetSize > 0 &&
                        counters.PeakWorkingSetSize >= counters.WorkingSetSize;
}

std::string Row(const Pair& pair, const Spread& calculator, const Spread& minimal, int decimals,
                double target) {
    const double ratio = calculator.median / minimal.median;
    return "| " + CString(pair.form.program).ToUtf8() + " | " + Shown(calculator, decimals) +
           " | " + Shown(minimal, decimals) + " | " + Fixed(ratio, 2) + " | " +
           Verdict(ratio, target) + " |";
}

double KiB(const wchar_t* exe) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(std::filesystem::path(exe), error);
    return error ? NAN : static_cast<double>(bytes) / 1024.0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    int repetitions = 21;
    int memoryRepetitions = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--repetitions") {
            repetitions = std::atoi(argv[i + 1]);
        } else if (option == "--memory-repetitions") {
            memoryRepetitions = std::atoi(argv[i + 1]);
        }
    }
    const Pair pairs[] = {{forms::Quorvane(), kQuorvaneExe, kMinimalQuorvaneExe},
                          {forms::Velmarin(), kVelmarinExe, kMinimalVelmarinExe},
                          {forms::Dranwick(), kDranwickExe, kMinimalDranwickExe},
                          {forms::Ostrelle(), kOstrelleExe, kMinimalOstrelleExe}};

    std::vector<std::string> startUpRows;
    std::vector<std::string> memoryRows;
    std::vector<std::string> sizeRows;
    bool peakFilled = true;
    int status = 0;
    for (const Pair& pair : pairs) {
        BackgroundProbe probe(pair.calculator);
        if (!probe.Loaded() || !ChooseProbePoints(pair, probe)) {
            std::fprintf(stderr, "%ls: no painted background to wait for\n", pair.calculator);
            status = 1;
            continue;
        }
        // Each twice before counting, then alternately, each first every other time, so that
        // a drift of the machine falls on both alike.
        std::vector<double> calculator;
        std::vector<double> minimal;
        for (int sample = -2; sample < repetitions; ++sample) {
            const bool calculatorFirst = sample % 2 == 0;
            const double first = StartUp(calculatorFirst ? pair.calculator : pair.minimal, probe);
            const double second = StartUp(calculatorFirst ? pair.minimal : pair.calculator, probe);
            if (sample >= 0) {
                calculator.push_back(calculatorFirst ? first : second);
                minimal.push_back(calculatorFirst ? second : first);
            }
        }
        startUpRows.push_back(
            Row(pair, Summarise(calculator), Summarise(minimal), 0, kStartUpTarget));

        Memory calculatorMemory;
        Memory minimalMemory;
        for (int sample = 0; sample < memoryRepetitions; ++sample) {
            SampleMemory(pair.calculator, probe, &pair.form, calculatorMemory);
            SampleMemory(pair.minimal, probe, nullptr, minimalMemory);
        }
        peakFilled = peakFilled && calculatorMemory.peakFilled && minimalMemory.peakFilled;
        const Spread calculatorPeak = Summarise(calculatorMemory.peakWorkingSet);
        const Spread minimalPeak = Summarise(minimalMemory.peakWorkingSet);
        const Spread calculatorPrivate = Summarise(calculatorMemory.privateBytes);
        const Spread minimalPrivate = Summarise(minimalMemory.privateBytes);
        memoryRows.push_back(Row(pair, calculatorPeak, minimalPeak, 1, kWorkingSetTarget) + " " +
                             Shown(calculatorPrivate, 1) + " | " + Shown(minimalPrivate, 1) +
                             " | " + Fixed(calculatorPrivate.median / minimalPrivate.median, 2) +
                             " |");

        const double calculatorSize = KiB(pair.calculator);
        const double minimalSize = KiB(pair.minimal);
        sizeRows.push_back(Row(pair, {calculatorSize, calculatorSize, calculatorSize},
                               {minimalSize, minimalSize, minimalSize}, 0, kSizeTarget));
    }

    std::printf(
        "### Start-up\n\nFrom just before CreateProcess until the window shows its "
        "painted background at every probe point and waits for input; median "
        "(quartiles) of %d starts each, in ms.\n\n",
        repetitions);
    std::printf("| program | calculator, ms | minimal dialog, ms | ratio | target ≤ %.1f× |\n",
                kStartUpTarget);
    std::printf("|---|---|---|---|---|\n");
    for (const std::string& row : startUpRows) {
        std::printf("%s\n", row.c_str());
    }
    std::printf(
        "\n### Memory\n\nPeak working set of the calculator after its dearest "
        "evaluated query, and of the minimal dialog once painted; median (quartiles) of "
        "%d runs each, in MiB. Private bytes beside it. Wine %s PeakWorkingSetSize.\n\n",
        memoryRepetitions, peakFilled ? "fills" : "does NOT fill");
    std::printf(
        "| program | calculator peak working set | minimal dialog | ratio | target ≤ "
        "%.1f× | calculator private bytes | minimal dialog | ratio |\n",
        kWorkingSetTarget);
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const std::string& row : memoryRows) {
        std::printf("%s\n", row.c_str());
    }
    std::printf("\n### Size\n\nThe .exe files, in KiB.\n\n");
    std::printf("| program | calculator .exe | minimal dialog .exe | ratio | target ≤ %.1f× |\n",
                kSizeTarget);
    std::printf("|---|---|---|---|---|\n");
    for (const std::string& row : sizeRows) {
        std::printf("%s\n", row.c_str());
    }
    return status;
}
