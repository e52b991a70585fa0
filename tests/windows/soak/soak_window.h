// The soak of a calculator window, in the test's own thread: thousands of random queries,
// About-box openings and minimise/restore cycles through the real window, after which it still
// answers like the core and holds no more GDI objects or windows than before. The suite runs
// the short form; BET_SOAK=long runs the long one.
#pragma once

#include "afx/app.h"
#include "afx/message_box.h"
#include "shell/resource_ids.h"
#include "tests/windows/calculator/calculator_window.h"
#include "tests/windows/soak/live_resources.h"
#include "tests/windows/soak/random_input.h"
#include "tests/windows/support/window_model.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace soak_test {

struct SoakLengths {
    int queries;
    int aboutOpenings;
    int minimiseCycles;
};

// An unset variable or any value other than exactly "long" gives the short form. The null test has
// to come first, since a string_view cannot be built from a null pointer.
inline SoakLengths Lengths() {
    const char* form = std::getenv("BET_SOAK");
    if (form != nullptr && std::string_view(form) == "long") {
        return {10000, 1000, 1000};
    }
    return {300, 30, 30};
}

// What the random queries reached, so that a soak that never met a case does not pass.
struct Coverage {
    // Each query adds one to the count of its refusal kind, whichever that is.
    std::map<forms::Refusal, int> refusals;
    std::map<forms::Answer, int> answers;
    std::set<std::wstring> messages;

    void Count(const forms::Expectation& expected) {
        ++refusals[expected.refusal];
        // An expectation may carry no answer; then nothing is counted here.
        if (expected.answer) {
            ++answers[*expected.answer];
        }
        messages.insert(expected.messages.begin(), expected.messages.end());
    }
};

// The lines the benchmark script gathers for its report.
inline void Report(const forms::Form& form, const char* what, int count,
                   std::chrono::steady_clock::time_point start) {
    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    std::printf("soak: %s %d %s in %.1f s\n", CString(form.program).ToUtf8().c_str(), count, what,
                elapsed.count());
}

// Runs one form's dialog through three soaks of the same shape: bring the window to a settled
// state, record its live resources, repeat one action many times, compare, and query once more. A
// derived fixture picks the dialog class and the matching form; the two must belong together,
// since the boxes and results are reached by the form's ids. Members of the base are written with
// this-> because the base depends on the template parameter.
template <class Dialog>
class SoakWindow : public calculator_test::CalculatorWindow<Dialog> {
  protected:
    // Only a reference is kept, so the form must outlive the fixture.
    explicit SoakWindow(const forms::Form& form) : m_form(form) {}

    void SetUp() override {
        calculator_test::CalculatorWindow<Dialog>::SetUp();
        // The About box is owned by the main window, whichever window is active.
        m_app.m_pMainWnd = &this->m_calculator;
    }

    void SoakQueries() {
        const SoakLengths lengths = Lengths();
        const auto start = std::chrono::steady_clock::now();
        afx::MessageBoxCapture boxes;
        // One model goes through the whole run beside the one window, and both get the same bets
        // in the same order.
        forms::WindowModel model(m_form);
        // The seed is fixed, so the query number in a failure message leads to the same bet on the
        // next run.
        RandomInput input(m_form, 20261218);
        Coverage coverage;
        // Filled in after query 0, as the baseline for the comparison after the loop.
        LiveResources afterFirst;
        for (int query = 0; query < lengths.queries; ++query) {
            const TypedBet bet = input.Next();
            for (size_t i = 0; i < m_form.boxes.size(); ++i) {
                if (m_form.boxes[i].typed) {
                    this->Type(m_form.boxes[i].id, bet.texts[i]);
                }
            }
            const forms::Expectation expected = model.Query(bet.readings);
            // Cleared before the click, so that the messages compared below belong to this query
            // alone.
            boxes.Clear();

            this->ClickQuery();

            const std::string trace = "query " + std::to_string(query) + " " + Describe(bet);
            // The assertions leave the soak at the first mismatch, so the trace names the query
            // where window and model parted.
            ASSERT_EQ(Messages(boxes), expected.messages) << trace;
            ASSERT_EQ(Shown(), expected.shown) << trace;
            // The boxes are compared only when the model states their contents. Texts gives plain
            // decimals, so a box typed as "07" must by then read "7".
            if (expected.boxes) {
                ASSERT_EQ(BoxTexts(), Texts(*expected.boxes)) << trace;
            }
            coverage.Count(expected);
            // The baseline comes after the first query, so what that query creates once and keeps
            // does not count as left behind.
            if (query == 0) {
                afterFirst = LiveResources::Now();
            }
        }
        EXPECT_EQ(LiveResources::Now(), afterFirst);
        ExpectStillAnswers();

        // Looking up a kind that never occurred yields 0 and fails, just as it should for a case
        // the random bets did not reach.
        EXPECT_GT(coverage.refusals[forms::Refusal::kUnreadable], 0);
        EXPECT_GT(coverage.refusals[forms::Refusal::kOutOfRange], 0);
        EXPECT_GT(coverage.answers[forms::Answer::kComputed], 0);
        EXPECT_GT(coverage.answers[forms::Answer::kOverCap], 0);
        // Each message the form lists as reachable must have come up at least once; an empty list
        // asks for nothing.
        for (const std::wstring& check : m_form.reachableChecks) {
            EXPECT_TRUE(coverage.messages.contains(check)) << CString(check).ToUtf8();
        }
        Report(m_form, "random queries", lengths.queries, start);
    }

