// The library's start-up in a real program: wWinMain finds the static application object, runs
// its InitInstance and ends at once when that returns FALSE.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring BesideThisProgram(const wchar_t* fileName) {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L"\\/") + 1);
    return folder + fileName;
}

TEST(Startup, StaticApplicationRunsAndEndsWhenInitInstanceReturnsFalse) {
    std::wstring command = L"\"" + BesideThisProgram(L"afx_startup_probe.exe") + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &process));
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 42u) << "InitInstance did not run, or not with the executable's title";
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
}

}  // namespace
