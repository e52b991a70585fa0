// A ticket played in every draw of a stretch of the history, each draw under its own rules:
// the draws it won, what it cost and won in all, and how often it won each level.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "draws/draw_history.h"
#include "ticket/ticket.h"
#include "winnings/draw_prize.h"

namespace bet {

// A line of the ticket that won something at a draw.
struct WinningLine {
    size_t line = 0;      // from 1, in the ticket's order
    std::string hitType;  // as the ticket command gives it
};

struct WinningDraw {
    size_t draw = 0;                 // index in the history
    std::vector<WinningLine> lines;  // the winning lines alone, in order
    DrawPrize prize;
};

// How often a level of an edition was won: in how many draws, by how many single bets (times
// the multiple).
struct LevelTally {
    Edition edition = Edition::k2007;
    int32_t level = 0;
    int64_t draws = 0;
    int64_t bets = 0;
};

struct PlayedDraws {
    std::vector<WinningDraw> wins;  // the draws it won anything in, oldest first
    int64_t draws = 0;
    int64_t costYuan = 0;
    int64_t wonYuan = 0;             // over the wins whose amount is wholly known
    int64_t unknownWins = 0;         // wins with a level whose amount the history lacks
    std::optional<size_t> best;      // the win of the largest known prize, the earliest of equals
    std::vector<LevelTally> levels;  // oldest edition first, then by level
    // A sum of yuan or of winning bets passed 64 bits; the play stops there and its totals are
    // no answer. The lines and draws a slip and a history may have can get there at the
    // reader's limits, 99 times with the add-on.
    bool tooLarge = false;
};

// The lines must be tickets of the game within the cap (CheckTicket prices them); the draws
// are those from `first` to `last`, indices in the history, both included.
PlayedDraws PlayDraws(std::span<const Ticket> lines, const DrawHistory& history, size_t first,
                      size_t last, const Stake& stake);

}  // namespace bet
