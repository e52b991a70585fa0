// Random texts for a form's boxes from a fixed seed, each with what the data exchange reads
// from it: mostly numbers in range (now and then with leading zeros or blanks around them), and
// in some queries one or two boxes out of range or holding no number at all.
#pragma once

#include "tests/windows/support/window_model.h"

#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace soak_test {

struct TypedBet {
    std::vector<std::wstring> texts;       // per box in exchange order; empty when not typed
    std::vector<forms::Reading> readings;  // an untyped box reads its opening value
};

class RandomInput {
  public:
    RandomInput(const forms::Form& form, unsigned seed) : m_form(form), m_random(seed) {}

    TypedBet Next();

  private:
    int Uniform(int low, int high);
    template <class Items>
    const auto& Pick(const Items& items) {
        return items[static_cast<size_t>(Uniform(0, static_cast<int>(std::size(items)) - 1))];
    }
    uint32_t UniformValue(uint32_t low, uint32_t high);
    void DrawInRange(const bet::InputField& field, std::wstring& text, forms::Reading& reading);
    void DrawRefused(const bet::InputField& field, std::wstring& text, forms::Reading& reading);

    const forms::Form& m_form;
    std::mt19937 m_random;
};

// "(text, text, ...)" for a failure message.
std::string Describe(const TypedBet& bet);

}  // namespace soak_test
