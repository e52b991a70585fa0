#include <unistd.h>

#include <cstdlib>

#include "random_source.h"

namespace bet {

// getentropy gives at most 256 bytes a call, the size of the block.
static_assert(sizeof(std::array<uint32_t, 64>) <= 256);

uint32_t SystemRandom::Next() {
    if (used_ == block_.size()) {
        // The page's module stops, and the page says so: there is nothing to pick with.
        if (getentropy(block_.data(), sizeof block_) != 0) {
            std::abort();
        }
        used_ = 0;
    }
    return block_[used_++];
}

}  // namespace bet
