// Whether a calculator's result fields show their whole texts on one line. The texts come from
// the core over the form's whole domain; the window is read back as the player sees it: the
// font a field uses for its text, the text's extent in that font, and the ink it leaves.
#pragma once

#include "afx/message_box.h"
#include "tests/windows/calculator/calculator_window.h"
#include "tests/windows/support/calculator_forms.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace calculator_test {

// For each result field of `form`, every text a computed bet of the form's whole domain shows
// there, with the first bet (in box order) that shows it.
using FieldTexts = std::map<std::wstring, forms::Values>;

inline std::vector<FieldTexts> DomainTexts(const forms::Form& form) {
    std::vector<FieldTexts> texts(form.resultFields.size());
    forms::Values values;
    for (const forms::InputBox& box : form.boxes) {
        values.push_back(box.field->min);
    }
    for (;;) {
        const forms::CoreAnswer answer = form.answer(values);
        if (answer.kind == forms::Answer::kComputed) {
            for (size_t field = 0; field < texts.size(); ++field) {
                texts[field].emplace(answer.shown.at(field), values);
            }
        }
        size_t box = 0;
        while (box < values.size() && values[box] == form.boxes[box].field->max) {
            values[box] = form.boxes[box].field->min;
            ++box;
        }
        if (box == values.size()) {
            return texts;
        }
        ++values[box];
    }
}

inline LOGFONTW LogFontOf(HFONT font) {
    LOGFONTW logFont{};
    ::GetObjectW(font, sizeof logFont, &logFont);
    return logFont;
}

inline HFONT FontOf(HWND field) {
    return reinterpret_cast<HFONT>(::SendMessageW(field, WM_GETFONT, 0, 0));
}

inline int ClientWidth(HWND field) {
    RECT client;
    ::GetClientRect(field, &client);
    return client.right;
}

// The columns of a field that the player sees its own text in: all of them but those that a
// visible window beside it (sharing more than half its rows) covers as well.
struct FreeColumns {
    LONG left = 0;
    LONG right = 0;

    // Whether a line `width` wide, centred as the field centres it, lies in these columns.
    bool Hold(HWND field, LONG width) const {
        const LONG start = (ClientWidth(field) - width) / 2;
        return start >= left && start + width <= right;
    }
};

inline FreeColumns FreeColumnsOf(HWND field) {
    RECT own;
    ::GetWindowRect(field, &own);
    FreeColumns free{0, own.right - own.left};
    for (HWND other = ::GetWindow(field, GW_HWNDFIRST); other != nullptr;
         other = ::GetWindow(other, GW_HWNDNEXT)) {
        RECT its;
        RECT common;
        ::GetWindowRect(other, &its);
        if (other == field || !::IsWindowVisible(other) || !::IntersectRect(&common, &its, &own) ||
            2 * (common.bottom - common.top) <= own.bottom - own.top) {
            continue;
        }
        if (its.left > own.left) {
            free.right = std::min(free.right, its.left - own.left);
        } else {
            free.left = std::max(free.left, its.right - own.left);
        }
    }
    return free;
}

// `text` on one line in `font`, measured with the font selected into the field's own DC.
struct Measured {
    SIZE extent{};
    TEXTMETRICW metrics{};
};

inline Measured Measure(HWND field, HFONT font, const std::wstring& text) {
    Measured measured;
    const HDC dc = ::GetDC(field);
    const HGDIOBJ old = ::SelectObject(dc, font);
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &measured.extent);
    ::GetTextMetricsW(dc, &measured.metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(field, dc);
    return measured;
}

// The width of `text` in a font like `like` but `height` pixels high, made here.
inline LONG WidthAtHeight(HWND field, LOGFONTW like, LONG height, const std::wstring& text) {
    like.lfHeight = height;
    const HFONT font = ::CreateFontIndirectW(&like);
    const LONG width = Measure(field, font, text).extent.cx;
    ::DeleteObject(font);
    return width;
}

// What a field shows its text in, and whether that is right: the field's full font when the
// text fits it, else the largest smaller height of the same face, weight and character set at
// which it fits; the text's extent in the font then used lies within the field's width.
struct FontCheck {
    LONG height = 0;  // of the font the text is shown in
    std::string fault;
};

