// JSON values as betcalc's answers hold them, and the one writer that turns them into text for
// the command line and the page alike.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace betcalc::json {

// An amount of yuan held in cents, so that it is written exactly: 8000, 8000.5 or 8000.05.
struct Cents {
    int64_t value = 0;
};

// A number with a fixed count of decimal places held as an integer, written exactly and without
// trailing zeros: {5123, 4} is 0.5123.
struct Decimal {
    int64_t value = 0;
    int32_t places = 0;
};

class Value;
using Array = std::vector<Value>;
using Member = std::pair<std::string, Value>;

// Members keep the order they were added in: the order of the answer's keys.
class Object {
  public:
    Object() = default;
    Object(std::initializer_list<Member> members);

    Object& Add(std::string key, Value value);
    // The member's value, or nullptr when the object has no such key.
    const Value* Find(std::string_view key) const;

    // Defined below Value, which a member must be complete to be looked at.
    bool empty() const;
    std::vector<Member>::const_iterator begin() const;
    std::vector<Member>::const_iterator end() const;

  private:
    std::vector<Member> members_;
};

class Value {
  public:
    using Data =
        std::variant<std::nullptr_t, bool, int64_t, Cents, Decimal, std::string, Array, Object>;

    Value() : data_(nullptr) {}
    Value(std::nullptr_t) : data_(nullptr) {}
    // Exactly bool, so that a pointer does not turn into one.
    template <std::same_as<bool> Flag>
    Value(Flag flag) : data_(flag) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool> && !std::same_as<Integer, char>) Value(Integer number)
        : data_(static_cast<int64_t>(number)) {}
    Value(Cents amount) : data_(amount) {}
    Value(Decimal number) : data_(number) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(Array items) : data_(std::move(items)) {}
    Value(Object members) : data_(std::move(members)) {}

    const Data& data() const { return data_; }
    // The value as that type, or nullptr when it holds another.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&data_);
    }

  private:
    Data data_;
};

inline bool Object::empty() const {
    return members_.empty();
}

inline std::vector<Member>::const_iterator Object::begin() const {
    return members_.begin();
}

inline std::vector<Member>::const_iterator Object::end() const {
    return members_.end();
}

// One line of JSON with ", " and ": " between the parts. A text's bytes that are not UTF-8 are
// written as U+FFFD, each broken sequence once, so that the answer is valid JSON whatever the
// arguments held.
std::string Write(const Value& value);

// The decimal text of an amount in cents, as Write gives it.
std::string CentsText(Cents amount);

// The text of a decimal number, as Write gives it.
std::string DecimalText(Decimal number);

}  // namespace betcalc::json
