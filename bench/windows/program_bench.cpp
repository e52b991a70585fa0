// Each calculator program against its minimal dialog (same toolchain, flags, static link,
// template size and background picture), measured from outside in one run: the start-up from
// CreateProcess until the window shows its painted background and waits for input, with the
// calculator's template alone in the minimal program beside it; the working set once the
// calculator has answered its dearest query; the size of the .exe. Prints the report's tables.
//
//   program_bench [--repetitions N] [--memory-repetitions N]
#include "afx/string.h"
#include "bench/windows/background_probe.h"
#include "bench/windows/launched_program.h"
#include "bench/windows/measurement.h"
#include "calculator_programs.h"
#include "minimal_programs.h"
#include "tests/windows/quorvane_e2e/running_program.h"
#include "tests/windows/support/calculator_forms.h"

#include <windows.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bench {
namespace {

// Against the minimal program on the calculator's own template: what the calculator adds to
// the window its template makes.
constexpr double kStartUpTarget = 1.15;
// The yardstick here is the bare minimal dialog, not the template alone that the start-up target
// uses.
constexpr double kWorkingSetTarget = 1.5;
constexpr double kSizeTarget = 2.0;
// The longest that one start may take to show its background. StartUp turns it into 20000 ms; the
// other waits pass it to WaitUntil.
constexpr auto kGiveUp = std::chrono::seconds(20);
// The control QueryDearest clicks. One number serves all four programs, so each calculator's
// template has to keep its query button under it.
constexpr int kQueryButton = 1032;

// One calculator with its two yardsticks. The form is held by reference and the names as bare
// pointers, so what they refer to must outlive the record.
struct Programs {
    const forms::Form& form;
    const wchar_t* calculator;
    const wchar_t* minimal;
    const wchar_t* templateOnly;  // the minimal program on the calculator's resources
};

// Milliseconds from just before CreateProcess until the window shows the picture at every
// probe point and the program waits for input; NaN if that never happens.
double StartUp(const wchar_t* exe, const BackgroundProbe& probe) {
    LaunchedProgram program(exe);
    // A program that did not start skips the loop and gives NaN at once; one that starts but never
    // settles gives NaN after 20 seconds.
    while (program.Started() && program.MillisecondsSinceStart() < 1000.0 * kGiveUp.count()) {
        const HWND dialog = program.Dialog();
        // The three conditions must hold in the same pass, and their order matters: there is no
        // window to probe until Dialog() returns one. The clock is read after the checks, so the
        // figure includes their cost and up to one sleep between passes, the same for each program
        // compared.
        if (dialog != nullptr && probe.Shown(dialog) && program.Idle()) {
            return program.MillisecondsSinceStart();
        }
        ::Sleep(1);
    }
    return NAN;
}

// The same condition as in StartUp, for callers that need the state and not the time. False means
// that the window did not get there within kGiveUp.
bool WaitUntilPainted(LaunchedProgram& program, const BackgroundProbe& probe) {
    return e2e::WaitUntil(
        [&] {
            const HWND dialog = program.Dialog();
            return dialog != nullptr && probe.Shown(dialog) && program.Idle();
        },
        kGiveUp);
}

// The probe points come from the calculator's own layout and serve its yardsticks too, whose
// client area and picture are the same.
bool ChooseProbePoints(const Programs& programs, BackgroundProbe& probe) {
    LaunchedProgram program(programs.calculator);
    // The first wait cannot ask for the picture, because the probe has no points yet. It only
    // needs a window that has finished its layout, from which the points are then chosen.
    if (!e2e::WaitUntil([&] { return program.Dialog() != nullptr && program.Idle(); }, kGiveUp)) {
        return false;
    }
    probe.ChoosePoints(program.Dialog());
    // The points are tried on the very window they came from. If there are none, or the calculator
    // itself never shows the picture at them, the program is turned down here, before StartUp
    // would spend its full waiting time on each start.
    return probe.Points() > 0 && WaitUntilPainted(program, probe);
}

bool QueryDearest(LaunchedProgram& program, const forms::Form& form) {
    const HWND dialog = program.Dialog();
    // The bet runs parallel to form.boxes: bet[i] belongs to boxes[i]. Boxes that are not typed
    // are passed over but still take up their index.
    const forms::Values& bet = form.dearestEvaluated;
    for (size_t i = 0; i < form.boxes.size(); ++i) {
        if (form.boxes[i].typed) {
            e2e::SetText(::GetDlgItem(dialog, form.boxes[i].id), std::to_wstring(bet[i]));
        }
    }
    ::PostMessageW(::GetDlgItem(dialog, kQueryButton), BM_CLICK, 0, 0);
    // The expected texts are worked out in this process and compared with what the other process
    // displays. The click is only posted, so nothing tells when the query is done; matching text
    // in each result field is the sign. Memory read before that point would miss what the query
    // allocates.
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

// Samples of one program over its repeated runs. The two flags describe the counters rather than
// the program and decide the wording of the memory section.
struct Memory {
    std::vector<double> peakWorkingSet;  // MiB
    std::vector<double> anonymous;       // MiB, PagefileUsage
    bool peakFilled = true;              // every peak was at least the current working set
    bool privateFilled = false;          // PrivateUsage was ever above 0
};

// The calculator after its dearest query; a yardstick once painted.
void SampleMemory(const wchar_t* exe, const BackgroundProbe& probe, const forms::Form* form,
                  Memory& memory) {
    LaunchedProgram program(exe);
    // A null form marks a yardstick, which has no query to answer. A run that fails either step
    // returns before the first push_back, so both vectors stay equally long and a half-finished
    // run adds no figure.
    if (!WaitUntilPainted(program, probe) || (form != nullptr && !QueryDearest(program, *form))) {
        std::fprintf(stderr, "no memory sample of %ls\n", exe);
        return;
    }
    const PROCESS_MEMORY_COUNTERS_EX counters = program.Memory();
    constexpr double kMiB = 1024.0 * 1024.0;
    // The peak covers the whole life of the process, start-up included, so it holds even if pages
    // were released after the query. 15728640 bytes become 15.0 MiB.
    memory.peakWorkingSet.push_back(static_cast<double>(counters.PeakWorkingSetSize) / kMiB);
    memory.anonymous.push_back(static_cast<double>(counters.PagefileUsage) / kMiB);
    // One bad sample turns this flag off for good, while a single sample above zero turns
    // privateFilled on for good. Hence the first starts true and the second false.
    memory.peakFilled = memory.peakFilled && counters.PeakWorkingSetSize > 0 &&
                        counters.PeakWorkingSetSize >= counters.WorkingSetSize;
    memory.privateFilled = memory.privateFilled || counters.PrivateUsage > 0;
}

std::string Name(const Programs& programs) {
    return CString(programs.form.program).ToUtf8();
}

// "| calculator | yardstick | ratio | verdict |" without the program's cell.
std::string Compared(const Spread& calculator, const Spread& yardstick, int decimals,
                     double target) {
    // The ratio is taken from the unrounded medians, so it can differ slightly from the quotient
    // of the printed figures. Medians of 46 and 40 ms give 1.15, which Verdict then holds against
    // the target.
    const double ratio = calculator.median / yardstick.median;
    // The text starts by closing the cell that the caller opened with the program's name, and ends
    // with a closing bar, so further cells can be appended directly.
    return " | " + Shown(calculator, decimals) + " | " + Shown(yardstick, decimals) + " | " +
           Fixed(ratio, 2) + " | " + Verdict(ratio, target) + " |";
}

double KiB(const wchar_t* exe) {
    std::error_code error;
    // The overload with an error code reports a missing file through error instead of throwing.
    // NaN then runs through the ratio, and the other rows are still printed.
    const auto bytes = std::filesystem::file_size(std::filesystem::path(exe), error);
    return error ? NAN : static_cast<double>(bytes) / 1024.0;
}

struct Options {
    int repetitions = 21;
    int memoryRepetitions = 5;
};

Options ReadOptions(int argc, char** argv) {
    Options options;
    // Arguments are read in pairs of name and value. A last name without a value is never reached,
    // and an unknown name is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--repetitions") {
            options.repetitions = std::atoi(argv[i + 1]);
        } else if (option == "--memory-repetitions") {
            options.memoryRepetitions = std::atoi(argv[i + 1]);
        }
    }
    return options;
}

