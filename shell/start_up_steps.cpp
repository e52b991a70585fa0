/*
 * Charges performance-counter ticks to the start-up steps of the StartUpSteps object active on the
 * calling thread. Construction puts an object in front of the one before and destruction brings
 * that one back, so nested objects must end in reverse order, on the thread that made them.
 */
#include "shell/start_up_steps.h"

namespace shell {
namespace {

thread_local StartUpSteps* t_active = nullptr;

LONGLONG Now() {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// Indexed by the enumerator's value, so the order must follow StartUpStep.
constexpr std::array<std::string_view, kStartUpStepCount> kNames{
    "object and icon load",  "template", "first exchange", "background",   "region",
    "About entry and icons", "fonts",    "smaller fonts",  "result cells", "first paint"};

}  // namespace

std::string_view StartUpStepName(StartUpStep step) {
    return kNames[static_cast<std::size_t>(step)];
}

StartUpSteps::StartUpSteps() : m_last(Now()), m_outer(t_active) {
    t_active = this;
}

StartUpSteps::~StartUpSteps() {
    t_active = m_outer;
}

double StartUpSteps::Milliseconds(StartUpStep step) const {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(m_ticks[static_cast<std::size_t>(step)]) /
           static_cast<double>(frequency.QuadPart);
}

void StartUpSteps::Ended(StartUpStep step) {
    if (t_active == nullptr) {
        return;
    }
    const LONGLONG now = Now();
    // With a start at tick 100 and ends at 250 and 300, the steps get 150 and 50; a step ended
    // twice gets the sum.
    t_active->m_ticks[static_cast<std::size_t>(step)] += now - t_active->m_last;
    t_active->m_last = now;
}

}  // namespace shell
