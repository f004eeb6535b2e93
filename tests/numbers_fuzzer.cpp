// libFuzzer's target for the number rules. Each input is taken as a text and as a double's bits.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/numbers/conversion.h"

namespace {

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckValue(double value, std::string_view separator) {
    // At the very edge of the range, fifteen digits can round up to beyond it.
    if (std::isnan(value) || std::abs(value) > 1.79769313486231e308) {
        return;
    }
    const std::string text = NumberText(value, separator);
    const std::optional<double> read = ReadDisplayed(text, separator);
    Require(read && NumberText(*read, separator) == text);
    Require(ReadNumber(text, separator) == *read);
    Require(std::abs(*read - value) <= std::abs(value) * 1e-14);

    for (const int decimals : {0, 1, 2, 3}) {
        const double rounded = RoundDecimals(value, decimals);
        Require(std::abs(rounded - value) <= std::pow(10, -decimals));
        Require(RoundDecimals(rounded, decimals) == rounded);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view separator : {".", ","}) {
        const double typed = ReadNumber(text, separator);
        Require(!std::isnan(typed));
        // Whatever the strict rule accepts, the lenient one must read alike.
        Require(ReadDisplayed(text, separator).value_or(typed) == typed);
        CheckValue(typed, separator);

        if (double bits = 0; size >= sizeof bits) {
            std::memcpy(&bits, data, sizeof bits);
            CheckValue(bits, separator);
        }
    }
    return 0;
}
