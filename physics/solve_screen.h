#pragma once

#include "physics/physics_screen.h"

/// The red line above the rows that tells the user to leave the wanted quantity out.
struct Hint {
    Caption caption;
    Area place;
};

/// A physics screen built on one relation, which computes whichever quantity is left empty.
class SolveScreen : public PhysicsScreen {
protected:
    /// How one quantity follows from the others.
    struct Solution {
        Field& unknown;
        Number value;
        std::optional<Decimals> decimals = std::nullopt;
        bool when = true;  ///< What must hold, besides that the unknown is empty.
    };

    SolveScreen(const WindowDesign& window, const PhysicsGrid& grid, const Hint& hint);

    /// One for each field, in the order of the fields. Only the first that applies is shown, so it
    /// does no harm that the others may divide by 0.
    virtual std::vector<Solution> Solutions() const = 0;

private:
    void Calculate() final;
};
