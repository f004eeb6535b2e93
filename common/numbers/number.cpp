/*
 * Lets formulas run on plain doubles while a failure passes through untouched. The operators and
 * functions hand their arithmetic to Apply, which skips it if an operand has failed and wraps the
 * result in a Number again. The constructor then turns a result that is not finite into a failure.
 */
#include "common/numbers/number.h"

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "common/numbers/conversion.h"

namespace {

template <typename Operation>
Number Apply(const Number& x, Operation operation) {
    // The operation may give a double or a Number that has already failed; the conversion takes
    // both.
    return x.Failed() ? x : Number(operation(x.Value()));
}

template <typename Operation>
Number Apply(const Number& a, const Number& b, Operation operation) {
    // The left operand's failure wins: a division by zero minus a negative root stays a division
    // by zero.
    return a.Failed() ? a : Apply(b, [&](double value) { return operation(a.Value(), value); });
}

}  // namespace

Number::Number(double value) : value_(value) {
    if (!std::isfinite(value)) {
        failure_ = Failure{Failure::Cause::TooLarge};
    }
}

Number::Number(Failure failure)
    : value_(std::numeric_limits<double>::quiet_NaN()), failure_(std::move(failure)) {}

Number operator+(const Number& a, const Number& b) {
    return Apply(a, b, std::plus{});
}

Number operator-(const Number& a, const Number& b) {
    return Apply(a, b, std::minus{});
}

Number operator*(const Number& a, const Number& b) {
    return Apply(a, b, std::multiplies{});
}

Number operator/(const Number& a, const Number& b) {
    return Apply(a, b, [](double dividend, double divisor) {
        // Tested before dividing, because 1 / 0 gives an infinity and would be reported as
        // TooLarge. Negative zero equals 0 too.
        return divisor == 0 ? Number(Failure{Failure::Cause::DivisionByZero}) : dividend / divisor;
    });
}

// A product and sqrt, unlike pow, are correctly rounded by every processor and C library.
Number Square(const Number& x) {
    return x * x;
}

Number Root(const Number& x) {
    return Apply(x, [](double value) {
        return value < 0 ? Number(Failure{Failure::Cause::NegativeRoot}) : std::sqrt(value);
    });
}

Number Sin(const Number& radians) {
    return Apply(radians, [](double value) { return std::sin(value); });
}

Number Cos(const Number& radians) {
    return Apply(radians, [](double value) { return std::cos(value); });
}

Number RoundDecimals(const Number& x, Decimals decimals) {
    return Apply(x, [&](double value) { return RoundDecimals(value, decimals.count); });
}
