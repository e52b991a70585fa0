// Where random picks take their randomness: 32 uniform bits at a time. The shipped programs ask
// the operating system and nothing else; tests put a source of their own in its place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace bet {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Each of the 2^32 values equally likely, independent of every earlier one.
    virtual uint32_t Next() = 0;
};

// The operating system's randomness (getrandom on Linux; under emscripten getentropy, which is
// the browser's crypto.getRandomValues), asked for a block at a time. If the system cannot give
// any, it throws std::system_error on Linux and stops the page's module in the browser: there is
// no weaker source to fall back on.
class SystemRandom final : public RandomSource {
  public:
    uint32_t Next() override;

  private:
    std::array<uint32_t, 64> block_{};
    size_t used_ = block_.size();
};

}  // namespace bet
