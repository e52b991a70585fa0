#include "shell/smaller_fonts.h"

#include <cstdlib>

void CSmallerFonts::Create(const CFont& full) {
    m_fonts.clear();
    LOGFONT font{};
    if (full.GetObject(sizeof font, &font) == 0) {
        return;
    }
    // A negative height asks for the character height rather than the cell's: keep the kind.
    const int sign = font.lfHeight < 0 ? -1 : 1;
    const int fullHeight = std::abs(font.lfHeight);
    m_fonts.reserve(fullHeight > 1 ? static_cast<size_t>(fullHeight - 1) : 0);
    for (int height = 1; height < fullHeight; ++height) {
        font.lfHeight = sign * height;
        CFont& smaller = m_fonts.emplace_back();
        smaller.CreateFontIndirect(&font);
    }
}

const CFont* CSmallerFonts::Height(int height) const {
    if (height < 1 || height >= FullHeight()) {
        return nullptr;
    }
    return &m_fonts[static_cast<size_t>(height - 1)];
}