// Finished table lines, one per measured program in each table, collected so that the report is
// printed in one piece at the end. The flags combine those of all programs.
struct Rows {
    std::vector<std::string> startUp;
    std::vector<std::string> memory;
    std::vector<std::string> size;
    bool peakFilled = true;
    bool privateFilled = false;
};

// Each program starts twice before counting; then in turns, the first of the three moving on
// every round, so that a drift of the machine falls on all alike.
void MeasureStartUp(const Programs& programs, const BackgroundProbe& probe, int repetitions,
                    Rows& rows) {
    const std::array<const wchar_t*, 3> exes{programs.calculator, programs.minimal,
                                             programs.templateOnly};
    std::array<std::vector<double>, 3> samples;
    // The two uncounted rounds are numbered -2 and -1, so the samples kept number exactly the
    // repetitions.
    for (int round = -2; round < repetitions; ++round) {
        for (size_t turn = 0; turn < exes.size(); ++turn) {
            // Adding 2 keeps the sum from going negative before the cast. Round -2 runs 0, 1, 2,
            // round -1 runs 1, 2, 0 and round 0 runs 2, 0, 1. With 21 repetitions each program
            // goes first in 7 of the counted rounds.
            const size_t which = (turn + static_cast<size_t>(round + 2)) % exes.size();
            const double ms = StartUp(exes[which], probe);
            if (round >= 0) {
                samples[which].push_back(ms);
            }
        }
    }
    const Spread calculator = Summarise(samples[0]);
    const Spread minimal = Summarise(samples[1]);
    const Spread templateOnly = Summarise(samples[2]);
    // Compared holds the calculator against the template alone; the cells after it relate both to
    // the minimal dialog. Medians of 46, 40 and 32 ms give 1.15, then 1.44 and 1.25. The order of
    // the cells must follow the header in PrintTables.
    rows.startUp.push_back("| " + Name(programs) +
                           Compared(calculator, templateOnly, 0, kStartUpTarget) + " " +
                           Shown(minimal, 0) + " | " + Fixed(calculator.median / minimal.median, 2) +
                           " | " + Fixed(templateOnly.median / minimal.median, 2) + " |");
}

