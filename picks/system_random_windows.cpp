#include <windows.h>

#include <bcrypt.h>

#include <system_error>

#include "random_source.h"

namespace bet {

uint32_t SystemRandom::Next() {
    if (used_ == block_.size()) {
        // The system's preferred generator: no algorithm handle to open or close.
        const NTSTATUS status = BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(block_.data()),
                                                sizeof block_, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
        if (status < 0) {
            throw std::system_error(static_cast<int>(status), std::system_category(),
                                    "BCryptGenRandom");
        }
        used_ = 0;
    }
    return block_[used_++];
}

}  // namespace bet
