/*
 * Builds a ladder of shrunken copies of one font and measures text in any of them through a single
 * memory DC. Create must run before the measuring calls: it fills the font and line-height tables
 * and leaves the full font selected. Width and LineHeight then go through Select, which remembers
 * the DC's current height in m_selected, so repeated queries at one height skip the switch.
 */
#include "shell/smaller_fonts.h"

#include <cstdlib>
#include <utility>

CSmallerFonts::CSmallerFonts()
    : CSmallerFonts([](CDC& dc) { return dc.CreateCompatibleDC(nullptr); }) {}

CSmallerFonts::CSmallerFonts(MeasuringDcFactory makeMeasuringDc)
    : m_makeMeasuringDc(std::move(makeMeasuringDc)) {}

void CSmallerFonts::Create(const CFont& full) {
    // Puts the DC's earlier font back before the fonts go: a font must not be deleted while a DC
    // still holds it.
    m_restore = SelectGuard();
    m_fonts.clear();
    m_lineHeights.clear();
    m_full = &full;
    m_widestCharacter = 0;
    m_overhang = 0;
    m_selected = 0;
    LOGFONT font{};
    if (full.GetObject(sizeof font, &font) == 0) {
        m_lineHeights.assign(1, 0);
        return;
    }
    // A negative height asks for the character height rather than the cell's: keep the kind.
    const int sign = font.lfHeight < 0 ? -1 : 1;
    const int fullHeight = std::abs(font.lfHeight);
    // A font 16 pixels high gets fifteen smaller ones, at indexes 0 to 14, and FullHeight() gives
    // 16; a height of 0 or 1 gets none.
    m_fonts.reserve(fullHeight > 1 ? static_cast<size_t>(fullHeight - 1) : 0);
    for (int height = 1; height < fullHeight; ++height) {
        font.lfHeight = sign * height;
        CFont& smaller = m_fonts.emplace_back();
        smaller.CreateFontIndirect(&font);
    }
    m_lineHeights.assign(static_cast<size_t>(FullHeight()), 0);
    // A DC left from an earlier call is used again. When none can be made, m_selected stays 0 and
    // CanMeasure() answers false.
    if (m_measure.GetSafeHdc() == nullptr && !m_makeMeasuringDc(m_measure)) {
        m_measure.DeleteDC();
        return;
    }
    m_restore = m_measure.SelectObject(full);
    m_selected = FullHeight();
    TEXTMETRIC metrics{};
    m_measure.GetTextMetrics(&metrics);
    m_widestCharacter = metrics.tmMaxCharWidth;
    m_overhang = metrics.tmOverhang;
    m_lineHeights.back() = metrics.tmHeight;
}

const CFont* CSmallerFonts::Height(int height) const {
    if (height < 1 || height >= FullHeight()) {
        return nullptr;
    }
    return &m_fonts[static_cast<size_t>(height - 1)];
}

const CFont& CSmallerFonts::FontAt(int height) const {
    const CFont* smaller = Height(height);
    return smaller != nullptr ? *smaller : *m_full;
}

void CSmallerFonts::Select(int height) {
    if (height != m_selected) {
        ::SelectObject(m_measure.GetSafeHdc(), FontAt(height).m_hObject);
        m_selected = height;
    }
}

LONG CSmallerFonts::Width(int height, LPCWSTR text, int length) {
    Select(height);
    return m_measure.GetTextExtent(text, length).cx;
}

LONG CSmallerFonts::LineHeight(int height) {
    LONG& line = m_lineHeights[static_cast<size_t>(height - 1)];
    if (line == 0) {
        Select(height);
        TEXTMETRIC metrics{};
        m_measure.GetTextMetrics(&metrics);
        line = metrics.tmHeight;
    }
    return line;
}
