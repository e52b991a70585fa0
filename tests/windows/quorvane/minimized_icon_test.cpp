// Where a minimised calculator draws its 32 x 32 icon: centred, rounding up, truncating
// toward zero for client areas smaller than the icon.
#include "shell/minimized_icon.h"

#include <gtest/gtest.h>

namespace {

struct IconCase {
    CSize client;
    CPoint origin;
};

constexpr IconCase kCases[] = {
    {{37, 37}, {3, 3}}, {{36, 36}, {2, 2}}, {{0, 0}, {-15, -15}}, {{32, 32}, {0, 0}},
    {{33, 33}, {1, 1}}, {{31, 30}, {0, 0}}, {{1, 2}, {-15, -14}}, {{160, 24}, {64, -3}},
};

TEST(MinimizedIconOrigin, CentresTheIconRoundingUpAndTowardZero) {
    for (const IconCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.client.cx << " x " << c.client.cy);
        const CPoint origin = shell::MinimizedIconOrigin(c.client, CSize(32, 32));
        EXPECT_EQ(origin.x, c.origin.x);
        EXPECT_EQ(origin.y, c.origin.y);
    }
}

}  // namespace
