#include "run.h"

#include "command_line.h"
#include "json_output.h"
#include "outcomes_output.h"
#include "text_output.h"
#include "usage.h"

namespace betcalc {
namespace {

int Fail(const Options& options, std::string_view message, int status, std::ostream& out,
         std::ostream& err, const std::vector<std::pair<std::string, std::string>>& values = {}) {
    if (options.json) {
        WriteJsonError(out, message, values);
    } else {
        err << message << '\n';
    }
    return status;
}

}  // namespace

int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const CommandLine line = ReadCommandLine(args);
    switch (line.status) {
        case CommandStatus::kHelp:
            out << UsageText();
            return kExitComputed;
        case CommandStatus::kUsageError:
            err << "betcalc: " << line.error << "\n\n" << UsageText();
            return line.options.json ? Fail(line.options, line.error, kExitUsage, out, err)
                                     : kExitUsage;
        case CommandStatus::kArgumentError:
            return Fail(line.options, "betcalc: " + line.error, kExitUsage, out, err);
        case CommandStatus::kQuery:
            break;
    }
    if (line.outcomes) {
        const bet::OutcomeTable table = line.ticketTable
                                            ? *line.ticketTable
                                            : line.form->outcomes(line.values, line.options.rules);
        if (table.status != bet::OutcomeStatus::kComputed) {
            return Fail(line.options, std::string(table.message), kExitRefused, out, err);
        }
        line.options.json ? WriteOutcomesJson(out, table) : WriteOutcomesText(out, table);
        return kExitComputed;
    }
    const Report report =
        line.ticket ? *line.ticket : line.form->query(line.values, line.options.rules);
    if (!report.refusal.empty()) {
        return Fail(line.options, report.refusal, kExitRefused, out, err, report.values);
    }
    if (line.options.json) {
        WriteJson(out, report, line.options.classes);
    } else {
        WriteText(out, report, line.options.classes);
    }
    return kExitComputed;
}

}  // namespace betcalc
