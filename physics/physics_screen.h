#pragma once

#include <optional>
#include <vector>

#include "common/calculation_screen.h"

/// The grid of a physics screen, in twips. A screen names only what departs from these values.
struct PhysicsGrid {
    int labelLeft = 120;
    std::optional<int> labelDrop = std::nullopt;  ///< Below its field's top; else centred on it.

    int fieldLeft = 2520;
    int fieldWidth = 1335;
    int firstTop = 120;
    int pitch = 480;
    std::vector<int> fieldTops = {};  ///< For uneven rows, in place of `firstTop` and `pitch`.

    int buttonsLeft = 120;
    int buttonsBelow = 600;  ///< From the top of the last field.
    int buttonHeight = kButtonHeight;
    std::vector<int> buttonWidths = {};  ///< Else equal, ending flush with the fields.
};

/// The frame of the physics screens: a column of labels, a column of fields, a row of buttons.
/// Nothing is asked for; an empty input counts as 0.
class PhysicsScreen : public CalculationScreen {
protected:
    explicit PhysicsScreen(const WindowDesign& window, PhysicsGrid grid = {});

    Field& AddInput(const QString& name, const Caption& caption);

    /// A read-only row below the inputs.
    Field& AddResult(const QString& name, const Caption& caption);

private:
    ButtonPlaces Arrange() final;
    ButtonPlaces ButtonsAt(int top) const;

    PhysicsGrid grid_;
};
