// Live counts of the GDI objects that the wrappers own, per kind. Wine has no GetGuiResources,
// and every GDI object of the programs goes through a wrapper, so these counts are the truth.
#pragma once

#include <array>
#include <cstddef>

namespace afx {

enum class GdiKind { Font, Brush, Bitmap, Region, Pen, MemoryDC, WindowDC };
inline constexpr std::size_t kGdiKindCount = 7;

class GdiCounters {
  public:
    static long Live(GdiKind kind);
    static long Total();

    static void Created(GdiKind kind);
    static void Released(GdiKind kind);
};

}  // namespace afx
