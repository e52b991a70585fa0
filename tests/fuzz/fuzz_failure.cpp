/*
 * Prints the broken property and then the input's values to stderr, and ends the process.
 */
#include "fuzz_failure.h"

#include <cstdio>
#include <cstdlib>

namespace bet_fuzz {

void Fail(std::string_view what, std::span<const uint32_t> values) {
    // The precision bounds the read, as a string_view need not end in a null.
    std::fprintf(stderr, "property broken: %.*s\ninput:", static_cast<int>(what.size()),
                 what.data());
    for (const uint32_t value : values) {
        std::fprintf(stderr, " %u", value);
    }
    std::fputc('\n', stderr);
    std::abort();
}

}  // namespace bet_fuzz
