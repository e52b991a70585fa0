// Bad input typed into each real calculator program from this separate program: 10,000
// characters pasted into a box, control characters, full-width digits, a 30-digit number, and
// the readable oddities, leading zeros and blanks around the digits, each in the first and in
// the last box that the form's exchange reads. An unreadable text gets the library's message
// with the focus on its box; a readable one is read as the number it is. Afterwards every field
// shows what the core computes from what was read, with nothing left over from the query
// before, and the program goes on answering.
#include "afx/string.h"
#include "calculator_programs.h"
#include "tests/windows/bad_input/remote_calculator.h"
#include "tests/windows/support/window_model.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace bad_input_test {
namespace {

// A bad text standing in for `value`, and whether the exchange reads it as that value or as
// no number at all.
struct BadText {
    const char* name;
    std::wstring (*make)(const std::wstring& value);
    bool readable;
};

std::wstring Padded(const std::wstring& value, size_t length, wchar_t pad) {
    return std::wstring(length - value.size(), pad) + value;
}

const BadText kBadTexts[] = {
    {"10,000 nines", [](const std::wstring&) { return std::wstring(10000, L'9'); }, false},
    {"10,000 letters", [](const std::wstring&) { return std::wstring(10000, L'x'); }, false},
    {"a control character before the digits",
     [](const std::wstring& value) { return L"\x01" + value; }, false},
    {"escape after the digits", [](const std::wstring& value) { return value + L"\x1b"; }, false},
    {"delete amid the digits", [](const std::wstring& value) { return L"1\x7f" + value; }, false},
    {"full-width digits",
     [](const std::wstring& value) {
         std::wstring wide;
         for (const wchar_t digit : value) {
             wide += static_cast<wchar_t>(L'０' + (digit - L'0'));
         }
         return wide;
     },
     false},
    {"full-width 12", [](const std::wstring&) { return std::wstring(L"１２"); }, false},
    {"a 30-digit number",
     [](const std::wstring&) { return std::wstring(L"123456789012345678901234567890"); }, false},
    {"leading zeros", [](const std::wstring& value) { return L"00" + value; }, true},
    {"blanks around", [](const std::wstring& value) { return L" " + value + L" "; }, true},
    {"30 digits of leading zeros",
     [](const std::wstring& value) { return Padded(value, 30, L'0'); }, true},
    {"10,000 characters of leading zeros",
     [](const std::wstring& value) { return Padded(value, 10000, L'0'); }, true},
    {"10,000 characters of blanks before",
     [](const std::wstring& value) { return Padded(value, 10000, L' '); }, true},
};

struct Program {
    const forms::Form& (*form)();
    const wchar_t* path;
};

// Names the program in the test's name and trace.
void PrintTo(const Program& program, std::ostream* out) {
    *out << CString(program.form().program).ToUtf8();
}

class BadInput : public ::testing::TestWithParam<Program> {
  protected:
    void SetUp() override { ASSERT_TRUE(m_calculator.Opened()) << "the window did not show"; }

    // Types `bet` into the boxes, `text` instead of the value in box `target` (an index in
    // exchange order), queries, and compares the program with the model.
    void ExpectQuery(const forms::Values& bet, size_t target, const std::wstring& text,
                     forms::Reading reading) {
        std::vector<forms::Reading> readings(bet.begin(), bet.end());
        readings[target] = reading;
        for (size_t i = 0; i < m_form.boxes.size(); ++i) {
            if (m_form.boxes[i].typed) {
                m_calculator.Type(m_form.boxes[i].id, i == target ? text : std::to_wstring(bet[i]));
            }
        }
        ASSERT_EQ(m_calculator.TextLength(m_form.boxes[target].id), text.size())
            << "the box did not take the whole text";
        const forms::Expectation expected = m_model.Query(readings);

        EXPECT_EQ(m_calculator.Query(), expected.messages);

        EXPECT_EQ(m_calculator.Shown(), expected.shown);
        if (expected.boxes) {
            for (size_t i = 0; i < m_form.boxes.size(); ++i) {
                EXPECT_EQ(m_calculator.Text(m_form.boxes[i].id),
                          std::to_wstring((*expected.boxes)[i]))
                    << "box " << m_form.boxes[i].id;
            }
        }
        if (expected.refusal != forms::Refusal::kNone) {
            EXPECT_EQ(m_calculator.FocusedId(), m_form.boxes[target].id);
        }
    }

    void ExpectQuery(const forms::Values& bet) {
        ExpectQuery(bet, 0, std::to_wstring(bet[0]), bet[0]);
    }

    const forms::Form& m_form = GetParam().form();
    RemoteCalculator m_calculator{m_form, GetParam().path};
    forms::WindowModel m_model{m_form};
};

TEST_P(BadInput, UnreadableTextsGetTheLibrarysMessageAndReadableOnesTheirNumber) {
    std::vector<size_t> typed;
    for (size_t i = 0; i < m_form.boxes.size(); ++i) {
        if (m_form.boxes[i].typed) {
            typed.push_back(i);
        }
    }
    const forms::Values& bet = m_form.dearestEvaluated;
    for (const size_t target : {typed.front(), typed.back()}) {
        for (const BadText& bad : kBadTexts) {
            SCOPED_TRACE(testing::Message() << bad.name << " in box " << m_form.boxes[target].id);
            // Results of another bet on screen first, so that a field left unwritten shows.
            ExpectQuery(m_form.opening);
            const std::wstring value = std::to_wstring(bet[target]);
            ExpectQuery(bet, target, bad.make(value),
                        bad.readable ? forms::Reading(bet[target]) : std::nullopt);
        }
    }
    EXPECT_TRUE(m_calculator.StillRunning());
}

INSTANTIATE_TEST_SUITE_P(Programs, BadInput,
                         testing::Values(Program{&forms::Quorvane, kQuorvaneExe},
                                         Program{&forms::Velmarin, kVelmarinExe},
                                         Program{&forms::Dranwick, kDranwickExe},
                                         Program{&forms::Ostrelle, kOstrelleExe}),
                         [](const testing::TestParamInfo<Program>& program) {
                             return CString(program.param.form().program).ToUtf8();
                         });

}  // namespace
}  // namespace bad_input_test
