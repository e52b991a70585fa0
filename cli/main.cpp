// betcalc: the four calculators' computations on the command line.
#include <iostream>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "json_output.h"
#include "text_output.h"
#include "usage.h"

namespace {

constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

int Fail(const betcalc::Options& options, std::string_view message, int status) {
    if (options.json) {
        betcalc::WriteJsonError(std::cout, message);
    } else {
        std::cerr << message << '\n';
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const betcalc::CommandLine line = betcalc::ReadCommandLine(args);
    switch (line.status) {
        case betcalc::CommandStatus::kHelp:
            std::cout << betcalc::UsageText();
            return 0;
        case betcalc::CommandStatus::kUsageError:
            std::cerr << "betcalc: " << line.error << "\n\n" << betcalc::UsageText();
            return line.options.json ? Fail(line.options, line.error, kExitUsage) : kExitUsage;
        case betcalc::CommandStatus::kArgumentError:
            return Fail(line.options, "betcalc: " + line.error, kExitUsage);
        case betcalc::CommandStatus::kQuery:
            break;
    }
    const betcalc::Report report = line.form->query(line.values);
    if (!report.refusal.empty()) {
        return Fail(line.options, report.refusal, kExitRefused);
    }
    if (line.options.json) {
        betcalc::WriteJson(std::cout, report, line.options.classes);
    } else {
        betcalc::WriteText(std::cout, report, line.options.classes);
    }
    return 0;
}
