#pragma once

#include <compare>
#include <optional>
#include <string>

/// Why a step of a formula gave no number.
struct Failure {
    enum class Cause { DivisionByZero, NegativeRoot, NotANumber, TooLarge };

    Cause cause;
    std::string field = {};  ///< For `NotANumber`: what the unreadable field is called.
};

/// How many decimals a value is rounded to.
struct Decimals {
    int count;
};

/// What formulas compute with: a finite double, or the first failure on the way to it.
///
/// Every operation checks its result and hands a failure on, so that formulas need no checks of
/// their own and an overflow in a divisor (x / ∞ = 0) cannot pass for an answer.
class Number {
public:
    /// Implicit, so that constants can stand in a formula as they are.
    Number(double value);
    explicit Number(Failure failure);

    const std::optional<Failure>& Failed() const { return failure_; }

    /// Meaningful only if the number has not failed.
    double Value() const { return value_; }

    /// A failed number equals nothing, so it is never taken for a missing one. One that was typed
    /// too large keeps its sign.
    bool operator==(double other) const { return value_ == other; }
    std::partial_ordering operator<=>(double other) const { return value_ <=> other; }

private:
    double value_;
    std::optional<Failure> failure_;
};

Number operator+(const Number& a, const Number& b);
Number operator-(const Number& a, const Number& b);
Number operator*(const Number& a, const Number& b);
Number operator/(const Number& a, const Number& b);

Number Square(const Number& x);
Number Root(const Number& x);
Number Sin(const Number& radians);
Number Cos(const Number& radians);
Number RoundDecimals(const Number& x, Decimals decimals);
