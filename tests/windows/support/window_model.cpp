/*
 * Predicts what a calculator window shows after a query, with no window involved. Query walks the
 * readings in exchange order, then asks the form's answer function about the values gathered.
 * Values and result texts persist from one query to the next, so a test must make its queries in
 * the order the window gets them.
 */
#include "tests/windows/support/window_model.h"

#include "afx/data_exchange.h"

#include <cwchar>
#include <iterator>

namespace forms {

std::wstring NotANumberMessage() {
    return afx::kNotAnUnsignedNumber;
}

std::wstring RangeMessage(const bet::InputField& field) {
    wchar_t text[128] = {};
    std::swprintf(text, std::size(text), afx::kUnsignedOutOfRange, field.min, field.max);
    return text;
}

// Keeps a reference to the form, which must outlive the model.
WindowModel::WindowModel(const Form& form)
    : m_form(form), m_values(form.opening), m_shown(form.resultFields.size()) {}

Expectation WindowModel::Query(std::span<const Reading> readings) {
    Expectation expected;
    // The exchange stops at the first refused box: an unreadable text leaves its value as it
    // was, a number out of range is stored before it is refused.
    for (size_t i = 0; i < m_form.boxes.size(); ++i) {
        if (!readings[i]) {
            expected.refusal = Refusal::kUnreadable;
            expected.messages.push_back(NotANumberMessage());
            break;
        }
        m_values[i] = *readings[i];
        if (!m_form.boxes[i].field->Accepts(m_values[i])) {
            expected.refusal = Refusal::kOutOfRange;
            expected.messages.push_back(RangeMessage(*m_form.boxes[i].field));
            break;
        }
    }
    if (expected.refusal == Refusal::kNone || m_form.computesAfterRefusal) {
        const CoreAnswer answer = m_form.answer(m_values);
        expected.answer = answer.kind;
        if (!answer.message.empty()) {
            expected.messages.push_back(answer.message);
        }
        // After a failed check m_shown still holds the texts of the last answer that wrote them.
        if (answer.kind != Answer::kCheckFailed) {
            m_shown = answer.shown;
        }
        m_values = answer.kept;
        expected.boxes = m_values;
    }
    expected.shown = m_shown;
    return expected;
}

}  // namespace forms
