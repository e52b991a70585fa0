// A wheel's guarantee 中p保t: when p of the five drawn basic numbers are in the pool, some line
// of the wheel holds at least t of them; and the pool sizes a wheel is made for.
#pragma once

#include <cstdint>

namespace bet {

struct Guarantee {
    int32_t p = 0;
    int32_t t = 0;
};

inline constexpr int32_t kMinGuarantee = 2;
inline constexpr int32_t kMaxGuarantee = 5;
inline constexpr int32_t kMinPool = 6;
inline constexpr int32_t kMaxPool = 20;

constexpr bool IsGuarantee(Guarantee g) {
    return kMinGuarantee <= g.t && g.t <= g.p && g.p <= kMaxGuarantee;
}

constexpr bool IsPoolSize(int32_t v) {
    return kMinPool <= v && v <= kMaxPool;
}

}  // namespace bet
