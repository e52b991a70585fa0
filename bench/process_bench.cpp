// betcalc as a whole process: a ticket checked against a draw number, which reads the history
// it carries, the stats of that whole history, and the wheels of 16 numbers the tables hold
// that take longest to answer, proof and outcome table included, each against betcalc compound
// 7 3, run in turns; each should take at most 1.5 times as long. Each run is timed from posix_spawn until waitpid returns.
//
//   process_bench BETCALC [RUNS]
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kTargetRatio = 1.5;

struct Command {
    const char* name;
    std::vector<std::string> args;
    std::vector<double> microseconds;
};

// One run with its output to /dev/null; false when it could not start or failed.
bool TimeRun(const std::string& program, Command& command) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& arg : command.args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid) {
        return false;
    }
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    command.microseconds.push_back(took.count());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: process_bench BETCALC [RUNS]\n");
        return 2;
    }
    const std::string program = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 201;
    Command ticket{
        "ticket TICKET 26095", {"ticket", "01 02 | 03 04 05 06 07 + 01 | 02 03", "26095"}, {}};
    Command baseline{"compound 7 3", {"compound", "7", "3"}, {}};
    const std::string sixteen = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 + 01 02";
    Command wheel44{"wheel 16 numbers 中4保4", {"wheel", sixteen, "--guarantee", "4:4"}, {}};
    Command wheel54{"wheel 16 numbers 中5保4", {"wheel", sixteen, "--guarantee", "5:4"}, {}};
    Command stats{"stats", {"stats"}, {}};
    const std::vector<Command*> measured{&ticket, &stats, &wheel44, &wheel54};
    // A few runs first, so that all start from a warm page cache.
    for (int run = -5; run < runs; ++run) {
        for (Command* command : {&ticket, &stats, &wheel44, &wheel54, &baseline}) {
            if (!TimeRun(program, *command)) {
                std::fprintf(stderr, "betcalc %s failed\n", command->name);
                return 2;
            }
            if (run < 0) {
                command->microseconds.clear();
            }
        }
    }
    std::printf(
        "| command | median µs (quartiles) | ratio to compound 7 3 (target ≤ %.1f) |\n"
        "|---|---|---|\n",
        kTargetRatio);
    const double base = Quantile(baseline.microseconds, 0.5);
    std::printf("| betcalc %s | %.0f (%.0f–%.0f) | |\n", baseline.name, base,
                Quantile(baseline.microseconds, 0.25), Quantile(baseline.microseconds, 0.75));
    bool met = true;
    for (const Command* command : measured) {
        const double ratio = Quantile(command->microseconds, 0.5) / base;
        met = met && ratio <= kTargetRatio;
        std::printf("| betcalc %s | %.0f (%.0f–%.0f) | %.2f %s |\n", command->name,
                    Quantile(command->microseconds, 0.5), Quantile(command->microseconds, 0.25),
                    Quantile(command->microseconds, 0.75), ratio,
                    ratio <= kTargetRatio ? "met" : "**missed**");
    }
    return met ? 0 : 1;
}