inline FontCheck CheckFont(HWND field, HFONT full) {
    const std::wstring text = WindowText(field);
    const HFONT used = FontOf(field);
    const LOGFONTW fullFont = LogFontOf(full);
    const LOGFONTW usedFont = LogFontOf(used);
    FontCheck check{usedFont.lfHeight, {}};
    const int width = ClientWidth(field);
    const FreeColumns free = FreeColumnsOf(field);
    const LONG fullWidth = Measure(field, full, text).extent.cx;
    const LONG usedWidth = Measure(field, used, text).extent.cx;
    char fault[160] = {};
    if (free.Hold(field, fullWidth) && used != full) {
        std::snprintf(fault, sizeof fault, "fits at the full font (%ld of %d) but shown at %ld",
                      fullWidth, width, usedFont.lfHeight);
    } else if (std::wstring(usedFont.lfFaceName) != fullFont.lfFaceName ||
               usedFont.lfWeight != fullFont.lfWeight || usedFont.lfCharSet != fullFont.lfCharSet ||
               usedFont.lfItalic != fullFont.lfItalic ||
               usedFont.lfPitchAndFamily != fullFont.lfPitchAndFamily) {
        std::snprintf(fault, sizeof fault, "shown in another kind of font");
    } else if (usedFont.lfHeight <= 0 || usedFont.lfHeight > fullFont.lfHeight) {
        std::snprintf(fault, sizeof fault, "shown at height %ld", usedFont.lfHeight);
    } else if (usedWidth > width || !free.Hold(field, usedWidth)) {
        std::snprintf(fault, sizeof fault,
                      "%ld wide at height %ld in a field %d wide, free from %ld to %ld", usedWidth,
                      usedFont.lfHeight, width, free.left, free.right);
    } else if (used != full &&
               free.Hold(field, WidthAtHeight(field, usedFont, usedFont.lfHeight + 1, text))) {
        std::snprintf(fault, sizeof fault, "height %ld fits as well, shown at %ld",
                      usedFont.lfHeight + 1, usedFont.lfHeight);
    }
    check.fault = fault;
    return check;
}

// The pixels of a field as the screen shows them, once it has painted what is pending.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;

    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

inline Picture Capture(HDC source, int width, int height) {
    Picture picture{width, height, std::vector<COLORREF>(static_cast<size_t>(width * height))};
    const HDC memory = ::CreateCompatibleDC(source);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(source, width, height);
    const HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixels[static_cast<size_t>(y * width + x)] = ::GetPixel(memory, x, y);
        }
    }
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    return picture;
}

inline Picture ScreenPicture(HWND field) {
    ::RedrawWindow(field, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    afx_test::PumpMessages();
    RECT client;
    ::GetClientRect(field, &client);
    const HDC dc = ::GetDC(field);
    Picture picture = Capture(dc, client.right, client.bottom);
    ::ReleaseDC(field, dc);
    return picture;
}

// The field drawn into a memory DC of its size by WM_PRINTCLIENT, as a printout or a window
// animation asks for it.
inline Picture PrintedPicture(HWND field) {
    RECT client;
    ::GetClientRect(field, &client);
    const HDC screen = ::GetDC(field);
    const HDC memory = ::CreateCompatibleDC(screen);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
    ::ReleaseDC(field, screen);
    const HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::SendMessageW(field, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    Picture picture = Capture(memory, client.right, client.bottom);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    return picture;
}

// The smallest rectangle holding every pixel where `a` and `b` differ; empty when none does.
inline RECT Difference(const Picture& a, const Picture& b) {
    RECT box{a.width, a.height, -1, -1};
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                box = {std::min(box.left, static_cast<LONG>(x)),
                       std::min(box.top, static_cast<LONG>(y)),
                       std::max(box.right, static_cast<LONG>(x)),
                       std::max(box.bottom, static_cast<LONG>(y))};
            }
        }
    }
    return box;
}

// For EXPECT_TRUE: `a` and `b` are the same picture, or where they differ.
inline ::testing::AssertionResult SamePicture(const Picture& a, const Picture& b) {
    const RECT differ = Difference(a, b);
    if (differ.right < differ.left) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "they differ from " << differ.left << "," << differ.top
                                         << " to " << differ.right << "," << differ.bottom;
}

