/*
 * Splits on one element: subsets holding it plus subsets without it.
 */
#include "combination.h"

int32_t Combination(int32_t n, int32_t k) {
    if (n < 0 || k < 0 || n < k) {
        return 0;
    }
    if (k == 0 || k == n) {
        return 1;
    }
    return Combination(n - 1, k - 1) + Combination(n - 1, k);
}
