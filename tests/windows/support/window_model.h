// What a calculator window should show after each query, worked out from the core and the
// rules of the data exchange alone: the message boxes in their order, the result fields and,
// where the form writes them back, what the input boxes read.
#pragma once

#include "tests/windows/support/calculator_forms.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace forms {

// A box's text as the exchange reads it: its number, or nothing when the text is no number.
using Reading = std::optional<uint32_t>;

enum class Refusal { kNone, kUnreadable, kOutOfRange };

struct Expectation {
    Refusal refusal = Refusal::kNone;
    std::optional<Answer> answer;        // none when a banker form stopped at the refusal
    std::vector<std::wstring> messages;  // every message box, in the order they show
    std::vector<std::wstring> shown;     // the result fields afterwards
    // What the boxes read afterwards where the form writes its values back; left open after a
    // refusal that stops a banker form.
    std::optional<Values> boxes;
};

// The library's own messages.
std::wstring NotANumberMessage();
std::wstring RangeMessage(const bet::InputField& field);

class WindowModel {
  public:
    explicit WindowModel(const Form& form);

    // One reading per box, in exchange order.
    Expectation Query(std::span<const Reading> readings);

  private:
    const Form& m_form;
    Values m_values;                    // the form's members behind the boxes
    std::vector<std::wstring> m_shown;  // empty texts until the first answer
};

}  // namespace forms
