// Checking a real ticket against a real draw: the ticket's numbers decide its form, the draw its
// hits, and the form's calculator rules price it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arith/banker_bet_result.h"
#include "arith/match_classes.h"
#include "arith/prize_rules.h"
#include "arith/prize_summary.h"

namespace bet {

inline constexpr int32_t kSpecialZoneNumbers = 12;
// The game's own limits, wider than some calculators' ranges.
inline constexpr int32_t kMaxBasicBankers = 4;
inline constexpr int32_t kMaxSpecialBankers = 1;

// The numbers a ticket names in one zone; a zone without bankers is combined as a compound bet.
struct TicketZone {
    std::vector<int32_t> bankers;
    std::vector<int32_t> drags;
};

struct Ticket {
    TicketZone basic;
    TicketZone special;
};

struct Draw {
    std::vector<int32_t> basic;
    std::vector<int32_t> special;
};

enum class TicketForm { kCompound, kFront, kRear, kMixed };

// betcalc's name of the form: "compound", "front", "rear" or "mixed".
std::string_view TicketFormName(TicketForm form);

enum class TicketStatus {
    kPriced,
    kBadNumber,  // a number outside its zone
    kRefused,    // against the game's rules: repeated number, too many bankers, too few numbers,
                 // a draw that is not 5 + 2 distinct numbers
    kOverCap,    // more single bets than a calculator evaluates
};

struct TicketAnswer {
    TicketStatus status = TicketStatus::kRefused;
    std::string message;  // why the ticket or draw is refused, or the over-cap message
    TicketForm form = TicketForm::kCompound;
    // The counts the form's calculator takes, by its names, bet counts first and then the hits
    // (no hits without a draw).
    std::vector<std::pair<std::string, int32_t>> counts;
    BankerBetTexts texts;  // for a compound ticket the bet type is "N+M" and the hit type "F+B"
    int32_t bets = 0;      // the counts behind the texts
    int64_t costYuan = 0;
    ClassCounts classes{};  // single bets per match class in the draw
    PrizeSummary prize;     // what the draw pays, as texts.prize writes it
};

// The two zones, as the refusals name them.
enum class ZoneKind { kBasic, kSpecial };

// "前区号码36超出范围，应为1到35", or with "开奖" before it for a draw's number; the number is
// text so that one too long for 32 bits is named as written.
std::string OutOfZoneMessage(ZoneKind zone, bool inDraw, std::string_view number);

// The refusal of a ticket, or nullopt for a ticket of the game.
std::optional<TicketAnswer> RefuseTicket(const Ticket& ticket);

// The refusal of a draw, or nullopt for 5 distinct basic and 2 distinct special numbers.
std::optional<TicketAnswer> RefuseDraw(const Draw& draw);

TicketForm FormOf(const Ticket& ticket);

// Without a draw only the form, the bet counts, the bet type, the bets and the cost are given.
TicketAnswer CheckTicket(const Ticket& ticket, const std::optional<Draw>& draw,
                         const PrizeRules& rules = {});

}  // namespace bet
