// Each step of a calculator's start (shell/start_up_steps.h), timed in fresh processes, as
// cold as the program's own start: with --once the benchmark opens the calculator's window from
// its own resources as the program does, once, and writes the time of each step on one line
// (with --template-alone, the template alone with its background picture instead); without it,
// it starts itself both ways in turns, reads the lines and prints the program's two rows of the
// steps table, the median of each step in ms. The process's connection to the display, which
// any window program makes first, is made before the clock starts.
//
//   <program>_steps_bench [--header] [--repetitions N] | --once [--template-alone]
#pragma once

#include "bench/windows/measurement.h"
#include "bench/windows/template_alone.h"
#include "shell/start_up_steps.h"
#include "tests/windows/afx/window_test_support.h"

#include <windows.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

using StepTimes = std::array<double, shell::kStartUpStepCount>;

inline constexpr int kWarmUpStarts = 2;

// One start: the object made, its window opened and painted, then closed again.
template <class Dialog>
int OpenOnce() {
    ::ReleaseDC(nullptr, ::GetDC(nullptr));
    const shell::StartUpSteps steps;
    Dialog dialog;
    shell::StartUpSteps::Ended(shell::StartUpStep::kObject);
    if (!dialog.Create()) {
        std::fprintf(stderr, "the calculator window did not open\n");
        return 1;
    }
    dialog.UpdateWindow();
    afx_test::PumpMessages();
    shell::StartUpSteps::Ended(shell::StartUpStep::kFirstPaint);
    std::printf("steps");
    for (size_t step = 0; step < shell::kStartUpStepCount; ++step) {
        std::printf(" %.4f", steps.Milliseconds(static_cast<shell::StartUpStep>(step)));
    }
    std::printf("\n");
    dialog.DestroyWindow();
    return 0;
}

// This program again with --once and `mode`: the step times it wrote, or nothing.
inline std::optional<StepTimes> StartOnce(std::wstring_view mode) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        return std::nullopt;
    }
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    std::wstring path(MAX_PATH, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    std::wstring commandLine = L"\"" + path + L"\" --once" + std::wstring(mode);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    const bool started = ::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                          0, nullptr, nullptr, &startup, &process);
    ::CloseHandle(writeEnd);
    std::string output;
    if (started) {
        char buffer[512];
        DWORD read = 0;
        while (::ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0) {
            output.append(buffer, read);
        }
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    ::CloseHandle(readEnd);
    std::istringstream line(output);
    std::string word;
    StepTimes times{};
    if (!(line >> word) || word != "steps") {
        return std::nullopt;
    }
    for (double& time : times) {
        if (!(line >> time)) {
            return std::nullopt;
        }
    }
    return times;
}

inline void PrintStepsHeader() {
    std::printf("| program |");
    for (size_t step = 0; step < shell::kStartUpStepCount; ++step) {
        const std::string_view name = shell::StartUpStepName(static_cast<shell::StartUpStep>(step));
        std::printf(" %.*s |", static_cast<int>(name.size()), name.data());
    }
    std::printf(" all steps |\n|---|");
    for (size_t step = 0; step <= shell::kStartUpStepCount; ++step) {
        std::printf("---|");
    }
    std::printf("\n");
}

// Each step's samples, and the whole start's last.
using StepSamples = std::array<std::vector<double>, shell::kStartUpStepCount + 1>;

inline void Add(const StepTimes& times, StepSamples& samples) {
    double all = 0;
    for (size_t step = 0; step < times.size(); ++step) {
        samples[step].push_back(times[step]);
        all += times[step];
    }
    samples.back().push_back(all);
}

inline void PrintStepsRow(const std::string& name, const StepSamples& samples) {
    std::printf("| %s |", name.c_str());
    for (const std::vector<double>& step : samples) {
        std::printf(" %s |", Shown(Summarise(step), 1).c_str());
    }
    std::printf("\n");
}

template <class Dialog>
int RunStartUpStepsBench(const std::string& program, int argc, char** argv) {
    int repetitions = 21;
    bool header = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--once") {
            if (i + 1 < argc && std::string_view(argv[i + 1]) == "--template-alone") {
                return OpenOnce<CTemplateAlone>();
            }
            return OpenOnce<Dialog>();
        }
        if (argument == "--header") {
            header = true;
        } else if (argument == "--repetitions" && i + 1 < argc) {
            repetitions = std::atoi(argv[++i]);
        }
    }
    const std::array<std::wstring_view, 2> modes{L"", L" --template-alone"};
    std::array<StepSamples, 2> samples;
    for (int start = -kWarmUpStarts; start < repetitions; ++start) {
        // The first of the two moves on every round, so that a drift falls on both alike.
        for (size_t turn = 0; turn < modes.size(); ++turn) {
            const size_t which = (turn + static_cast<size_t>(start + kWarmUpStarts)) % 2;
            const std::optional<StepTimes> times = StartOnce(modes[which]);
            if (!times) {
                std::fprintf(stderr, "a start of %s wrote no step times\n", program.c_str());
                return 1;
            }
            if (start >= 0) {
                Add(*times, samples[which]);
            }
        }
    }
    if (header) {
        PrintStepsHeader();
    }
    PrintStepsRow(program, samples[0]);
    PrintStepsRow(program + ", template alone", samples[1]);
    return 0;
}

}  // namespace bench
