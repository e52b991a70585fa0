// The banker-drag calculators (Velmarin, Dranwick, Ostrelle) under test: a bet typed into the
// form's boxes in the order of the computation's tuples, the five result fields, and the
// table runners their window tests share.
#pragma once

#include "afx/app.h"
#include "afx/message_box.h"
#include "arith/rules.h"
#include "tests/windows/calculator/calculator_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calculator_test {

// Bet type, hit type, single bets, cost, prize.
inline constexpr std::array<int, 5> kBankerResultFields{1034, 1035, 1036, 1037, 1038};
using BankerResults = std::array<std::wstring, 5>;
inline const BankerResults kNoResults{};

using Inputs = std::vector<std::wstring>;

struct BankerRow {
    Inputs inputs;
    BankerResults shown;
};

// A bet that one of the form's own checks refuses with `message` (UTF-8, as the core has it).
struct CheckRow {
    Inputs inputs;
    std::string_view message;
};

// Texts typed into boxes over a query that was computed; the exchange refuses one of them and
// names it with `message`, with the focus on `refusedBox`.
struct RefusalRow {
    std::vector<std::pair<int, std::wstring>> typed;
    int refusedBox;
    CString message;
};

inline std::string Describe(const Inputs& inputs) {
    std::string text = "(";
    for (const std::wstring& input : inputs) {
        text += (text.size() > 1 ? ", " : "") + CString(input).ToUtf8();
    }
    return text + ")";
}

template <class Dialog>
class BankerWindow : public CalculatorWindow<Dialog> {
  protected:
    // The boxes in the order of the computation's tuples.
    explicit BankerWindow(std::vector<int> inputBoxes) : m_inputBoxes(std::move(inputBoxes)) {}

    void Query(const Inputs& inputs) const {
        EXPECT_EQ(inputs.size(), m_inputBoxes.size());
        for (size_t i = 0; i < inputs.size() && i < m_inputBoxes.size(); ++i) {
            this->Type(m_inputBoxes[i], inputs[i]);
        }
        this->ClickQuery();
    }
    BankerResults Shown() const { return ItemTexts(this->m_dialog, kBankerResultFields); }
    Inputs Boxes() const {
        Inputs texts;
        for (const int box : m_inputBoxes) {
            texts.push_back(this->Text(box));
        }
        return texts;
    }

    // One box of the form's own, captioned with the title, owned by the calculator, OK only.
    void ExpectOneBox(const afx::MessageBoxCapture& boxes, const CString& text) const {
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        const afx::MessageBoxCapture::Shown& box = boxes.Boxes()[0];
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, afx::ApplicationTitle());
        EXPECT_EQ(box.type, static_cast<UINT>(MB_OK));
        EXPECT_EQ(box.owner, this->m_dialog);
    }

    // Every row fills all five fields with no message, and the boxes keep what was typed.
    void ExpectEachRowComputed(std::span<const BankerRow> rows) const {
        const afx::MessageBoxCapture boxes;
        for (const BankerRow& row : rows) {
            SCOPED_TRACE(Describe(row.inputs));
            Query(row.inputs);
            EXPECT_EQ(Shown(), row.shown);
            EXPECT_EQ(Boxes(), row.inputs);
        }
        EXPECT_TRUE(boxes.Boxes().empty());
    }

    // Each check shows its own message and leaves the fields as they were: empty before the
    // first query, `previous` after it.
    void ExpectEachCheckRefused(std::span<const CheckRow> rows, const BankerRow& previous) const {
        for (const BankerResults& before : {kNoResults, previous.shown}) {
            for (const CheckRow& row : rows) {
                SCOPED_TRACE(Describe(row.inputs));
                if (before != kNoResults) {
                    Query(previous.inputs);
                    ASSERT_EQ(Shown(), previous.shown);
                }
                const afx::MessageBoxCapture boxes;
                Query(row.inputs);
                ExpectOneBox(boxes, CString::FromUtf8(row.message));
                EXPECT_EQ(Shown(), before);
                EXPECT_EQ(Boxes(), row.inputs);
            }
        }
    }

    // Over the cap: the message, then all five fields empty, bet and hit type included; the
    // boxes keep the bet as typed.
    void ExpectEachOverCap(std::span<const Inputs> bets, const BankerRow& previous) const {
        for (const Inputs& bet : bets) {
            SCOPED_TRACE(Describe(bet));
            Query(previous.inputs);
            ASSERT_EQ(Shown(), previous.shown);
            const afx::MessageBoxCapture boxes;
            Query(bet);
            ExpectOneBox(boxes, CString::FromUtf8(bet::kOverCapMessage));
            EXPECT_EQ(Shown(), kNoResults);
            EXPECT_EQ(Boxes(), bet);
        }
    }

    // The exchange's refusal stops the query: the library's message, the focus on the refused
    // box with its text selected, nothing computed and nothing written back, so every box
    // still reads as typed (the leading zeros of `previous` retyped as 0n included).
    void ExpectEachRefusal(std::span<const RefusalRow> rows, const BankerRow& previous) const {
        for (const RefusalRow& row : rows) {
            SCOPED_TRACE(row.message.ToUtf8());
            Query(previous.inputs);
            ASSERT_EQ(Shown(), previous.shown);
            for (size_t i = 0; i < m_inputBoxes.size(); ++i) {
                this->Type(m_inputBoxes[i], L"0" + previous.inputs[i]);
            }
            for (const auto& [box, text] : row.typed) {
                this->Type(box, text);
            }
            const Inputs typed = Boxes();
            const afx::MessageBoxCapture boxes;

            this->ClickQuery();

            ASSERT_EQ(boxes.Boxes().size(), 1u);
            EXPECT_EQ(boxes.Boxes()[0].text, row.message);
            EXPECT_EQ(::GetFocus(), this->Item(row.refusedBox));
            DWORD start = 1;
            DWORD end = 0;
            ::SendMessageW(this->Item(row.refusedBox), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                           reinterpret_cast<LPARAM>(&end));
            EXPECT_EQ(start, 0u);
            EXPECT_EQ(end, this->Text(row.refusedBox).size());
            EXPECT_EQ(Shown(), previous.shown);
            EXPECT_EQ(Boxes(), typed);
        }
    }

    // A real box of a failed check: while it is open, and after it, the fields still show
    // the previous results.
    void ExpectRealCheckBoxOverPreviousResults(const CheckRow& row,
                                               const BankerRow& previous) const {
        Query(previous.inputs);
        ASSERT_EQ(Shown(), previous.shown);
        BankerResults whileOpen;
        std::wstring boxText;
        const ModalBoxWatcher watcher(this->m_dialog, [&](HWND box) {
            whileOpen = Shown();
            boxText = ItemText(box, 0xFFFF);
            return ModalBoxWatcher::Closer{WM_COMMAND, IDOK, 0};
        });
        Query(row.inputs);
        EXPECT_EQ(watcher.Seen(), 1);
        EXPECT_EQ(boxText, CString::FromUtf8(row.message).str());
        EXPECT_EQ(whileOpen, previous.shown);
        EXPECT_EQ(Shown(), previous.shown);
    }

  private:
    std::vector<int> m_inputBoxes;
};

}  // namespace calculator_test
