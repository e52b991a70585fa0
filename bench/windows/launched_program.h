// A program started for a measurement: the time since just before CreateProcess, its dialog
// window once it shows, whether it waits for input, its memory counters, and its end.
#pragma once

#include "bench/windows/measurement.h"

#include <windows.h>

#include <psapi.h>

#include <string>

namespace bench {

class LaunchedProgram {
  public:
    explicit LaunchedProgram(const std::wstring& path);
    LaunchedProgram(const LaunchedProgram&) = delete;
    LaunchedProgram& operator=(const LaunchedProgram&) = delete;
    // Closes the program through its close box, or ends it if it does not go.
    ~LaunchedProgram();

    bool Started() const { return m_process.hProcess != nullptr; }
    double MillisecondsSinceStart() const { return m_sinceStart.Milliseconds(); }
    // The program's visible top-level dialog, once it has one; looked for, not waited for.
    HWND Dialog();
    // Whether its thread waits for input with nothing left to handle.
    bool Idle() const;
    PROCESS_MEMORY_COUNTERS_EX Memory() const;

  private:
    Stopwatch m_sinceStart;  // first, so that it starts before the process does
    PROCESS_INFORMATION m_process{};
    HWND m_dialog = nullptr;
};

}  // namespace bench
