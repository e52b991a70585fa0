// Where a draw's number or day is read from: a history file, which writes each one way, or
// what a player types, read in the ways players write it.
#pragma once

namespace bet {

enum class TextForm {
    kFile,   // "26095", "2026-08-22"
    kTyped,  // also "2026095", "2026/8/22", "2026年8月22日", full-width digits, blanks around
};

}  // namespace bet