// The ink of `text` in `font` drawn alone at (0, 0), black on white: where its glyphs lie in
// its line, which the field's drawing must reproduce at the line's place.
inline RECT InkInLine(HWND field, HFONT font, const std::wstring& text) {
    const Measured measured = Measure(field, font, text);
    const int width = measured.extent.cx + measured.metrics.tmOverhang + 8;
    const int height = measured.metrics.tmHeight + 8;
    const HDC screen = ::GetDC(field);
    const HDC memory = ::CreateCompatibleDC(screen);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    ::ReleaseDC(field, screen);
    const HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
    const RECT all{0, 0, width, height};
    ::FillRect(memory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    const HGDIOBJ oldFont = ::SelectObject(memory, font);
    ::SetBkMode(memory, TRANSPARENT);
    ::SetTextColor(memory, RGB(0, 0, 0));
    ::TextOutW(memory, 0, 0, text.c_str(), static_cast<int>(text.size()));
    const Picture drawn = Capture(memory, width, height);
    ::SelectObject(memory, oldFont);
    ::SelectObject(memory, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    const Picture blank{
        width, height,
        std::vector<COLORREF>(static_cast<size_t>(width * height), RGB(255, 255, 255))};
    return Difference(drawn, blank);
}

// Whether the field's text is drawn whole, centred across the field, on the line whose middle
// is the middle of a full-height line at the field's top: its ink on screen (the field with the
// text against the field with none) is where the same text drawn alone puts it, moved there.
inline void ExpectDrawnOnItsLine(HWND field, HFONT full) {
    const std::wstring text = WindowText(field);
    ASSERT_FALSE(text.empty());
    const HFONT used = FontOf(field);
    const Picture shown = ScreenPicture(field);
    ::SetWindowTextW(field, L"");
    const Picture empty = ScreenPicture(field);
    ::SetWindowTextW(field, text.c_str());
    afx_test::PumpMessages();

    const RECT ink = Difference(shown, empty);
    const RECT alone = InkInLine(field, used, text);
    const Measured inUse = Measure(field, used, text);
    const Measured atFull = Measure(field, full, text);
    const LONG left = (ClientWidth(field) - inUse.extent.cx) / 2;
    const LONG top = (atFull.metrics.tmHeight - inUse.metrics.tmHeight) / 2;
    ASSERT_GE(ink.right, ink.left) << "no ink";
    const FreeColumns free = FreeColumnsOf(field);
    EXPECT_GE(ink.left, free.left) << "ink on a neighbour's columns";
    EXPECT_LT(ink.right, free.right) << "ink on a neighbour's columns";
    EXPECT_NEAR(ink.left, left + alone.left, 1);
    EXPECT_NEAR(ink.right, left + alone.right, 1);
    EXPECT_NEAR(ink.top, top + alone.top, 1);
    // A line as high as the full one may run past the field's bottom, as it always has.
    EXPECT_NEAR(ink.bottom, std::min(top + alone.bottom, static_cast<LONG>(shown.height - 1)), 1);
}

// The calculator `Dialog` of `form`, with the full font of each result field as it opened.
template <class Dialog>
class WholeTextWindow : public CalculatorWindow<Dialog> {
  protected:
    explicit WholeTextWindow(const forms::Form& form) : m_form(form) {}

    void SetUp() override {
        CalculatorWindow<Dialog>::SetUp();
        for (const int id : m_form.resultFields) {
            m_fullFonts.push_back(FontOf(this->Item(id)));
        }
    }

    static const std::vector<FieldTexts>& Texts(const forms::Form& form) {
        static std::map<const forms::Form*, std::vector<FieldTexts>> cache;
        auto found = cache.find(&form);
        if (found == cache.end()) {
            found = cache.emplace(&form, DomainTexts(form)).first;
        }
        return found->second;
    }

    // The text of field `field` over the domain that is widest at the field's full font.
    FieldTexts::const_iterator Widest(size_t field) const {
        const FieldTexts& texts = Texts(m_form)[field];
        const HWND item = this->Item(m_form.resultFields[field]);
        return std::max_element(texts.begin(), texts.end(), [&](const auto& a, const auto& b) {
            return Measure(item, m_fullFonts[field], a.first).extent.cx <
                   Measure(item, m_fullFonts[field], b.first).extent.cx;
        });
    }

    void QueryValues(const forms::Values& values) const {
        const afx::MessageBoxCapture boxes;
        for (size_t i = 0; i < m_form.boxes.size(); ++i) {
            if (m_form.boxes[i].typed) {
                this->Type(m_form.boxes[i].id, std::to_wstring(values[i]));
            }
        }
        this->ClickQuery();
        EXPECT_TRUE(boxes.Boxes().empty()) << "a computed bet shows no message";
    }

    // Every result field: its font and, unless it is empty, its ink.
    void ExpectEveryFieldWhole() const {
        for (size_t field = 0; field < m_form.resultFields.size(); ++field) {
            const HWND item = this->Item(m_form.resultFields[field]);
            SCOPED_TRACE(CString(WindowText(item)).ToUtf8());
            const FontCheck check = CheckFont(item, m_fullFonts[field]);
            EXPECT_EQ(check.fault, "");
            if (!WindowText(item).empty()) {
                ExpectDrawnOnItsLine(item, m_fullFonts[field]);
            }
        }
    }

    // The widest text of each field over the domain, at the field's full font, shown by a
    // query of the bet that brings it; every field is then checked. The widest texts and the
    // heights they are shown at go to the test's output.
    void ShowTheWidestTexts() const {
        const std::vector<FieldTexts>& texts = Texts(m_form);
        for (size_t field = 0; field < texts.size(); ++field) {
            const HWND item = this->Item(m_form.resultFields[field]);
            const auto widest = Widest(field);
            ASSERT_NE(widest, texts[field].end());
            QueryValues(widest->second);
            ASSERT_EQ(WindowText(item), widest->first);
            ExpectEveryFieldWhole();
            std::printf("widest in %d: %s, %ld px at the full height %ld, shown at height %ld\n",
                        m_form.resultFields[field], CString(widest->first).ToUtf8().c_str(),
                        Measure(item, m_fullFonts[field], widest->first).extent.cx,
                        LogFontOf(m_fullFonts[field]).lfHeight, LogFontOf(FontOf(item)).lfHeight);
        }
    }

    // Every text of every field over the domain, given to the field directly: each in the
    // right font, within the field's width.
    void FitEveryTextOfTheDomain() const {
        const std::vector<FieldTexts>& texts = Texts(m_form);
        for (size_t field = 0; field < texts.size(); ++field) {
            const HWND item = this->Item(m_form.resultFields[field]);
            std::map<LONG, int> heights;
            int faults = 0;
            for (const auto& [text, values] : texts[field]) {
                ::SetWindowTextW(item, text.c_str());
                const FontCheck check = CheckFont(item, m_fullFonts[field]);
                ++heights[check.height];
                if (!check.fault.empty() && ++faults <= 5) {
                    ADD_FAILURE() << m_form.resultFields[field] << " " << CString(text).ToUtf8()
                                  << ": " << check.fault;
                }
            }
            EXPECT_EQ(faults, 0) << "texts of field " << m_form.resultFields[field];
            std::printf("field %d: %zu texts;", m_form.resultFields[field], texts[field].size());
            for (const auto& [height, count] : heights) {
                std::printf(" %d at %ld", count, height);
            }
            std::printf("\n");
        }
    }

    // After the widest text of each field, the texts of a short bet: each at the height its
    // text needs, some larger than before, the full font itself where the text fits it; then
    // a one-figure text in every field, which fits each at its full font.
    void ShortTextAfterTheWidest(const forms::Values& shortBet) const {
        const size_t fields = m_form.resultFields.size();
        std::vector<LONG> before;
        for (size_t field = 0; field < fields; ++field) {
            const HWND item = this->Item(m_form.resultFields[field]);
            ::SetWindowTextW(item, Widest(field)->first.c_str());
            before.push_back(LogFontOf(FontOf(item)).lfHeight);
        }
        QueryValues(shortBet);
        int grown = 0;
        for (size_t field = 0; field < fields; ++field) {
            const HWND item = this->Item(m_form.resultFields[field]);
            const std::wstring text = WindowText(item);
            SCOPED_TRACE(CString(text).ToUtf8());
            EXPECT_EQ(CheckFont(item, m_fullFonts[field]).fault, "");
            if (FreeColumnsOf(item).Hold(item, Measure(item, m_fullFonts[field], text).extent.cx)) {
                EXPECT_EQ(FontOf(item), m_fullFonts[field]);
            }
            grown += LogFontOf(FontOf(item)).lfHeight > before[field] ? 1 : 0;
            ExpectDrawnOnItsLine(item, m_fullFonts[field]);
        }
        EXPECT_GT(grown, 0) << "no field went from a smaller height to a larger one";
        for (size_t field = 0; field < fields; ++field) {
            const HWND item = this->Item(m_form.resultFields[field]);
            ::SetWindowTextW(item, L"1");
            EXPECT_EQ(FontOf(item), m_fullFonts[field]) << m_form.resultFields[field];
            ExpectDrawnOnItsLine(item, m_fullFonts[field]);
        }
    }

    // A bet and what it shows in one field, as a player reads it.
    struct Example {
        forms::Values values;  // in the order of the form's boxes
        int field;
        const wchar_t* shown;
    };
    void ShowWhole(const Example& example) const {
        QueryValues(example.values);
        EXPECT_EQ(this->Text(example.field), example.shown);
        ExpectEveryFieldWhole();
    }

    const forms::Form& m_form;
    std::vector<HFONT> m_fullFonts;  // in the order of the form's result fields
};

}  // namespace calculator_test