void MeasureMemory(const Programs& programs, const BackgroundProbe& probe, int repetitions,
                   Rows& rows) {
    Memory calculator;
    Memory minimal;
    // The two programs alternate, so a slow change in the machine reaches both series. There are
    // no warm-up runs here, unlike for the start-up.
    for (int sample = 0; sample < repetitions; ++sample) {
        SampleMemory(programs.calculator, probe, &programs.form, calculator);
        SampleMemory(programs.minimal, probe, nullptr, minimal);
    }
    rows.peakFilled = rows.peakFilled && calculator.peakFilled && minimal.peakFilled;
    rows.privateFilled = rows.privateFilled || calculator.privateFilled || minimal.privateFilled;
    const Spread calculatorAnonymous = Summarise(calculator.anonymous);
    const Spread minimalAnonymous = Summarise(minimal.anonymous);
    rows.memory.push_back("| " + Name(programs) +
                          Compared(Summarise(calculator.peakWorkingSet),
                                   Summarise(minimal.peakWorkingSet), 1, kWorkingSetTarget) +
                          " " + Shown(calculatorAnonymous, 1) + " | " + Shown(minimalAnonymous, 1) +
                          " | " + Fixed(calculatorAnonymous.median / minimalAnonymous.median, 2) +
                          " |");
}

