#include <sys/random.h>

#include <cerrno>
#include <system_error>

#include "random_source.h"

namespace bet {

uint32_t SystemRandom::Next() {
    if (used_ == block_.size()) {
        auto* bytes = reinterpret_cast<char*>(block_.data());
        size_t filled = 0;
        // getrandom may return fewer bytes than asked, or be interrupted by a signal.
        while (filled < sizeof block_) {
            const ssize_t got = getrandom(bytes + filled, sizeof block_ - filled, 0);
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                throw std::system_error(errno, std::generic_category(), "getrandom");
            }
            filled += static_cast<size_t>(got);
        }
        used_ = 0;
    }
    return block_[used_++];
}

}  // namespace bet
