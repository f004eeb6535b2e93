/*
 * Solves M = F D for the moment, the force or the arm, in the window and grid of
 * NarrowSolveScreen.
 */
#include "physics/narrow_solve_screen.h"
#include "physics/screens.h"

namespace {

/// The moment of a force on a lever arm: M = F D.
class frmmoment final : public NarrowSolveScreen {
public:
    frmmoment() : NarrowSolveScreen("frmmoment", "MOMENT") {}

private:
    Field& moment = AddInput("Text1", {"Label1(0)", "M..= Moment.................>"});
    Field& force = AddInput("Text2", {"Label1(1)", "F..= Kuvvet...................>"});
    // Measured at right angles to the force; otherwise the product is not the moment.
    Field& arm = AddInput("Text3", {"Label1(2)", "D..= Uzaklık.................>"});

    // F = 4 and D = 3 give M = 12. The two divisions require both the moment and their divisor to
    // be above 0.
    std::vector<Solution> Solutions() const override {
        const Number m = moment.Typed();
        const Number f = force.Typed();
        const Number d = arm.Typed();
        return {
            {moment, d * f, Decimals{2}, d > 0},
            {force, m / d, Decimals{2}, m > 0 && d > 0},
            {arm, m / f, Decimals{2}, m > 0 && f > 0},
        };
    }
};

}  // namespace

std::unique_ptr<Screen> MakeMoment() {
    return std::make_unique<frmmoment>();
}
