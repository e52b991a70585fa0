// Running a program as a user would, to check what it prints and how it exits.
#pragma once

#include <string>
#include <vector>

namespace bet_test {

struct ProgramRun {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments and no input, and waits for it to end.
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& args);

}  // namespace bet_test
