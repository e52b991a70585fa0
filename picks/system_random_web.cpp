#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "random_source.h"

namespace bet {

// getentropy gives at most 256 bytes a call, the size of the block.
static_assert(sizeof(std::array<uint32_t, 64>) <= 256);

uint32_t SystemRandom::Next() {
    if (used_ == block_.size()) {
        if (getentropy(block_.data(), sizeof block_) != 0) {
            throw std::system_error(errno, std::generic_category(), "getentropy");
        }
        used_ = 0;
    }
    return block_[used_++];
}

}  // namespace bet