    void SoakAboutBox() {
        const int openings = Lengths().aboutOpenings;
        const auto start = std::chrono::steady_clock::now();
        // Puts known results on show and gets the effects of a first query over with before the
        // resources are counted.
        QueryDearest();
        const std::vector<std::wstring> shown = Shown();
        const LiveResources before = LiveResources::Now();
        for (int opening = 0; opening < openings; ++opening) {
            // The watcher must exist before the command is sent, because SendMessageW comes back
            // only once the command has been handled. A new one for each opening lets Seen() be
            // compared with 1.
            const calculator_test::ModalBoxWatcher watcher(
                this->m_dialog, [](HWND) { return calculator_test::ModalBoxWatcher::Closer{}; });
            ::SendMessageW(this->m_dialog, WM_SYSCOMMAND, shell::kAboutCommand, 0);
            ASSERT_EQ(watcher.Seen(), 1) << "opening " << opening;
        }
        // Messages still waiting are handled first, so that the count is taken of a settled
        // window.
        afx_test::PumpMessages();
        EXPECT_EQ(LiveResources::Now(), before);
        EXPECT_EQ(Shown(), shown);
        ExpectStillAnswers();
        Report(m_form, "About-box openings", openings, start);
    }

    void SoakMinimise() {
        const int cycles = Lengths().minimiseCycles;
        const auto start = std::chrono::steady_clock::now();
        QueryDearest();
        const std::vector<std::wstring> shown = Shown();
        const LiveResources before = LiveResources::Now();
        for (int cycle = 0; cycle < cycles; ++cycle) {
            ::ShowWindow(this->m_dialog, SW_MINIMIZE);
            // The minimised window paints its icon itself.
            ::RedrawWindow(this->m_dialog, nullptr, nullptr,
                           RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            afx_test::PumpMessages();
            // Checking both states proves that a cycle took place; a window that ignored the
            // commands would otherwise pass with nothing left behind.
            ASSERT_TRUE(::IsIconic(this->m_dialog)) << "cycle " << cycle;
            ::ShowWindow(this->m_dialog, SW_RESTORE);
            afx_test::PumpMessages();
            ASSERT_FALSE(::IsIconic(this->m_dialog)) << "cycle " << cycle;
        }
        EXPECT_EQ(LiveResources::Now(), before);
        EXPECT_EQ(Shown(), shown);
        ExpectStillAnswers();
        Report(m_form, "minimise/restore cycles", cycles, start);
    }

  private:
    static std::vector<std::wstring> Messages(const afx::MessageBoxCapture& boxes) {
        std::vector<std::wstring> texts;
        for (const afx::MessageBoxCapture::Shown& box : boxes.Boxes()) {
            texts.push_back(box.text.str());
        }
        return texts;
    }
    static std::vector<std::wstring> Texts(const forms::Values& values) {
        std::vector<std::wstring> texts;
        for (const uint32_t value : values) {
            texts.push_back(std::to_wstring(value));
        }
        return texts;
    }

    // The texts come in the order of resultFields, which must be the order in which the form's
    // answer function fills `shown`.
    std::vector<std::wstring> Shown() const {
        std::vector<std::wstring> shown;
        for (const int id : m_form.resultFields) {
            shown.push_back(this->Text(id));
        }
        return shown;
    }
    std::vector<std::wstring> BoxTexts() const {
        std::vector<std::wstring> texts;
        for (const forms::InputBox& box : m_form.boxes) {
            texts.push_back(this->Text(box.id));
        }
        return texts;
    }

    // Types the form's dearestEvaluated bet, leaving out untyped boxes, and expects no message
    // box. The soaks use it both to set up a known display and, at the end, to test that the
    // window still works.
    void QueryDearest() {
        const afx::MessageBoxCapture boxes;
        const forms::Values& bet = m_form.dearestEvaluated;
        for (size_t i = 0; i < m_form.boxes.size(); ++i) {
            if (m_form.boxes[i].typed) {
                this->Type(m_form.boxes[i].id, std::to_wstring(bet[i]));
            }
        }
        this->ClickQuery();
        EXPECT_TRUE(boxes.Boxes().empty());
    }

    // The window still takes a query and shows what the core computes for it.
    void ExpectStillAnswers() {
        QueryDearest();
        EXPECT_EQ(Shown(), m_form.answer(m_form.dearestEvaluated).shown);
    }

    const forms::Form& m_form;
    CWinApp m_app;
};

}  // namespace soak_test
