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

// Runs the program with the arguments and no input, and waits for it to end. Its stdout goes to
// `stdoutPath` when one is given (e.g. /dev/full), and `out` then stays empty.
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                      const std::string& stdoutPath = {});

}  // namespace bet_test
