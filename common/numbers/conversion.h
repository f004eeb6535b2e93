#pragma once

// The bridge between the texts of fields and numbers.
//
// Texts are UTF-8. `separator` is the decimal separator of the user's locale; it is passed in so
// that nothing here depends on the C locale or on any other state.

#include <optional>
#include <string>
#include <string_view>

/// Reads the number that a typed text begins with, or 0 if it begins with none.
///
/// Blanks, tabs and line feeds are ignored wherever they stand. Both "." and `separator` are
/// decimal points, E or D marks an exponent, and &H or &O begins an unsigned hexadecimal or octal
/// integer. A number too small for a double reads as 0, and one too large as an infinity.
double ReadNumber(std::string_view text, std::string_view separator);

/// Reads a text that is one number as a whole, such as `NumberText` writes, and no other.
///
/// It may have blanks around it, a sign, "." or `separator`, and an E exponent. Beyond the range
/// of a double it reads as with `ReadNumber`.
std::optional<double> ReadDisplayed(std::string_view text, std::string_view separator);

/// Rounds the stored value exactly to a few decimals, a true half to the even neighbour.
double RoundDecimals(double value, int decimals);

/// Writes a finite value with up to 15 significant digits, as printf's %.15G does, but never -0.
std::string NumberText(double value, std::string_view separator);
