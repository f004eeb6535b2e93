/*
 * Solves F = m a for the force, the mass or the acceleration. The class hands SolveScreen a
 * formula for each field, with a condition on the other two values, and shows nothing itself.
 */
#include "physics/screens.h"
#include "physics/solve_screen.h"

namespace {

/// Newton's second law: F = m a.
class Frmkuvvet final : public SolveScreen {
public:
    Frmkuvvet()
        : SolveScreen({"Frmkuvvet", "Kuvvet Hesabı", {3945, 2235}, WindowStyle::FixedDialog},
                      {.fieldLeft = 2640,
                       .fieldWidth = 1095,
                       .firstTop = 360,
                       .buttonsBelow = 480,
                       .buttonHeight = 375},
                      {{"Label3", "İstenen değer dışındakileri girin", {.points = 12}},
                       {120, 0, 4335, 375}}) {}

private:
    Field& force = AddInput("Text1", {"Label1(0)", "F= Kuvvet (N)"});
    Field& mass = AddInput("Text2", {"Label1(1)", "m= Kütle (kg)"});
    Field& acceleration = AddInput("Text3", {"Label1(2)", "a= İvme"});

    // A condition tests the two values that its formula uses, not the field it solves for. With F
    // at 0, m = 2 and a = 3, only the first holds, and its value is 6. The list is built whole, so
    // the formulas run whether or not their conditions hold.
    std::vector<Solution> Solutions() const override {
        const Number f = force.Typed();
        const Number m = mass.Typed();
        const Number a = acceleration.Typed();
        return {
            {force, m * a, Decimals{2}, a > 0 && m > 0},
            {mass, f / a, Decimals{2}, f > 0 && a > 0},
            {acceleration, f / m, Decimals{2}, m > 0 && f > 0},
        };
    }
};

}  // namespace

std::unique_ptr<Screen> MakeForce() {
    return std::make_unique<Frmkuvvet>();
}
