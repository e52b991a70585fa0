// What betcalc is asked, read from its words and options before anything runs: one request type
// per command, each with its typed arguments, and what reading may give instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "arith/prize_rules.h"
#include "commands/forms.h"
#include "commands/refusal_kinds.h"
#include "draws/draw_number.h"
#include "picks/line_picks.h"
#include "ticket/ticket.h"
#include "wheels/guarantee.h"
#include "winnings/draw_prize.h"

namespace betcalc {

// Whether a command reads the draw history: the commands on real draws need it, outcomes adds
// the expected return from it when the front end has one.
enum class HistoryUse { kNone, kOptional, kRequired };

// A form's query: `compound 7 3`.
struct FormRequest {
    static constexpr HistoryUse kHistory = HistoryUse::kNone;
    const Form* form = nullptr;
    FieldValues values;
    bet::PrizeRules rules;
    bool classes = false;
};

// Every outcome of a form's bet: `outcomes compound 7 3`.
struct FormOutcomesRequest {
    static constexpr HistoryUse kHistory = HistoryUse::kOptional;
    const Form* form = nullptr;
    FieldValues values;
    bet::PrizeRules rules;
};

// Every outcome of a ticket of one line: `outcomes ticket TICKET`.
struct TicketOutcomesRequest {
    static constexpr HistoryUse kHistory = HistoryUse::kOptional;
    bet::Ticket ticket;
    bet::PrizeRules rules;
};

// A ticket or slip, alone or against a draw's numbers: `ticket TICKET [DRAW]`.
struct TicketRequest {
    static constexpr HistoryUse kHistory = HistoryUse::kNone;
    std::vector<bet::Ticket> lines;  // one per line of a slip
    std::optional<bet::Draw> draw;
    bet::PrizeRules rules;
    bool classes = false;
};

// A ticket or slip at a draw of the history, priced under the draw's own rules and tier:
// `ticket TICKET 26095`.
struct TicketAtDrawRequest {
    static constexpr HistoryUse kHistory = HistoryUse::kRequired;
    std::vector<bet::Ticket> lines;
    bet::DrawNumber draw;
    bet::Stake stake;
    bool classes = false;
};

// One draw of the history, the latest without a number: `draw [DRAW]`.
struct DrawRequest {
    static constexpr HistoryUse kHistory = HistoryUse::kRequired;
    std::optional<bet::DrawNumber> draw;
};

// A ticket or slip played in every draw of a stretch of the history: `history TICKET`.
struct HistoryRequest {
    static constexpr HistoryUse kHistory = HistoryUse::kRequired;
    std::vector<bet::Ticket> lines;
    std::optional<bet::DrawNumber> from;
    std::optional<bet::DrawNumber> to;
    bet::Stake stake;
};

// What a stretch of the history says about its numbers, every draw without ends:
// `stats [--from DRAW] [--to DRAW] [--chart]`.
struct StatsRequest {
    static constexpr HistoryUse kHistory = HistoryUse::kRequired;
    std::optional<bet::DrawNumber> from;
    std::optional<bet::DrawNumber> to;
    bool chart = false;  // with the trend chart's rows
};

// COUNT different random lines of a shape, holding the numbers included and none excluded:
// `pick 5 --include "03 08 + 05"`.
struct PickRequest {
    static constexpr HistoryUse kHistory = HistoryUse::kNone;
    bet::PickChoice choice;
    int32_t count = 1;
};

// A wheel of the pool for a guarantee: `wheel POOL --guarantee P:T`.
struct WheelRequest {
    static constexpr HistoryUse kHistory = HistoryUse::kNone;
    bet::Ticket pool;
    bet::Guarantee guarantee;
    bet::PrizeRules rules;
};

// Every outcome of that wheel's lines together: `outcomes wheel POOL --guarantee P:T`.
struct WheelOutcomesRequest {
    static constexpr HistoryUse kHistory = HistoryUse::kOptional;
    bet::Ticket pool;
    bet::Guarantee guarantee;
    bet::PrizeRules rules;
};

using Request = std::variant<FormRequest, FormOutcomesRequest, TicketOutcomesRequest, TicketRequest,
                             TicketAtDrawRequest, DrawRequest, HistoryRequest, StatsRequest,
                             PickRequest, WheelRequest, WheelOutcomesRequest>;

// A wrong option, form or count of words: the usage text follows the message on stderr.
struct UsageError {
    std::string message;
    std::string_view kind = {};  // the fault's kind, for a front end that words it itself
};

// An argument that cannot be read as what it stands for: a number outside its box's range, text
// that is no ticket.
struct ArgumentError {
    std::string message;
    std::string_view kind = {};
    // The reader's own words where the message puts the argument's name before them.
    std::string reason = {};
};

struct HelpRequest {};

// What one command's reader gives for its words.
using RequestRead = std::variant<Request, UsageError, ArgumentError>;

HistoryUse HistoryUseOf(const Request& request);

}  // namespace betcalc
