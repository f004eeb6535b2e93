#pragma once

/// The unit converter is a separate program, and is not delivered with this one.
constexpr auto kConverterFile = "dulvemar02.exe";

/// Starts one more copy of the converter, which runs on by itself. False if it cannot be started.
bool StartConverter();
