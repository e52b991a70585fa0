// betcalc's exit statuses, which the page receives as the answer's status too.
#pragma once

namespace betcalc {

inline constexpr int kExitComputed = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitWriteFailed = 3;  // the answer could not be written

}  // namespace betcalc