void MeasureSize(const Programs& programs, Rows& rows) {
    const double calculator = KiB(programs.calculator);
    const double minimal = KiB(programs.minimal);
    // A file has one size, not a spread, so the same number fills all three fields of Spread. That
    // lets Compared format this row as it does the measured ones.
    rows.size.push_back("| " + Name(programs) +
                        Compared({calculator, calculator, calculator}, {minimal, minimal, minimal},
                                 0, kSizeTarget));
}

void PrintRows(const std::vector<std::string>& rows) {
    for (const std::string& row : rows) {
        std::printf("%s\n", row.c_str());
    }
}

void PrintTables(const Options& options, const Rows& rows) {
    std::printf(
        "### Start-up\n\nFrom just before CreateProcess until the window shows its painted "
        "background at every probe point and the program waits for input: median (quartiles) "
        "of %d starts each, in ms, the three programs in turns. The target holds the calculator "
        "against the minimal program on the calculator's own resources (\"template alone\": "
        "its template with every control and the background picture); beside it the bare "
        "minimal dialog, and the ratios of both to it.\n\n",
        options.repetitions);
    // Two decimals are needed because the target is 1.15; the other targets are exact with one.
    std::printf(
        "| program | calculator | template alone | ratio | target ≤ %.2f× | minimal dialog | "
        "calculator to minimal | template alone to minimal |\n|---|---|---|---|---|---|---|---|\n",
        kStartUpTarget);
    PrintRows(rows.startUp);
    // The two verbs are chosen from the flags gathered over all programs, so the text states what
    // the counters did in this run.
    std::printf(
        "\n### Memory\n\nPeak working set (PeakWorkingSetSize) of the calculator after its "
        "dearest evaluated query and of the minimal dialog once painted: median (quartiles) of "
        "%d runs each, in MiB. Wine %s PeakWorkingSetSize (the process's peak resident set); "
        "it %s PrivateUsage, so the anonymous memory (PagefileUsage, Wine's count of the "
        "process's anonymous resident and swapped pages) stands beside it.\n\n",
        options.memoryRepetitions, rows.peakFilled ? "fills" : "does NOT fill",
        rows.privateFilled ? "also fills" : "leaves 0 in");
    std::printf(
        "| program | calculator | minimal dialog | ratio | target ≤ %.1f× | calculator "
        "anonymous | minimal dialog anonymous | ratio |\n|---|---|---|---|---|---|---|---|\n",
        kWorkingSetTarget);
    PrintRows(rows.memory);
    std::printf(
        "\n### Size\n\nThe .exe files, in KiB (both carry the same background picture).\n\n");
    std::printf(
        "| program | calculator .exe | minimal dialog .exe | ratio | target ≤ %.1f× |\n"
        "|---|---|---|---|---|\n",
        kSizeTarget);
    PrintRows(rows.size);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    const Options options = ReadOptions(argc, argv);
    const Programs all[] = {
        {forms::Quorvane(), kQuorvaneExe, kMinimalQuorvaneExe, kTemplateQuorvaneExe},
        {forms::Velmarin(), kVelmarinExe, kMinimalVelmarinExe, kTemplateVelmarinExe},
        {forms::Dranwick(), kDranwickExe, kMinimalDranwickExe, kTemplateDranwickExe},
        {forms::Ostrelle(), kOstrelleExe, kMinimalOstrelleExe, kTemplateOstrelleExe}};
    // Filled program by program, which gives all three tables the same row order.
    Rows rows;
    int status = 0;
    for (const Programs& programs : all) {
        BackgroundProbe probe(programs.calculator);
        // A program without usable probe points is left out of all three tables and makes the exit
        // code 1, while the rest are still measured. A missed target shows only in its verdict
        // cell and does not change the exit code.
        if (!probe.Loaded() || !ChooseProbePoints(programs, probe)) {
            std::fprintf(stderr, "%ls: no painted background to wait for\n", programs.calculator);
            status = 1;
            continue;
        }
        MeasureStartUp(programs, probe, options.repetitions, rows);
        MeasureMemory(programs, probe, options.memoryRepetitions, rows);
        MeasureSize(programs, rows);
    }
    PrintTables(options, rows);
    return status;
}
