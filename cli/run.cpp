/*
 * Takes a command line to its answer and exit status. Respond reads the arguments, settles help
 * itself and hands the rest to the JSON or the text path. Run then writes the texts of the Answer
 * to the two streams, so Respond can be called without any output.
 */
#include "cli/run.h"

#include "cli/answer_text.h"
#include "cli/usage.h"
#include "commands/answer.h"
#include "commands/command_line.h"

namespace betcalc {
namespace {

Answer Plain(int status, std::string out, std::string err = {}) {
    Answer answer;
    answer.status = status;
    answer.out = std::move(out);
    answer.err = std::move(err);
    return answer;
}

Answer Failed(int status, std::string_view message) {
    return Plain(status, {}, std::string(kMessagePrefix) + std::string(message) + '\n');
}

// Errors need no branch of their own: status and value both come with the JsonAnswer, and err
// stays empty.
Answer InJson(const CommandLine& line, std::span<const bet::DrawRecord> carriedDraws) {
    JsonAnswer json = AnswerInJson(line, carriedDraws);
    Answer answer;
    answer.status = json.status;
    answer.json = std::move(*json.value.As<json::Object>());
    answer.out = json::Write(json.value) + '\n';
    return answer;
}

Answer InText(const CommandLine& line, std::span<const bet::DrawRecord> carriedDraws) {
    if (const auto* usage = std::get_if<UsageError>(&line.read)) {
        Answer answer = Failed(kExitUsage, usage->message);
        // Only a usage error is followed by the usage text; an argument error gets just its
        // message.
        answer.err += '\n' + UsageText();
        return answer;
    }
    if (const auto* error = std::get_if<ArgumentError>(&line.read)) {
        return Failed(kExitUsage, error->message);
    }
    // std::get throws on any other alternative. Respond has already taken the help request and the
    // two errors have returned above, so a new alternative needs its own branch before this line.
    const Request& request = std::get<Request>(line.read);
    const Outcome outcome = AnswerRequest(request, line.options.drawsFile, carriedDraws);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        return Failed(refusal->status, refusal->message);
    }
    return Plain(kExitComputed, AnswerText(request, std::get<json::Object>(outcome)));
}

}  // namespace

Answer Respond(std::span<const std::string_view> args,
               std::span<const bet::DrawRecord> carriedDraws) {
    const CommandLine line = ReadCommandLine(args);
    // Tested before the JSON option, so help is plain text even with --json.
    if (std::holds_alternative<HelpRequest>(line.read)) {
        return Plain(kExitComputed, UsageText());
    }
    return line.options.json ? InJson(line, carriedDraws) : InText(line, carriedDraws);
}

int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
        std::span<const bet::DrawRecord> carriedDraws) {
    const Answer answer = Respond(args, carriedDraws);
    // The flush makes a failed write show up in the stream's state before it is tested below;
    // otherwise a full disk could still end in the answer's own status.
    out << answer.out << std::flush;
    err << answer.err << std::flush;
    if (!out) {
        err << kMessagePrefix << "the answer could not be written" << std::endl;
        return kExitWriteFailed;
    }
    return answer.status;
}

}  // namespace betcalc
