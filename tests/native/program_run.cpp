/*
 * Runs a program to its end and returns its exit status with what it wrote. Output goes to
 * temporary files instead of pipes, so a child that writes a lot cannot block on a full pipe while
 * the parent waits. RunProgram sets up the files and the redirections, starts the child, waits,
 * and reads the files only after that.
 */
#include "program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bet_test {
namespace {

// A temporary file that the child writes into, removed when done.
class CaptureFile {
  public:
    CaptureFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "betcalc_test_XXXXXX").string();
        // mkstemp fills in the X's in place, so the pattern must be writable and afterwards holds
        // the real name.
        const int fd = mkstemp(pattern.data());
        if (fd < 0) {
            throw std::runtime_error("cannot create a capture file");
        }
        close(fd);
        path_ = pattern;
    }
    // A copy would remove the same file a second time, and too early for the other owner.
    CaptureFile(const CaptureFile&) = delete;
    CaptureFile& operator=(const CaptureFile&) = delete;
    ~CaptureFile() { std::filesystem::remove(path_); }

    const std::string& Path() const { return path_; }

    std::string Contents() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        return contents.str();
    }

  private:
    std::string path_;
};

// posix_spawn's file actions, released on every path.
class SpawnActions {
  public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }

    void Open(int fd, const std::string& path, int flags) {
        // The open takes place in the child, at the given descriptor. The mode counts only if the
        // flags include O_CREAT.
        posix_spawn_file_actions_addopen(&actions_, fd, path.c_str(), flags, 0600);
    }
    const posix_spawn_file_actions_t* Get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                      const std::string& stdoutPath) {
    CaptureFile out;
    CaptureFile err;
    SpawnActions actions;
    actions.Open(STDIN_FILENO, "/dev/null", O_RDONLY);
    // Without O_CREAT, a given stdoutPath must already exist. Its output is not read back, and
    // run.out stays empty.
    actions.Open(STDOUT_FILENO, stdoutPath.empty() ? out.Path() : stdoutPath, O_WRONLY | O_TRUNC);
    actions.Open(STDERR_FILENO, err.Path(), O_WRONLY | O_TRUNC);

    std::vector<char*> argv;
    std::string program = path;
    // argv needs writable strings, and its pointers lead into these copies, which must stay
    // unchanged until the spawn.
    std::vector<std::string> copies = args;
    argv.push_back(program.data());
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    // The path is used as given, without a search through PATH, and the child inherits the
    // environment.
    if (posix_spawn(&pid, path.c_str(), actions.Get(), nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + path);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ProgramRun run;
    // A child ended by a signal has no exit code and is reported as -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = stdoutPath.empty() ? out.Contents() : "";
    run.err = err.Contents();
    return run;
}

}  // namespace bet_test
