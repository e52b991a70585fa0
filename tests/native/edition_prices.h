// What each winning class pays under each edition of the rules, written out class by class from
// the published tables, so that tests can price single bets without the core's level data.
#pragma once

#include <cstdint>

#include "arith/prize_editions.h"

namespace bet_test {

struct ClassPrice {
    char letter = '\0';     // floating prize, or '\0'
    int64_t yuan = 0;       // fixed prize of a basic bet
    int64_t addOnYuan = 0;  // what the add-on pays on top of yuan
};

// A class that wins nothing pays a default ClassPrice.
ClassPrice PriceOf(bet::Edition edition, bool poolHigh, int basicHits, int specialHits);

// The add-on's share of a floating prize, in tenths: 6 is 60 %.
int64_t LetterAddOnTenths(bet::Edition edition);

}  // namespace bet_test
