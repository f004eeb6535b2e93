#include "common/numbers/conversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

constexpr std::string_view kBlanks = " \t\n";
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Each Take function removes what it recognises from the front of `text`.

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

bool TakeOneOf(std::string_view& text, std::string_view characters) {
    return !text.empty() && characters.find(text.front()) != std::string_view::npos &&
           Take(text, text.substr(0, 1));
}

int TakeSign(std::string_view& text) {
    const int sign = text.starts_with('-') ? -1 : 1;
    TakeOneOf(text, "+-");
    return sign;
}

std::string_view TakeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

/// A mark with no digits after it is no exponent, and stays in the text.
std::int64_t TakeExponent(std::string_view& text, std::string_view marks) {
    // Far beyond the range of a double, however many digits stand before the exponent.
    constexpr std::int64_t kLimit = 1'000'000'000'000;

    std::string_view rest = text;
    if (!TakeOneOf(rest, marks)) {
        return 0;
    }
    const int sign = TakeSign(rest);
    std::int64_t exponent = 0;
    for (const char digit : TakeDigits(rest)) {
        exponent = std::min(exponent * 10 + (digit - '0'), kLimit);
        text = rest;
    }
    return sign * exponent;
}

/// The double nearest to the integer `digits` times ten to the power `exponent`.
double NearestDouble(std::string digits, std::int64_t exponent) {
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty()) {
        return 0;
    }
    const std::string text = digits + 'e' + std::to_string(exponent);
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{}) {
        return value;
    }
    // from_chars does not say on which side the range was left.
    return std::ssize(digits) + exponent > 0 ? kInfinity : 0;
}

std::optional<double> TakeDecimal(std::string_view& text, std::string_view separator,
                                  std::string_view exponentMarks) {
    const int sign = TakeSign(text);
    std::string digits(TakeDigits(text));
    std::string_view fraction;
    if (Take(text, ".") || Take(text, separator)) {
        fraction = TakeDigits(text);
    }
    digits += fraction;
    if (digits.empty()) {
        return std::nullopt;
    }
    return sign * NearestDouble(digits, TakeExponent(text, exponentMarks) - std::ssize(fraction));
}

double LeadingInteger(std::string_view text, int base) {
    double value = 0;
    for (const char& character : text) {
        int digit = 0;
        if (std::from_chars(&character, &character + 1, digit, base).ec != std::errc{}) {
            break;
        }
        value = value * base + digit;
    }
    return value;
}

}  // namespace

double ReadNumber(std::string_view text, std::string_view separator) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return kBlanks.find(c) != std::string_view::npos; });

    std::string_view rest = compact;
    if (Take(rest, "&H") || Take(rest, "&h")) {
        return LeadingInteger(rest, 16);
    }
    if (Take(rest, "&O") || Take(rest, "&o")) {
        return LeadingInteger(rest, 8);
    }
    return TakeDecimal(rest, separator, "EeDd").value_or(0);
}

std::optional<double> ReadDisplayed(std::string_view text, std::string_view separator) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    const std::optional<double> value = TakeDecimal(text, separator, "Ee");
    return text.find_first_not_of(kBlanks) == std::string_view::npos ? value : std::nullopt;
}

double RoundDecimals(double value, int decimals) {
    // Scaling by a power of ten would round twice, and could overflow. to_chars rounds the exact
    // binary value; the buffer holds the 309 whole digits of the largest double.
    std::array<char, 340> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals)
                          .ptr;
    std::from_chars(buffer.data(), end, value);
    return value;
}

std::string NumberText(double value, std::string_view separator) {
    if (value == 0) {
        return "0";
    }
    std::array<char, 32> buffer{};
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::general, 15)
                    .ptr;
    std::string text(buffer.data(), end);
    std::replace(text.begin(), text.end(), 'e', 'E');
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}
