// How few lines a wheel can have: lower bounds that hold for every wheel of the guarantee.
#pragma once

#include <cstdint>

#include "wheels/guarantee.h"

namespace bet {

// Schönheim's bound for a covering of every t-subset of v points by blocks of k:
// ceil(v/k · ceil((v-1)/(k-1) · … ceil((v-t+1)/(k-t+1)))).
int64_t SchonheimBound(int32_t v, int32_t k, int32_t t);

// Each line meets at most so many p-subsets of the pool in t or more numbers, so the lines
// are at least C(v, p) over that.
int64_t CountingBound(int32_t v, Guarantee g);

// For t = 2: the pairs the lines hold form a graph in which every p-subset holds an edge, so by
// Turán's theorem it has at least the edges of p-1 disjoint near-equal cliques on the pool, and
// a line holds ten pairs.
int64_t TuranBound(int32_t v, int32_t p);

// The best of the bounds that apply: Schönheim's for p = t, else the counting bound and, for
// t = 2, Turán's.
int64_t LowerBound(int32_t v, Guarantee g);

}  // namespace bet
