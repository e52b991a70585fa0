/*
 * Takes the command line to an exit status in two steps. Respond reads the arguments, computes
 * either an outcomes table or a report, and returns the result as an Answer; Run then writes that
 * Answer to the two streams. Failures are built by Failed and successes by Answered or Plain,
 * which settle what goes to out, to err and to the JSON object.
 */
#include "commands/run.h"

#include "commands/command_line.h"
#include "commands/expected_values.h"
#include "commands/outcomes_output.h"
#include "commands/report.h"
#include "commands/text_output.h"
#include "commands/usage.h"

namespace betcalc {
namespace {

Answer Plain(int status, std::string out, std::string err = {}) {
    Answer answer;
    answer.status = status;
    answer.out = std::move(out);
    answer.err = std::move(err);
    return answer;
}

Answer Answered(const Options& options, int status, json::Object values) {
    Answer answer;
    answer.status = status;
    if (options.json) {
        // The text is written before values is moved into answer.json, as a moved object's
        // contents can no longer be relied on.
        answer.out = json::Write(values) + '\n';
        answer.json = std::move(values);
    } else {
        answer.out = TextLines(values);
    }
    return answer;
}

// The values a refusal still carries (the ticket command's numbers) follow the message.
Answer Failed(const Options& options, int status, std::string_view message,
              const json::Object& carried = {}) {
    // Without --json the carried values are dropped and the message goes to err; with it err stays
    // empty and the error is the first key of the answer in out.
    if (!options.json) {
        return Plain(status, {}, std::string(kMessagePrefix) + std::string(message) + '\n');
    }
    json::Object values{{"error", message}};
    for (const auto& [key, value] : carried) {
        values.Add(key, value);
    }
    return Answered(options, status, std::move(values));
}

}  // namespace

Answer Respond(std::span<const std::string_view> args,
               std::span<const bet::DrawRecord> carriedDraws) {
    HistoryAccess history(carriedDraws);
    const CommandLine line = ReadCommandLine(args, history);
    switch (line.status) {
        case CommandStatus::kHelp:
            return Plain(kExitComputed, UsageText());
        case CommandStatus::kUsageError: {
            Answer answer = Failed(line.options, kExitUsage, line.error);
            // With --json the usage text is left out, so that out holds one JSON object and err
            // stays empty.
            if (!line.options.json) {
                answer.err += '\n' + UsageText();
            }
            return answer;
        }
        case CommandStatus::kArgumentError:
            return Failed(line.options, kExitUsage, line.error);
        case CommandStatus::kQuery:
            break;
    }
    if (line.outcomes) {
        // A table already set by ReadCommandLine is used as it is; otherwise line.form must be
        // set, as it is called unchecked.
        const bet::OutcomeTable table = line.ticketTable
                                            ? *line.ticketTable
                                            : line.form->outcomes(line.values, line.options.rules);
        if (table.status != bet::OutcomeStatus::kComputed) {
            return Failed(line.options, kExitRefused, table.message);
        }
        json::Object values = OutcomesValues(table);
        std::string text = OutcomesText(table);
        // A front end that carries no history answers without the expected return.
        if (const bet::DrawHistory* draws = history.Get()) {
            // Both the JSON values and the text are passed, so this comes before the choice of
            // format below.
            AddExpectedReturn(values, text, table, line.options.rules, *draws);
        } else if (line.options.drawsFile) {
            // With the drawsFile option set, a history that cannot be had is an error, and the
            // computed table is not shown.
            return Failed(line.options, kExitUsage, history.Error());
        }
        if (line.options.json) {
            return Answered(line.options, kExitComputed, std::move(values));
        }
        return Plain(kExitComputed, std::move(text));
    }
    const Report report =
        line.ticket ? *line.ticket : line.form->query(line.values, line.options.rules);
    if (report.status != ReportStatus::kComputed) {
        return Failed(line.options, kExitRefused, report.refusal, report.values);
    }
    // Ready-made text goes before the lines built from the values, but only without --json.
    if (report.text && !line.options.json) {
        return Plain(kExitComputed, *report.text);
    }
    return Answered(line.options, kExitComputed, AnswerValues(report, line.options.classes));
}

int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
        std::span<const bet::DrawRecord> carriedDraws) {
    const Answer answer = Respond(args, carriedDraws);
    out << answer.out << std::flush;
    err << answer.err << std::flush;
    // Checked after the flush, since a buffered stream may show a failed write only then;
    // kExitWriteFailed replaces the answer's own status.
    if (!out) {
        err << kMessagePrefix << "the answer could not be written" << std::endl;
        return kExitWriteFailed;
    }
    return answer.status;
}

}  // namespace betcalc
