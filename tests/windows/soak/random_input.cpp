/*
 * Draws a text for each typed box together with the number it should be read as, so that a window
 * can be given the texts and a model the readings. Next first fills the typed boxes with values in
 * range and then overwrites up to two of them with refused ones. All draws share one generator, so
 * adding or reordering a draw changes the bets that follow for the same seed.
 */
#include "tests/windows/soak/random_input.h"

#include "afx/string.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace soak_test {
namespace {

// Texts the exchange cannot read as an unsigned 32-bit number.
constexpr const wchar_t* kNoNumber[] = {L"",
                                        L" ",
                                        L"x",
                                        L"1a",
                                        L"-1",
                                        L"+3",
                                        L"3.0",
                                        L"1 2",
                                        L"１２",
                                        L"4294967296",
                                        L"99999999999999999999"};

}  // namespace

int RandomInput::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

uint32_t RandomInput::UniformValue(uint32_t low, uint32_t high) {
    return std::uniform_int_distribution<uint32_t>(low, high)(m_random);
}

void RandomInput::DrawInRange(const bet::InputField& field, std::wstring& text,
                              forms::Reading& reading) {
    const uint32_t value = UniformValue(field.min, field.max);
    reading = value;
    text = std::to_wstring(value);
    // One text in twenty gets a leading zero and one in twenty gets blanks: 7 becomes "07" or " 7
    // ", and the reading stays 7.
    const int style = Uniform(0, 19);
    if (style == 0) {
        text = L"0" + text;
    } else if (style == 1) {
        text = L" " + text + L" ";
    }
}

void RandomInput::DrawRefused(const bet::InputField& field, std::wstring& text,
                              forms::Reading& reading) {
    if (Uniform(0, 1) == 0) {
        text = Pick(kNoNumber);
        // No value in the reading stands for a text that is not a number.
        reading.reset();
        return;
    }
    constexpr uint32_t kLargest = std::numeric_limits<uint32_t>::max();
    // For a range of 1 to 33 the candidates are 34, 35 to 10034, the largest value and 0. A range
    // starting at 0 has nothing below it, so the largest value fills that place too. The sums must
    // fit in 32 bits, or they would wrap round to small numbers.
    const std::array<uint32_t, 4> outside{field.max + 1, field.max + 1 + UniformValue(1, 10000),
                                          kLargest, field.min > 0 ? field.min - 1 : kLargest};
    reading = Pick(outside);
    text = std::to_wstring(*reading);
}

TypedBet RandomInput::Next() {
    const size_t boxes = m_form.boxes.size();
    TypedBet bet{std::vector<std::wstring>(boxes), std::vector<forms::Reading>(boxes)};
    std::vector<size_t> typed;
    for (size_t i = 0; i < boxes; ++i) {
        if (m_form.boxes[i].typed) {
            DrawInRange(*m_form.boxes[i].field, bet.texts[i], bet.readings[i]);
            typed.push_back(i);
        } else {
            bet.readings[i] = m_form.opening[i];
        }
    }
    // Mostly a bet in range, which the form's own checks and the cap then judge.
    const int chance = Uniform(0, 99);
    // 65 bets in 100 have no refused box, 30 have one and 5 have two.
    const size_t refused = chance < 65 ? 0 : chance < 95 ? 1 : 2;
    // Taking the front of a shuffled list gives distinct boxes, so a second refusal does not
    // overwrite the first.
    std::shuffle(typed.begin(), typed.end(), m_random);
    for (size_t i = 0; i < refused && i < typed.size(); ++i) {
        DrawRefused(*m_form.boxes[typed[i]].field, bet.texts[typed[i]], bet.readings[typed[i]]);
    }
    return bet;
}

std::string Describe(const TypedBet& bet) {
    std::string text = "(";
    for (size_t i = 0; i < bet.texts.size(); ++i) {
        text += (i > 0 ? ", \"" : "\"") + CString(bet.texts[i]).ToUtf8() + "\"";
    }
    return text + ")";
}

}  // namespace soak_test
