// Where a minimised calculator draws its icon: centred in the client area.
#pragma once

#include "afx/types.h"

namespace shell {

// The + 1 rounds up, and the division truncates toward zero, so an empty client area puts a
// 32 x 32 icon at (-15, -15), not (-16, -16).
constexpr CPoint MinimizedIconOrigin(CSize client, CSize icon) {
    return {(client.cx - icon.cx + 1) / 2, (client.cy - icon.cy + 1) / 2};
}

}  // namespace shell
