#pragma once

#include <QString>
#include <optional>

class QWidget;

/// Asks for a missing quantity in a modal prompt over `screen`, and waits.
///
/// Gives the typed text, or an empty text if the user cancels. Gives nothing if the screen was
/// closed or the program told to end meanwhile: the caller must then return without touching the
/// screen, which may be gone.
std::optional<QString> AskMissingValue(QWidget& screen, const QString& prompt);
